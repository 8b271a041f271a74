/*
 * Turns skeleton file text into ArmatureData, checking values as it reads them. Control goes from
 * parse() to readArmature(), which reads the bones first because movements are checked against
 * their names, then through readMovement() and readTrack() down to readKey(). Each level hands
 * down a longer `where` text, and whichever step meets bad input throws a Fault that begins with
 * it. parse() catches the Fault per armature, so one bad key costs its whole armature but not the
 * others.
 */
#include "engine/skeleton/ArmatureFile.h"

#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// A fault in one armature; what() says where it is and what is wrong.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

double number(const Json& j, const std::string& where) {
    if (!j.is_number()) throw Fault(where + " is not a number");
    const double v = j.get<double>();
    if (!std::isfinite(v)) throw Fault(where + " is not a finite number");
    return v;
}

// The fallback serves only for an absent key: one that is present but null or a text is a Fault.
double numberOr(const Json& obj, const char* key, double fallback, const std::string& where) {
    auto it = obj.find(key);
    return it == obj.end() ? fallback : number(*it, where + " " + key);
}

Vec2 pair(const Json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) throw Fault(where + " is not a pair of numbers [a, b]");
    return {number(j[0], where), number(j[1], where)};
}

// An absent key and an empty text both give "", so callers that need a value test for empty()
// once.
std::string text(const Json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return "";
    if (!it->is_string()) throw Fault(where + " " + key + " is not a text");
    return it->get<std::string>();
}

// A scale: one number for both ways, or [x, y].
Vec2 scale(const Json& j, const std::string& where) {
    // A plain 2 becomes {2, 2}; anything that is not a number must be a pair.
    if (j.is_number()) {
        const double s = number(j, where);
        return {s, s};
    }
    return pair(j, where);
}

// The name of a bone or a movement (kind), not used by one before it; gives where later
// faults in it are said to be.
std::string readName(const Json& j, const std::string& kind, const std::set<std::string>& before,
                     const std::string& armature, std::string& name) {
    const std::string in = "armature " + armature;
    if (!j.is_object()) throw Fault(in + ": a " + kind + " is not an object");
    name = text(j, "name", in + ": a " + kind + "'s");
    if (name.empty()) throw Fault(in + ": a " + kind + " has no name");
    // The armature's name comes already quoted, so this reads like: armature 'a', bone 'b':
    const std::string where = in + ", " + kind + " " + inQuotes(name) + ":";
    if (before.count(name)) throw Fault(where + " the name is used twice");
    return where;
}

ArmatureData::BoneData readBone(const Json& j, const std::set<std::string>& before, const std::string& armature) {
    ArmatureData::BoneData b;
    const std::string where = readName(j, "bone", before, armature, b.name);
    b.parent = text(j, "parent", where);
    // `before` does not hold this bone's own name yet, so a bone cannot be its own parent and
    // parents cannot form a ring.
    if (!b.parent.empty() && !before.count(b.parent))
        throw Fault(where + " its parent " + inQuotes(b.parent) + " is not a bone listed before it");
    if (auto it = j.find("position"); it != j.end()) b.position = pair(*it, where + " position");
    b.rotation = numberOr(j, "rotation", 0, where);
    if (auto it = j.find("scale"); it != j.end()) {
        const Vec2 s = scale(*it, where + " scale");
        b.scaleX = s.x;
        b.scaleY = s.y;
    }
    const double opacity = numberOr(j, "opacity", 255, where);
    // Tested before rounding: 254.6 passes and becomes 255, while 255.2 and -0.3 are refused.
    if (opacity < 0 || opacity > 255) throw Fault(where + " opacity is not between 0 and 255");
    b.opacity = static_cast<int>(std::lround(opacity));
    b.z = numberOr(j, "z", 1, where);
    if (auto it = j.find("display"); it != j.end()) {
        if (!it->is_object()) throw Fault(where + " display is not an object");
        b.picture = text(*it, "picture", where + " display");
        // A bare bone leaves out display altogether; an empty display is a Fault.
        if (b.picture.empty()) throw Fault(where + " display has no picture");
        if (auto at = it->find("at"); at != it->end()) b.displayAt = pair(*at, where + " display at");
    }
    return b;
}

