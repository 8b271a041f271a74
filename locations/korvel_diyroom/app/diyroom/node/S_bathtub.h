#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bases/BaseFurniture.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "engine/math/Rect.h"

namespace korvel_diyroom {

// The DIY room's bathtub, in four models; models 1 to 3 carry a tap (S_tap) as a child.
// The tap's first run fills the tub once and for good: two waves rise and keep rocking,
// items dropped into the water float, a bath salt makes coloured bubbles and a pet in the
// tub is cleaned while the tap runs. One character bathes at a time, standing between the
// waves; it drops what it holds and (unless a baby) changes into bath clothes, its old
// clothes thrown out beside the tub. It holds characters, so it carries a table index.
// Model 4 has no tap and no wave data: it stays dry.
//
// _status: 0 dry; above 0 it holds water (2 from the moment filling starts; the record
// says 1 at once and 2 once the room is left).
class S_bathtub : public common::BaseFurniture {
public:
    static constexpr const char* kSplashParticle = "kipo_shuihua";
    static constexpr const char* kBubbleParticle = "yuganglz";
    static constexpr const char* kSplashSound = "sfx26109049";
    static constexpr const char* kSaltSound = "sfx26113026";
    static constexpr const char* kTouchSound = "sfx26102052";
    static constexpr const char* kSaltCategory = "d_bathsalt";
    static constexpr const char* kPetCategory = "d_pet";
    static constexpr double kFrontZ = 99999;
    static constexpr double kBubbleZ = 500;
    static constexpr double kBackWaveFactor = 0.52;
    static constexpr double kFrontWaveFactor = 0.3;
    // Each wave run lifts its wave this far.
    static constexpr double kWaveRise = 30;
    static constexpr double kFloatPeriod = 1.2;
    // Things whose bottom lies at or below this (tub units) go to the floor.
    static constexpr double kFloorLine = 20;
    // An item narrower than this share of the tub lies in the water.
    static constexpr double kItemWidthShare = 0.8;
    // A refused thing no wider than this is offered on; a wider one goes to the floor.
    static constexpr double kSmallWidth = 70;

    struct Model {
        engine::Rect water;
        std::optional<double> waveBase;
        double waveStep;
    };
    // Model 1 to 4; any other number is model 1.
    static const Model& model(int tag);

    std::string TAG() const override { return "S_bathtub"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // Fills the tub once: the waves are built after time seconds.
    void loadWave(double time = 0);
    // Pets in the tub (or the given node, when it is one) are cleaned while the tap runs.
    void cleanPet(common::DynamicNode* node = nullptr);
    void nodeTouchBegan(common::DynamicNode& node) override;
    void roleTouchBegan(common::DynamicNode& role) override;
    bool furnitureOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;

    void nodeFloating();
    void loadBubbleParticle(int variant);
    void splash();

    engine::Rect _rectTbl;
    bool _isRole = false;
    int _waterColor = 0;
    int _colorId = 4;
    bool _hasLoadWater = false;
    bool _bathAct = false;
    std::vector<std::shared_ptr<engine::Sprite>> _waves;
    engine::ActionPtr _floatAct;
    std::weak_ptr<common::DynamicNode> _clothesNode;
    std::weak_ptr<engine::Node> _particle;
    std::weak_ptr<common::StaticNode> _tap;

protected:
    void loadOther() override;

private:
    void buildWaves();
    void waveMotion(engine::Sprite& wave, double f);
    void floatingPass();
    bool tapRuns() const;
};

}  // namespace korvel_diyroom
