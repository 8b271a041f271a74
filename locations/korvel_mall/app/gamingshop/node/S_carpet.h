#pragma once

#include <string>

#include "common/bases/S_baseCarpet.h"

namespace korvel_mall::gamingshop {

// The arcade's carpet: a tap lights it up or darkens it (picture 1 lit, 2 dark); it
// starts lit at every visit and takes no drops. It lays a floor glow on the world root.
class S_carpet : public common::S_baseCarpet {
public:
    static constexpr const char* kBrightSound = "sfx26106005";
    static constexpr const char* kDarkSound = "sfx26106006";
    static constexpr double kGlowX = 329.0, kGlowY = 267, kGlowDepth = -3200;

    std::string TAG() const override { return "S_carpet"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void changeTouchState() override;
    void bright();

    static std::string picture(bool bright);
};

}  // namespace korvel_mall::gamingshop
