#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

// A named particle effect: an emitter node that spawns particles at its position.
//
// The simulation is cheap and deterministic for a given engine::Random seed: at most
// kMaxParticles live at once; each frame the live particles age and move first (a
// particle dies in the frame its age reaches its life), then an emitting system spawns
// emissionRate × dt new ones (fractions carry over to the next frame). The system runs
// only while it is in a running scene, and pauses with its node.
//
// Emitting: a loop (duration -1) emits until stopped; a burst (duration > 0) emits for
// its duration and is then finished. stopSystem() and setDuration(0) stop emitting and
// keep the node (live particles fade out); resetSystem() kills the live particles and
// starts again from the beginning. With auto-remove on (the default) the node removes
// itself from its parent once a burst has finished on its own and its last particle
// has died; a stopped loop is never removed by itself, so its owner can restart it.
class ParticleSystem : public Node {
public:
    static constexpr std::size_t kMaxParticles = 64;

    // Where live particles are kept.
    enum class PositionType {
        Grouped,  // in the emitter's space: they move with the emitter and its parents
        Free,     // in world space: they stay where they were born
    };

    ParticleSystem(std::string effectName, ParticleSettings settings);
    // The named effect from the built-in table (an unknown name gives the default
    // effect, logged once per name).
    static std::shared_ptr<ParticleSystem> create(const std::string& name);
    // An effect from a particle file ("particles/….plist"). No particle files ship:
    // logs once per path and gives the default effect under that name.
    static std::shared_ptr<ParticleSystem> createFromFile(const std::string& path);
    static std::shared_ptr<ParticleSystem> createWithSettings(const std::string& name, const ParticleSettings& settings);

    std::string typeName() const override { return "ParticleSystem"; }
    const std::string& getEffectName() const { return _effectName; }
    const ParticleSettings& getSettings() const { return _settings; }

    void stopSystem();
    void resetSystem();
    // True while it emits new particles.
    bool isActive() const { return _active; }
    // -1 = loop, > 0 = burst length; 0 stops emitting (as stopSystem).
    void setDuration(double seconds);
    double getDuration() const { return _settings.duration; }

    bool isAutoRemoveOnFinish() const { return _autoRemove; }
    void setAutoRemoveOnFinish(bool on) { _autoRemove = on; }
    PositionType getPositionType() const { return _positionType; }
    // Live particles keep their place on screen across a change.
    void setPositionType(PositionType type);

    void setStartColor(const Color4& c) { _settings.startColor = c; }
    void setEndColor(const Color4& c) { _settings.endColor = c; }
    const Color4& getStartColor() const { return _settings.startColor; }
    const Color4& getEndColor() const { return _settings.endColor; }
    // Replaces the picture the particles are drawn with. The path is kept; the dot
    // renderer does not read pictures.
    void setTexture(const std::string& path) { _settings.texture = path; }
    const std::string& getTexturePath() const { return _settings.texture; }

    std::size_t getParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& getParticles() const { return _particles; }
    // A live particle's place on the screen.
    Vec2 particleWorldPosition(const Particle& p) const;
    // The colour of a particle now: start colour to end colour over its life.
    Color4 particleColor(const Particle& p) const;

    void onEnter() override;
    void onExit() override;
    void update(double dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) override;

private:
    void emit();

    std::string _effectName;
    ParticleSettings _settings;
    std::vector<Particle> _particles;
    PositionType _positionType = PositionType::Grouped;
    bool _autoRemove = true;
    bool _active = true;
    bool _burstFinished = false;  // a burst ran its full duration
    double _elapsed = 0;          // seconds emitted since the last start
    double _emitCounter = 0;      // particles owed to the next frames
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace engine
