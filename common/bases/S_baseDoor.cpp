/*
 * Serves tapped doors through doorEvent, and passage doors through a timed watch on carried
 * characters and a drop test in passThrough. Both measure the node's referencePoint against the
 * same band. The drop test needs an open door; the watch runs whether it is open or not.
 */
#include "common/bases/S_baseDoor.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/ScaleTo.h"

namespace common {
namespace {
constexpr const char* kWatchKey = "passageWatch";
// Finger ids the world root uses: -1 for a lift from code, then the fingers.
constexpr int kFirstFinger = -1;
constexpr int kLastFinger = 9;
}  // namespace

bool S_baseDoor::onTouchBegan2(double, double, const engine::TouchEvent&) {
    doorEvent();
    return true;
}

std::shared_ptr<engine::ClippingNode> S_baseDoor::makeDoorClip(const engine::Size& size) {
    auto clip = engine::ClippingNode::createWithRect({0, 0, size.width, size.height});
    clip->setContentSize(size);
    addChild(clip);
    return clip;
}

void S_baseDoor::openDoor() {
    if (_isDoorOpen) return;
    // Set before the leaves have finished swinging, so passThrough lets characters in from the
    // start of the opening.
    _isDoorOpen = true;
    for (const auto& leaf : _doors)
        if (leaf) leaf->runAction(engine::ScaleTo::create(kOpenTime, kOpenLeafScale, 1));
}

void S_baseDoor::startPassage() {
    // The scheduled callback holds the door weakly, so it does not keep the door alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    schedule(
        [weak](double) {
            if (auto self = std::dynamic_pointer_cast<S_baseDoor>(weak.lock())) self->watchCarriedRoles();
        },
        kWatchKey);
}

double S_baseDoor::bandDistance(double x) const {
    if (x < bandLeft()) return bandLeft() - x;
    if (x > bandRight()) return x - bandRight();
    return 0;
}

bool S_baseDoor::passThrough(DynamicNode& node) {
    if (!_isDoorOpen || !node.isRole()) return false;
    // The edges are outside: with a band from 100 to 200, x 100 is refused although bandDistance
    // gives 0 for it.
    if (!inBand(referencePoint(node).x)) return false;
    nextStep(&node);
    return true;
}

void S_baseDoor::watchCarriedRoles() {
    WorldRoot* root = ZimoTool::instance().rootNode();
    bool near = false;
    if (root) {
        for (int id = kFirstFinger; id <= kLastFinger && !near; ++id) {
            DynamicNode* n = root->carried(id);
            if (n && n->isRole()) near = bandDistance(referencePoint(*n).x) <= kTwinkleDistance;
        }
    }
    // Only a change from far to near calls obstacleTwinkle. The flag covers all fingers together,
    // so a second character arriving while the first is still near causes no new call.
    if (near && !_roleNear) obstacleTwinkle();
    _roleNear = near;
}

}  // namespace common
