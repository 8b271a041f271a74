#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/nodes/Sprite.h"

namespace common {

// A whole number shown with digit pictures "<imgPre><digit>.png", side by side and
// centred on the node's position. setValue shows another number (negative numbers
// show as 0). Tinted, scaled and faded as one node once its opacity cascades
// (Tool::setCascadeOpacity).
class PictureNumber : public engine::Node {
public:
    PictureNumber(std::string imgPre, long long value);
    static std::shared_ptr<PictureNumber> create(const std::string& imgPre, long long value);
    std::string typeName() const override { return "PictureNumber"; }

    void setValue(long long value);
    long long getValue() const { return _value; }
    const std::vector<std::shared_ptr<engine::Sprite>>& digits() const { return _digits; }

private:
    std::string _imgPre;
    long long _value = 0;
    std::vector<std::shared_ptr<engine::Sprite>> _digits;
};

}  // namespace common
