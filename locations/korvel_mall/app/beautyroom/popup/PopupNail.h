#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/popups/BasePopup.h"
#include "common/popups/BaseScrollview.h"
#include "engine/nodes/ClippingNode.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mall::beautyroom {

class Finger;
class Hand;
class P_slideBar;

// Nail painting: a framed close-up of a hand. The child picks a finger, which rises into
// the frame; four tabs at the frame's right edge open four bars of eight cells each
// (polish, pattern, nail shape, ornament). Once all four tabs were chosen for the
// finger, the back-to-hand button pulses with a circling sparkle until it is pressed;
// pressed, it sends the finger back and the hand shows the new nail. The salon keeps
// this popup for the whole visit: every opening shows it as it was left.
//
// Every tool acts on the current finger (_finger): before the first finger and once a
// finger goes back, the bars' handlers, nailPolish and setPatternScale do nothing, and
// the tab buttons are hidden behind the frame, so they take no touches.
//
// Params: frameName, size (as every popup), handId (the hand's skin, 1 when absent).
class PopupNail : public common::BasePopup {
public:
    static constexpr int kTools = 4;
    static constexpr int kCells = 8;
    static constexpr int kFirstTool = 3;  // the nail shape, chosen at every finger's entry
    static constexpr double kRise = 320;
    static constexpr double kRiseTime = 0.3;
    static constexpr double kTabSlide = 100;
    static constexpr double kTabSlideTime = 0.2;
    static constexpr const char* kPanelSound = "sfx26111009";
    static constexpr const char* kTabSound = "sfx26111010";
    static constexpr const char* kBrushSound = "sfx26111011";
    static constexpr double kBrushSoundFallback = 2;
    static constexpr const char* kHandButtonSound = "17901001";
    static constexpr const char* kOrnamentFallSound = "sfx26106083";
    static constexpr const char* kSparkle = "zhijia_tuowei";
    // The guide: wait, then two pulses, again and again.
    static constexpr double kGuideWait = 3;
    static constexpr double kSparkleStep = 6;  // degrees every 1/60 s: one turn a second
    // Frame units.
    static constexpr engine::Vec2 kHandPoint{300, 180};
    static constexpr double kTabX = 616;
    static constexpr double kBarX = 598;
    static constexpr engine::Vec2 kPanelPoint{664, 235};
    static constexpr engine::Vec2 kSliderPoint{480, 126};
    static constexpr double kHandButtonInset = 96;

    std::string TAG() const override { return "PopupNail"; }

    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    bool keptBetweenOpenings() const override { return true; }
    bool answersUpdateTouchItem() const override { return true; }
    // The end of the measure of nail-painting time, once the frame has shrunk and the
    // popup is hidden.
    void afterQuit() override;

    // --- building ---
    void loadHand();
    void loadUi();
    std::shared_ptr<common::BaseScrollview> loadItem(int tool);

    // --- the finger ---
    // Whether the hand may send a finger up: none is up or on its way back.
    bool canChooseFinger() const;
    void fingerEnter(int fingerId);
    void backToHand();
    void uiShow();
    void uiHide();

    // --- tabs ---
    void onUiButton(int tool) override { onUiButton(tool, false); }
    void onUiButton(int tool, bool noSnd);
    void resetUsed();

    // --- the back-to-hand button and its guide ---
    void showHandButton();
    void hideHandButton();
    void touchHandButton();
    void openHandButtonGuide();
    void stopHandButtonGuide();

    // --- tools ---
    bool nailPolish(const engine::Vec2& worldPoint, int id);
    void ui1Event(int id);
    bool ui2Event(int id, engine::Node* copy = nullptr);
    bool ui3Event(int id, engine::Node* copy = nullptr);
    bool ui4Event(int id, engine::Node* copy = nullptr);
    void setPatternScale(double scale);
    // Shows the slider while a pattern is on the finger (made at its first need).
    void showSlideBar();
    void hideSlideBar();

    static std::string tabPicture(bool chosen);
    static std::string iconPicture(int tool, bool chosen);
    static std::string cellPicture(int tool, int id);

    int _handId = 1;
    std::array<bool, kTools> _usedItem{};
    bool _hasPattern = false;
    std::shared_ptr<engine::ClippingNode> _clip;
    std::shared_ptr<Hand> _hand;
    std::shared_ptr<Finger> _finger;
    std::shared_ptr<engine::Sprite> _frameWhite;
    std::shared_ptr<engine::Sprite> _frameMask;
    // The tab icons, tool i at index i - 1.
    std::array<std::shared_ptr<engine::Sprite>, kTools> _icons;
    std::shared_ptr<engine::Node> _handButton;
    bool _handButtonLocked = true;
    engine::ActionPtr _handGuideAct;
    std::shared_ptr<engine::Node> _handParticle;
    double _sparkleAngle = 0;
    std::shared_ptr<P_slideBar> _slideBar;
    // The brushing sound, and the game time until which it counts as playing.
    zk::SoundHandle _nailEffect = zk::kEmptySoundHandle;
    double _nailEffectUntil = -1;

private:
    std::weak_ptr<Finger> _returningFinger;
};

}  // namespace korvel_mall::beautyroom
