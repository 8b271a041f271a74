#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/bases/S_slot_machine.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ScoreBar.h"
#include "zk/core/PlanHandle.h"

namespace korvel_mall::gamingshop {

// The candy-planet cabinet: a coin machine with a pulsing star and title on its front and
// a stand for one character. A tap, a coin or a character put in the stand opens the
// full-screen candy game (sweet::PopupSweet); when the game is over the popup hands the
// score back and the machine shows it in pink amid a short celebration, then is free.
//
// States: idle; coin under way (_isPlaying); opening (_isPlaying and _isTouch, 0.4 s);
// game; end show (1.5 s). The main layer's _noTouch is set from the coin (or the
// opening) until the popup gives touches back. A coin that is in while another finger
// is on the screen waits, and the game opens once the last finger is lifted.
class S_sweet_machine : public common::S_slot_machine {
public:
    static constexpr double kWidth = 340;
    static constexpr double kHeight = 600;
    // Drops are taken up to this layout height.
    static constexpr double kDropTop = 740;
    static constexpr double kTapSlop = 5;
    static constexpr double kStandScale = 0.9;
    static constexpr double kOpenDelay = 0.2;
    static constexpr double kPressTime = 0.1;
    static constexpr double kPressScale = 1.03;
    static constexpr double kShowTime = 1.5;
    static constexpr double kFadeInTime = 1;
    // How often a coin that is in looks again for the screen to be free of fingers.
    static constexpr double kFingerWait = 0.05;
    static constexpr double kPopupZ = 50;
    static constexpr std::size_t kGuideSlot = 4;
    static constexpr const char* kFolder = "gamingshop/sweet/machine/";
    static constexpr const char* kPressSound = "sfx26110036";
    static const engine::Vec2 kShowPoint;
    static const engine::Vec2 kStandPoint;
    static const engine::Vec2 kTextPoint;

    std::string TAG() const override { return "S_sweet_machine"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadOther() override;
    void initData() override;

    // --- coins and the game ---
    bool isBusy() const override { return _isPlaying != Play::Free || _isTouch; }
    bool clickSlotCoin() override;
    bool slot(common::DynamicNode& coin) override;
    void slotEndEvent() override { delayLoadPopup(); }
    void delayLoadPopup(double delayTime = kOpenDelay);
    void appearPopup();
    // Called by the popup when its game is over, in this order: the front is cleared,
    // _score is written, then the end show.
    virtual void sweetMahcineGameOver_before();
    virtual void sweetMahcineGameOver();

    // --- the front ---
    void loadStar();
    void loadTest();
    void loadScoreBar();
    void encourage(engine::Node& node, double z);
    void stopEncourage();
    void overSet();

    // --- drops ---
    engine::Rect getInteractiveBox() const override;
    bool machineJudgeNode(common::DynamicNode& node, bool behind) override;
    void roleTouchBegan(common::DynamicNode& role) override;
    void nodeTouchBegan(common::DynamicNode&) override {}

    // --- touches ---
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    int _guideVoiceTime = 0;
    bool _isTouch = false;
    engine::Vec2 _beganPos;
    bool _isMove = false;
    std::shared_ptr<engine::Sprite> _light;
    std::shared_ptr<engine::Sprite> _star;
    std::shared_ptr<engine::Sprite> _text;
    std::optional<int> _score;
    std::shared_ptr<sweet::ScoreBar> _scoreBar;
    std::array<std::shared_ptr<engine::Node>, 3> _encouragePar;
    std::shared_ptr<engine::Sprite> _encourageLight1;
    std::shared_ptr<engine::Sprite> _encourageLight2;
    // The popup while the game is open.
    std::weak_ptr<engine::Node> _popup;
    // A coin is in and the game waits for the last finger to be lifted.
    bool _waitsForFingers = false;

private:
    void waitForFingers();
    void fadeInFront();
    zk::PlanHandle _fingerPlan;
};

}  // namespace korvel_mall::gamingshop
