#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "zk/sound/SoundEvent.h"

namespace engine {
class DrawNode;
}  // namespace engine

namespace korvel_mermaidpark {

class PondCatch;

// The fishing rod standing in the pond's stump seat, driven by taps alone. A tap casts
// the hook into the pond; with a bait on it a fish bites 2 s later and stays on for 5 s,
// and a tap in that window lands a catch the pond makes and throws onto the bank; after
// it the fish escapes with the bait. A tap on a cast rod without a bite reels the hook
// in (a bait stays on it). A bait dropped on the idle, bare rod goes onto the hook. A
// line runs from the rod tip to the hook, redrawn every 1/30 s.
class S_fishrod : public common::StaticNode {
public:
    static constexpr int kIdle = 1;
    static constexpr int kCast = 2;
    static constexpr int kBaitFeed = 3;
    static constexpr double kWidth = 235;
    static constexpr double kHeight = 120;
    static constexpr double kFrame = 1.0 / 12;
    static constexpr double kLineStep = 1.0 / 30;
    static constexpr double kBiteWait = 2;
    static constexpr double kBiteWindow = 5;
    static constexpr engine::Vec2 kTip{1, 87};
    static constexpr engine::Vec2 kHookHome{1, 56};
    static constexpr engine::Vec2 kHookInWater{1, 0};
    static constexpr engine::Vec2 kBaitOnHook{5, 5};
    static constexpr engine::Vec2 kCastRipple{665.8, 80.4};
    static constexpr engine::Vec2 kEscapeRipple{655.8, 72.4};
    static constexpr const char* kCastSound = "sfx26112013";
    static constexpr const char* kBiteSound = "sfx26112027";
    static constexpr const char* kReelSound = "sfx26112028";
    static constexpr const char* kBaitCategory = "d_bait";

    std::string TAG() const override { return "S_fishrod"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The bait on the hook stays there: a touch on it taps the rod.
    bool canTakeOut(const common::DynamicNode& node) const override;

    void updateLine();
    void startLine();
    void closeLine();
    void swingBarAction();
    void biteHook();
    void finishRod();
    void pullFish();
    void unhookAction();
    // The picture of a bait restored from its number, "" for none.
    static std::string baitPicture(int bait);

    engine::Sprite* part(const std::string& name) const;
    bool isLineDrawn() const;

    int _bait = kBaitFeed;
    bool _isTouch = true;
    bool _isBite = false;
    std::map<std::string, std::shared_ptr<engine::Sprite>> _partTab;
    std::shared_ptr<engine::Sprite> _helpNode, _rod, _hook;
    std::shared_ptr<engine::DrawNode> _drawNode;
    std::optional<zk::SoundHandle> _soundEff;

private:
    PondCatch* pond() const;
    void setStatus(int status);
    void showParts(bool shown, bool withLine);
    void biteHookAction();
    void stopBite();
    void ready();
    // The tip marker's steps as the rod bends (or straightens, backwards).
    engine::ActionPtr tipSteps(bool backwards) const;
};

}  // namespace korvel_mermaidpark
