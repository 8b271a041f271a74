#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Node.h"
#include "engine/skeleton/ArmatureData.h"
#include "engine/skeleton/Bone.h"

namespace engine {

// A small skeletal-animation player: bones in a tree under the armature, each with its
// picture, and named movements whose keyframes pose the bones on the armature's own
// clock.
//
// Timing. play(name, speed) starts the movement over; on the armature's next frame the
// Start event comes, then (in that frame too) its clock moves by dt × speed each frame.
// speed is the runtime's second play argument: a factor on the movement's clock (0.7 =
// seven tenths of the pace its file gives, so a 1.2 s spin takes about 1.71 s). A
// movement of duration d at speed s ends a pass in the frame its clock reaches d, that is
// d / s seconds after play(): a pass that is not the last (its loop count not reached, or
// the movement loops for ever) sends LoopComplete and goes on with the rest of the
// frame's time, the last sends Complete, stops on its last pose and keeps its name as
// the current movement. stop() ends the movement without an event and leaves the bones
// where they stand. The clock runs only while the armature is in a running scene and not
// paused.
//
// Switching. A movement takes over from the pose the bones had when it was played over
// its file's fadeIn seconds (on its own clock, so speed shortens it too): each bone goes
// linearly from that pose to the movement's own. With fadeIn 0 the new pose shows on the
// next frame.
//
// Events go to the movement handler from the armature's frame update, never from
// inside play() or stop(), so a handler may play, stop or remove the armature; events
// of a movement replaced from a handler are dropped.
//
// Touches: the armature is hit where one of its shown bones draws its picture (on the
// picture's opaque pixels; anywhere on a placeholder box), nowhere else.
class Armature : public Node {
public:
    // The kinds the movement handler is told, with their numbers.
    enum class MovementEventType { Start = 0, Complete = 1, LoopComplete = 2 };
    using MovementHandler = std::function<void(Armature&, MovementEventType, const std::string& movement)>;

    explicit Armature(ArmatureData data);
    static std::shared_ptr<Armature> create(ArmatureData data);
    // The description ArmatureDataCache finds under (file, armatureName); when there is
    // none, an empty armature of that name (the cache has said why, once).
    static std::shared_ptr<Armature> createFromFile(const std::string& file, const std::string& armatureName);
    std::string typeName() const override { return "Armature"; }

    const ArmatureData& getData() const { return _data; }
    bool hasMovement(const std::string& movement) const;

    // Starts a movement from its beginning. A speed that is not a positive number is
    // taken as 1 with a warning. An unknown movement logs a warning, changes nothing and
    // returns false.
    bool play(const std::string& movement, double speed = 1);
    void stop();
    bool isPlaying() const { return _playing; }
    // The movement that runs or last completed; "" before any play and after stop().
    const std::string& getCurrentMovement() const;
    // Seconds into the current pass, on the movement's own clock.
    double getMovementTime() const { return _time; }
    double getSpeed() const { return _speed; }

    // Pauses the armature and every bone (movement clock and actions), keeping their
    // timing; resumeAnimation() lets them go on where they stood.
    void pauseAnimation();
    void resumeAnimation();

    void setMovementHandler(MovementHandler handler) { _handler = std::move(handler); }

    // The bone of that name, or nullptr.
    BonePtr getBone(const std::string& name) const;
    const std::vector<BonePtr>& getBones() const { return _bones; }

    // Whether a shown bone draws its picture at the screen point.
    bool hitTest(const Vec2& worldPoint) const override;

    void onEnter() override;
    void onExit() override;
    void update(double dt) override;

private:
    void buildBones();
    // Poses every bone for the current movement at its clock, blended from the pose it
    // took over from while the fade-in lasts.
    void applyPose();
    // False when the handler replaced or stopped the movement.
    bool fire(MovementEventType type);

    ArmatureData _data;
    std::vector<BonePtr> _bones;
    std::unordered_map<std::string, BonePtr> _boneByName;
    // For each movement, the index of each bone's track in it (-1 = none), by bone.
    std::vector<std::vector<int>> _trackIndex;
    int _current = -1;  // index into _data.movements
    bool _playing = false;
    bool _startPending = false;
    double _time = 0;
    int _pass = 0;  // passes completed
    double _speed = 1;
    double _sinceStart = 0;  // movement clock since play(), for the fade-in
    std::vector<BonePose> _fadeFrom;
    std::uint64_t _generation = 0;  // counts plays and stops
    MovementHandler _handler;
};

using ArmaturePtr = std::shared_ptr<Armature>;

}  // namespace engine
