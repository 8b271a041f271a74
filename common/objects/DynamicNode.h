#pragma once

#include <memory>
#include <optional>

#include "common/objects/PlaceParams.h"
#include "common/objects/SceneObject.h"

namespace common {

class StaticNode;

// A movable item (type names "D_..."); characters derive from it (RoleNode). The child
// carries it under a finger and lets it go over furniture or the floor.
class DynamicNode : public SceneObject {
public:
    DynamicNode();
    std::string TAG() const override { return "DynamicNode"; }

    // Puts the node at pos in parent and lets the scene tool place it there.
    virtual void placeNode(engine::Node* parent, const PlaceParams& params);
    // Falls to the point (default: its floor point) through the scene tool.
    virtual std::optional<double> placeFloor(std::optional<engine::Vec2> point = std::nullopt);
    // Offers itself again to the pieces at a screen point (default: where it stands).
    void placeStaticNode(std::optional<engine::Vec2> screenPoint = std::nullopt);

    // The piece that keeps it, asked whether a finger may take it out (canTakeOut): its
    // holder, or for a thing that lies on an item, the piece that keeps that item; with
    // the item the piece is asked about (this one or the one it lies on). Nothing when no
    // piece keeps it.
    struct Keeper {
        std::shared_ptr<StaticNode> piece;
        const DynamicNode* item = nullptr;
    };
    Keeper keeper() const;

    // The landing sound of an item (kind 3 = landing; h the fall height).
    virtual void playClickSound(int kind, double h = 0) {}
    virtual void setNodeStatus(int status);

    // Optional hooks some pieces call on the items they hold.
    virtual bool ripening(bool on) { return false; }
    virtual bool canPlace() { return true; }
    // Whether a bin must leave it alone: it is marked so, or a character sits on it or
    // rides in it (a bin takes things, never a character along with them).
    virtual bool judgeIgnoreDustbin() { return _ignoreDustbin || carriesCharacter(); }
    bool carriesCharacter() const;
    // A container put the item inside: nothing may be stacked on it until it is taken
    // out again (takeOutoNotStack).
    virtual void placeToNotStack() {}
    virtual void takeOutoNotStack() {}
    // Water cleans the dirt off a pet over t seconds; an item's dirt fades in water.
    virtual void cleanBlot(double t) {}
    virtual void dirtyFadeOut() {}
    // A container laid in a pond's water fills with it.
    virtual void fillWater() {}
    // A finger carrying the node moved it (also when the world scrolled under it), and
    // let it go: called by the world root, the release once the drop is resolved.
    virtual void carryMoved() {}
    virtual void carryEnded() {}
    // The item's own drop handling, asked before the pieces it was let go over are
    // offered it (ZimoTool::dropNode): true when it found its place itself.
    virtual bool dropBeforePieces() { return false; }

    bool _ignoreDustbin = false;
    int _floorIndex = 0;
    double _value = 0;
    engine::ActionPtr _placeNodeAction;
    engine::ActionPtr _moveAct;
    // The bobbing of an item floating on water, kept so that taking it out stops it.
    engine::ActionPtr _floatAct;
    std::weak_ptr<StaticNode> _judgeNode;

protected:
    engine::Vec2 defaultAnchor() const override { return {0.5, 0}; }
};

using DynamicNodePtr = std::shared_ptr<DynamicNode>;

}  // namespace common
