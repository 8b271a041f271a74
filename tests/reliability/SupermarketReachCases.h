#pragma once

#include <vector>

#include "reliability/ReachCheck.h"

namespace reliability {

// The drop cases of the supermarket: the shelves, the cold cabinets behind their doors,
// the scales and the checkout take the goods a child carries onto them.
std::vector<ReachCheck::DropCase> supermarketDropCases();

}  // namespace reliability
