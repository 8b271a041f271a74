#pragma once

#include <string>

#include "common/bases/S_baseLamp.h"
#include "engine/actions/Action.h"

namespace korvel_mermaidpark {

// A street lamp of the park (tag 1 or 2): lit with a twinkling glow; a tap switches it
// off and on with a small squash. During Easter the tag 2 lamp is not in the park.
class S_streetlight : public common::S_baseLamp {
public:
    std::string TAG() const override { return "S_streetlight"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadLight() override;
    void twinkleAct() override;
    void lampEvent() override;
    void openLight() override;
    void closeLight() override;

    std::string picture(bool lit) const;

    static constexpr int kGlowOpacity = 120;
    static constexpr double kSwitchFade = 0.2;
    static constexpr double kSquashStep = 0.1;
    static constexpr int kTwinkleTag = 0x5401;

    engine::ActionPtr _lampAct;
};

}  // namespace korvel_mermaidpark
