#pragma once

#include <memory>
#include <string>

#include "common/popups/BasePopup.h"

namespace korvel_mall::toyshop {

class D_figure;
class Figure;
class ItemFigure;

// The figure popup, opened by the figure desk: the doll of the desk, dressed as it was
// left, and three bars (heads, bodies, the five decoration kinds). A head or body cell
// tapped or dropped on the doll changes that part; a decoration dropped on the doll is put
// on, in the hand of the half it was dropped on for things held. Closing writes the doll's
// parts and decorations into the desk doll's record, saving a doll new to the layout.
class PopupFigure : public common::BasePopup {
public:
    static constexpr const char* kFrame = "toyshop/static/figure/popup/ui/frame.png";
    static constexpr int kVariants = 5;
    static constexpr int kKinds = 5;

    struct Taken {
        bool taken = false;
        int hand = 0;
    };

    std::string TAG() const override { return "PopupFigure"; }
    void onRender() override;
    void afterEnter() override;
    void afterQuit() override;
    bool answersUpdateTouchItem() const override { return true; }

    // A head (bar 1) or body (bar 2) variant for the doll; a drop must land on the doll.
    bool ui1Event(int id, engine::Node* copy = nullptr);
    bool ui2Event(int id, engine::Node* copy = nullptr);
    // A decoration of `kind` dropped (from its cell, or dragged off the doll): taken when
    // it lands on the doll, in the hand of the half it lands on; the popup then owns the
    // copy.
    Taken ui3Event(int kind, engine::Node& copy, bool fromDoll = false);

    // The cell of bar barId with that id, or nullptr.
    ItemFigure* cell(int barId, int id) const;

    std::shared_ptr<Figure> _figure;
    std::weak_ptr<D_figure> _deskDoll;

private:
    bool changePart(int part, int id, engine::Node* copy);
    // The copy's middle in the doll's units, or nothing when it is not over the doll.
    std::optional<engine::Vec2> onDoll(const engine::Node& copy) const;
};

}  // namespace korvel_mall::toyshop
