#pragma once

#include <string>

#include "common/bases/S_baseCarton.h"
#include "engine/math/Vec2.h"

namespace common {

// A tissue box of the mall's floors and shops: a tissue hangs under it; when the child
// pulls it out, the next one is saved at once and slides out to where the first one hung
// (the layout's tissue, else the middle below the box). The box takes no drops.
class S_plainCarton : public S_baseCarton {
public:
    static constexpr const char* kPaperType = "D_paper";
    static constexpr double kPaperZ = -1;
    // Where a tissue hangs when the layout gives the box none.
    static constexpr double kHangBelow = 30;

    std::string TAG() const override { return "S_plainCarton"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    // The pulled tissue shows where the next one hangs.
    void drawPaper(DynamicNode& paper) override;
    void loadNewPaper() override;

    engine::Vec2 _paperRest;
};

}  // namespace common
