#pragma once

#include <string>

#include "common/bases/TissuePull.h"
#include "engine/actions/Action.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_wallthing.h"

namespace korvel_diyroom {

// The tissue box on the bathroom wall: a paper hangs under it, and each paper pulled out
// is replaced by a new saved one that slides into place at the paper point. It takes no
// drops. The paper point changes sides when the box is mirrored.
class S_tissue_box : public S_wallthing {
public:
    static constexpr const char* kPaperType = "D_paper";
    static constexpr int kPaperTag = 3;
    static constexpr double kPaperZ = -1;
    static constexpr const char* kPulledPicture = "common/paper/3.png";
    static constexpr const char* kPullParticle = "chouzhilz";

    std::string TAG() const override { return "S_tissue_box"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override { return false; }
    // A paper lifted from under the box was pulled out.
    void nodeTouchBegan(common::DynamicNode& node) override;
    // Called with the paper just pulled out: the box bounces and makes the next paper
    // (once for each paper, however often its pull is reported).
    void drawPaper(common::DynamicNode& paper);
    // The hanging paper hops.
    void paperGuide();
    void updateFlipPos(bool flag) override;

    engine::Vec2 _paperPos{32.7, -23.5};

private:
    common::TissuePull _pull;
    engine::ActionPtr _bounceAct;
};

}  // namespace korvel_diyroom
