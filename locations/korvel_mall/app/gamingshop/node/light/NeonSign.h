#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "locations/korvel_mall/com/node/NeonLight.h"

namespace korvel_mall::gamingshop {

// What the arcade's two neon signs share: parts that each switch on and off when
// tapped, kept in `_star`, some with an idle blink on their lit overlay. Rebuilt lit at
// every visit; nothing is saved. The signs take no drops.
class NeonSign : public common::StaticNode {
public:
    static constexpr int kIdleTag = 7302;
    static constexpr int kBlinkOpacity = 40;
    static constexpr double kBlinkHold = 0.15, kBlinkBack = 0.25;

    void ctor(const nlohmann::json& params) override;
    // The sign's leaving hook does nothing.
    void onExitTransitionStart() override {}

    // A light of the sign: the plain picture, with its lit overlay over it.
    NeonLightPtr makeLight(const std::string& plain, const std::string& lit, engine::Vec2 at,
                           std::optional<engine::Vec2> litAt = std::nullopt);
    // The arrow's idle blink (fade to 40, hold, fade back in), from delay after load.
    void startBlink(NeonLight& part, double delay, double fadeTime);

    // The last part of `_star` whose box holds the world point, or nullptr.
    NeonLight* partAt(double x, double y) const;
    // Ignored while the part is busy; else marks it busy, stops its idle and switches it.
    void touchPart(NeonLight& part);
    virtual void switchLight(NeonLight& light);
    void touchSound(const NeonLight& light) const { light.playStateSound(); }
    virtual void stopLightWatingAct(NeonLight& part);

    std::vector<NeonLightPtr> _star;

protected:
    // The prefix of the sign's pictures.
    virtual std::string folder() const = 0;
};

}  // namespace korvel_mall::gamingshop
