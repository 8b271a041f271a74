/*
 * Rings up goods by passing them to the parent checkout first and reacting only if it takes them.
 * Taps and sales share ring(), which counts, hops and sounds; only a sale changes the display.
 */
#include "locations/korvel_mall/app/supermarket/node/S_register.h"

#include <cmath>

#include "common/bases/S_baseButton.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/generic/DefaultPicture.h"
#include "locations/korvel_mall/app/supermarket/node/S_balance.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::supermarket {

void S_register::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_register";
}

void S_register::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = common::defaultPicture(*this, "static");
    common::StaticNode::loadDisplay();
}

void S_register::loadOther() {
    const engine::Size s = getContentSize();
    // The display runs along the till's upper part.
    _display = std::make_unique<common::DigitDisplay>(*this, engine::Vec2{s.width / 2, s.height * 0.75}, 2, 2);
}

double S_register::priceOf(const common::DynamicNode& node) {
    // For 0.48 kg: 1 + 4 * 0.48 = 2.92, rounded to 2.9.
    return std::round((kBase + kPerKilo * S_balance::weightOf(node)) * 10) / 10;
}

void S_register::ring() {
    ++_rings;
    // The resting scale is stored once, at the first ring, so a ring during a hop can't take a
    // squashed scale for the normal one.
    if (!_rest) _rest = engine::Vec2{getScaleX(), getScaleY()};
    common::S_baseButton::squash(*this, *_rest);
    zk::soundEffect().play(kRingSound);
}

bool S_register::onTouchBegan2(double, double, const engine::TouchEvent&) {
    ring();
    return true;
}

bool S_register::staticJudgeNode(common::DynamicNode& node, bool behind) {
    if (!node.isItem()) return false;
    auto* checkout = dynamic_cast<common::StaticNode*>(getParent());
    // A refusal ends here with no hop, sound or price.
    if (!checkout || !checkout->staticJudgeNode(node, behind)) return false;
    ring();
    if (_display) _display->show(priceOf(node));
    return true;
}

}  // namespace korvel_mall::supermarket
