#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/bases/S_baseSink.h"
#include "engine/math/Color.h"

namespace common {
class RoleNode;
}

namespace korvel_home {

// The bathtub at the right end of the bathroom. Its two knobs run hot and cold water
// through one stream, and the water stays in the tub when they close, also across
// visits. Items in the water float; bath salts melt into coloured bubbles and tint the
// water; up to two characters sit in the tub and change into bath garments.
//
// _status is the water state of the sink family (0 never filled, 1 water stands, 2 hot
// runs, 3 cold runs, 4 both run). The record keeps status 1 once the tub has had water,
// and the water colour.
class S_bathtub : public common::S_baseSink {
public:
    static constexpr int kMaxRoles = 2;
    static constexpr double kRoleScale = 0.8;
    // The bathtubs' water sound of the sink base; its middle repeats.
    static constexpr const char* kWaterSoundId = kTubWaterSound;
    static constexpr double kSoundLoopEnd = kTubSoundLoopEnd;
    static constexpr double kSoundLoopStart = kTubSoundLoopStart;
    static constexpr double kSurfaceOpacity = 0.3 * 255;

    std::string TAG() const override { return "S_bathtub"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;

    // Water types: 2 hot, 3 cold; none counts as 3.
    void waterFlowsOut(std::optional<int> waterType = std::nullopt) override;
    void stopWater(std::optional<int> waterType = std::nullopt) override;
    // The state change of a knob opening (isOpen) or closing with water type t.
    void updateStatus(std::optional<int> t, bool isOpen);
    void increaseWaterflow();
    void decreaseWaterflow();

    // The water surface, made at most once a visit, and its motion.
    void loadWave() override;
    void doWaveAct(std::size_t i);
    void bathsaltMelt();
    void loadBubbleParticle(int tag);
    void waterChangeColor();
    void loadHotWaterParticle();
    // The stream's frames and the splash.
    void doWaterFlowsOutAct();
    void playWaterSound() override;
    void stopWaterSound() override;

    engine::Rect getInteractiveBox() const override;
    // False refuses, true when it took the node or sent it to the floor itself.
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The item band: the clamped point for an item whose reference point is p and whose
    // box is w wide, or nothing when it is too wide.
    static std::optional<engine::Vec2> judgeDynamicNode(const engine::Vec2& p, double w);
    // The character drops what it holds in its hands.
    void partNodeFall(common::RoleNode& role);
    // A node the tub cannot take falls to the floor from 200 above the world's bottom.
    void placeFixPos(common::DynamicNode& node);
    bool floats(const common::DynamicNode& item) const override;
    void roleTouchBegan(common::DynamicNode& node) override;

    static engine::Color3 waterColour(int waterColor);
    static engine::Color4 bubbleColour(int tag);

    int _waterColor = 0;
    int _roleNum = 0;
    bool _hasLoadWater = false;
    bool _hasIncreaseFlow = false;

private:
    void startStream();
    void stopStream();
    // The record keeps 1 for every state once the tub has had water.
    void saveStatus();
    // A bath salt melts and tints the water.
    void meltSalt(common::DynamicNode& salt);
    // The pictures that fade out in a colour change still under way.
    std::vector<std::weak_ptr<engine::Sprite>> _fadingOut;
};

}  // namespace korvel_home
