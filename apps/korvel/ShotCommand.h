#pragma once

#include <ostream>

#include "apps/korvel/Options.h"

namespace korvel {

// `korvel shot SCENE OUT.png [--script FILE]`: headless, enters the scene, runs the
// script when given (its touch lines act in the scene), steps one more frame drawn by
// the Cairo renderer and writes it as a PNG.
// Exit status 0; 2 for an unknown scene or a bad script; 1 when start-up fails or the
// file cannot be written.
class ShotCommand {
public:
    static int run(const Options& options, std::ostream& err);
};

}  // namespace korvel
