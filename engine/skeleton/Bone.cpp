#include "engine/skeleton/Bone.h"

namespace engine {

Bone::Bone(std::string boneName) {
    setName(std::move(boneName));
    setAnchorPoint({0.5, 0.5});
    setCascadeOpacityEnabled(true);
}

}  // namespace engine
