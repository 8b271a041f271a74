#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "locations/korvel_mermaidpark/app/park/node/MermaidCounter.h"
#include "locations/korvel_mermaidpark/app/park/node/PondCatch.h"
#include "zk/core/PlanHandle.h"

namespace korvel_mermaidpark {

// The lake in the middle of the park. Small items dropped into one of its five water
// regions lie on the bottom, ordered front to back by their height; everything else
// goes to the floor in front. A tap on the water is offered to the big tree first, then
// makes a ripple and hands the finger to an item lying under it, so things on the
// bottom can be picked up through the water. It makes the fishing rod's catches, keeps
// the count of mermaids on its pedestals (mermaidNum lasts) and, while two sit there,
// shows the dream: live mermaids, a coloured lake, two particle clouds and ten flying
// insects. Fifty sparkles twinkle on one loop, four fish shadows wander, and a night rim
// covers the stone rim by night.
//
// The pond has no picture of its own: its taps and drops are those of its lake.
class S_pond : public common::StaticNode, public MermaidCounter, public PondCatch {
public:
    // The lake pictures, in the pond's units.
    static constexpr double kLakeScale = 1.462;
    static constexpr double kColourLakeScale = 1.554;
    static constexpr double kFrontStonesScale = 1.39;
    static constexpr engine::Vec2 kSurfacePos{11, 0};
    static constexpr engine::Vec2 kShadePos{341.23, 136.56};
    static constexpr int kShadeOpacity = 150;
    static constexpr engine::Vec2 kColourLakePos{-10, -10};
    static constexpr engine::Vec2 kRimPos{-25, -30};
    static constexpr engine::Vec2 kNightRimPos{-30, -36};
    static constexpr engine::Vec2 kFrontStonesPos{8, -27};
    static constexpr double kLakeZ = -99999;
    static constexpr double kRimZ = 300;
    static constexpr double kFrontStonesZ = 9999;

    // Ripples and splashes.
    static constexpr double kRippleZ = 299;
    static constexpr int kRippleFrames = 8;
    static constexpr double kRippleFrame = 0.08;
    static constexpr int kSplashFrames = 5;
    static constexpr double kSplashFrame = 1.0 / 12;
    static constexpr double kSplashScale = 0.6;
    static constexpr double kSplashBaseZ = 500;
    static constexpr const char* kRippleSound = "sfx26112008";
    static constexpr const char* kThrowSound = "sfx26112028";
    static constexpr const char* kSplashParticle = "shuihualz2";
    // A dropped item hops this high into the water.
    static constexpr double kDropHop = 2;
    // What goes to the floor lands this far below the pond's line.
    static constexpr double kFloorDrop = -20;

    // Catches.
    // The fishing rod's catch point is PondCatch::kCatchPoint (650, 60).
    static constexpr double kCatchZ = 500;
    static constexpr double kCatchScale = 0.3;
    static constexpr double kCatchAngle = -90;
    static constexpr int kEasterEggType = 5;
    static constexpr engine::Vec2 kThrowOffset{20, -20};
    static constexpr engine::Vec2 kThrowSplashOffset{-10, 50};
    static constexpr double kThrowZ = 10000;
    static constexpr double kThrowScaleTime = 0.6;
    static constexpr double kThrowTime = 1.2;
    static constexpr double kThrowHeight = 200;
    static constexpr double kBankX = 750;
    static constexpr double kBankY = -20;

    // The dream.
    static constexpr int kDreamCount = 2;
    static constexpr const char* kDreamSound = "sfx26112011";
    static constexpr const char* kDreamEvent = "park_mermaid_dream";
    static constexpr engine::Vec2 kDreamOffset{400, 200};
    static constexpr double kDreamZ = 1000;
    static constexpr double kColourFade = 1;
    static constexpr int kInsectCount = 10;
    static constexpr double kInsectFirst = 0.06;
    static constexpr double kInsectStep = 1.0 / 60;
    static constexpr engine::Vec2 kInsectStart{2734.3, 358.6};
    static constexpr double kInsectSize = 0.5;
    static constexpr double kInsectStartScale = 0.1;
    static constexpr double kInsectFadeIn = 1;

