#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zk/sound/SoundEvent.h"

namespace zk {

// The state of one play inside the sound service (not part of its interface).
struct SoundPlay {
    struct Mark {
        std::uint64_t id = 0;
        double time = 0;
        bool once = false;
        std::function<void()> fn;
    };
    struct Fade {
        double from = 0;
        double to = 0;
        double seconds = 0;
        double elapsed = 0;
        std::function<void()> done;
    };

    SoundKind kind = SoundKind::Effect;
    std::string id;
    double duration = 0;
    bool loop = false;
    bool inMusicSet = false;  // a track of playMultipleMusic
    bool playing = true;      // false once stopped or ended; the entry is dropped after the frame

    double position = 0;
    double volume = 1;
    std::optional<Fade> fade;
    std::optional<SoundArea> area;
    std::vector<Mark> marks;
    std::function<void()> onFinish;

    // The audio backend's play of the sound's file; 0 when it plays silently.
    std::uint64_t audio = 0;

    // Counts seeks, so that a frame step notices a callback that moved the playback.
    std::uint64_t seeks = 0;
};

}  // namespace zk
