#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

class DanceRabbit;
class StageMember;

// The open-air stage on the platform. Characters dropped on its floor dance, at the
// normal or the disco rhythm; while at least one dances the radio plays a DJ channel.
// It counts its lit lamps (spotlights and a spinning disco ball) and shows the floor
// light while any is lit. Its show (the members: backup rabbits and lamps) sleeps
// while the stage is off screen to the right and wakes when it comes near. What lasts
// is the rhythm (isFast) and the lit-lamp count (lightNum).
class S_stage : public common::StaticNode {
public:
    std::string TAG() const override { return "S_stage"; }
    // The running park's stage, or nullptr.
    static std::shared_ptr<S_stage> fromMain();
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& node) override;

    void danceEvent(common::DynamicNode& node, engine::Vec2 point);
    void roleDanceCount(bool isAdd);
    void rabbitDanceCount(bool needDance);
    void rabbitDance();
    void changeRhythm(bool isInit = false);
    void changeFast();
    void openLight();
    void closeLight();
    void loadParticle();
    void removeParticle();
    // One run of the wake-and-sleep check.
    void checkSleep();
    // A member joins the show when it is built.
    void addMember(const std::shared_ptr<StageMember>& member);
    std::vector<std::shared_ptr<StageMember>> members() const;
    // The loudspeakers: each joins when it is built. openSound(true) sets every one
    // pulsing to the beat (from the stage's size); openSound(false) stops each at its own
    // size.
    void addSound(const std::shared_ptr<engine::Node>& speaker);
    void openSound(bool isOpen);
    bool soundOpen() const { return _soundOpen; }
    // Sets one loudspeaker pulsing: on openSound, and for one that joins, or is tapped,
    // while the sound is open.
    void pulseSound(engine::Node& speaker) const;
    // The backup rabbit of tag 1 or 2, or nullptr.
    std::shared_ptr<DanceRabbit> danceRabbit(int tag) const;
    const std::vector<std::shared_ptr<DanceRabbit>>& danceRabbits() const { return _danceRabbits; }

    static constexpr double kFloorLeft = 80;
    static constexpr double kFloorRight = 720;
    static constexpr double kRightWingLeft = 760;
    static constexpr double kRightWingRight = 900;
    static constexpr double kFrontZ = 1000;
    static constexpr double kFloorLightZ = 500;
    static constexpr double kBoxHeightFactor = 1.8;
    // The show sleeps while the stage's x on the screen is at this or more.
    static constexpr double kWakeLimit = 1660;
    static constexpr double kCheckStep = 1.0 / 60;
    static constexpr int kDefaultLightNum = 7;
    static constexpr double kRabbitZ = 1000;
    static constexpr engine::Vec2 kRabbitPlaces[2] = {{143, 185}, {635, 185}};
    static constexpr int kSoundPulseTag = 0x5a31;
    static constexpr double kSoundPulseStep = 0.2;

    int _isFast = 0;
    int _lightNum = kDefaultLightNum;
    int _danceRoleNum = 0;
    int _rabbitsDanceCount = 0;
    bool _initFinish = false;
    bool _sleepActive = true;
    std::shared_ptr<engine::Node> _particle;
    std::weak_ptr<common::StaticNode> _microphone;

private:
    void saveLightNum();
    void loadRabbits();
    std::vector<std::shared_ptr<DanceRabbit>> _danceRabbits;
    std::vector<std::weak_ptr<StageMember>> _stageStaticNodes;
    std::vector<std::weak_ptr<engine::Node>> _soundTab;
    bool _soundOpen = false;
};

}  // namespace korvel_mermaidpark
