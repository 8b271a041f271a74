/*
 * Turns the manifest's JSON text into three tables of lengths and loop flags, one per kind of
 * sound, and answers lookups in them. Parsing is forgiving: a bad entry costs only itself or one
 * of its values, so a caller gets a usable manifest whatever the text holds. Lookups go through
 * one function that picks the table for a kind. Music has an extra step: the caller first turns an
 * id or path into a key with musicKey and looks that key up, because find compares keys exactly.
 */
#include "zk/sound/SoundManifest.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

// Defined by the build from res/sound/manifest.json (korvel_embed).
std::string_view korvel_sound_manifest();

namespace zk {
namespace {

// False for an empty text, so musicKey takes "" down its path branch, where the empty base name
// gives no key.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

double SoundManifest::defaultDuration(SoundKind kind) {
    switch (kind) {
        case SoundKind::Effect: return kDefaultEffectSeconds;
        case SoundKind::Voice: return kDefaultVoiceSeconds;
        case SoundKind::Music: return kDefaultMusicSeconds;
    }
    return kDefaultEffectSeconds;
}

SoundManifest SoundManifest::parse(std::string_view json) {
    SoundManifest manifest;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next check catches.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::error("sound manifest: not a JSON object; no sound will play");
        return manifest;
    }
    const struct {
        SoundKind kind;
        const char* section;
        Table* table;
    } sections[] = {{SoundKind::Effect, "effects", &manifest._effects},
                    {SoundKind::Voice, "voices", &manifest._voices},
                    {SoundKind::Music, "music", &manifest._music}};
    for (const auto& [kind, section, table] : sections) {
        const auto found = root.find(section);
        if (found == root.end()) continue;
        if (!found->is_object()) {
            engine::Log::warning(std::string("sound manifest: section \"") + section + "\" is not an object; skipped");
            continue;
        }
        for (const auto& [key, entry] : found->items()) {
            const std::string where = std::string("sound manifest: ") + section + " \"" + key + "\"";
            if (!entry.is_object()) {
                engine::Log::warning(where + " is not an object; skipped");
                continue;
            }
            SoundInfo info{defaultDuration(kind), false};
            const auto duration = entry.find("duration");
            // The type is tested before the value is read as a number, so "duration": "2" (a
            // string), 0 and -1 all end in the warning branch and leave the default in place.
            if (duration != entry.end() && duration->is_number() && std::isfinite(duration->get<double>()) &&
                duration->get<double>() > 0) {
                info.duration = duration->get<double>();
            } else {
                engine::Log::warning(where + " has no usable duration; using the default of " +
                                     std::to_string(info.duration) + " s");
            }
            const auto loop = entry.find("loop");
            if (loop != entry.end() && loop->is_boolean()) {
                info.loop = loop->get<bool>();
            } else if (loop != entry.end()) {
                engine::Log::warning(where + " has a loop flag that is not true or false; not looping");
            }
            (*table)[key] = info;
        }
    }
    return manifest;
}

SoundManifest SoundManifest::embedded() {
    return parse(korvel_sound_manifest());
}

const SoundManifest::Table& SoundManifest::table(SoundKind kind) const {
    switch (kind) {
        case SoundKind::Effect: return _effects;
        case SoundKind::Voice: return _voices;
        case SoundKind::Music: return _music;
    }
    return _effects;
}

// The tables' std::less<> compares a string_view with the stored keys directly, without building a
// string. The pointer refers into this manifest and must not outlive it.
const SoundInfo* SoundManifest::find(SoundKind kind, std::string_view key) const {
    const Table& t = table(kind);
    const auto it = t.find(key);
    return it == t.end() ? nullptr : &it->second;
}

std::optional<std::string> SoundManifest::musicKey(std::string_view idOrPath) {
    if (allDigits(idOrPath)) {
        switch (idOrPath.size()) {
            case 3: return "bgm26102" + std::string(idOrPath);
            case 4: return "bgm2610" + std::string(idOrPath);
            case 5: return "bgm261" + std::string(idOrPath);
            default: return std::nullopt;
        }
    }
    // Text with any non-digit is a path and is not padded: "music/005.mp3" gives "005", not
    // "bgm26102005".
    std::string_view name = idOrPath;
    // The directory goes first, so a dot in a folder name is not taken for the extension:
    // "a.b/theme" gives "theme". Only the last extension is cut, so "x.y.mp3" gives "x.y".
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

std::size_t SoundManifest::size(SoundKind kind) const {
    return table(kind).size();
}

}  // namespace zk
