/*
 * Shows a number as a row of sprites, one per decimal digit, rebuilding the whole row each time
 * setValue runs.
 */
#include "common/tool/PictureNumber.h"

#include <algorithm>

namespace common {

// Keeps the prefix alone; create then calls setValue, which builds the digits.
PictureNumber::PictureNumber(std::string imgPre, long long value) : _imgPre(std::move(imgPre)) {}

std::shared_ptr<PictureNumber> PictureNumber::create(const std::string& imgPre, long long value) {
    auto n = std::make_shared<PictureNumber>(imgPre, value);
    n->setValue(value);
    return n;
}

void PictureNumber::setValue(long long value) {
    _value = std::max(0LL, value);
    const std::string text = std::to_string(_value);
    for (const auto& d : _digits) d->removeFromParent();
    _digits.clear();
    double width = 0, height = 0;
    for (char c : text) {
        auto d = engine::Sprite::create(_imgPre + c + ".png");
        d->setAnchorPoint({0, 0});
        d->setPosition({width, 0});
        // Each digit starts where the last ended: widths 20 and 30 put the third at x 50.
        width += d->getContentSize().width;
        height = std::max(height, d->getContentSize().height);
        addChild(d);
        _digits.push_back(d);
    }
    setContentSize({width, height});
    setAnchorPoint({0.5, 0.5});
}

}  // namespace common
