#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/nodes/Sprite.h"

namespace common {

// A row of digit pictures on a piece, showing a number with a fixed count of decimals
// ("0.48", "12.5"): the display of a till or of a pair of scales. The digits stand
// kStep apart around the centre given, the point between the whole part and the
// decimals; a number too large for the digits shows the largest one they hold.
class DigitDisplay {
public:
    static constexpr const char* kDigits = "common/number/1/";
    static constexpr double kStep = 14;

    DigitDisplay(engine::Node& piece, engine::Vec2 centre, int wholeDigits, int decimals, double z = 5);

    void show(double value);
    // The display as it reads ("0.48").
    std::string text() const;
    double value() const { return _value; }

private:
    std::vector<std::shared_ptr<engine::Sprite>> _whole, _decimals;
    std::vector<int> _wholeShown, _decimalsShown;
    double _value = 0;
};

}  // namespace common
