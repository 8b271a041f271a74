/*
 * Reads and sets the screen size through the director and keeps no copy, so a new size shows at
 * the next call.
 */
#include "zk/screen/V.h"

#include <cmath>
#include <string>

#include "engine/Director.h"
#include "engine/Log.h"

namespace zk {

double V::w() { return engine::Director::instance().getWinSize().width; }

double V::h() { return engine::Director::instance().getWinSize().height; }

engine::Size V::fullSize() { return engine::Director::instance().getWinSize(); }

void V::setSize(double width, double height) {
    // NaN and infinity need their own test, since neither is below 1; a refused size leaves the
    // old one in force.
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1) {
        engine::Log::warning("V: screen size refused: " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    engine::Director::instance().setWinSize({width, height});
}

}  // namespace zk
