#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/bases/TissuePull.h"
#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"

namespace korvel_home {

// The tissue box on the bathroom wall beside the toilet. A tissue hangs under it; when a
// child pulls that tissue out, the box makes the next one, which slides into place. Small
// things can be put on its top. The oven door and the refrigerator doors make its tissue
// picture bob as a hint (paperGuide).
class S_carton : public common::StaticNode {
public:
    static constexpr double kDropBoxHeight = 30;
    static constexpr const char* kPaperType = "D_paper";
    static constexpr int kPaperTag = 10;

    std::string TAG() const override { return "S_carton"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;

    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The point on the top of the box for an item whose reference point is p.
    engine::Vec2 judgeDynamicNode(const common::DynamicNode& node, const engine::Vec2& p) const;
    // A tissue hanging under the box that is lifted has been drawn out of it.
    void nodeTouchBegan(common::DynamicNode& node) override;

    // A tissue has been drawn out of the box: effect, bounce, and the next tissue. A
    // tissue counts once, however often it is reported.
    void drawPaper(common::DynamicNode& tissue);
    void loadNewPaper();
    // The hint: the tissue picture under the box bobs and comes back.
    void paperGuide();

private:
    common::TissuePull _pull;
    engine::ActionPtr _bounceAct;
};

}  // namespace korvel_home