struct ChannelName {
    const char* name;
    BoneTrack::Channel channel;
};
// Each name carries its channel, so the order of this table need not match the enum.
constexpr ChannelName kChannels[] = {{"position", BoneTrack::Channel::Position},
                                     {"rotation", BoneTrack::Channel::Rotation},
                                     {"scale", BoneTrack::Channel::Scale},
                                     {"opacity", BoneTrack::Channel::Opacity}};

// `after` is the time of the key before this one in the same channel, or 0 for the first.
BoneTrack::Key readKey(const Json& j, BoneTrack::Channel channel, double duration, double after,
                       const std::string& where) {
    if (!j.is_object()) throw Fault(where + " is not an object");
    BoneTrack::Key k;
    auto t = j.find("t");
    if (t == j.end()) throw Fault(where + " has no time t");
    k.time = number(*t, where + " t");
    // The small slack lets a key at the very end pass despite rounding: with duration 1, a time of
    // 1.0000000005 is taken, unclamped, and 1.001 is refused.
    if (k.time < 0 || k.time > duration + 1e-9)
        throw Fault(where + " time " + t->dump() + " is outside the movement (0 to its duration)");
    // Equal times pass, which is how a jump is written. BoneTrack's binary search relies on this
    // order.
    if (k.time < after) throw Fault(where + " time " + t->dump() + " comes before the key before it");
    auto v = j.find("v");
    if (v == j.end()) throw Fault(where + " has no value v");
    switch (channel) {
        case BoneTrack::Channel::Position: {
            const Vec2 p = pair(*v, where + " v");
            k.a = p.x;
            k.b = p.y;
            break;
        }
        case BoneTrack::Channel::Scale: {
            const Vec2 s = scale(*v, where + " v");
            k.a = s.x;
            k.b = s.y;
            break;
        }
        case BoneTrack::Channel::Rotation: k.a = number(*v, where + " v"); break;
        case BoneTrack::Channel::Opacity:
            k.a = number(*v, where + " v");
            // Unlike a bone's rest opacity, this is not rounded, since values between keys are
            // worked out from it.
            if (k.a < 0 || k.a > 255) throw Fault(where + " opacity is not between 0 and 255");
            break;
    }
    const std::string ease = text(j, "ease", where);
    // No ease, "" and "linear" all leave k.ease at its default, and a rate beside them is not
    // read.
    if (!ease.empty() && ease != "linear") {
        auto curve = Easing::curveByName(ease);
        if (!curve) throw Fault(where + " easing " + inQuotes(ease) + " is not one we know");
        k.ease = Easing(*curve, numberOr(j, "rate", 0, where));
    }
    return k;
}

BoneTrack readTrack(const std::string& bone, const Json& j, double duration, const std::string& where) {
    if (!j.is_object()) throw Fault(where + " is not an object of channels");
    BoneTrack track(bone);
    for (const auto& [name, keys] : j.items()) {
        const ChannelName* found = nullptr;
        for (const ChannelName& c : kChannels)
            if (name == c.name) found = &c;
        // An unknown channel is a Fault, so a misspelt one does not pass as a bone that stays at
        // rest.
        if (!found) throw Fault(where + " has a channel " + inQuotes(name) + " (position, rotation, scale, opacity)");
        if (!keys.is_array()) throw Fault(where + " " + name + " is not a list of keys");
        std::vector<BoneTrack::Key>& list = track.keys(found->channel);
        // Starts again for each channel, as key times are ordered only within their own channel.
        double after = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Keys are counted from 1 in messages: the first key of position is "position key 1".
            list.push_back(readKey(keys[i], found->channel, duration, after,
                                   where + " " + name + " key " + std::to_string(i + 1)));
            after = list.back().time;
        }
    }
    return track;
}

