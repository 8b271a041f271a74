#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/node/S_baseScore_machine.h"

namespace korvel_mall::gamingshop {

// The mole attack machine: a tap or a coin starts a game of a random stage in which
// moles pop up one at a time in empty holes; each one tapped while it is up scores and
// makes the next ones come faster. A small drawer at its foot holds small items.
class S_mole_attack_machine : public S_baseScore_machine {
public:
    class Mole : public engine::Sprite {
    public:
        std::string typeName() const override { return "Mole"; }
        int _posIndex = 0;
        int _moleType = 1;
        bool _canAttack = false;
    };
    using MolePtr = std::shared_ptr<Mole>;

    struct Hole {
        engine::Vec2 point;
        double z;
    };
    static const std::array<Hole, 5> kHoles;
    static constexpr double kDragDistance = 30;
    static constexpr double kMinInterval = 0.3;
    static constexpr double kIntervalStep = 0.02;
    static constexpr double kDrawerHeight = 80;
    static constexpr const char* kFolder = "gamingshop/static/mole_attack/";
    static constexpr const char* kPopSound = "sfx26110017";
    static constexpr const char* kHitSound1 = "sfx26110020";
    static constexpr const char* kHitSound2 = "sfx26110021";

    std::string TAG() const override { return "S_mole_attack_machine"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;

    // --- the game ---
    void startGame() override;
    void gameOver() override;
    void scoreReset() override;
    void addSorce(int value = 1, double time = kStepTime) override;
    void initLevel();
    void levelUp();
    // The first spawn step of the present game, _curInterval from now.
    void generateMole();
    void loadMole(int hole);
    void moleAppear(const MolePtr& mole);
    void moleBeAttack(const MolePtr& mole, double delay = 0.05);
    void moleDisappear(const MolePtr& mole);
    void attackSuccessEvent(const MolePtr& mole);
    void startLightLightUp();
    void startLightClose();
    void dataClear(int index);
    // The hole (1 to 5) whose tap area first holds the point (machine units), or 0.
    int holeAt(const engine::Vec2& p) const;
    // Whether the registered sweet machine is busy.
    bool sweetMachineBusy() const;

    // --- the drawer ---
    bool machineJudgeNode(common::DynamicNode& node, bool behind) override;
    bool judgeDynamicNode(common::DynamicNode& node, engine::Vec2& point);
    void setIgnoreDetct(common::DynamicNode& node) { node._ignoreDetect = true; }
    void nodeTouchBegan(common::DynamicNode& node) override { node._ignoreDetect = false; }

    // --- touches ---
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    std::array<MolePtr, 5> _holeInfo;
    int _stage = 1;
    double _curInterval = 2;
    double _curStayTime = 2;
    std::array<engine::Rect, 5> _touchHelpRectList;
    std::shared_ptr<engine::Sprite> _light;
    std::vector<std::shared_ptr<engine::Sprite>> _startLightList;
    std::shared_ptr<engine::Sprite> _scoreBase;
    std::shared_ptr<engine::Sprite> _progressBase;
    std::shared_ptr<engine::Sprite> _stencil;
    std::shared_ptr<engine::ClippingNode> _clip;
    engine::Vec2 _startPos;
    bool _canDrag = false;

private:
    void spawnStep(int game);
    // Counts the games, so that a spawn chain knows its own.
    int _game = 0;
    double _restScale = 1;
    // The neon sign a touch was handed to: it gets that touch's moves and end.
    std::weak_ptr<common::StaticNode> _signTouch;
};

}  // namespace korvel_mall::gamingshop
