#pragma once

#include <functional>
#include <string>

#include "common/popups/BaseItem.h"

namespace common {

// A cell of the decoration content bar: it shows one catalogue row and, dragged out of
// the bar, pulls a copy of its picture along; let go, the copy goes and the row is handed
// to _onDrop with the screen point, which builds the new piece there.
class ContentCell : public BaseItem {
public:
    std::string TAG() const override { return "ContentCell"; }
    void endedEven(double x, double y) override;
    void endedEvenAll(double x, double y) override;

    // The row number inside the bar's list (from 1), and what a drop of it does.
    std::function<void(int row, engine::Vec2 screenPoint)> _onDrop;
    // Called as a copy is pulled out and when the drag ends (the bar leaves and returns).
    std::function<void()> _onDragBegan;
    std::function<void()> _onDragEnded;

protected:
    std::shared_ptr<engine::Node> createMoveNode(double x, double y) override;
};

}  // namespace common
