#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/layers/FixedLayer.h"
#include "common/records/Record.h"
#include "engine/Node.h"
#include "engine/nodes/LayerColor.h"

namespace common {

class DynamicNode;
class SceneObject;
class StaticNode;

// The world root `_bg` of a location: an empty node scaled by KORVEL_BG_SCALE2 that
// holds the whole strip. It takes every touch that no popup or bar in front of it
// takes, and turns it into a pick-up (items and characters), a tap on a piece, or a
// scroll of the world, one finger at a time.
//
// Scroll range: its x stays within [minX, maxX] (and y within [minY, maxY]); a range
// given inverted is closed to its upper end, so it is never inverted.
class WorldRoot : public engine::Node {
public:
    WorldRoot();
    std::string typeName() const override { return "WorldRoot"; }

    // Strip width on screen and the scroll range.
    double myWidth = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    void setScrollRange(double minX, double maxX, double minY = 0, double maxY = 0);
    // Moves the strip to x (and y), clamped into the range.
    void scrollTo(double x, double y);
    void scrollBy(double dx, double dy = 0);

    // The root's record: its child list is the location's top-level records.
    RecordPtr _myInfo;
    // The screen-fixed layer (bars, icons) and the darkness mask.
    std::shared_ptr<FixedLayer> _fixedNode;
    std::shared_ptr<engine::LayerColor> _mask;
    void loadFixedNode();
    // The darkness mask over the whole strip, at opacity 0..255.
    void loadMask(double stripWidth, double stripHeight, int opacity);
    void setMaskOpacity(int opacity);
    int maskOpacity() const;

    // Per-frame schedule: edge scrolling while something is carried.
    void openSchedule();
    void update(double dt) override;

    engine::TouchResult onTouchBegan(const engine::Touch& touch, const engine::TouchEvent& event) override;
    void onTouchMoved(const engine::Touch& touch, const engine::TouchEvent& event) override;
    void onTouchEnded(const engine::Touch& touch, const engine::TouchEvent& event) override;

    // A piece hands the touch it is deciding on to another piece (same point and fingers):
    // within the touch walk the other piece is offered it only when it has not been
    // offered this touch yet, and takes the finger when it takes the touch. True when it
    // took it. Outside a walk it is simply asked.
    bool handTouchBegan(StaticNode& piece, double x, double y, const engine::TouchEvent& event);
    // A piece deciding on a touch (in its onTouchBegan2) hands the finger to an item, which
    // is lifted under it as if picked up there and follows the finger's moves and end; the
    // piece's own answer no longer matters. False outside a touch walk (nothing is lifted).
    bool handFingerTo(DynamicNode& item);

    // Touches handed on by a piece that does not use them (the world scrolls).
    void scrollTouchBegan(const engine::Touch& touch);
    void scrollTouchMoved(const engine::Touch& touch);
    void scrollTouchEnded(const engine::Touch& touch);

    // The scene objects a touch at the screen point is offered to, front first as drawn:
    // those the point hits (on an opaque pixel of a picture, anywhere on a placeholder's
    // or a pictureless object's box) and no clipping cuts away there; the characters of
    // the screen-fixed bars are left out. The touch walk of onTouchBegan goes through
    // them in this order.
    std::vector<SceneObject*> touchCandidates(const engine::Vec2& screenPoint);
    // Whether a finger may lift the item now (its holder lets it go).
    static bool canLift(DynamicNode& item);
    // Whether the object shows at the screen point: inside its box, on an opaque pixel of
    // its picture (anywhere on a placeholder's or a pictureless object's box).
    static bool showsAt(const SceneObject& o, const engine::Vec2& screenPoint);
    // The item or character of the world that a touch at the screen point would lift
    // (the first one of the touch walk that may be lifted now), or nullptr.
    DynamicNode* liftableAt(const engine::Vec2& screenPoint);
    // What finger id holds: the item it carries or the piece that took its touch
    // (nullptr while it scrolls the world or is not down).
    SceneObject* fingerOwner(int fingerId) const;

    // Lifts node under finger id (or from code with id -1).
    void carry(DynamicNode& node, int fingerId, const engine::Vec2& screenPoint);
    // The node carried by a finger, or nullptr.
    DynamicNode* carried(int fingerId) const;
    bool isCarrying() const;

    // A fixture dragged past an edge line scrolls the world in dir (1: towards the strip's
    // right end, -1: its left) at the edge-scroll speed until its scroll is stopped or it
    // goes; one scroll per fixture, a new direction replacing the old.
    void startSceneMove(const engine::Node& node, int dir);
    void stopSceneMove(const engine::Node& node);
    // The direction of the fixture's scroll, 0 when none runs.
    int sceneMoveDir(const engine::Node& node) const;

    // Screen x beyond which a carried node scrolls the world, and the speed.
    static constexpr double kEdgeScrollSpeed = 600;
    static constexpr double kEdgeMargin = 100;
    static constexpr double kCarryZ = 1e6;

private:
    enum class Mode { None, Carry, Piece, Scroll };
    struct Finger {
        Mode mode = Mode::None;
        std::weak_ptr<DynamicNode> node;
        std::weak_ptr<StaticNode> piece;
        engine::Vec2 grabOffset;  // node position minus finger point, in root units
        engine::Vec2 last;        // last screen point
    };
    // The touch walk under way in onTouchBegan: the pieces offered the touch so far and
    // the one that took it.
    struct Walk {
        bool active = false;
        int fingerId = 0;
        std::vector<std::weak_ptr<StaticNode>> offered;
        std::weak_ptr<StaticNode> takenBy;
        engine::Vec2 point;         // the touch's screen point
        bool handedToItem = false;  // a piece lifted an item under this finger
    };
    // Asks a piece whether it takes a touch (canBeTouch, then onTouchBegan2).
    bool ask(StaticNode& piece, double x, double y, const engine::TouchEvent& event);
    // Offers the touch of the walk to piece once; true when the finger is taken.
    bool offer(StaticNode& piece, double x, double y, const engine::TouchEvent& event);
    void follow(Finger& f, const engine::Vec2& screenPoint);
    void release(Finger& f, const engine::TouchEvent& event);
    std::map<int, Finger> _fingers;
    Walk _walk;
    // Per finger: pieces that passed its touch on and still follow its moves and end.
    std::map<int, std::vector<std::weak_ptr<StaticNode>>> _passedOn;
    struct SceneMove {
        std::weak_ptr<engine::Node> node;
        int dir = 0;
    };
    std::vector<SceneMove> _sceneMoves;
};

}  // namespace common
