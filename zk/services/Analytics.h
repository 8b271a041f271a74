#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zk {

// The analytics service: fire and forget. This stand-in records what it is told with
// the game-clock time, for tests and the program's trace.
class Analytics {
public:
    enum class Kind { PageBegin, PageEnd, Event };

    struct Entry {
        Kind kind = Kind::Event;
        std::string name;
        nlohmann::json detail;  // an event's attributes; null when none were given
        double time = 0;        // seconds on the director's clock
    };

    static Analytics& instance();
    static void reset();

    // A page is a location or a floor the player is on, timed from begin to end.
    void beginPage(const std::string& name);
    void endPage(const std::string& name);
    void event(const std::string& name, const nlohmann::json& detail = nullptr);

    const std::vector<Entry>& entries() const { return _entries; }
    // The names of the entries of one kind, in order.
    std::vector<std::string> names(Kind kind) const;

private:
    void record(Kind kind, const std::string& name, const nlohmann::json& detail);

    std::vector<Entry> _entries;
};

}  // namespace zk
