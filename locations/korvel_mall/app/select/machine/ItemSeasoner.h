#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/popups/BaseItem.h"
#include "engine/math/Color.h"
#include "engine/nodes/MeshSprite.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall {

class Barbecue;
class PopupBarbecue;

// A bottle of the barbecue's seasoning bar: two sauces (ids 1 and 3) squeezed in the
// hand, letting a drop go at each squeeze, and the chilli shaker (id 2) sprinkling
// flakes from its spout. Sauce that lands on a food on a skewer coats it a little more;
// chilli flakes pile up on it; whatever lands on the oil vanishes. Released, the bottle
// flies back into its cell.
//
// Params: image (the bottle), contentSize, id, barId (2).
class ItemSeasoner : public common::BaseItem {
public:
    static constexpr double kCopyScale = 1.2;
    static constexpr double kTilt = -120;
    static constexpr double kChilliInterval = 0.1;
    static constexpr double kShakeTime = 0.17;
    static constexpr double kSqueezeInterval = 0.07;
    static constexpr int kSqueezeSteps = 8;
    static constexpr double kSqueezeDepth = 8;
    static constexpr double kPourSoundHold = 0.5;
    static constexpr const char* kDropPicture = "common/seasioning/drop.png";
    static constexpr double kDropTestInterval = 0.092;
    static constexpr double kDropGrow = 0.1;
    static constexpr double kDropFall = 120;
    static constexpr double kDropFallTime = 0.4;
    static constexpr double kDropOilTest = 0.3;
    static constexpr double kDropFade = 0.2;
    static constexpr double kDropZ = 10000;
    static constexpr double kVanishTime = 0.3;
    static constexpr double kJudgeReach = 9;
    static constexpr double kFoodSizeUnit = 85;
    static constexpr double kSplatZ = 100;
    static constexpr int kSplatOpacity = 220;
    static constexpr const char* kCoatSound = "sfx26109021";
    static constexpr double kBackTime = 0.2;

    std::string TAG() const override { return "ItemSeasoner"; }
    void ctor(const nlohmann::json& params) override;
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void playClickSound() override;
    void beganEven(double x, double y) override;
    std::shared_ptr<engine::Node> createMoveNode(double x, double y) override;
    void endedEven(double x, double y) override;
    // The cell shows its bottle again only once it has flown back.
    void appear() override {}

    bool isChilli() const { return _id == 2; }
    // The food layer a sauce coats (1 or 2; 0 for the chilli).
    int jamLayer() const { return _id == 1 ? 1 : _id == 3 ? 2 : 0; }

    // The tests at a world point. onHit runs for each hit.
    void foodTest(const engine::Vec2& worldPoint, const std::function<void()>& onHit = {});
    void oilTest(const engine::Vec2& worldPoint, const std::function<void()>& onHit = {});
    // A splat on target at point (target units), appended to list.
    void splat(engine::Node& target, Barbecue* food, const engine::Vec2& point, bool removeAtOnce, double sizeFactor);
    void launchDrop();
    void playPourSound();

    engine::Color3 _color;
    int _maxAmount = 6;
    std::optional<zk::SoundHandle> _pourJamSound;
    engine::Vec2 _beginPos;
    std::shared_ptr<engine::Node> _particle;
    std::shared_ptr<engine::MeshSprite> _poly;

private:
    std::shared_ptr<PopupBarbecue> popup() const;
    void startChilli(engine::Sprite& bottle);
    void startSqueeze(engine::Sprite& bottle);
    void squeezeStep();
    void vanish(engine::Node& drop);
    int _squeezeStep = 0;
    double _squeezeDepth = kSqueezeDepth;
};

}  // namespace korvel_mall
