#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

// One bone of an Armature: a node under the armature (or under its parent bone) that
// takes ordinary actions, shows, hides and fades like any node.
class Bone : public Node {
public:
    explicit Bone(std::string boneName);
    static std::shared_ptr<Bone> create(std::string boneName) { return std::make_shared<Bone>(std::move(boneName)); }
    std::string typeName() const override { return "Bone"; }
};

using BonePtr = std::shared_ptr<Bone>;

}  // namespace engine
