#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "zk/sound/SoundEvent.h"

namespace zk {

// What the sound service knows of one sound without its file: its length and whether a plain
// play repeats it.
struct SoundInfo {
    double duration = 0;
    bool loop = false;
};

// The table of every sound the game may play, compiled into the program from
// res/sound/manifest.json. The repository ships no audio files: a sound's length comes from here
// unless its file is found under the resource root (see SoundFiles).
//
// Format: an object with three sections, "effects" (keyed by effect id, "sfx26101020" or any other
// id), "voices" (keyed by voice id, "v261001") and "music" (keyed by the file's base name,
// "bgm26102005"). Each entry is {"duration": seconds, "loop": bool}. A missing or unusable duration
// takes the kind's default length (2 s effects, 3 s voices, 60 s music) and a missing loop flag
// means false, each with a warning naming the entry; an entry that is not an object is skipped
// with a warning. Text that is not JSON gives an empty manifest and an error line.
//
// Music ids name files by a fixed rule (musicKey): "bgm261" + the id padded to five digits, with
// "02" before a 3-digit id and "0" before a 4-digit one, so "005" -> "bgm26102005",
// "9001" -> "bgm26109001", "23001" -> "bgm26123001". Any other id length names no file.
class SoundManifest {
public:
    static constexpr double kDefaultEffectSeconds = 2.0;
    static constexpr double kDefaultVoiceSeconds = 3.0;
    static constexpr double kDefaultMusicSeconds = 60.0;

    // The kind's default length, used for entries without a usable duration.
    static double defaultDuration(SoundKind kind);

    static SoundManifest parse(std::string_view json);

    // The manifest compiled into the program.
    static SoundManifest embedded();

    // The entry of an effect or voice id, or of a music key; nullptr when it has none.
    const SoundInfo* find(SoundKind kind, std::string_view key) const;

    // The music key of a music id ("005" -> "bgm26102005") or of a track path
    // ("music/bgm26105001.mp3" -> "bgm26105001"): an all-digit text is an id, anything else a
    // path whose base name without extension is the key. Nothing for a malformed id or an empty
    // base name.
    static std::optional<std::string> musicKey(std::string_view idOrPath);

    std::size_t size(SoundKind kind) const;

private:
    using Table = std::map<std::string, SoundInfo, std::less<>>;

    const Table& table(SoundKind kind) const;

    Table _effects;
    Table _voices;
    Table _music;
};

}  // namespace zk
