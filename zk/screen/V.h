#pragma once

#include "engine/math/Size.h"

namespace zk {

// The screen values the game places things by (`V.w`, `V.h`, `V.w_2`, `V.h_2`, `V.cw`,
// `V.ch`, `V.fullSize`), in screen points.
//
// There is one screen model for the run, and it is the director's window size: 1280 x
// 720 unless set otherwise, before start-up or by a test. The design area fills the
// whole screen, so the full size equals (w, h) and the offsets of the design area
// (Globals::X_OFFSET, Y_OFFSET) are 0.
class V {
public:
    static double w();
    static double h();
    static double w_2() { return w() / 2; }
    static double h_2() { return h() / 2; }
    // The middle of the screen.
    static double cw() { return w_2(); }
    static double ch() { return h_2(); }
    static engine::Size fullSize();

    // Sets the screen model (sizes below 1 point are refused with a warning).
    static void setSize(double width, double height);
};

}  // namespace zk
