/*
 * Wraps a bone-animated armature in a scene node. ctor only stores the file and armature names;
 * loadDisplay builds the armature once and applies the flip on each call. Before that, playback
 * calls do nothing and queries give false, an empty string or null.
 */
#include "common/bases/ArmatureBase.h"

#include "common/records/Params.h"

namespace common {

void ArmatureBase::ctor(const nlohmann::json& params) {
    StaticNode::ctor(params);
    _file = Params::text(params, "file");
    _armatureName = Params::text(params, "armatureName");
}

void ArmatureBase::loadDisplay() {
    if (!_armature) {
        _armature = engine::Armature::createFromFile(_file, _armatureName);
        _armature->setAnchorPoint({0, 0});
        _armature->setPosition(0, 0);
        // The node owns the armature, which keeps this handler; a strong pointer here would be a
        // cycle that frees neither.
        std::weak_ptr<engine::Node> weak = weak_from_this();
        _armature->setMovementHandler([weak](engine::Armature&, engine::Armature::MovementEventType type,
                                             const std::string& movement) {
            if (auto self = std::dynamic_pointer_cast<ArmatureBase>(weak.lock()))
                self->movementHandler(static_cast<int>(type), movement);
        });
        addChild(_armature);
        setContentSize(_armature->getContentSize());
    }
    StaticNode::loadDisplay();
    // Mirrored about the middle of the box, so that the box and its taps stay in place.
    _armature->setScaleX(_isFlipX ? -1 : 1);
    // Scaling by -1 throws the picture to the left of the origin, and shifting by the width brings
    // it back. With a width of 200, a point at x = 30 shows at 170.
    _armature->setPositionX(_isFlipX ? getContentSize().width : 0);
}

bool ArmatureBase::hitTest(const engine::Vec2& worldPoint) const {
    // The armature itself is asked, not this node's box, and a hidden node takes no tap.
    return isVisible() && _armature && _armature->hitTest(worldPoint);
}

bool ArmatureBase::play(const std::string& movement, double speed) {
    return _armature && _armature->play(movement, speed);
}

void ArmatureBase::stop() {
    if (_armature) _armature->stop();
}

void ArmatureBase::pauseAnimation() {
    if (_armature) _armature->pauseAnimation();
}

void ArmatureBase::resumeAnimation() {
    if (_armature) _armature->resumeAnimation();
}

std::string ArmatureBase::currentMovement() const { return _armature ? _armature->getCurrentMovement() : ""; }

bool ArmatureBase::isPlaying() const { return _armature && _armature->isPlaying(); }

engine::BonePtr ArmatureBase::getBone(const std::string& name) const {
    return _armature ? _armature->getBone(name) : nullptr;
}

void ArmatureBase::setBoneVisible(const std::string& name, bool visible, int opacity) {
    engine::BonePtr bone = getBone(name);
    if (!bone) return;
    bone->setVisible(visible);
    // opacity applies only when showing; hiding leaves the bone's opacity unchanged.
    if (visible) bone->setOpacity(opacity);
}

}  // namespace common
