#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// A seat of the park: the red bench (tag 1, two seats, a night look) or a tree-stump
// seat (tag 2, one seat). A standing character dropped on a free seat sits down; small
// items are put on the seats (a stump takes any number). A special seat (isSpecial)
// puts what it takes on the floor at its seat point. Seats count as taken only through
// the children the seat holds, so the seat saves nothing of its own. A stump may carry a
// bunch of balloons (isLoadBalloon).
class S_chair : public common::StaticNode {
public:
    static constexpr int kBench = 1;
    static constexpr int kStump = 2;
    static constexpr double kBenchSplitX = 105;
    // A drop this far below the seat's bottom still reaches it.
    static constexpr double kReachBelow = 60;
    static constexpr double kEasterShift = 60;
    static constexpr double kNightFade = 1;

    struct Band {
        double x0, x1, y0, y1;
    };
    static constexpr Band kBenchBand{10, 200, 45, 60};
    static constexpr Band kStumpBand{10, 140, 75, 90};

    std::string TAG() const override { return "S_chair"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    bool staticJudgeNode(common::DynamicNode& node, bool force = false) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    void night() override;
    void daytime() override;

    // All seats free, then every held child takes its seat.
    void resetSeats();
    // The seat (0 left or only, 1 right) a drop at x in the seat's units asks for.
    std::size_t seatFor(double x) const;
    // Where a character sits on seat i (before the seated pose lowers it).
    engine::Vec2 seatPoint(std::size_t i) const;
    // A balloon bunch on the seat: info holds balloonTags, balloonPosList, balloonSizeList
    // (as the bunch takes them), pos and z (default -8000).
    void loadBallon(const nlohmann::json& info);
    const Band& band() const { return _tag == kBench ? kBenchBand : kStumpBand; }

    bool _isLoadBalloon = false;
    bool _isSpecial = false;
    std::vector<bool> _seats;
    std::shared_ptr<engine::Sprite> _body_n;
    std::shared_ptr<engine::Node> _balloons;
};

}  // namespace korvel_mermaidpark
