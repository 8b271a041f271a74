/*
 * Builds a bone as two nested nodes: the constructor hangs the pose node under the bone,
 * setDisplay() puts the sprite under the pose node, and applyPose() moves only the pose node.
 */
#include "engine/skeleton/Bone.h"

#include <cmath>

namespace engine {

Bone::Bone(std::string boneName) {
    setName(std::move(boneName));
    setAnchorPoint({0, 0});
    setCascadeOpacityEnabled(true);
    _pose = Node::create();
    _pose->setAnchorPoint({0, 0});
    _pose->setCascadeOpacityEnabled(true);
    addChild(_pose);
}

void Bone::setDisplay(const std::string& picture, const Vec2& at) {
    if (_display) {
        _display->removeFromParent(true);
        _display.reset();
    }
    if (picture.empty()) return;
    _display = Sprite::create(picture);
    _display->setAnchorPoint({0.5, 0.5});
    _display->setPosition(at);
    _pose->addChild(_display, 0);
}

void Bone::applyPose(const BonePose& pose) {
    // _current starts as the rest pose, matching a new pose node, so an unchanged pose costs
    // nothing.
    if (pose == _current) return;
    _current = pose;
    _pose->setPosition(pose.offset);
    _pose->setRotation(pose.rotation);
    _pose->setScale(pose.scaleX, pose.scaleY);
    _pose->setOpacity(static_cast<int>(std::lround(pose.opacity)));
}

bool Bone::coversScreenPoint(const Vec2& worldPoint, const Node* armature) const {
    if (!_display || !_display->isVisible()) return false;
    // Starts at the pose node and stops short of the armature, whose own visibility is not tested.
    for (const Node* n = _display->getParent(); n && n != armature; n = n->getParent())
        if (!n->isVisible()) return false;
    if (_display->getDisplayedOpacity() == 0) return false;
    return _display->isOpaqueAt(worldPoint);
}

}  // namespace engine
