/*
 * Wraps a digit display in a fixed piece: the display is made in loadOther, centred on the piece,
 * and S_balance then feeds it through showWeight.
 */
#include "locations/korvel_mall/app/supermarket/node/S_balance_part.h"

#include "common/objects/generic/DefaultPicture.h"

namespace korvel_mall::supermarket {

void S_balance_part::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_balance_part";
    _ignoreDetect = true;
}

void S_balance_part::loadDisplay() {
    // The default picture is a fallback, chosen before the base loads the display.
    if (_imgName.empty() && !_contentSizeParam) _imgName = common::defaultPicture(*this, "static");
    common::StaticNode::loadDisplay();
}

void S_balance_part::loadOther() {
    const engine::Size s = getContentSize();
    _display = std::make_unique<common::DigitDisplay>(*this, engine::Vec2{s.width / 2, s.height / 2}, 2, 2);
}

void S_balance_part::showWeight(double kilograms) {
    // A weight that arrives before loadOther is dropped.
    if (_display) _display->show(kilograms);
}

std::string S_balance_part::shownText() const { return _display ? _display->text() : ""; }

}  // namespace korvel_mall::supermarket
