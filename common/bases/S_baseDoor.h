#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace common {

class DynamicNode;

// The base of doors.
//
// Appliance doors and windows open and close with a tap: a tap on the piece calls
// doorEvent, which each door answers with its own toggle; for them the base keeps no
// state of its own.
//
// Passage doors (a door characters leave through) also use the passage side: their
// leaves `_doors` stand in a clip made by makeDoorClip and swing open with openDoor;
// the middle band runs from _rightBorderRatio to _leftBorderRatio of the door's width.
// Once a passage door has its band (startPassage), a character let go over the open
// door with the middle of its bottom edge inside the band goes through (nextStep), and
// a carried character that comes within kTwinkleDistance units of the band makes the
// door call obstacleTwinkle, once each time it comes near.
class S_baseDoor : public StaticNode {
public:
    static constexpr double kTwinkleDistance = 150;
    static constexpr double kOpenTime = 0.5;
    // How far a leaf folds toward its hinge when open (x scale).
    static constexpr double kOpenLeafScale = 0.12;

    std::string TAG() const override { return "S_baseDoor"; }

    // A tap on the door: doorEvent, and the touch is taken.
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // Opens a closed door or closes an open one; the base does nothing.
    virtual void doorEvent() {}

    // --- passage side ---
    // The clip of the given size (in door units) that holds the leaves, its bottom-left
    // corner at the door's (0, 0); the door adds it and returns it.
    std::shared_ptr<engine::ClippingNode> makeDoorClip(const engine::Size& size);
    // Swings every leaf of _doors open; an open door stays open.
    void openDoor();
    bool isDoorOpen() const { return _isDoorOpen; }
    // Starts watching carried characters (the band must be set by then).
    void startPassage();
    // The band in door units, and how far x lies outside it (0 inside).
    double bandLeft() const { return _rightBorderRatio * getContentSize().width; }
    double bandRight() const { return _leftBorderRatio * getContentSize().width; }
    bool inBand(double x) const { return x > bandLeft() && x < bandRight(); }
    double bandDistance(double x) const;
    // A let-go node: a character inside the band of the open door goes through
    // (nextStep) and true is returned; false otherwise.
    bool passThrough(DynamicNode& node);
    // A character goes through the door (or none).
    virtual void nextStep(DynamicNode* role) {}
    // A carried character came near the band.
    virtual void obstacleTwinkle() {}
    // One look at the carried characters (run every frame once startPassage ran).
    void watchCarriedRoles();

    std::vector<std::shared_ptr<engine::Sprite>> _doors;
    double _rightBorderRatio = 0;
    double _leftBorderRatio = 0;

private:
    bool _isDoorOpen = false;
    bool _roleNear = false;
};

}  // namespace common
