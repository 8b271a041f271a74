#pragma once

#include <array>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The café's cup shelf: three hooks that hang mugs (items whose record says canHang),
// each mug going to the free hook whose catch is nearest to where it was let go. Every
// other drop is the café cabinet's below it. Hanging a mug shakes the shelf once, and
// the mugs on it swing.
class S_coffee_shelf : public common::StaticNode {
public:
    struct Hook {
        engine::Vec2 picture;  // where the hook's pictures stand
        double hangX;          // where a hung mug goes (y kHangY)
        double catchX;         // the nearest catch to the drop wins
    };
    static constexpr std::array<Hook, 3> kHooks = {{{{22, 32}, 12, 21}, {{64.8, 32}, 56, 64}, {{102.8, 32}, 94, 102}}};
    static constexpr double kHangY = 12.7;
    // A child counts as hanging on a hook when its x is this close to the hook's.
    static constexpr double kHookReach = 10;
    static constexpr double kHangAngle = -70;
    static constexpr int kHungZ = 1;
    static constexpr int kLiftZ = 1500;
    static constexpr double kHangTime = 0.2;

    std::string TAG() const override { return "S_coffee_shelf"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // A mug taken off its hook can pour again.
    void nodeTouchBegan(common::DynamicNode& node) override;

    // Hangs the item on the free hook nearest to it (a mug cannot pour while it hangs);
    // false when it is beside the shelf or every hook is taken.
    bool placeNodeToShelf(common::DynamicNode& node);
    // Which hooks the shelf's children hold now (0 free, 1 taken).
    void countVacancys();
    // The free hook whose catch is nearest to x (the first on a tie), or -1.
    int nearestFreeHook(double x) const;
    void shakeAction();

    std::array<int, 3> _vacancys{};
    bool _shakeing = false;
};

}  // namespace korvel_mall
