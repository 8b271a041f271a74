#pragma once

#include "engine/Scene.h"
#include "zk/core/Class.h"

namespace zk {

// The framework's scene kind (the host's `classScene`).
using ZScene = Class<engine::Scene>;

}  // namespace zk
