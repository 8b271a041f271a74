#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "nlohmann/json.hpp"

namespace korvel_mermaidpark {

class D_drawPaper2;

// The park's easel. A tap opens the drawing popup on a blank sheet; a finished drawing
// comes back from the popup (loadFinshPaper) and is laid on the floor in front of the
// easel as a paper. A paper dropped on the free easel is painted on again: it flies onto
// the easel and the popup opens from its drawing. Everything else lands in front of it.
//
// A taken paper's record stays in the saved layout until the popup hands back the
// drawing that replaces it, and the easel is freed whichever way the popup closes: a
// paper is never lost and the easel never stays locked. The easel saves nothing.
//
// Drawings are snapshots: the easel keeps the papers of the park oldest first (by
// drawing number when the park is built, then in the order it lays them), and before it
// lays a new drawing's paper, a list of 15 loses its oldest, drawing file and all
// (common::SnapshotCap).
class S_drawBorad : public common::StaticNode {
public:
    std::string TAG() const override { return "S_drawBorad"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    // A finished drawing: a new paper {index, drawImgName = path} is made in front of the
    // easel one frame later (at once when `now`, as the park is being left), replacing a
    // paper the easel took; then the easel is free.
    void loadFinshPaper(int index, const std::string& path, bool now = false);
    // The popup closed without a drawing: a paper the easel took comes back in front of it
    // as it was; the easel is free.
    void drawingClosed(bool now = false);
    void resetDrawImg();
    void changeDrawImg(const std::string& picture);
    void lightAct();
    // Whether the easel holds a paper it took, until the popup hands back its drawing.
    bool holdsPaper() const { return _heldPaper != nullptr; }

    static constexpr const char* kPicture = "park/static/drawBoard/1.png";
    static constexpr const char* kNail = "park/static/drawBoard/2.png";
    static constexpr const char* kShadow = "park/static/drawBoard/3.png";
    static constexpr const char* kGlow = "park/static/drawBoard/4.png";
    static constexpr const char* kTapSound = "sfx26102052";
    static constexpr double kBoxShare = 0.8;
    static constexpr engine::Vec2 kPaperPoint{70, 125};
    static constexpr double kPaperScale = 0.2;
    static constexpr double kGlowY = 104.2;
    static constexpr double kShadowY = 5;
    static constexpr double kSquashStep = 0.1;
    static constexpr double kFlyTime = 0.2;
    static constexpr double kFlyHeight = 50;
    static constexpr double kOpenDelay = 0.2;
    static constexpr int kNewPaperSpread = 20;
    static constexpr double kNewPaperDelay = 1.0 / 60;

    bool _canTouch = true;
    std::string _drawImgName;
    std::shared_ptr<engine::Sprite> _light;
    std::shared_ptr<engine::Sprite> _drawPaper;

private:
    engine::ActionPtr squash();
    // Makes a paper from params in front of the easel (see loadFinshPaper).
    void layPaper(nlohmann::json params, bool now);
    // The papers of drawings in the park, oldest first.
    std::vector<std::weak_ptr<D_drawPaper2>> _papers;
    // The paper the easel took, detached from the scene; its record is still saved.
    std::shared_ptr<D_drawPaper2> _heldPaper;
};

}  // namespace korvel_mermaidpark