    // Sparkles and fish shadows.
    static constexpr int kSparkleCount = 50;
    static constexpr double kTwinkleStep = 1.0 / 30;
    static constexpr double kSparkleDriverZ = 55;
    static constexpr double kShadowDelay = 0.1;
    static constexpr double kShadowComeIn = 0.5;
    static constexpr engine::Vec2 kShadowComeBy{20, 0};
    static constexpr int kShadowWander = 5;

    // A water region: the drop point's box, the largest item it takes and the box its
    // bottom centre is kept in (w and h the item's on-screen size).
    struct Region {
        double x0, x1, y0, y1;
        double maxW, maxH;
        double clampX0, clampX1, clampY0, clampY1;
    };
    static const std::array<Region, 5> kRegions;
    // Region 3's right edge lies further right for drops above this height.
    static constexpr double kRegion3HighFrom = 50;
    static constexpr double kRegion3HighRight = 390;
    struct Rest {
        int region;         // 1 to 5
        engine::Vec2 point;  // the item's bottom centre on the lake bottom
    };
    // Where an item of on-screen size w x h let go with its bottom centre at b (pond
    // units) comes to rest, or nothing when no region takes it.
    static std::optional<Rest> restPoint(engine::Vec2 b, double w, double h);

    std::string TAG() const override { return "S_pond"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;

    // Touches and drops meet the lake, not the pond's own tiny box.
    bool hitTest(const engine::Vec2& worldPoint) const override;
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // Whether a screen point falls on the water: an opaque point of the lake, not of the
    // stone rim.
    bool onWater(const engine::Vec2& screenPoint) const;

    // A ripple at pos with its sound and splash; callback once it has played.
    void loadWave(engine::Vec2 pos, std::function<void()> callback);
    void loadWave(engine::Vec2 pos) override { loadWave(pos, {}); }
    // A small silent splash at pos.
    void waveAni(engine::Vec2 pos) override;
    // A catch at pos, a child of the pond: a fish, or in the Easter period on its turn an
    // egg. Saved in the pond at once, so a catch still in the air when the park is left
    // comes back in the pond; whoever lands it puts it on the floor.
    std::shared_ptr<common::DynamicNode> loadFish(engine::Vec2 pos = kCatchPoint) override;
    // A catch near pos that jumps onto the bank below the stump by itself.
    std::shared_ptr<common::DynamicNode> createFish(engine::Vec2 pos);

    void updateMermaid(bool isAdd = true) override;
    void openEffect();
    void closeEffect();
    // A dream insect: kind 1 a butterfly, 2 a glowworm.
    void loadflyInsect(int kind);

    void night() override;
    void daytime() override;

    // The depth that orders an item lying in the water.
    double underwaterZ(const common::DynamicNode& node) const;
    // Adds n sparkles at random points of the water.
    void loadWaterLights(int n);
    // One tick of the sparkle loop.
    void twinkle();

    struct Sparkle {
        std::shared_ptr<engine::Sprite> sprite;
        double _fadeOnceOpa = 0;
        double _curOpacity = 0;
    };
    struct FishShadow {
        std::shared_ptr<engine::Sprite> sprite;
        engine::Vec2 _pondPos;
    };

    int _mermaidNum = 1;
    std::vector<FishShadow> _fishShadow;
    std::vector<Sparkle> _waterLights;
    std::vector<std::weak_ptr<engine::Node>> _particleTab;
    int _appearFishNum = 0;
    int _eggAppearIndex = 1;
    std::shared_ptr<engine::Sprite> _lake, _surface, _colourLake, _stone, _store_n;
    std::shared_ptr<engine::Node> _sparkleDriver;
    bool _isTouch = false;

private:
    void loadFishShadow();
    void wander(std::size_t i);
    void startDreamParticles();
    // Cancels the insects' arrivals and departures still to come.
    void cancelPlans();
    std::vector<zk::PlanHandle> _plans;
};

}  // namespace korvel_mermaidpark
