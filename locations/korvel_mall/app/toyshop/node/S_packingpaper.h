#pragma once

#include <string>

#include "common/bases/S_basePackingpaper.h"

namespace korvel_mall::toyshop {

// The toy shop's stack of three wrapping sheets on the counter, which it registers itself
// with (the counter's _packingPaper); a used-up stack is full again when next built.
class S_packingpaper : public common::S_basePackingpaper {
public:
    std::string TAG() const override { return "S_packingpaper"; }
    void loadOther() override;
    std::vector<std::string> paperPictures() const override;
    std::vector<engine::Vec2> paperPoints() const override;
};

}  // namespace korvel_mall::toyshop
