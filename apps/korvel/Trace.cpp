/*
 * Writes the events of a run to a stream as lines of JSON. Each event method starts its object
 * with head, adds its own fields and passes the result to write. The objects are ordered_json,
 * which keeps insertion order, so the order of the assignments is the order of the fields in the
 * output.
 */
#include "apps/korvel/Trace.h"

#include <cmath>

namespace korvel {

double Trace::roundTime(double t) {
    // Drops floating-point noise: 0.30000000000000004 becomes 0.3.
    const double r = std::round(t * 1e6) / 1e6;
    // Negative zero compares equal to 0, so -1e-9, which rounds to it, is caught as well.
    return r == 0 ? 0.0 : r;  // no "-0"
}

std::string Trace::namespaceOf(const zk::Store::Entry& entry) { return entry.shared ? "shared" : entry.package; }

nlohmann::ordered_json Trace::soundFields(const zk::SoundEvent& event) {
    nlohmann::ordered_json j;
    j["do"] = zk::soundEventTypeName(event.type);
    j["kind"] = zk::soundKindName(event.kind);
    j["id"] = event.id;
    j["handle"] = event.handle;
    // What event.value means depends on the type: a position for Seek and Mark, a volume for Fade,
    // Volume and Area. Other types end at the handle.
    switch (event.type) {
        case zk::SoundEventType::Seek:
        case zk::SoundEventType::Mark: j["at"] = event.value; break;
        case zk::SoundEventType::Fade:
            j["volume"] = event.value;
            j["seconds"] = event.seconds;
            break;
        case zk::SoundEventType::Volume:
        case zk::SoundEventType::Area: j["volume"] = event.value; break;
        default: break;
    }
    return j;
}

nlohmann::ordered_json Trace::head(double t, const char* ev) const {
    nlohmann::ordered_json j;
    j["t"] = roundTime(t);
    j["ev"] = ev;
    return j;
}

void Trace::write(const nlohmann::ordered_json& line) {
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped. Without
    // the replace handler, dump throws on invalid UTF-8.
    _out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing each line lets a reader follow the run while it is still going.
    _out.flush();
}

void Trace::scene(double t, const std::string& name, const nlohmann::json& params) {
    auto j = head(t, "scene");
    j["name"] = name;
    j["params"] = params;
    write(j);
}

void Trace::sound(double t, const zk::SoundEvent& event) {
    auto j = head(t, "sound");
    // Appends after t and ev; soundFields uses neither name, so both survive.
    j.update(soundFields(event));
    write(j);
}

void Trace::store(double t, const zk::Store::Entry& entry) {
    auto j = head(t, "store");
    j["ns"] = namespaceOf(entry);
    j["key"] = entry.key;
    j["value"] = entry.value;
    write(j);
}

void Trace::error(double t, const std::string& tag, const std::string& text) {
    auto j = head(t, "error");
    j["tag"] = tag;
    j["text"] = text;
    write(j);
}

void Trace::dump(double t, const std::string& what, const nlohmann::ordered_json& data) {
    auto j = head(t, "dump");
    j["what"] = what;
    j["data"] = data;
    write(j);
}

}  // namespace korvel
