#pragma once

#include <memory>
#include <optional>

#include "common/objects/StaticNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "zk/geometry/UPoint.h"

namespace korvel_garage {

class D_vehicle;

// The fuel nozzle of the pump at the hall's left end: it rests in a holder on the pump,
// joined to it by a hose redrawn every frame. Lifted, it follows the finger; held near a
// vehicle's filler it plugs in and travels with the vehicle; dragged too far from the
// pump, or its vehicle parked, it goes back to the holder. The vehicle it is plugged into
// is saved as carIndex (its table index) and plugged into again on the next visit.
class S_oiling_gun : public common::StaticNode {
public:
    static constexpr const char* kCategory = "s_oiling_gun";
    static constexpr const char* kLiftSound = "sfx26119007";
    static constexpr const char* kPutSound = "sfx26119008";
    // The hose's fixed end at the pump, in world-root units.
    static constexpr engine::Vec2 kWallPoint{313, 43};
    static constexpr engine::Vec2 kGun2Rest{22, 33.45};
    static constexpr double kRestZ = 410;
    static constexpr double kHeldZ = 10000;
    // The check tick while held, the pull-out and plug-in distances (screen points), and
    // the distance beyond which a restored link is pulled out.
    static constexpr double kTick = 0.5;
    static constexpr double kPullOut = 600;
    static constexpr double kPlugIn = 130;
    static constexpr double kRestorePullOut = kPullOut + kPlugIn;
    // Hose pieces while pumping and otherwise; the pulse's period.
    static constexpr int kPiecesPumping = 25;
    static constexpr int kPiecesIdle = 10;
    static constexpr double kStroke = 6;
    static constexpr double kThickStroke = 9;
    static constexpr double kPulse = 0.6;

    std::string TAG() const override { return "S_oiling_gun"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override {}
    void onExitTransitionStart() override;
    engine::Rect getInteractiveBox() const override;
    // The record keeps the rest place and depth whatever the nozzle hangs in.
    void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt) override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    // The pump.
    void startAddOil();
    void stopAddOil();
    // The carrying vehicle is dragged (nullptr: the check tick's pull-out test) / let go.
    void nodeTakeMoveDetect(D_vehicle* car);
    void nodeTakeEndedDetect(D_vehicle* car);

    // One redraw of the hose (every frame).
    void updateLineCycle();
    // The check tick's two tests.
    void checkTick();
    void recoverInit();
    // Plugged in: put it at the filler's mouth.
    void followFiller();

    D_vehicle* car() const;
    bool isLinked() const { return car() != nullptr; }
    bool isChecking() const { return _checkAction != nullptr; }
    double distanceToPump() const;
    int hosePieces() const;
    // The piece drawn thick, 0 for none.
    int thickPiece() const;

    std::optional<int> _carIndex;
    std::weak_ptr<D_vehicle> _car;
    bool _isInitPos = true;
    bool _isAddingOil = false;
    double _bigSegmentId = kPiecesPumping;
    engine::SpritePtr _stent;
    engine::SpritePtr _gun2;
    engine::SpritePtr _hoseEnd;
    engine::SpritePtr _dot2;
    engine::DrawNodePtr _line;

private:
    // The hose as last drawn into _line; a frame that would draw the same line leaves it.
    zk::UPoint::BezierLine _drawnLine;

    void loadLine();
    void link(D_vehicle& car);
    void unlink();
    void addToCar(D_vehicle& car);
    void interpositionEffect();
    void stopInterpositionEffect();
    void doPullOutAct();
    void startCheck();
    void stopCheck();
    void showOut(bool out);
    void startPulse();
    engine::ActionPtr _checkAction;
    engine::ActionPtr _insertAction;
    engine::ActionPtr _pullOutAction;
    bool _sentBack = false;
    bool _lineScheduled = false;
};

}  // namespace korvel_garage
