#pragma once

#include <string>

#include "common/popups/BaseScrollview.h"
#include "engine/math/Rect.h"

namespace korvel_mermaidpark {

// A bar of the drawing popup: a column of DrawItem cells the size of the bar picture,
// clipped by that picture. The bar shows no picture of its own (the frame has it).
class DrawScrollview : public common::BaseScrollview {
public:
    std::string TAG() const override { return "DrawScrollview"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadClippingNode() override;

    static constexpr const char* kBar = "park/static/popup/draw/ui/bar.png";

    engine::Size _contentSize;
};

}  // namespace korvel_mermaidpark
