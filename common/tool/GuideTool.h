#pragma once

#include <memory>

#include "engine/Node.h"
#include "engine/nodes/Sprite.h"

namespace common {

// The swipe hint: a hand that swipes across a spot to show the child what to do.
class GuideTool {
public:
    static constexpr const char* kHandPicture = "common/guide/hand.png";
    static constexpr int kHandTag = 0x5350;
    static constexpr double kHandZ = 10000;
    static constexpr double kSwipeTime = 0.8;
    static constexpr double kFadeTime = 0.2;

    // A hand in parent that swipes from `from` to `to` (parent units) `times` times and
    // then goes. A parent shows one hand at a time: a new one replaces the one before.
    static std::shared_ptr<engine::Sprite> loadHandGuide(engine::Node& parent, const engine::Vec2& from,
                                                         const engine::Vec2& to, int times);
    // Removes parent's hand, if it shows one.
    static void removeHand(engine::Node& parent);
};

}  // namespace common
