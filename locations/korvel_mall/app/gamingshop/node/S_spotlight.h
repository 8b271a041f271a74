#pragma once

#include <string>

#include "common/bases/S_baseLamp.h"

namespace korvel_mall::gamingshop {

// The spotlight of the second screen: a lamp whose beam a tap switches, mirrored when
// the layout says isFlipX, and swinging slowly back and forth for the whole visit.
class S_spotlight : public common::S_baseLamp {
public:
    static constexpr double kFlipLightX = 150;
    static constexpr double kSwingTo = 5;
    static constexpr double kSwingBackFactor = -1.5;
    static constexpr int kSwingTag = 7310;

    std::string TAG() const override { return "S_spotlight"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadLamp() override;
    void loadLight() override;
    void openLight() override;
    void closeLight() override;

    void dealWithFilp();
    void doRotateAction();

    // The swing's half period in seconds (1.5 to 4), drawn once.
    double _swingTime = 0;
};

}  // namespace korvel_mall::gamingshop
