#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/skeleton/BonePose.h"

namespace engine {

// One bone of an Armature. The bone node itself stands at its rest pose (joint position,
// turn, scale) and is the caller's: it takes ordinary actions (a hop), shows, hides and
// fades like any node, and what a caller does to it adds to what the movements do. The
// movements pose an inner node (the pose node) that carries the bone's picture and its
// child bones, so a movement and an action on the same bone never overwrite each other.
class Bone : public Node {
public:
    explicit Bone(std::string boneName);
    static std::shared_ptr<Bone> create(std::string boneName) { return std::make_shared<Bone>(std::move(boneName)); }
    std::string typeName() const override { return "Bone"; }

    // The bone's picture, its centre at `at` in the bone's space; "" leaves it bare.
    void setDisplay(const std::string& picture, const Vec2& at);
    // nullptr for a bare bone.
    const SpritePtr& getDisplay() const { return _display; }
    // The node the movements pose; child bones hang on it.
    Node& getPoseNode() const { return *_pose; }
    Bone* getParentBone() const { return _parentBone; }
    void setParentBone(Bone* parent) { _parentBone = parent; }

    const BonePose& getPose() const { return _current; }
    void applyPose(const BonePose& pose);

    // Whether the bone's picture is drawn at a screen point: the bone and every bone and
    // node above it up to the armature shown, the picture not fully transparent there
    // (a placeholder box counts as opaque).
    bool coversScreenPoint(const Vec2& worldPoint, const Node* armature) const;

private:
    NodePtr _pose;
    SpritePtr _display;
    Bone* _parentBone = nullptr;
    BonePose _current;
};

using BonePtr = std::shared_ptr<Bone>;

}  // namespace engine
