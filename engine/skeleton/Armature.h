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

// A small skeletal-animation player: bones as child nodes and named movements that
// run on the armature's own clock.
//
// Timing. play(name, speed) starts the movement over; on the armature's next frame the
// Start event comes, then (in that frame too) its clock moves by dt × speed each
// frame. A movement of duration d at speed s completes (or completes a loop) in the
// frame its clock reaches d, that is d / s seconds after play(): a looping one sends
// LoopComplete and goes on with the rest of the frame's time, one that does not loop
// sends Complete, stops and keeps its name as the current movement. stop() ends the
// movement without an event. The clock runs only while the armature is in a running
// scene and not paused.
//
// Events go to the movement handler from the armature's frame update, never from
// inside play() or stop(), so a handler may play, stop or remove the armature; events
// of a movement replaced from a handler are dropped.
class Armature : public Node {
public:
    // The kinds the movement handler is told, with their numbers.
    enum class MovementEventType { Start = 0, Complete = 1, LoopComplete = 2 };
    using MovementHandler = std::function<void(Armature&, MovementEventType, const std::string& movement)>;

    explicit Armature(ArmatureData data);
    static std::shared_ptr<Armature> create(ArmatureData data);
    // The description registered under (file, armatureName) in ArmatureDataCache; when
    // there is none, an empty armature of that name, with a warning once per pair.
    static std::shared_ptr<Armature> createFromFile(const std::string& file, const std::string& armatureName);
    std::string typeName() const override { return "Armature"; }

    const ArmatureData& getData() const { return _data; }
    bool hasMovement(const std::string& movement) const;

    // Starts a movement from its beginning. speed multiplies the clock (0.5 = half as
    // fast); a speed that is not a positive number is taken as 1 with a warning. An
    // unknown movement logs a warning, changes nothing and returns false.
    bool play(const std::string& movement, double speed = 1);
    void stop();
    bool isPlaying() const { return _playing; }
    // The movement that runs or last completed; "" before any play and after stop().
    const std::string& getCurrentMovement() const { return _current.name; }
    // Seconds into the current movement (loop), on the movement's own clock.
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

    void onEnter() override;
    void onExit() override;
    void update(double dt) override;

private:
    void buildBones();
    // False when the handler replaced or stopped the movement.
    bool fire(MovementEventType type);

    ArmatureData _data;
    std::vector<BonePtr> _bones;
    std::unordered_map<std::string, BonePtr> _boneByName;
    ArmatureData::MovementData _current;
    bool _playing = false;
    bool _startPending = false;
    double _time = 0;
    double _speed = 1;
    std::uint64_t _generation = 0;  // counts plays and stops
    MovementHandler _handler;
};

using ArmaturePtr = std::shared_ptr<Armature>;

}  // namespace engine
