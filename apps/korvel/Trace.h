#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "zk/sound/SoundEvent.h"
#include "zk/store/Store.h"

namespace korvel {

// The trace of a run: one JSON object a line, each starting with `t` (seconds on the
// game clock, rounded to 1e-6) and `ev`:
//   {"t":0.05,"ev":"scene","name":"home","params":{"isReset":false}}
//   {"t":0.1,"ev":"sound","do":"play","kind":"music","id":"005","handle":1}
//   {"t":0.1,"ev":"store","ns":"korvel_home","key":"NOW_TBLINDEX","value":3}
//   {"t":2.5,"ev":"error","tag":"[home]","text":"C++ ERROR: ..."}
//   {"t":3,"ev":"dump","what":"tree","data":[...]}
// Numbers are written as they are; text that is not valid UTF-8 is written with
// replacement characters. The store's shared namespace is written "shared".
class Trace {
public:
    explicit Trace(std::ostream& out) : _out(out) {}

    void scene(double t, const std::string& name, const nlohmann::json& params);
    void sound(double t, const zk::SoundEvent& event);
    void store(double t, const zk::Store::Entry& entry);
    void error(double t, const std::string& tag, const std::string& text);
    void dump(double t, const std::string& what, const nlohmann::ordered_json& data);

    // The namespace name of a store entry as the trace writes it.
    static std::string namespaceOf(const zk::Store::Entry& entry);
    // A sound event's fields (without t and ev), as the trace and the sound dump write it.
    static nlohmann::ordered_json soundFields(const zk::SoundEvent& event);
    static double roundTime(double t);

private:
    nlohmann::ordered_json head(double t, const char* ev) const;
    void write(const nlohmann::ordered_json& line);

    std::ostream& _out;
};

}  // namespace korvel
