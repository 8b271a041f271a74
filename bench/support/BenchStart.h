#pragma once

#include <string>

namespace engine {
class CairoRenderer;
}

namespace bench {

// Once per process: the logs silenced, the location packages registered, and start-up on
// a store file in a fresh temporary folder, without entering the location list, on an
// ordinary day (no festival).
void startOnce();

// Stores the saved layout of that key as it is in memory and returns its stored text (the
// store's text form), the input of the parse baselines.
std::string storedLayoutText(const std::string& key);

// Draws the running scene once with the renderer, on a 1280 x 720 screen.
void drawRunningScene(engine::CairoRenderer& renderer);

}  // namespace bench
