#pragma once

#include <optional>

#include "common/objects/PlaceParams.h"
#include "common/objects/SceneObject.h"
#include "engine/touch/Touch.h"

namespace common {

class DynamicNode;

// A piece of furniture or a fixed part (type names "S_...").
class StaticNode : public SceneObject {
public:
    StaticNode();
    std::string TAG() const override { return "StaticNode"; }

    // --- drops ---
    // Offered an item or character that was let go over the piece. False refuses it (the
    // next piece or the floor gets it); true means the piece dealt with it. Pieces are
    // offered a drop front first, in the order the world is drawn (ZimoTool::dropCandidates).
    virtual bool staticJudgeNode(DynamicNode& node, bool behind = false) { return false; }
    // The screen box that a dropped node must meet (default: the piece's own box).
    engine::Rect getInteractiveBox() const override { return getWorldBoundingBox(); }

    // --- what it holds ---
    // Whether a finger may take out a thing it holds now (false while the thing is shut
    // away: a touch on it then goes on to what lies behind).
    virtual bool canTakeOut(const DynamicNode& node) const { return true; }
    // Something it held was lifted.
    virtual void nodeTouchBegan(DynamicNode& node) {}
    virtual void roleTouchBegan(DynamicNode& role) {}
    // A touch on a character it holds ended.
    virtual void roleTouchEnded(DynamicNode& role, const engine::TouchEvent& touches) {}

    // --- taps ---
    // False lets the touch pass to what lies behind.
    virtual bool canBeTouch(const engine::Vec2& screenPoint) { return true; }
    // False passes the touch on (to the pieces behind, else the world scrolls); true
    // takes it. A piece that hands the touch to another piece does so through
    // WorldRoot::handTouchBegan, so that no piece is offered one touch twice.
    virtual bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) { return false; }
    virtual void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {}
    virtual void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {}
    // Set by a piece that passes touches on (onTouchBegan2 false) and still wants the
    // finger's moves and end, such as one stroked by a finger that scrolls the world.
    bool _followsPassedTouch = false;

    // --- mirroring with the furniture it belongs to ---
    // Called after the furniture mirrored this child piece's picture and place (flag:
    // the furniture is mirrored now): a piece mirrors the parts it owns here.
    virtual void setFilpXStatus(bool flag) {}

    // --- the framework's optional hooks ---
    virtual void night() {}
    virtual void daytime() {}
    virtual void dust() {}
    // The length of a guide voice, or nothing.
    virtual std::optional<double> guideAction(bool isFirst) { return std::nullopt; }

    // Puts a thing the piece does not keep on the floor: unless behind, a thing whose
    // bottom is above the piece's bottom + disy goes down onto that line (5 to 10 x the
    // world scale further at random when that line is at least 10 x the scale above
    // the world's bottom), its x kept within the floor's ends; otherwise onto the floor
    // point below it.
    void placeFloor(DynamicNode& thing, double disy = 0, bool behind = false);

    // Before the piece goes for good: every item and character it holds (among its
    // children, in its child pieces, or shown on the world root for it) is lifted as a
    // finger lifts it (the holders' pick-up calls run, its holder is cleared) and falls
    // to the floor below where it is, its record moving there with it; a character
    // leaves the piece's table index. What an item holds goes with the item.
    void releaseHeld();

    // The middle of the bottom edge of a node's box (its interactive box, or its world
    // box), in this piece's own units: the reference point of most drop rules.
    engine::Vec2 referencePoint(const SceneObject& node, bool interactiveBox = false) const;
    // The width of that box in this piece's units.
    double referenceWidth(const SceneObject& node, bool interactiveBox = false) const;
    // Places node on this piece so that the middle of its bottom edge lands on point
    // (the node's anchor offset added); params.pos is set here.
    void placeBottomAt(DynamicNode& node, const engine::Vec2& point, PlaceParams params = {});

protected:
    engine::Vec2 defaultAnchor() const override { return {0.5, 0}; }
    // A piece's own limit on the landing point placeFloor chose (floor-node units).
    virtual engine::Vec2 floorPointRule(engine::Vec2 point) const { return point; }
    // Whether placeFloor keeps the landing in front of the piece on the floor polygon
    // (for a piece whose lowest edge moves below the floor's edge).
    virtual bool keepsLandingOnFloor() const { return false; }
};

using StaticNodePtr = std::shared_ptr<StaticNode>;

}  // namespace common
