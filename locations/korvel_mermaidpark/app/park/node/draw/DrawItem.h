#pragma once

#include <memory>
#include <string>

#include "common/popups/BaseItem.h"

namespace korvel_mermaidpark {

class DrawPopup;

// A cell of a drawing-popup bar: bar 1 offers pens, bars 2 and 3 stickers.
//
// Dragged out, a pen cell puts a new pen on the popup that paints while it is dragged
// and stays where it is let go (the pen before it quits); a sticker cell pulls out a
// copy that the popup stamps onto the canvas when it takes it, and that falls away when
// it does not. A tap hands the cell's id to the popup. The selected look (grid2) follows
// the pen on screen, also after the bar was scrolled.
//
// Params beyond the base's: barId, offsetP (where the picture sits from the cell's
// middle; bar 1 always (20, 0)).
class DrawItem : public common::BaseItem {
public:
    std::string TAG() const override { return "DrawItem"; }
    void ctor(const nlohmann::json& params) override;
    void createContent() override;

    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void playClickSound() override;
    void beganEven(double x, double y) override;
    std::shared_ptr<engine::Node> createMoveNode(double x, double y) override;
    void movedEven(double x, double y) override;
    void endedEven(double x, double y) override;
    void endedEvenAll(double x, double y) override;
    void showHighlight(bool on) override;
    engine::Vec2 getMoveOffset() const override;

    // The picture a cell of the bar shows.
    static std::string picture(int barId, int id);
    // The scale of a cell's picture in its bar.
    static double contentScale(int barId);

    static constexpr const char* kGrid = "park/static/popup/draw/ui/grid1.png";
    static constexpr const char* kGridChosen = "park/static/popup/draw/ui/grid2.png";
    static constexpr const char* kPickSound = "sfx26101003";
    static constexpr double kStickerCopyScale = 1.1;

    engine::Vec2 _offsetP;
    double _contentScale = 1;
    bool _canMove = true;

private:
    std::shared_ptr<DrawPopup> drawPopup() const;
    bool _firstMove = true;
};

}  // namespace korvel_mermaidpark
