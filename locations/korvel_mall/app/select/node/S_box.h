#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall {

// The sky garden's speaker on the long barbecue table: the floor's only music. While on,
// it plays the day or the night track as the night flag says (the festival track at
// Christmas), starts it again each period, and by night adds the insects; notes stream
// from it and its body and cones pulse. A tap turns it off or on, which is saved; the day
// and night switch fades it over to the new track.
class S_box : public common::StaticNode {
public:
    static constexpr const char* kTapSound = "sfx26102041";
    static constexpr const char* kInsects = "sfx26109065";
    static constexpr const char* kDayTrack = "005";
    static constexpr const char* kNightTrack = "009";
    static constexpr const char* kFestivalTrack = "02022";
    // The tracks' lengths are those of these files.
    static constexpr const char* kDayPeriod = "bgm26102005";
    static constexpr const char* kNightPeriod = "bgm26102040";
    static constexpr const char* kNotes = "note/yinfulz";
    static constexpr double kOpenDelay = 0.5;
    static constexpr double kFade = 1;
    static constexpr double kSwitchLock = 2;

    std::string TAG() const override { return "S_box"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // A node handed over by a caller: lowered towards the speaker's bottom, then given to
    // the table it stands on.
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    void switchMusic();
    void openMusic();
    void closeMusic();
    void playMusic();
    void touchEvent();
    void loadParticle();
    void contorSound(bool isOpen);

    bool _isOpen = true;
    bool _isTouch = false;
    bool _switchLock = false;
    std::vector<std::shared_ptr<engine::Sprite>> _trumpets;
    std::vector<std::shared_ptr<engine::Node>> _particles;
    zk::SoundHandle _music = zk::kEmptySoundHandle;
    zk::SoundHandle _sfx26109065 = zk::kEmptySoundHandle;
    engine::ActionPtr _playAct;
    engine::ActionPtr _boxAct;
    std::vector<engine::ActionPtr> _trumpetActs;

private:
    void loadOthers();
};

}  // namespace korvel_mall
