#pragma once

#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/progress/ProgressTimer.h"

namespace zk {

// Display helpers by the names the game calls them (`U.…`).
class U {
public:
    // A bar-mode progress timer showing picture: it grows from midpoint along the axes
    // whose change rate is 1, starts at percentage and does not run by itself (a
    // ProgressTo moves it).
    static std::shared_ptr<engine::ProgressTimer> loadProgressBar(const std::string& picture,
                                                                  const engine::Vec2& midpoint,
                                                                  const engine::Vec2& changeRate,
                                                                  double percentage = 100);
};

}  // namespace zk
