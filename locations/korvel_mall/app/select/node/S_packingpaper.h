#pragma once

#include <string>

#include "common/bases/S_basePackingpaper.h"

namespace korvel_mall {

// The florist's wrapping paper on B1: three sheets on the florist's desk, which it
// registers itself with (the desk's _packingPaper, when the desk is one of the hub's).
class S_packingpaper : public common::S_basePackingpaper {
public:
    std::string TAG() const override { return "S_packingpaper"; }
    void loadOther() override;
    std::vector<std::string> paperPictures() const override;
    std::vector<engine::Vec2> paperPoints() const override;
};

}  // namespace korvel_mall
