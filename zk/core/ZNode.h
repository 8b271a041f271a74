#pragma once

#include "engine/Node.h"
#include "zk/core/Class.h"

namespace zk {

// The framework's plain node kind (the host's `class`).
using ZNode = Class<engine::Node>;

}  // namespace zk
