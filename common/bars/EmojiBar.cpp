/*
 * Builds a fixed 70 by 220 panel, anchored at its bottom left, with a translucent backing behind
 * its other content.
 */
#include "common/bars/EmojiBar.h"

#include "engine/nodes/LayerColor.h"

namespace common {

std::shared_ptr<EmojiBar> EmojiBar::create() {
    auto bar = std::make_shared<EmojiBar>();
    bar->setAnchorPoint({0, 0});
    bar->setContentSize({kWidth, kHeight});
    auto back = engine::LayerColor::create({200, 230, 250, 200}, {kWidth, kHeight});
    back->setAnchorPoint({0, 0});
    bar->addChild(back, -1);
    return bar;
}

}  // namespace common
