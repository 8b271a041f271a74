#pragma once

#include <functional>
#include <string>

#include "common/bases/Swallow.h"
#include "common/objects/StaticNode.h"

namespace common {

class DynamicNode;

// The base of the dustbins: a bin that swallows the items dropped into it.
//
// A bin decides in staticJudgeNode what goes in and hands it to drop, which animates the
// item into the bin. An item taken in loses its saved record at once (takeIn), so it is
// gone for good even when the location is left while it is still falling; at the end of
// its fall swallowed() plays the bin's effect and squash and removes it from the scene.
class S_baseDustbin : public StaticNode {
public:
    std::string TAG() const override { return "S_baseDustbin"; }

    // The base's rule: an item the bin can swallow goes in through drop; anything else
    // is refused (the next piece or the floor takes it).
    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;
    // Whether the node may go into a bin at all: a movable item not marked to stay out.
    virtual bool canSwallow(DynamicNode& node) const;
    // Takes the item in; true when it went in.
    virtual bool drop(DynamicNode& node) = 0;
    // The effect at the bin once an item has fallen in.
    virtual void createParticle();
    // A short squash of the bin; cb runs when it is back at its size. A squash started
    // while one runs returns to the same rest size.
    void feedback(std::function<void()> cb = {});
    // Sends a node the bin does not keep to the floor in front of it.
    void placeToFloor(DynamicNode& node);

    // True while an item is falling in.
    bool _dropping = false;
    // How long feedback's squash takes, there and back.
    double _squashTime = kSquashTime;

    static constexpr const char* kParticle = "lajitonglz";
    static constexpr double kFloorOffset = -10;
    static constexpr double kSquashTime = 0.2;

    // How an item jumps into the bin (jumpIn).
    using JumpIn = Swallow::JumpIn;

protected:
    // The fall of drop (Swallow::jumpIn), at whose end the item is swallowed.
    void jumpIn(DynamicNode& node, double scale, const JumpIn& how);
    void jumpIn(DynamicNode& node, double scale) { jumpIn(node, scale, JumpIn{}); }

    // The first step of drop (Swallow::takeIn): the item loses its saved record and can
    // no longer be touched or take drops.
    void takeIn(DynamicNode& node);
    // The last step of drop: effect, squash, the bin is free, the item leaves the scene.
    void swallowed(DynamicNode& node);
};

}  // namespace common
