#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {

// The arcade's speaker, standing on another fixture. While it is on the arcade's music
// plays, notes fly out of it and the box and its two horns pulse; a tap switches it off
// or on, and the choice is saved for the next visit.
//
// Each opening starts a new play of the music; the play a closing fades out is stopped
// once its fade has ended, and the live play is stopped when the arcade is left, so no
// silent plays pile up and the music does not go on under the next place's own.
class S_box : public common::StaticNode {
public:
    static constexpr const char* kTapSound = "sfx26102041";
    static constexpr const char* kMusic = "011";
    static constexpr const char* kNote = "note/yinfulz";
    static constexpr double kFade = 1;
    static constexpr double kTapScale = 1.2, kTapStep = 0.1;
    static constexpr int kPulseTag = 7320;

    std::string TAG() const override { return "S_box"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    void loadOthers();
    void touchEvent();
    void openMusic();
    void playMusic();
    void closeMusic();
    void loadParticle();
    void contorSound(bool isOpen);

    bool _isOpen = true;
    bool _isTouch = false;
    std::vector<std::shared_ptr<engine::Node>> _trumpets;
    std::vector<std::shared_ptr<engine::Node>> _particles;
    zk::SoundHandle _music = zk::kEmptySoundHandle;
};

}  // namespace korvel_mall::gamingshop