ArmatureData::MovementData readMovement(const Json& j, const std::set<std::string>& bones,
                                        const std::set<std::string>& before, const std::string& armature) {
    ArmatureData::MovementData m;
    const std::string where = readName(j, "movement", before, armature, m.name);
    auto duration = j.find("duration");
    // MovementData has a default duration, but a file must state one, because key times are
    // checked against it.
    if (duration == j.end()) throw Fault(where + " it has no duration");
    m.duration = number(*duration, where + " duration");
    if (m.duration <= 0) throw Fault(where + " the duration is not above 0");
    const double loop = numberOr(j, "loop", 1, where);
    // 2.5 differs from its floor and is refused; 0 passes and means for ever. The upper bound
    // keeps the value within a 32-bit int for the cast below.
    if (loop < 0 || loop != std::floor(loop) || loop > 1e9) throw Fault(where + " loop is not a whole number from 0");
    m.loop = static_cast<int>(loop);
    m.fadeIn = numberOr(j, "fadeIn", 0, where);
    if (m.fadeIn < 0) throw Fault(where + " fadeIn is below 0");
    if (auto tracks = j.find("tracks"); tracks != j.end()) {
        if (!tracks->is_object()) throw Fault(where + " tracks is not an object by bone name");
        // A JSON object holds one value per key here, which gives at most one track per bone.
        // Tracks come out sorted by bone name, not in the file's order.
        for (const auto& [bone, track] : tracks->items()) {
            if (!bones.count(bone)) throw Fault(where + " a track is for " + inQuotes(bone) + ", which is not a bone");
            m.tracks.push_back(readTrack(bone, track, m.duration, where + " bone " + inQuotes(bone)));
        }
    }
    return m;
}

ArmatureData readArmature(const Json& j, const std::string& name) {
    ArmatureData d;
    d.name = name;
    const std::string armature = inQuotes(name);
    auto size = j.find("size");
    if (size == j.end()) throw Fault("armature " + armature + ": it has no size [width, height]");
    const Vec2 s = pair(*size, "armature " + armature + ": size");
    // A width or height of 0 is allowed.
    if (s.x < 0 || s.y < 0) throw Fault("armature " + armature + ": size is below 0");
    d.size = {s.x, s.y};
    std::set<std::string> bones;
    if (auto list = j.find("bones"); list != j.end()) {
        if (!list->is_array()) throw Fault("armature " + armature + ": bones is not a list");
        for (const Json& b : *list) {
            d.bones.push_back(readBone(b, bones, armature));
            // Added only once the bone is read whole, so the set holds just the bones listed
            // before the next one. The finished set is what readMovement() checks tracks against.
            bones.insert(d.bones.back().name);
        }
    }
    std::set<std::string> movements;
    if (auto list = j.find("movements"); list != j.end()) {
        if (!list->is_array()) throw Fault("armature " + armature + ": movements is not a list");
        for (const Json& m : *list) {
            d.movements.push_back(readMovement(m, bones, movements, armature));
            movements.insert(d.movements.back().name);
        }
    }
    return d;
}

}  // namespace

ArmatureFile::Result ArmatureFile::parse(std::string_view text) {
    Result result;
    // The last argument turns parse exceptions off; bad text gives a discarded value instead.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        result.errors.push_back({"", "it is not JSON text"});
        return result;
    }
    auto list = root.is_object() ? root.find("armatures") : root.end();
    // The tests run left to right, so list is looked into only once it is known to point at a
    // member.
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        result.errors.push_back({"", "it has no list \"armatures\""});
        return result;
    }
    std::set<std::string> names;
    for (const Json& a : *list) {
        std::string name;
        // An element that is not an object, or whose name is not a text, keeps an empty name and
        // is reported as nameless below.
        if (auto n = a.is_object() ? a.find("name") : a.end(); a.is_object() && n != a.end() && n->is_string())
            name = n->get<std::string>();
        if (name.empty()) {
            result.errors.push_back({"", "an armature has no name"});
            continue;
        }
        // The name is taken before the armature is read, so a second one of that name is left out
        // even if the first has a fault. The error names no armature in its own field, as the
        // first may well be usable.
        if (!names.insert(name).second) {
            result.errors.push_back({"", "armature " + inQuotes(name) + ": the name is used twice; the second is left out"});
            continue;
        }
        try {
            // The push happens only if readArmature() returns, so a Fault leaves no partial
            // armature in the list.
            result.armatures.push_back(readArmature(a, name));
        } catch (const Fault& f) {
            result.errors.push_back({name, f.what()});
        }
    }
    return result;
}

}  // namespace engine
