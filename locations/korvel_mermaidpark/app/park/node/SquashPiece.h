#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// A small fixed decoration that only answers a tap with a squash of three 0.1 s steps
// (to 1.1 x 0.9, to 1 x 1.1, back) times its size, with an optional sound. It takes no
// drops and saves nothing.
class SquashPiece : public common::StaticNode {
public:
    std::string TAG() const override { return "SquashPiece"; }
    void ctor(const nlohmann::json& params) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // The sound of a tap, or "" for none.
    virtual std::string tapSound() const { return ""; }
    // The picture folder: "park/static/<folder>/<tag>.png".
    virtual std::string folder() const = 0;

    static constexpr double kStep = 0.1;
    bool _isTouch = false;
};

}  // namespace korvel_mermaidpark
