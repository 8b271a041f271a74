#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/bases/S_slot_machine.h"
#include "common/objects/RoleNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/node/moto/Screen.h"

namespace korvel_mall::gamingshop {

class S_moto;

// The racing machine: a coin machine with the racing game in its top and a motorbike
// seat (S_moto) of its own. A character let go on it mounts the bike, gets a helmet and
// races at once; a tap or a coin starts a race without a rider. Sideways drags on the
// machine steer the game's bike between three lanes, one lane per kSteerStep.
class S_moto_machine : public common::S_slot_machine {
public:
    static constexpr double kWidth = 406;
    static constexpr double kHeight = 623;
    // Drops are taken up to this layout height.
    static constexpr double kDropTop = 740;
    static constexpr double kTapSlop = 5;
    static constexpr double kSteerStep = 50;
    // Without a race, moves above this screen height (plus Y_OFFSET) scroll the scene.
    static constexpr double kSteerTop = 240;
    static constexpr double kRaceArrowsTime = 0.3;
    static constexpr const char* kLeftSound = "sfx26110028";
    static constexpr const char* kRightSound = "sfx26110029";
    static constexpr const char* kIdleTurnSound = "sfx26110034";
    static constexpr const char* kRaceStartEvent = "korvel_gamingshop_racing_start";
    static constexpr const char* kRaceEndEvent = "korvel_gamingshop_racing_end";
    static constexpr const char* kFolder = "gamingshop/static/moto/";

    std::string TAG() const override { return "S_moto_machine"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override;

    // --- coins and races ---
    bool isBusy() const override { return _isPlaying != Play::Free || _isRunning; }
    void slotEndEvent() override { running(); }
    void running();
    void playingOver();

    // --- arrows ---
    void arrowsAction(double time = 1);
    void arrowsBlink(double time = 1);
    void arrowsStopAction();

    // --- steering ---
    void changePosSound(int sign);
    void carRotate(double angle);
    // The seat when it is in the scene, or nullptr.
    std::shared_ptr<S_moto> car() const;

    // --- drops ---
    engine::Rect getInteractiveBox() const override;
    bool machineJudgeNode(common::DynamicNode& node, bool behind) override;
    void roleTouchBegan(common::DynamicNode& role) override;
    void nodeTouchBegan(common::DynamicNode&) override {}

    // --- touches ---
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    int _playerPosIndex = 2;
    bool _isRunning = false;
    std::weak_ptr<common::RoleNode> _motoRole;
    std::weak_ptr<S_moto> _car;
    std::shared_ptr<moto::Screen> _screen;
    std::shared_ptr<engine::Sprite> _screen_glass;
    std::array<std::shared_ptr<engine::Sprite>, 6> _arrows;
    engine::ActionPtr _arrowsAct;
    engine::Vec2 _beganPos;
    bool _isMove = false;

private:
    engine::ActionPtr _carTilt;
    void flashRow(int row, double time);
};

}  // namespace korvel_mall::gamingshop
