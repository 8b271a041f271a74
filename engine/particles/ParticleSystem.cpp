/*
 * Simulates and draws one particle emitter as a scene node. Settings come from ParticleEffectTable
 * or the caller; entering a scene schedules update(), which ages and moves the particles, spawns
 * new ones through emit() and ends a burst, and draw() paints the live ones as coloured squares.
 * _active gates the spawning, while _burstFinished records that a burst ran out by itself and is
 * what auto-removal waits for. Positions and velocities are stored in node or world space
 * according to _positionType, so code that touches them has to check it first.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/actions/Action.h"
#include "engine/particles/ParticleEffectTable.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
    // The difference is taken in double so a falling channel works too: 255 to 0 at t = 0.25 gives
    // 191.25, stored as 191. t has to be within 0 to 1.
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<double>(b) - a) * t));
}

// A direction mapped by the transform without its translation.
Vec2 mapDirection(const AffineTransform& m, const Vec2& v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }

}  // namespace

ParticleSystem::ParticleSystem(std::string effectName, ParticleSettings settings)
    : _effectName(std::move(effectName)), _settings(std::move(settings)) {
    setName(_effectName);
    _active = _settings.duration != 0;
    // update() stops spawning at this size, so the vector does not reallocate while the effect
    // runs.
    _particles.reserve(kMaxParticles);
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& name) {
    return createWithSettings(name, ParticleEffectTable::lookup(name));
}

std::shared_ptr<ParticleSystem> ParticleSystem::createFromFile(const std::string& path) {
    ParticleEffectTable::warnOnce("file:" + path, "particle file '" + path + "' is not shipped: using the default effect");
    return createWithSettings(path, ParticleEffectTable::defaultEffect());
}

std::shared_ptr<ParticleSystem> ParticleSystem::createWithSettings(const std::string& name,
                                                                   const ParticleSettings& settings) {
    return std::make_shared<ParticleSystem>(name, settings);
}

void ParticleSystem::stopSystem() {
    _active = false;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    _particles.clear();
    _elapsed = 0;
    _emitCounter = 0;
    // Left set, this could let update() auto-remove the restarted node before its first particle
    // appears.
    _burstFinished = false;
    _active = _settings.duration != 0;
}

void ParticleSystem::setDuration(double seconds) {
    // NaN, infinity and negative lengths become a loop. A non-zero value does not touch _active,
    // so a stopped system stays stopped until resetSystem().
    if (!std::isfinite(seconds) || seconds < 0) seconds = ParticleSettings::kLoop;
    _settings.duration = seconds;
    if (seconds == 0) stopSystem();
}

void ParticleSystem::setPositionType(PositionType type) {
    // Needed for more than speed: mapping particles that are already in the requested space would
    // displace them.
    if (type == _positionType) return;
    AffineTransform map = type == PositionType::Free ? getNodeToWorldTransform() : getWorldToNodeTransform();
    for (Particle& p : _particles) {
        p.position = map.apply(p.position);
        p.velocity = mapDirection(map, p.velocity);
    }
    _positionType = type;
}

Vec2 ParticleSystem::particleWorldPosition(const Particle& p) const {
    return _positionType == PositionType::Free ? p.position : convertToWorldSpace(p.position);
}

Color4 ParticleSystem::particleColor(const Particle& p) const {
    // A particle with zero life shows the end colour, which also avoids a division by zero.
    double t = p.life > 0 ? std::clamp(p.age / p.life, 0.0, 1.0) : 1.0;
    const Color4& a = _settings.startColor;
    const Color4& b = _settings.endColor;
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::emit() {
    Random& random = Random::instance();
    Particle p;
    p.life = std::max(0.0, _settings.life + random.real(-_settings.lifeVariance, _settings.lifeVariance));
    double speed = _settings.speed + random.real(-_settings.speedVariance, _settings.speedVariance);
    // The spread is split evenly around the angle: angle 90 with spread 360 covers -90 to 270
    // degrees.
    double half = _settings.spread / 2;
    double radians = (_settings.angle + random.real(-half, half)) * std::numbers::pi / 180.0;
    Vec2 velocity{std::cos(radians) * speed, std::sin(radians) * speed};
    if (_positionType == PositionType::Free) {
        AffineTransform toWorld = getNodeToWorldTransform();
        p.position = toWorld.apply(Vec2{0, 0});
        p.velocity = mapDirection(toWorld, velocity);
    } else {
        p.velocity = velocity;
    }
    _particles.push_back(p);
}

void ParticleSystem::update(double dt) {
    // Age and move the live ones; a particle dies in the frame its age reaches its life.
    std::erase_if(_particles, [dt](Particle& p) {
        p.age += dt;
        if (p.age >= p.life - kTimeEpsilon) return true;
        p.position += p.velocity * dt;
        return false;
    });

    if (_active) {
        _elapsed += dt;
        _emitCounter += _settings.emissionRate * dt;
        // At 30 particles per second and dt = 1/60 the counter goes 0.5, 1.0, so one particle is
        // spawned every second frame. The epsilon keeps a sum just under a whole number from
        // waiting another frame.
        auto owed = static_cast<long long>(std::floor(_emitCounter + kTimeEpsilon));
        if (owed > 0) {
            // The whole debt is paid even if the cap stops some spawns. max() covers the case
            // where the epsilon rounded the count up and the remainder is slightly negative.
            _emitCounter = std::max(0.0, _emitCounter - static_cast<double>(owed));
            // Particles beyond the cap are dropped, not saved up.
            for (long long i = 0; i < owed && _particles.size() < kMaxParticles; ++i) emit();
        }
        // Tested after spawning, so the last frame of a burst still emits. The -1 of a loop fails
        // the first condition.
        if (_settings.duration > 0 && _elapsed >= _settings.duration - kTimeEpsilon) {
            stopSystem();
            _burstFinished = true;
        }
    }

    // Kept last: removal can drop the last reference to this node, so no member may be used after
    // it.
    if (_autoRemove && _burstFinished && _particles.empty() && getParent()) removeFromParent(true);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) {
    if (_particles.empty()) return;
    const double side = _settings.size;
    AffineTransform worldToNode;
    // Free particles are mapped back to node space because the rectangles are passed along with
    // the node's transform. The inverse is fetched once for all particles.
    if (_positionType == PositionType::Free) worldToNode = getWorldToNodeTransform();
    for (const Particle& p : _particles) {
        Vec2 at = _positionType == PositionType::Free ? worldToNode.apply(p.position) : p.position;
        renderer.fillRect(Rect{at.x - side / 2, at.y - side / 2, side, side}, particleColor(p), transform, state);
    }
}

}  // namespace engine
