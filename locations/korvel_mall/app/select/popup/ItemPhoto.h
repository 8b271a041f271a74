#pragma once

#include <string>

#include "common/popups/BaseItem.h"

namespace korvel_mall {

// A cell of the photo booth popup's bars: a portrait (bar 1), a frame (bar 2) or a
// sticker kind (bar 3). A drag let go over the stage's backdrop goes to the popup at the
// copy's point; let go anywhere else, the copy falls away. A marked cell shows the marked
// cell picture. While the popup is locked (a shot, closing) its cells do not answer: a
// drag let go then falls away.
class ItemPhoto : public common::BaseItem {
public:
    static constexpr const char* kCell = "select/3/static/machine/popup/ui/grid.png";
    static constexpr const char* kMarkedCell = "select/3/static/machine/popup/ui/grid2.png";

    std::string TAG() const override { return "ItemPhoto"; }
    // Refused (it passes to the bar) while the cell or its popup is locked, as during a shot.
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void endedEven(double x, double y) override;
    // A tap answers only while the popup takes touches.
    void endedEvenAll(double x, double y) override;
    void showHighlight(bool on) override;
    void setMarked(bool marked);
    bool isMarked() const { return _marked; }

private:
    bool _marked = false;
};

}  // namespace korvel_mall
