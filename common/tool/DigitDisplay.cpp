/*
 * Builds one sprite for each digit place and rewrites them all whenever a number is shown. show()
 * is where the value, the digits and the sprites change together; text() reads the digits back,
 * along with which sprites are visible.
 */
#include "common/tool/DigitDisplay.h"

#include <algorithm>
#include <cmath>

namespace common {
namespace {

std::shared_ptr<engine::Sprite> digitAt(engine::Node& piece, engine::Vec2 at, double z) {
    auto s = engine::Sprite::create(std::string(DigitDisplay::kDigits) + "0.png");
    s->setPosition(at);
    piece.addChild(s, z);
    return s;
}

}  // namespace

// With two whole digits and two decimals the sprites stand at -21, -7, 7 and 21 from the centre.
DigitDisplay::DigitDisplay(engine::Node& piece, engine::Vec2 centre, int wholeDigits, int decimals, double z) {
    // Whole digits left of the point, the last one nearest it; the decimals right of it.
    for (int i = wholeDigits; i >= 1; --i)
        _whole.push_back(digitAt(piece, centre + engine::Vec2{-kStep * (i - 0.5), 0}, z));
    auto dot = engine::Sprite::create(std::string(kDigits) + "dot.png");
    dot->setPosition(centre + engine::Vec2{0, -6});
    piece.addChild(dot, z);
    for (int i = 1; i <= decimals; ++i) _decimals.push_back(digitAt(piece, centre + engine::Vec2{kStep * (i - 0.5), 0}, z));
    // show() writes into these by index, so they get their size before the first call.
    _wholeShown.assign(_whole.size(), 0);
    _decimalsShown.assign(_decimals.size(), 0);
    show(0);
}

void DigitDisplay::show(double value) {
    // The largest number the places hold: two whole digits and two decimals give 100 - 0.01 =
    // 99.99.
    const double most = std::pow(10.0, static_cast<double>(_whole.size())) - std::pow(10.0, -static_cast<double>(_decimals.size()));
    _value = std::clamp(value, 0.0, most);
    // Rounding is needed because 0.29 x 100 comes out just below 29, and cutting it off would show
    // 0.28.
    long long n = std::llround(_value * std::pow(10.0, static_cast<double>(_decimals.size())));
    // Digits are taken off from the right, decimals first, and n carries over to the whole part.
    // With one decimal, 12.5 is 125: 5 goes to the decimals, then 2 and 1 to the whole digits.
    for (std::size_t i = _decimals.size(); i-- > 0;) {
        _decimalsShown[i] = static_cast<int>(n % 10);
        n /= 10;
    }
    for (std::size_t i = _whole.size(); i-- > 0;) {
        _wholeShown[i] = static_cast<int>(n % 10);
        n /= 10;
    }
    for (std::size_t i = 0; i < _whole.size(); ++i) {
        _whole[i]->setPicture(std::string(kDigits) + std::to_string(_wholeShown[i]) + ".png");
        // Leading zeros are not shown; the one before the point always is.
        bool leading = true;
        // A digit is leading only if it and all before it are 0, so 040 reads "40".
        for (std::size_t j = 0; j <= i; ++j) leading = leading && _wholeShown[j] == 0;
        _whole[i]->setVisible(!leading || i + 1 == _whole.size());
    }
    for (std::size_t i = 0; i < _decimals.size(); ++i)
        _decimals[i]->setPicture(std::string(kDigits) + std::to_string(_decimalsShown[i]) + ".png");
}

std::string DigitDisplay::text() const {
    std::string out;
    for (std::size_t i = 0; i < _whole.size(); ++i)
        if (_whole[i]->isVisible()) out += std::to_string(_wholeShown[i]);
    if (!_decimals.empty()) out += ".";
    for (int d : _decimalsShown) out += std::to_string(d);
    return out;
}

}  // namespace common
