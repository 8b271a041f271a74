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

}  // namespace

Armature::Armature(ArmatureData data) : _data(std::move(data)) {
    setName(_data.name);
    setContentSize(_data.size);
    buildBones();
}

std::shared_ptr<Armature> Armature::create(ArmatureData data) { return std::make_shared<Armature>(std::move(data)); }

std::shared_ptr<Armature> Armature::createFromFile(const std::string& file, const std::string& armatureName) {
    if (auto data = ArmatureDataCache::instance().find(file, armatureName)) return create(std::move(*data));
    static std::vector<std::pair<std::string, std::string>> reported;
    auto key = std::pair{file, armatureName};
    if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
        reported.push_back(key);
        Log::warning("skeleton '" + armatureName + "' of '" + file + "' is not available: empty armature");
    }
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
        bone->setContentSize(b.size);
        bone->setPosition(b.position);
        Node* parent = this;
        if (!b.parent.empty()) {
            auto it = _boneByName.find(b.parent);
            if (it != _boneByName.end()) {
                parent = it->second.get();
            } else {
                Log::warning("armature '" + _data.name + "': bone '" + b.name + "' has no parent '" + b.parent +
                             "' before it; put on the armature");
            }
        }
        parent->addChild(bone, static_cast<double>(_bones.size()));
        _bones.push_back(bone);
        _boneByName.emplace(b.name, bone);
    }
}

bool Armature::hasMovement(const std::string& movement) const {
    return std::any_of(_data.movements.begin(), _data.movements.end(),
                       [&](const auto& m) { return m.name == movement; });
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
    _current = *it;
    _speed = speed;
    _time = 0;
    _playing = true;
    _startPending = true;
    ++_generation;
    return true;
}

void Armature::stop() {
    _current = {};
    _playing = false;
    _startPending = false;
    _time = 0;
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

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

bool Armature::fire(MovementEventType type) {
    if (!_handler) return true;
    std::uint64_t generation = _generation;
    std::string name = _current.name;
    MovementHandler handler = _handler;  // the handler may replace itself
    handler(*this, type, name);
    return generation == _generation;
}

void Armature::update(double dt) {
    if (!_playing) return;
    if (_startPending) {
        _startPending = false;
        if (!fire(MovementEventType::Start)) return;
    }
    _time += dt * _speed;
    const double duration = std::max(0.0, _current.duration);
    for (int loops = 0; _time >= duration - kTimeEpsilon; ++loops) {
        if (!_current.loop) {
            _time = duration;
            _playing = false;
            fire(MovementEventType::Complete);
            return;
        }
        _time = duration > 0 ? std::max(0.0, _time - duration) : 0;
        if (!fire(MovementEventType::LoopComplete)) return;
        if (duration <= 0 || loops + 1 >= kMaxLoopsPerFrame) {
            if (duration > 0) _time = std::fmod(_time, duration);
            break;
        }
    }
}

}  // namespace engine
