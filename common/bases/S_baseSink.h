#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bases/BathChange.h"
#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundEvent.h"

namespace common {

class DynamicNode;
class RoleNode;

// The base of every piece that holds running water: kitchen sinks, basins and bathtubs.
// The taps and knobs standing on a member call its water operations (waterFlowsOut,
// stopWater); the base gives the members what they share: the running-water sound,
// cups filling, the floating cycle that bobs the items lying in the water, the frame
// runs of the stream and the splash, and the bath-clothes exchange of the bathtubs
// (BathChange, which bathing furniture outside this family uses too).
//
// Water types (what a bathtub knob passes) and bathtub states (a tub's _status) share
// one table: 0 never filled, 1 water stands, 2 hot runs, 3 cold runs (also the type
// taken when none is given), 4 hot and cold run together.
class S_baseSink : public StaticNode {
public:
    static constexpr int kNeverFilled = 0;
    static constexpr int kStanding = 1;
    static constexpr int kHot = 2;
    static constexpr int kCold = 3;
    static constexpr int kBoth = 4;

    // Bath garments: 39 for characters whose getRoleSex is 1 or 4, 40 for the others.
    static constexpr int kBathGarmentBoy = BathChange::kBathGarmentBoy;
    static constexpr int kBathGarmentGirl = BathChange::kBathGarmentGirl;
    static constexpr const char* kGarmentType = BathChange::kGarmentType;
    static constexpr const char* kGarmentCategory = BathChange::kGarmentCategory;
    static constexpr const char* kCupCategory = "d_cup";

    // One floating pass every kFloatPeriod seconds; a bob lasts at most kBobTime.
    static constexpr double kFloatPeriod = 1.2;
    static constexpr double kBobTime = 1.1;
    // The running-water sound of members that play the base's (a looping effect).
    static constexpr const char* kWaterSound = "sfx26108005";

    S_baseSink();
    std::string TAG() const override { return "S_baseSink"; }

    // --- what every member answers ---
    // The water starts / stops; only bathtubs read the type.
    virtual void waterFlowsOut(std::optional<int> waterType = std::nullopt) {}
    virtual void stopWater(std::optional<int> waterType = std::nullopt) {}
    // The water surface rises, for members that set _wavePicture: each sheet of _waves
    // (one still sinking is stopped and reused, else a new one is made at _wavePos,
    // anchor (0.5, 0), vertical scale _offY) rises to 2.8 x its peak in 0.9 s, starts the
    // floating cycle and settles to 2.7 x its peak in 0.1 s.
    virtual void loadWave();
    // The sheets sink back (to sunk, default _offY) in 0.6 s and are removed.
    void sinkWaves();

    // Starts the floating cycle unless one runs: a pass at once, then one every 1.2 s.
    // A pass hands each child item that passes floats() to nodeFloatingAct.
    virtual void nodeFloating();
    // Stops the cycle and forgets it; bobs under way end by themselves.
    virtual void stopFloat();
    // The member's floating test for one of its child items (none float by default).
    virtual bool floats(const DynamicNode& item) const { return false; }
    // One small bob of a floating item (index: its place among the children), kept in
    // the item's _moveAct; an item still bobbing or hopping into place is left alone.
    virtual void nodeFloatingAct(int index, DynamicNode& item);
    // An item lifted out of the member stops bobbing.
    void nodeTouchBegan(DynamicNode& node) override;

    // --- shared services ---
    // The running-water sound, until stopWaterSound (a running one is stopped first).
    virtual void playWaterSound();
    virtual void stopWaterSound();
    // The bathtubs' running water: kTubWaterSound heard from (the tub's x in the world
    // root - 200, 0) with near distance V.w_2 + 200 and far V.w + 600; its middle repeats
    // (at kTubSoundLoopEnd back to kTubSoundLoopStart) until endTubWaterLoop. It is kept
    // in _waterSound; an older sound still playing out is left alone.
    static constexpr const char* kTubWaterSound = "sfx26105023";
    static constexpr double kTubSoundLoopEnd = 4.9;
    static constexpr double kTubSoundLoopStart = 0.612;
    void playTubWaterSound();
    // The repeat ends: the sound plays on to its end and is not cut.
    void endTubWaterLoop();
    // The water is off whenever the location is entered: its sound stops when it is left.
    void onExitTransitionStart() override;
    // The cups standing in the member fill: each one that is a WaterCup is asked
    // (canAppearWater with this member), any other's record says isFull.
    void cupFullWater();

