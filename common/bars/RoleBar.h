#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/objects/RoleNode.h"
#include "engine/Node.h"
#include "engine/math/Color.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/touch/Touch.h"

namespace common {

class DynamicNode;
class SceneObject;
using SceneObjectPtr = std::shared_ptr<SceneObject>;

// The role bar `_bar` along the bottom edge of the screen: every character of the shared
// character table that stands in no location, each the character object built from its
// record, one cell each, in table order.
//
// The bar lies over the front of the floor, so it keeps the floor within reach: its
// background is see-through and takes no touch, and only a character's own picture takes
// a finger (takesTouchAt). Between and beside the characters the finger reaches the world
// behind the bar, and so it does on a character's picture where an item or a character
// of the room that a finger may lift lies under it: what stands at the front of a room
// comes first, and the bar's character is reached beside it or after a sideways scroll.
//
// A finger on a character of the bar either scrolls the bar sideways (when the
// characters do not fit) or, when it first moves upwards, takes the character out: from
// then on the world root carries it like any character (edge scrolling, the drop
// protocol), and wherever it lands it is saved in the location. A character let go over
// the bar comes back into it and loses its place (sceneId, nowIndex and parentId are
// cleared).
//
// It lives on the world root's screen-fixed layer, so its units are screen points.
class RoleBar : public engine::Node {
public:
    static std::shared_ptr<RoleBar> create(double width);
    std::string typeName() const override { return "RoleBar"; }

    // Builds the characters of the table that name no location, in table order, into
    // the bar (their initData is left to the caller when built is given).
    void loadRoles(std::vector<SceneObjectPtr>* built = nullptr);

    // The characters shown in the bar, in cell order.
    std::vector<std::shared_ptr<RoleNode>> _items;
    // The character's cell leaves the bar and the gap closes; the caller moves the
    // character where it goes.
    void itemOut(const DynamicNode& role);
    // Takes a character back into the bar at the cell nearest to where it stands: its
    // record stays in the character table and names no location any more.
    void itemIn(RoleNode& role);
    // Whether the character stands in the bar.
    bool holds(const SceneObject& node) const;
    // A character let go over the bar: taken back (true); anything else is not the bar's.
    bool takeDrop(DynamicNode& node);

    // Puts every cell at its place. isAction: the cells slide there (0.15 s) instead of
    // jumping; isLimit: the scroll is first brought back into its range.
    void sortRolePosition(bool isAction, bool isLimit);
    // Sideways scrolling of the cells (negative: towards the later cells).
    void scrollBy(double dx);
    double scrollX() const { return _scrollX; }
    // The scroll range: from minScrollX() (the last cell at the right end) to 0.
    double minScrollX() const;
    // A cell's place (the character's bottom centre) in the bar's units.
    engine::Vec2 cellPoint(std::size_t index) const;

    // Whether a touch at the screen point is the bar's: on the picture of one of its
    // characters, with nothing of the room that a finger may lift under it.
    bool takesTouchAt(const engine::Vec2& screenPoint) const;

    // Cleared by a machine that opens a game and must not be interrupted by an advert;
    // the advert service reads it.
    bool _isQuitAd = true;

    engine::TouchResult onTouchBegan(const engine::Touch& touch, const engine::TouchEvent& event) override;
    void onTouchMoved(const engine::Touch& touch, const engine::TouchEvent& event) override;
    void onTouchEnded(const engine::Touch& touch, const engine::TouchEvent& event) override;

    static constexpr double kHeight = 120;
    static constexpr engine::Color4 kBackColor{250, 236, 200, 90};
    static constexpr double kCellWidth = 110;
    static constexpr double kCellHeight = 100;
    static constexpr double kPad = 20;
    static constexpr double kBottom = 10;
    // How far a finger moves before the bar tells a scroll from taking a character out.
    static constexpr double kSlop = 12;
    static constexpr double kSlideTime = 0.15;
    // A first move steeper than this (rise over run, about 31 degrees) is upwards: a
    // child pulling a character out towards the room rarely drags straight up.
    static constexpr double kUpwardSlope = 0.6;

private:
    enum class Mode { Undecided, Scroll, Carry };
    struct Finger {
        Mode mode = Mode::Undecided;
        std::weak_ptr<RoleNode> role;
        engine::Vec2 start;
        engine::Vec2 last;
    };
    std::shared_ptr<RoleNode> roleAt(const engine::Vec2& screenPoint) const;
    void takeOut(RoleNode& role, const engine::Touch& touch);
    void place(RoleNode& role, std::size_t index, bool isAction);

    engine::ClippingNodePtr _clip;
    std::shared_ptr<engine::Node> _content;
    double _scrollX = 0;
    std::map<int, Finger> _fingers;
};

}  // namespace common
