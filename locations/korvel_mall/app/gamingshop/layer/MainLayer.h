#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/layers/BaseMainLayer.h"
#include "common/objects/StaticNode.h"
#include "common/tool/GuideDriver.h"
#include "zk/core/PlanHandle.h"

namespace korvel_mall::gamingshop {

class S_door;

// The arcade's main layer (scene "gamingshop", id 6): three screens side by side,
// 4368 unscaled units wide (entrance and juice bar, games, massage area), with one
// walkable floor, its backdrops and its layout; and the registry through which the
// arcade's pieces reach each other. It plays no music of its own (the speaker does).
class Main : public common::BaseMainLayer {
public:
    static constexpr int kSceneId = 6;
    static constexpr double kStripWidth = 4368;
    static constexpr const char* kWelcomeVoice = "v261001";
    static constexpr const char* kEnterEvent = "korvel_gamingshop_enter";
    static constexpr int kWallTiles = 22;
    static constexpr double kWallTileDelay = 1.0 / 60;

    std::string TAG() const override { return "Main"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onEnterTransitionFinish() override;

    std::vector<common::RecordPtr> layoutTable() const override;

    // The steps of onRender.
    void loadBgNode();
    void loadBg();
    void loadScreen1();
    void loadScreen2();
    void loadScreen3();
    // The 22 wall tiles of screen 1, added one frame after the other backdrops.
    void loadWallTiles();

    // The walkable floor, in world units.
    static const std::vector<engine::Vec2>& floorPolygon();

    // The exit door when it is still there, or nullptr.
    S_door* door() const;

    // --- guide ---
    // The guide's targets, in turn: the juice-bar counter, the massage chair and the coin
    // changer with their own hooks, then the machines of _ohterGuideNode, which have none
    // and get the common guide hop.
    std::vector<common::GuideDriver::Target> guideTargets() const;
    // After a popup has closed the guide's pause starts again.
    void selectGuide() override;
    common::GuideDriver _guideDriver;

    // --- registry: fields the arcade's pieces set and read ---
    std::weak_ptr<S_door> _door;
    std::weak_ptr<common::StaticNode> _backSubSceneChannel;
    std::weak_ptr<common::StaticNode> _autoRoad;
    std::weak_ptr<common::StaticNode> _lightGrid;
    bool _clicking = false;
    std::weak_ptr<common::StaticNode> _cashier;
    std::weak_ptr<common::StaticNode> _register;
    std::weak_ptr<common::StaticNode> _atm;
    std::weak_ptr<common::StaticNode> _musicBox;
    std::weak_ptr<common::StaticNode> _lightBoard2;
    std::weak_ptr<common::StaticNode> _moto_machine;
    std::weak_ptr<common::StaticNode> _moleAttackMachine;
    std::weak_ptr<common::StaticNode> _sweetMachine;
    // Guide targets, slot 1 (prize wheel) to 5 (sweet machine) at index 0 to 4.
    static constexpr std::size_t kGuideSlots = 5;
    std::vector<std::weak_ptr<common::StaticNode>> _ohterGuideNode;
    int _playingMachineNum = 0;

    // The wall tiles' delayed call (dropped with the layer).
    zk::PlanHandle _wallTilePlan;

    // The running arcade's main layer, or nullptr.
    static Main* current();
};

}  // namespace korvel_mall::gamingshop
