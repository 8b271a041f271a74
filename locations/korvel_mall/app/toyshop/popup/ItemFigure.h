#pragma once

#include <string>

#include "common/popups/BaseItem.h"

namespace korvel_mall::toyshop {

// A cell of the figure popup's bars: bar 1 the heads, bar 2 the bodies, bar 3 the five
// decoration kinds in kind order. A tap on a head or body cell dresses the doll with it;
// a cell dragged onto the doll is offered to the popup's handler of its bar.
class ItemFigure : public common::BaseItem {
public:
    static constexpr const char* kSelectedPicture = "toyshop/static/figure/popup/ui/grid2.png";

    std::string TAG() const override { return "ItemFigure"; }
    void playClickSound() override;
    void endedEven(double x, double y) override;
    void endedEvenAll(double x, double y) override;
    void showHighlight(bool on) override;
};

}  // namespace korvel_mall::toyshop
