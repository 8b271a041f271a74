#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bases/BaseFurniture.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_diyroom {

// A front-loading laundry machine of the room (the tumble dryer and the washing machine),
// furniture with two child pieces: a porthole door (LaundryDoor) and a start knob
// (LaundryKnob). While the door stands open, garments dropped on the machine go into its
// drum, seven at most (a garment counts with the garments piled on it); the rest falls to
// the floor in front of it. With the door closed, a tap on the machine or on its knob
// starts a 20-second run: the drum pictures spin, the machine shakes, its looping sound
// plays where the machine stands and the display counts down; the run ends at zero, on
// the next tap or when the door opens.
//
// Each machine gives its numbers in a Table. The door and run states are read from the
// record (doorStatus and the table's run key) and never written: every visit starts with
// the door closed and the machine idle unless the record says otherwise. Leaving the room
// (or being removed) stops a run at once and silently: its loop, countdown and shake.
class LaundryMachine : public common::BaseFurniture {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr int kRunning = 1;
    static constexpr int kIdle = 2;
    static constexpr int kSlots = 7;
    static constexpr int kRunSeconds = 20;
    static constexpr double kKnobTurn = 0.2;
    static constexpr double kParticleZ = 9999;
    static constexpr double kDrumZ = 500, kGarmentZ = 990, kCoverZ = 999, kOverlayZ = 1000;
    static constexpr const char* kFolder = "diyroom/static/machine/";
    static constexpr const char* kClickSound = "sfx26116096";
    static constexpr const char* kCloseSound = "sfx26116083";
    static constexpr const char* kDoorSound = "sfx26116082";

    // What differs between the machines.
    struct Table {
        const char* category;
        const char* picture;
        const char* knobCategory;
        // The record key of the run state.
        const char* runKey;
        engine::Vec2 drum;      // the empty drum
        engine::Vec2 overlays;  // rim, laundry, water and foam
        double rimScale;
        // Display: the two leading zeros, the tens, the units and the dot.
        std::array<engine::Vec2, 5> display;
        engine::Vec2 firstSlot;
        double slotStep;
        // How far below the machine's bottom a refused thing may land (scaled by the
        // world's scale when floorDropScaled).
        double floorDrop;
        bool floorDropScaled;
        const char* loopSound;
        double loopBack;  // the loop's playback is set back to loopBack when it reaches loopEnd
        double loopEnd;
        const char* openSound;
        const char* particle;
        double particleY;
        // Garments inside take the wet, creased look.
        bool wetLook;
        // A decoration-mode touch stops a run at once and silently.
        bool decorationStop;
    };

    explicit LaundryMachine(const Table& table) : _table(table) {}

    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;

    std::optional<bool> forwardLogic(common::DynamicNode& node, bool fromOther = false) override;
    bool canTakeOut(const common::DynamicNode& node) const override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    bool furnitureOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    bool renovationOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void closeRenovation() override;
    // A touch on the door or the knob handed on to the machine (in decoration mode).
    bool touchFromPart(double x, double y, const engine::TouchEvent& touches);

    // The run. A forced stop is silent and clears the display at once.
    void runStart();
    void runStop(bool force = false);
    // The machine's half of a door move (the door calls them); quiet leaves out the
    // closing sound.
    void openDoor();
    void closeDoor(bool quiet = false);

    bool isRunning() const { return _runStatus == kRunning; }
    bool isOpen() const { return _doorStatus == kOpen; }
    const Table& table() const { return _table; }
    // The garments inside, each with the garments piled on it.
    int countClothes() const;
    // The display's tens and units (each "temper/<digit>.png").
    std::string shownTime() const;

    int _doorStatus = kClosed;
    int _runStatus = kIdle;
    int _clothNum = 2;
    std::array<bool, kSlots> _clothLoc{true, true, false, false, false, false, false};
    bool _touchTag = false;
    int _seconds = kRunSeconds;
    std::shared_ptr<engine::Sprite> _cloth, _water, _bubble;
    std::vector<std::shared_ptr<engine::Sprite>> _nums;
    engine::ActionPtr _countAct;
    engine::ActionPtr _shakeAct;
    zk::SoundHandle _waterSound = zk::kEmptySoundHandle;
    zk::SoundHandle _startSound = zk::kEmptySoundHandle;

protected:
    void loadOther() override;

private:
    struct Spin {
        engine::ActionPtr washAct;
        engine::ActionPtr stopWashAct;
    };
    std::array<std::shared_ptr<engine::Sprite>, 3> drumPictures() const { return {_cloth, _water, _bubble}; }
    void showDrum(bool show);
    void spinUp(std::size_t i);
    void windDown(std::size_t i);
    void startShake();
    void stopShake();
    void startCountdown();
    void showTime(int seconds);
    void blinkDisplay(bool in);
    // Turns the knob on or off; a machine without a knob clears its tap flag itself.
    void turnKnobs(bool on);
    void placeSound(zk::SoundHandle h) const;
    void stopLoop();

    // --- garment look: what the machine asks of a garment ---
    static bool isGarment(const common::SceneObject& node);
    // The garments piled on this one, at every level.
    static int pileOf(const common::DynamicNode& garment);
    // The garment and every garment piled on it.
    static std::vector<common::DynamicNode*> pileMembers(common::DynamicNode& garment);
    // Shows the garment's creases and wetness.
    static void showWetLook(common::DynamicNode& garment);
    static void showGarment(common::DynamicNode& garment);
    // The drum slot the garment lies in.
    static void setBasketIndex(common::DynamicNode& garment, int slot);

    const Table& _table;
    std::array<Spin, 3> _spins;
};

}  // namespace korvel_diyroom
