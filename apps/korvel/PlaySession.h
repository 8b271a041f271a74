#pragma once

#include <ostream>

#include "apps/korvel/Options.h"

namespace engine {
class Window;
}

namespace korvel {

// `korvel play [SCENE]`: the game in a window (SDL2) at 60 frames a second. Without a
// scene the host's location list comes first. The mouse is one finger (Shift adds a
// mirrored second one, see MouseFingers); Escape or Backspace is the system back key;
// closing the window ends the game, leaving the scene the normal way so its layout is
// stored.
//
// Sound comes out of the audio device (SDL2_mixer) when one can be opened; otherwise one
// line says so and the game plays silently. `shot` and `run` never open a device.
//
// This is the only place that reads the wall clock: each frame steps the game clock by
// 1/60 s, then waits (SDL_Delay) for the frame's time on SDL's ticks. A machine that
// falls behind plays slower rather than skipping frames.
//
// Exit status 0; 1 without a display (one line suggesting shot and run) or when
// start-up fails; 2 for an unknown scene.
class PlaySession {
public:
    static int run(const Options& options, std::ostream& err);

    // Behind by more than this, the pacing starts afresh instead of hurrying.
    static constexpr double kMaxLagMs = 250;

private:
    static int play(const Options& options, engine::Window& window, std::ostream& err);
};

}  // namespace korvel
