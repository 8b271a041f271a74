#pragma once

#include <memory>
#include <string>

#include "common/bases/BaseFurniture.h"
#include "common/objects/ClothesPlace.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {

// The garment steamer, furniture from the item bar. A finger on it in play mode takes the
// nozzle: the nozzle follows the finger within a half circle of _limitDis above the
// hose's base, the hose is redrawn as a curve every frame, steam puffs from the nozzle
// and its sound loops; when the finger lifts the nozzle springs back to its holder. One
// garment can hang at the top (its own drop handling asks canPlaceClothes); a garment let
// go on the body is folded and refused. The steam changes nothing on the garments.
class S_hanging_machine : public common::BaseFurniture, public common::ClothesPlace {
public:
    static constexpr const char* kSteamSound = "sfx26102011";
    static constexpr const char* kHangSound = "sfx26102045";
    static constexpr double kLoopEnd = 4.147;
    static constexpr double kLoopStart = 1.147;
    static constexpr double kHangReach = 130;
    static constexpr double kHungSize = 1.5;
    static constexpr double kRedrawInterval = 1.0 / 60;
    static constexpr int kUpdateTag = 0x6123;
    static constexpr int kWorkTag = 0x6124;

    std::string TAG() const override { return "S_hanging_machine"; }
    void ctor(const nlohmann::json& params) override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override;

    std::optional<bool> forwardLogic(common::DynamicNode& node, bool fromOther = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    bool canPlaceClothes(common::DynamicNode& node) override;
    void placeNodeToHanger(common::DynamicNode& node) override;
    void setClothesNode(common::DynamicNode& node);

    bool furnitureOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void furnitureOnTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void furnitureOnTouchEnded(double x, double y, const engine::TouchEvent& touches) override;
    void closeRenovation() override;

    // Puts the nozzle at the screen point, held within reach of the hose's base.
    void moveNozzle(const engine::Vec2& screenPoint);
    void startWork();
    void stopWork();

    double _limitDis = 150;
    engine::Vec2 _point{52.0, 255.7};
    engine::Vec2 _initP;
    std::shared_ptr<engine::Sprite> _part;
    std::shared_ptr<engine::Sprite> _nozzle;
    engine::DrawNodePtr _drawNode;
    std::shared_ptr<engine::Node> _particle;
    std::shared_ptr<engine::Node> _particle2;
    zk::SoundHandle _workSnd = zk::kEmptySoundHandle;
    std::weak_ptr<common::DynamicNode> _clothNode;
    bool _isTouch = false;
    bool _isBack = false;

protected:
    void loadOther() override;

private:
    void startHoseUpdate();
    void stopHoseUpdate();
    void redrawHose();
    void goBack();
};

}  // namespace korvel_diyroom
