#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/popups/BasePopup.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawScrollview.h"

namespace korvel_mermaidpark {

class Draw;
class DrawPen;

// The drawing popup the easel opens: the canvas (Draw) on the left of the frame and three
// bars on the right: pens (bar 1: eight colours and the eraser), and two bars of
// stickers. A pen is on the canvas from the start (pen 1); a tapped pen cell puts its pen
// beside the canvas, a dragged one where it is let go. A sticker let go over the canvas is
// stamped there.
//
// However it closes (the close button, a touch outside, the back key, leaving the park),
// the painting is saved as CAMERA_PHOTO_PATH + "/drawBoard/" + i + ".png" and handed to
// the easel (loadFinshPaper) once: a continued drawing keeps its number; a blank sheet
// takes DRAW_BOARD_INDEX (passing over numbers whose file exists) and advances it, and
// makes no paper when nothing was painted on it. Without a drawing to hand back the easel
// is told the popup closed (drawingClosed), so it never stays locked.
class DrawPopup : public common::BasePopup {
public:
    // Params as loadDrawPopup gives them: frameName, inComingIndex (absent for a blank
    // sheet); the main layer and the dimming mask are given here.
    static std::shared_ptr<DrawPopup> create(const nlohmann::json& params, engine::Node& layer,
                                             const std::shared_ptr<engine::Node>& mask);

    std::string TAG() const override { return "DrawPopup"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void afterEnter() override;
    void startQuit() override;
    void afterQuit() override;
    bool ownsSnapshot() const override { return true; }
    void onExitTransitionStart() override;
    void onDestructor() override;
    bool answersUpdateTouchItem() const override { return true; }
    void updateTouchItem(int barId, std::optional<int> id = std::nullopt) override;

    // --- the bars' handlers ---
    // A tap on pen cell id: that pen beside the canvas.
    void ui1Event(int id);
    // A pen let go: taken when its tip is over the canvas (it stays either way).
    bool ui1Event(int id, engine::Node& copy);
    // A sticker let go: stamped and taken when it is over the canvas.
    bool ui2Event(int id, engine::Node& copy);
    bool ui3Event(int id, engine::Node& copy);

    // Makes pen the one on screen; the one before it quits.
    void takePen(const std::shared_ptr<DrawPen>& pen);
    // A new pen of id at the resting place beside the canvas.
    void selectPen(int id);

    // Saves the painting and hands it to the easel (see the class comment); `leaving`:
    // the park is being left, so the easel files the paper at once.
    void finish(bool leaving = false);
    // The number a blank sheet is saved under (not yet advanced).
    static int nextDrawingIndex();

    static constexpr const char* kFrame = "park/static/popup/draw/ui/frame.png";
    static constexpr const char* kIndexKey = "DRAW_BOARD_INDEX";
    static constexpr int kPens = 9;
    static constexpr int kStickers = 6;
    static constexpr int kShowNum = 5;
    // Frame units.
    static constexpr engine::Vec2 kCanvasPoint{390, 340};
    static constexpr std::array<double, 3> kBarX{850, 975, 1100};
    static constexpr double kBarY = 340;
    static constexpr engine::Vec2 kPenRest{765, 90};
    static constexpr int kMaxSkippedFiles = 1000;

    std::weak_ptr<engine::Node> _layer;
    std::optional<int> _inComingIndex;
    std::shared_ptr<Draw> _drawBoard;
    std::shared_ptr<DrawPen> _pen;
    int _inScreenPenId = 1;
    std::array<std::shared_ptr<DrawScrollview>, 3> _bars;
    bool _finished = false;

private:
    std::weak_ptr<engine::Node> _outerMask;
    bool placeSticker(engine::Node& copy);
    void removeOuterMask();
};

}  // namespace korvel_mermaidpark
