/*
 * Shows a hand that swipes between two points of a parent and then removes itself. The shared tag
 * is how an earlier hand is found and cleared, so a new guide replaces the old one.
 */
#include "common/tool/GuideTool.h"

#include "zk/actions/A.h"

namespace common {

std::shared_ptr<engine::Sprite> GuideTool::loadHandGuide(engine::Node& parent, const engine::Vec2& from,
                                                         const engine::Vec2& to, int times) {
    removeHand(parent);
    auto hand = engine::Sprite::create(kHandPicture);
    hand->setTag(kHandTag);
    hand->setPosition(from);
    hand->setOpacity(0);
    parent.addChild(hand, kHandZ);
    // Each cycle begins by placing the hand back at from, already faded out. A count below 1 still
    // plays once.
    zk::A::at(hand, {{"cycle",
                      {{"place", from}, {"fadeIn", kFadeTime}, {"moveTo", kSwipeTime, to}, {"fadeOut", kFadeTime}},
                      times < 1 ? 1 : times},
                     {"remove"}});
    return hand;
}

// Loops until no child has the tag, so several hands would all go.
void GuideTool::removeHand(engine::Node& parent) {
    while (engine::NodePtr hand = parent.getChildByTag(kHandTag)) hand->removeFromParent();
}

}  // namespace common
