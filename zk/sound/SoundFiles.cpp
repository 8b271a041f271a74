/*
 * Finds the file and length behind a sound id and remembers the answer. On a cache miss find()
 * calls lookUp(), which goes through the names from candidates() in order and has the audio
 * backend load the first one that exists. Failures are remembered too, as empty entries, so a
 * missing or undecodable file is logged once per kind and id until the resource root changes.
 */
#include "zk/sound/SoundFiles.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "engine/resources/FileUtils.h"
#include "zk/sound/SoundManifest.h"

namespace zk {
namespace {

// The order is the order of preference: with both an .ogg and an .mp3 present, an effect or voice
// takes the .ogg, while music takes the .mp3.
constexpr std::array<const char*, 3> kEffectExtensions{".ogg", ".mp3", ".wav"};
constexpr std::array<const char*, 3> kMusicExtensions{".mp3", ".ogg", ".wav"};

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "effect \"sfx26101020\"" after the prefix.
std::string describe(std::string_view prefix, SoundKind kind, std::string_view id) {
    std::string text(prefix);
    text += soundKindName(kind);
    text += " \"";
    text += id;
    text += "\"";
    return text;
}

}  // namespace

std::vector<std::string> SoundFiles::candidates(SoundKind kind, std::string_view id) {
    std::vector<std::string> names;
    if (kind != SoundKind::Music) {
        for (const char* ext : kEffectExtensions) {
            std::string name = "sound/";
            name += id;
            name += ext;
            names.push_back(std::move(name));
        }
        return names;
    }
    // An id with a dot is tried first just as given, ahead of the names built from its key.
    if (!allDigits(id) && id.find('.') != std::string_view::npos) names.emplace_back(id);
    const auto key = SoundManifest::musicKey(id);
    if (!key) return names;
    for (const char* ext : kMusicExtensions) {
        std::string name = "music/" + *key + ext;
        // The id as given may equal a built name; skipping it avoids a second try and a repeat in
        // the log line.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

const SoundFiles::Entry& SoundFiles::find(SoundKind kind, std::string_view id) {
    const std::string& root = engine::FileUtils::instance().resourceRoot();
    // Entries hold paths found under the old root, so a new root drops them all, and with them the
    // references returned earlier.
    if (root != _root) {
        _entries.clear();
        _root = root;
    }
    // The kind is part of the key, so an effect and a voice with the same id get separate entries.
    std::string key = std::string(soundKindName(kind)) + ":" + std::string(id);
    const auto found = _entries.find(key);
    if (found != _entries.end()) return found->second;
    return _entries.emplace(std::move(key), lookUp(kind, id)).first->second;
}

SoundFiles::Entry SoundFiles::lookUp(SoundKind kind, std::string_view id) const {
    const engine::FileUtils& files = engine::FileUtils::instance();
    const std::vector<std::string> names = candidates(kind, id);
    for (const std::string& name : names) {
        std::string path = files.fullPathFor(name);
        if (path.empty()) continue;
        engine::AudioBackend& audio = engine::AudioBackend::current();
        const engine::AudioBackend::Clip clip = kind == SoundKind::Music ? audio.loadMusic(path) : audio.load(path);
        switch (clip.status) {
            case engine::AudioBackend::Clip::Status::Loaded: return {std::move(path), clip.seconds};
            // The file exists but its length is unknown, so the path is kept without seconds.
            case engine::AudioBackend::Clip::Status::NoDecoder: return {std::move(path), std::nullopt};
            // An undecodable file ends the search: names later in the list are not tried, even if
            // they exist.
            case engine::AudioBackend::Clip::Status::Undecodable:
                engine::Log::warning(describe("sound: the file of ", kind, id) + ", " + path +
                                     ", cannot be decoded (" + clip.message + "); it plays silently");
                return {};
        }
    }
    std::string tried = names.empty() ? std::string("no file name") : names.front();
    // The last name is joined with "or" and the others with commas: three names read "a, b or c",
    // two read "a or b".
    for (std::size_t i = 1; i < names.size(); ++i) tried += (i + 1 == names.size() ? " or " : ", ") + names[i];
    engine::Log::info(describe("sound: no file for ", kind, id) + " (" + tried + " under " + _root +
                      "); it plays silently");
    return {};
}

}  // namespace zk
