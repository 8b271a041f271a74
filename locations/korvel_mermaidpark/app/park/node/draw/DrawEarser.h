#pragma once

#include <string>

#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPen.h"

namespace korvel_mermaidpark {

// The eraser of the drawing popup: a pen that paints without a colour, with a wider
// brush. Where it goes the painting is cleared and the colour board beneath shows, so
// it erases the sheet into many colours at once.
class DrawEarser : public DrawPen {
public:
    std::string TAG() const override { return "DrawEarser"; }
    int paint(const engine::Vec2& from, const engine::Vec2& to) override;

    static constexpr double kBrushScale = 1.5;
};

}  // namespace korvel_mermaidpark
