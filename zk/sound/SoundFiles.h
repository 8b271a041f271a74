#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zk/sound/SoundEvent.h"

namespace zk {

// Where the sound service finds the file of a sound under the resource root, and the length
// the file gives.
//
// Names: an effect or voice id X is the file "sound/X.ogg", "sound/X.mp3" or "sound/X.wav";
// music is "music/<key>.mp3", ".ogg" or ".wav" with the music key of SoundManifest::musicKey
// ("005" -> "music/bgm26102005.mp3"), and a track path ("music/bgm26102022.mp3") is tried as
// it stands first. Each name is looked for through engine::FileUtils (the resource root's
// search paths, so both DIR/sound/... and DIR/res/sound/... are found), first name found wins.
//
// Each kind and id is looked up once: the answer is kept until clear() or until the resource
// root changes. A missing file is logged once (info), a file the audio backend cannot decode
// once (warning); both play silently on the manifest's length.
class SoundFiles {
public:
    struct Entry {
        std::string path;               // the file to play; "" when there is none to play
        std::optional<double> seconds;  // its decoded length, when the backend could tell
    };

    const Entry& find(SoundKind kind, std::string_view id);
    void clear() { _entries.clear(); }

    // The names tried for an id, in order (relative to the resource root).
    static std::vector<std::string> candidates(SoundKind kind, std::string_view id);

private:
    Entry lookUp(SoundKind kind, std::string_view id) const;

    std::map<std::string, Entry, std::less<>> _entries;
    std::string _root;
};

}  // namespace zk
