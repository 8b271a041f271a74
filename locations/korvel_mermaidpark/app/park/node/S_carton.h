#pragma once

#include <string>

#include "common/bases/S_baseCarton.h"
#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace korvel_mermaidpark {

// A tissue box of the toilet block. A tissue hangs under it; pulled out, that tissue
// shows its pulled look, the box puffs and bounces and then a new saved tissue of tag 9
// pops out of the slot to kPaperRest. It counts nothing and takes no drops. Each box
// registers itself as the main layer's _carton (the last one built stays), whose
// tissue the toilet door nudges when it opens.
class S_carton : public common::S_baseCarton {
public:
    static constexpr const char* kPaperType = "D_paper";
    static constexpr int kPaperTag = 9;
    static constexpr engine::Vec2 kPaperRest{15, -30};
    static constexpr double kPaperZ = -1;
    static constexpr const char* kPulledPicture = "common/paper/1_2.png";
    static constexpr const char* kPullParticle = "chouzhilz";

    std::string TAG() const override { return "S_carton"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override;

    bool staticJudgeNode(common::DynamicNode&, bool = false) override { return false; }
    void drawPaper(common::DynamicNode& paper) override;
    void loadNewPaper() override;
    // The hanging tissue bobs.
    void paperGuide();

private:
    engine::ActionPtr _bounceAct;
    // A pulled tissue whose successor has not been made yet.
    bool _paperDue = false;
};

}  // namespace korvel_mermaidpark
