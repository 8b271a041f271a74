#pragma once

#include <optional>
#include <string>

#include "common/bases/S_baseSink.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace common {
class RoleNode;
}

namespace korvel_nursery {

// A bathtub of the bathroom: tag 1 full from the start, tag 2 dry until its tap runs
// (the main layer's _bathtub). It holds one character and any number of small items;
// the items bob while water stands in it. A character other than a baby changes into
// bath clothes; a bath salt dropped into the water gives bubbles of its colour and
// stays in the tub as an item.
//
// _status is the water state of the sink family (0 never filled, 1 water stands, 2 hot
// runs, 3 cold runs, 4 both run). The record keeps 1 once water was drawn, and isRole.
// The tub makes no stream pictures: the tap's nozzle gives it _water and _waterFlower.
class S_bathtub : public common::S_baseSink {
public:
    static constexpr int kFull = 1;
    static constexpr int kDry = 2;
    static constexpr int kColorId = 4;
    // An item narrower than this (its box with its children) stays in the water.
    static constexpr double kMaxItemWidth = 110;
    // An item or character at most this wide that the tub does not keep is refused.
    static constexpr double kRefusedWidth = 70;
    static constexpr double kBabyY = 65;
    static constexpr double kItemDepth = 5000;
    static constexpr double kRoleDepth = 400;
    static constexpr double kSharkScale = 0.9;
    static constexpr double kPetCleanTime = 0.2;
    static constexpr const char* kSaltCategory = "d_bathsalt";
    static constexpr const char* kPetCategory = "d_pet";
    static constexpr const char* kSplash = "kipo_shuihua";
    static constexpr const char* kSplashSound = "sfx26109049";
    static constexpr const char* kSaltSound = "sfx26113026";
    static constexpr const char* kTapSound = "sfx26102052";
    static constexpr const char* kBubbles = "yuganglz";
    static constexpr const char* kStreamFrames = "home/static/sink/tap/";
    static constexpr const char* kSplashFrames = "home/static/sink/waterflower/";
    static constexpr double kNarrowScaleX = 2;
    static constexpr double kWideScaleX = 3.5;
    static constexpr double kStreamScaleY = 6;

    // The drop box of a tag (x, y, width, height).
    static engine::Rect dropBox(int tag);
    static engine::Color4 bubbleColour(int tag);

    std::string TAG() const override { return "S_bathtub"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override;

    // Draws the water after `time` seconds, once a visit.
    void loadWave(double time);
    void loadWave() override { loadWave(0); }
    void doWaveAct();
    // Water types: 2 hot, 3 cold; none counts as 3.
    void waterFlowsOut(std::optional<int> waterType = std::nullopt) override;
    void stopWater(std::optional<int> waterType = std::nullopt) override;
    void increaseWaterflow();
    void decreaseWaterflow();
    void doWaterFlowsOutAct();
    // The running water plays out when it stops: only its repeat ends.
    void playWaterSound() override { playTubWaterSound(); }
    void stopWaterSound() override { endTubWaterLoop(); }
    bool floats(const common::DynamicNode&) const override { return true; }

    // False refuses, true when it kept the node or sent it to the floor.
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // Cleans a pet item (or, without one, every pet item in the tub) while the tap runs.
    void cleanPet(common::DynamicNode* node = nullptr);
    void loadParticle();
    void loadBubbleParticle(int tag);

    bool _isRole = false;
    bool _hasLoadWater = false;
    bool _hasIncreaseFlow = false;
    bool _bathAct = false;
    std::shared_ptr<engine::Sprite> _baseWave;
    std::weak_ptr<engine::Node> _particle;

private:
    void makeWaves();
    void saveStanding() { setParam("status", kStanding); }
};

}  // namespace korvel_nursery
