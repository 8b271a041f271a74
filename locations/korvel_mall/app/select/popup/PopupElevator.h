#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/popups/BasePopup.h"

namespace korvel_mall {

// The elevator's floor-choice popup: one button per floor, lowest at the bottom, the
// current floor marked and not selectable. The first tap on another floor closes the
// popup, sends the characters in the elevator to that floor, runs the world past the
// floors in between with a bounce, and enters the hub on the chosen floor. Closed
// without a choice, it lets the elevator close its door.
class PopupElevator : public common::BasePopup {
public:
    static constexpr double kBtnSize = 0.73;
    static constexpr double kIconSize = 0.65;
    static constexpr const char* kOpenSound = "sfx26104019";
    static constexpr const char* kCloseSound = "sfx26104020";
    static constexpr const char* kTapSound = "sfx26104021";
    static constexpr const char* kArriveSound = "sfx26104024";
    static constexpr double kShort = 20;
    static constexpr double kBounce = 30;

    std::string TAG() const override { return "PopupElevator"; }
    void onRender() override;
    void playPopupSnd(bool isEnd) override;
    void afterQuit() override;

    void loadItem();
    void touchSelectFrame(int floor);
    void changeDisplay(int floor);
    void onFloorButton(int floor);
    void floorScrollview(int floor);

    // The y of row k (1 the lowest) of n rows on a frame of the given height.
    static double rowY(int k, int n, double frameHeight);
    // The run's sound for a distance of d floors ("" for none).
    static std::string runSound(int d);
    // How long a run of d floors takes, in seconds.
    static double runTime(int d) { return d * 0.7 + 0.9; }

    std::map<int, std::shared_ptr<engine::Sprite>> _items;
    double _btnSize = kBtnSize;
    bool _isTouch = false;
};

}  // namespace korvel_mall
