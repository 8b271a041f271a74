/*
 * Builds a tree of bones from a description and poses them from keyframe tracks as a movement's
 * clock runs. play() resets the clock, records the poses to fade from and marks the Start event as
 * due; update() then advances the clock, counts passes, sends events through fire() and applies
 * the pose. A handler may call play() or stop() in the middle of update(), so both raise a
 * generation count, and update() returns at once when fire() reports that it changed.
 */
#include "engine/skeleton/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/actions/Action.h"
#include "engine/skeleton/ArmatureDataCache.h"

namespace engine {
namespace {

// Loops one frame may complete before the rest of its time is dropped (a movement
// far shorter than a frame must not hold the frame up).
constexpr int kMaxLoopsPerFrame = 16;

// Lets getCurrentMovement() return a reference even when there is no movement.
const std::string kNoMovement;

}  // namespace

Armature::Armature(ArmatureData data) : _data(std::move(data)) {
    setName(_data.name);
    setContentSize(_data.size);
    // Has to run before the track index is made: the index follows _bones, which lacks the skipped
    // bones and so may not line up with _data.bones.
    buildBones();
    _trackIndex.resize(_data.movements.size());
    for (std::size_t m = 0; m < _data.movements.size(); ++m) {
        std::vector<int>& index = _trackIndex[m];
        index.assign(_bones.size(), -1);
        const auto& tracks = _data.movements[m].tracks;
        // When two tracks name the same bone, the later one wins.
        for (std::size_t t = 0; t < tracks.size(); ++t)
            for (std::size_t b = 0; b < _bones.size(); ++b)
                if (_bones[b]->getName() == tracks[t].bone()) index[b] = static_cast<int>(t);
    }
}

std::shared_ptr<Armature> Armature::create(ArmatureData data) { return std::make_shared<Armature>(std::move(data)); }

std::shared_ptr<Armature> Armature::createFromFile(const std::string& file, const std::string& armatureName) {
    if (auto data = ArmatureDataCache::instance().find(file, armatureName)) return create(std::move(*data));
    ArmatureData empty;
    empty.name = armatureName;
    return create(std::move(empty));
}

void Armature::buildBones() {
    for (const auto& b : _data.bones) {
        if (b.name.empty() || _boneByName.count(b.name)) {
            Log::warning("armature '" + _data.name + "': bone '" + b.name + "' skipped (empty or repeated name)");
            continue;
        }
        auto bone = Bone::create(b.name);
        bone->setPosition(b.position);
        bone->setRotation(b.rotation);
        bone->setScale(b.scaleX, b.scaleY);
        bone->setOpacity(b.opacity);
        bone->setDisplay(b.picture, b.displayAt);
        Node* parent = this;
        if (!b.parent.empty()) {
            // Only bones already built are found, so a parent must stand before its children in
            // the data.
            auto it = _boneByName.find(b.parent);
            if (it != _boneByName.end()) {
                parent = &it->second->getPoseNode();
                bone->setParentBone(it->second.get());
            } else {
                Log::warning("armature '" + _data.name + "': bone '" + b.name + "' has no parent '" + b.parent +
                             "' before it; put on the armature");
            }
        }
        parent->addChild(bone, b.z);
        _bones.push_back(bone);
        _boneByName.emplace(b.name, bone);
    }
}

bool Armature::hasMovement(const std::string& movement) const {
    return std::any_of(_data.movements.begin(), _data.movements.end(),
                       [&](const auto& m) { return m.name == movement; });
}

const std::string& Armature::getCurrentMovement() const {
    return _current < 0 ? kNoMovement : _data.movements[static_cast<std::size_t>(_current)].name;
}

bool Armature::play(const std::string& movement, double speed) {
    auto it = std::find_if(_data.movements.begin(), _data.movements.end(),
                           [&](const auto& m) { return m.name == movement; });
    if (it == _data.movements.end()) {
        Log::warning("armature '" + _data.name + "' has no movement '" + movement + "'");
        return false;
    }
    if (!std::isfinite(speed) || speed <= 0) {
        Log::warning("armature '" + _data.name + "': speed " + std::to_string(speed) + " for '" + movement +
                     "' taken as 1");
        speed = 1;
    }
    _current = static_cast<int>(it - _data.movements.begin());
    _speed = speed;
    _time = 0;
    _pass = 0;
    _sinceStart = 0;
    _playing = true;
    _startPending = true;
    // Raised even when the same movement is played again, so an update() waiting on its handler
    // sees the restart.
    ++_generation;
    _fadeFrom.resize(_bones.size());
    // Taken before applyPose() below, which would otherwise overwrite the poses the fade starts
    // from.
    for (std::size_t b = 0; b < _bones.size(); ++b) _fadeFrom[b] = _bones[b]->getPose();
    applyPose();
    return true;
}

void Armature::stop() {
    // With no current movement applyPose() does nothing, which leaves the bones as they stand.
    _current = -1;
    _playing = false;
    _startPending = false;
    _time = 0;
    _pass = 0;
    ++_generation;
}

void Armature::pauseAnimation() {
    pause();
    for (auto& b : _bones) b->pause();
}

void Armature::resumeAnimation() {
    resume();
    for (auto& b : _bones) b->resume();
}

BonePtr Armature::getBone(const std::string& name) const {
    auto it = _boneByName.find(name);
    return it == _boneByName.end() ? nullptr : it->second;
}

bool Armature::hitTest(const Vec2& worldPoint) const {
    if (!isVisible()) return false;
    return std::any_of(_bones.begin(), _bones.end(),
                       [&](const BonePtr& b) { return b->coversScreenPoint(worldPoint, this); });
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void Armature::applyPose() {
    if (_current < 0) return;
    const auto& movement = _data.movements[static_cast<std::size_t>(_current)];
    const std::vector<int>& index = _trackIndex[static_cast<std::size_t>(_current)];
    // With fadeIn 0.2 and 0.05 since the start, the weight is 0.25. _sinceStart does not wrap at a
    // loop as _time does, so a fade may outlast a pass.
    const double fade = movement.fadeIn > 0 ? std::min(1.0, _sinceStart / movement.fadeIn) : 1;
    for (std::size_t b = 0; b < _bones.size(); ++b) {
        // A bone without a track goes to the default pose; it does not keep what the last movement
        // left.
        BonePose pose = index[b] < 0 ? BonePose{} : movement.tracks[static_cast<std::size_t>(index[b])].sample(_time);
        if (fade < 1 && b < _fadeFrom.size()) pose = BonePose::between(_fadeFrom[b], pose, fade);
        _bones[b]->applyPose(pose);
    }
}

bool Armature::fire(MovementEventType type) {
    if (!_handler) return true;
    // Compared after the call to tell whether the handler played or stopped anything.
    std::uint64_t generation = _generation;
    std::string name = getCurrentMovement();
    MovementHandler handler = _handler;  // the handler may replace itself
    handler(*this, type, name);
    return generation == _generation;
}

void Armature::update(double dt) {
    if (!_playing) return;
    if (_startPending) {
        _startPending = false;
        // A movement started by the handler waits for the next update() to send its own Start;
        // this frame's time is not spent on it.
        if (!fire(MovementEventType::Start)) return;
    }
    const auto& movement = _data.movements[static_cast<std::size_t>(_current)];
    _time += dt * _speed;
    _sinceStart += dt * _speed;
    const double duration = std::max(0.0, movement.duration);
    // The tolerance keeps rounding in the summed time from delaying the end of a pass by a frame.
    for (int loops = 0; _time >= duration - kTimeEpsilon; ++loops) {
        ++_pass;
        // A loop count of 2 sends LoopComplete after the first pass and Complete after the second;
        // zero or less never completes.
        if (movement.loop > 0 && _pass >= movement.loop) {
            _time = duration;
            // State and pose are settled before the event, so a play() from the Complete handler
            // is not undone here.
            _playing = false;
            applyPose();
            fire(MovementEventType::Complete);
            return;
        }
        // Carries the overshoot on: 1.03 in a pass of 1 leaves 0.03. The max guards against a pass
        // ended slightly early by the tolerance.
        _time = duration > 0 ? std::max(0.0, _time - duration) : 0;
        if (!fire(MovementEventType::LoopComplete)) return;
        // A movement of no duration would loop here for ever, so it gets one pass a frame.
        if (duration <= 0 || loops + 1 >= kMaxLoopsPerFrame) {
            // With duration 0.01 and time 0.205, sixteen passes leave 0.045; this keeps 0.005 and
            // skips four passes without events.
            if (duration > 0) _time = std::fmod(_time, duration);
            break;
        }
    }
    applyPose();
}

}  // namespace engine
