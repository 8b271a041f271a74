#pragma once

#include <vector>

#include "reliability/ReachCheck.h"

namespace reliability {

// The drop cases of the mall's restaurant, beauty salon and toy shop: the pieces a child
// puts characters and things on there.
std::vector<ReachCheck::DropCase> shopDropCases();

}  // namespace reliability
