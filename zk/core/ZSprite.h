#pragma once

#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace zk {

// The framework's picture node kind (the host's `classSprite`): a sprite whose picture
// the class sets, usually from its `imgName` param.
using ZSprite = Class<engine::Sprite>;

}  // namespace zk
