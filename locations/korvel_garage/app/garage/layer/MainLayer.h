#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/layers/BaseMainLayer.h"
#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/streak/MotionStreak.h"

namespace korvel_garage {

class D_vehicle;

// The garage's main layer (scene "Garage", id 13): a car-repair hall of four screens,
// 5428 unscaled units wide, with its floor, its backdrop and the workshop's light
// effects (a light grid pulsing through a stencil, light streaks along a track, a
// technology screen of moving light bars); its layout, its music; and the registry
// through which the garage's pieces reach each other. Leaving the garage has every
// vehicle photograph its parts, once per layer.
class Main : public common::BaseMainLayer {
public:
    static constexpr int kSceneId = 13;
    static constexpr double kStripWidth = 5428;
    // Screen 4 is laid out this far left of its grid.
    static constexpr double kScreen4Shift = 152;
    static constexpr const char* kMusic = "9001";
    static constexpr const char* kChangeSound = "sfx26106031";
    static constexpr double kFrame = 1.0 / 30;

    // The streaks' track (start, then each corner) and its timing.
    static constexpr engine::Vec2 kStreakStart{1125, 306};
    static constexpr int kStreakCount = 4;
    static constexpr double kStreakGap = 0.5;
    // The pulse lights: positions, first start, gap between the two groups, one pulse.
    static constexpr double kPulseFirst = 1;
    static constexpr double kPulseGroupGap = 2.5;
    // The technology screen's holder width: a bar crosses it in its lane's time.
    static constexpr double kScreenWidth = 900.5;

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;
    void enterGuide() override {}
    std::vector<common::RecordPtr> layoutTable() const override;

    // The steps of onRender.
    void loadBgNode();
    void loadBgModule();
    void loadLightGrid();
    void createClippingNode();
    // The entry effects.
    void loadBgEffect();
    void loadWaterLight();
    void waterLight();
    void createWaterLight();
    std::shared_ptr<engine::MotionStreak> loadLight(engine::Node* parent, engine::Vec2 point);
    void loadLightBg();
    void lightBgAct(engine::Sprite& light);
    void loadScreen();
    engine::SpritePtr createBar(engine::Vec2 point, engine::Node* parent);
    void cyclic(engine::Sprite& bar, double time, double width);

    // The change effect: the sound when isSound is 1, two particle effects under parent
    // (default the world root) at pos (default the middle of the parent).
    void loadChangeParticle(engine::Node* node = nullptr, engine::Node* parent = nullptr, int isSound = 1,
                            std::optional<engine::Vec2> pos = std::nullopt);

    // The vehicles still alive in _carTab.
    std::vector<std::shared_ptr<D_vehicle>> cars() const;
    // A vehicle joins / leaves the registry.
    void addCar(const std::shared_ptr<D_vehicle>& car);
    void removeCar(const D_vehicle* car);

    // --- registry ---
    std::vector<std::weak_ptr<common::StaticNode>> _switchNode;
    std::vector<std::weak_ptr<D_vehicle>> _carTab;
    // Present (an empty reference) from construction; the hoist replaces it.
    std::optional<std::weak_ptr<common::StaticNode>> _crane;
    std::weak_ptr<common::StaticNode> _oilGun;
    std::weak_ptr<common::StaticNode> _parkGarage;
    std::weak_ptr<common::StaticNode> _rubbish_box;
    std::weak_ptr<common::StaticNode> _rubbishPipe;
    std::weak_ptr<common::StaticNode> _washArea;
    std::weak_ptr<common::StaticNode> _washAreaGround;
    std::weak_ptr<common::StaticNode> _washGun;
    std::weak_ptr<common::StaticNode> _washShower;
    std::weak_ptr<common::StaticNode> _washWorkStation;
    std::vector<std::string> _guidePropTable{"DynamicNode"};

    // --- backdrop ---
    std::shared_ptr<engine::Node> _gridLater;
    std::shared_ptr<engine::ClippingNode> _clip;
    std::vector<engine::SpritePtr> _lightList;
    std::vector<std::weak_ptr<engine::MotionStreak>> _streaks;
    engine::SpritePtr _screen;

    // The running garage main layer, or nullptr.
    static Main* current();
};

}  // namespace korvel_garage
