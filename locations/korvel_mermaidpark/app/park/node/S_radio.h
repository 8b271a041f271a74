#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"
#include "locations/korvel_mermaidpark/app/park/node/RadioControl.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace korvel_mermaidpark {

// The radio west of the stage: it decides which of the park's four music channels is
// heard. Channel 1 is the day channel; while characters dance on the stage it plays
// one of the three DJ channels (2 to 4), drawn when the dancing starts. A tap switches
// it off and on; while on it pulses and sends up notes. Its on/off status and channel
// last from visit to visit. A node dropped on it is put down in front of it.
class S_radio : public common::StaticNode, public RadioControl {
public:
    static constexpr int kOff = 1;
    static constexpr int kOn = 2;
    static constexpr int kDayChannel = 1;
    static constexpr int kFirstDj = 2;
    static constexpr int kLastDj = 4;
    static constexpr double kFade = 0.5;
    static constexpr double kPulseStep = 0.2;
    // How far below the radio's y a dropped node is put down.
    static constexpr double kDropBelow = 20;

    std::string TAG() const override { return "S_radio"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onExitTransitionStart() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    void initSound() override;
    void controlVoice(bool isOpen) override;
    void openSound();
    void stopSound();
    void playDj();
    void stopDj();
    void changeStatus(int status);
    void loadParticle();
    void placeFixPos(common::DynamicNode& node);

    int _soundIndex = kDayChannel;
    engine::ActionPtr _soundAct;
    std::array<std::shared_ptr<engine::ParticleSystem>, 3> _particles;

private:
    void setSoundIndex(int index);
};

}  // namespace korvel_mermaidpark