    // --- the bath-clothes exchange of the home's bathtubs (BathChange, home rules) ---
    // For a character the tub has just taken: unless it keeps its own clothes (special
    // characters, and those already in a bath garment), it changes into a new one.
    void replace(RoleNode& role);
    // Builds a bath garment for the character on this piece (not yet saved).
    std::shared_ptr<DynamicNode> getBathCloth(RoleNode& role);
    // Puts a new bath garment on the character and throws the old one to the left.
    void replaceCloth(RoleNode& role);
    static int bathGarmentTag(const RoleNode& role);
    // The garment a character wears (a garment among its children), or nullptr.
    static DynamicNode* getClothesNode(const RoleNode& role);

    // --- fields the members keep ---
    // A water surface picture and its resting vertical scale.
    struct Wave {
        std::weak_ptr<engine::Sprite> node;
        double _offY = 0;
        std::optional<double> z;  // its depth in the member (default depth when unset)
        // The scale its rise is measured by (2.8 and 2.7 of it; default _offY) and the
        // scale it sinks back to before it goes (default _offY).
        std::optional<double> peak;
        std::optional<double> sunk;
    };
    std::string _wavePicture;
    engine::Vec2 _wavePos;
    std::shared_ptr<engine::Sprite> _water;        // the stream, hidden while no water runs
    std::shared_ptr<engine::Sprite> _waterFlower;  // the splash where the stream lands
    std::vector<std::shared_ptr<engine::Sprite>> _waters;
    // Carried by the first stream of _waters: true while the water runs.
    bool _openTag = false;
    bool _isOpen = false;
    int _colorId = 0;
    std::vector<Wave> _waves;
    engine::ActionPtr _floatAct;
    zk::SoundHandle _waterSound = zk::kEmptySoundHandle;
    std::weak_ptr<DynamicNode> _clothesNode;  // the bath garment made last
    // The tap standing on the member, which stores itself here (S_tap).
    std::weak_ptr<StaticNode> _tap;
    // The pending automatic stop of the latest timed run (startAutoStop).
    engine::ActionPtr _autoAct;

    // Stops the water (stopWater) seconds from now, replacing a stop still pending, so
    // that every timed run lasts that long from its own start.
    void startAutoStop(double seconds);
    // Drops a pending automatic stop.
    void cancelAutoStop();

protected:
    // Frame runs of the family's streams, from pictures prefix + n + ".png": opening
    // plays frames 1 to 3 once and then loops 3 to 10; closing plays 10 to 12 and hides
    // the stream; the splash is shown and loops its frames 1 to 7. 0.1 s a frame.
    static void playStreamOpen(engine::Sprite& stream, const std::string& prefix);
    static void playStreamClose(engine::Sprite& stream, const std::string& prefix);
    static void playSplash(engine::Sprite& splash, const std::string& prefix);
    // A picture made by the member, added at depth z.
    std::shared_ptr<engine::Sprite> addPicture(const std::string& path, const engine::Vec2& position, double z,
                                               const engine::Vec2& anchor = {0.5, 0.5});
    // A screen box in this piece's own units.
    engine::Rect localBox(const engine::Rect& worldBox) const;
    // A bath salt dissolves in the water: it loses its record at once (it is gone for
    // good), takes no touches or drops, shrinks and fades, and leaves the scene.
    void meltBathsalt(DynamicNode& salt);

    static constexpr double kFrameTime = 0.1;

private:
    void floatingPass();
};

}  // namespace common
