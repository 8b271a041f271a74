/*
 * Works as a switch: loadParticle puts up the spray, its sound and a repeating tick, and
 * removeParticle takes them down. Each tick pours on the plants of the parent bed and waters the
 * soils listed by the park. A spray being turned off moves into _fading with its sound handle,
 * which frees _particle and _soundEff for the next turn-on.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_sprayer.h"

#include <algorithm>

#include "common/bases/S_baseSoil.h"
#include "common/bases/SoilBed.h"
#include "common/bases/SoilPlant.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"
#include "zk/screen/V.h"

namespace korvel_mermaidpark {

void S_sprayer::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_sprayer";
    _imgName = "park/static/sprayer.png";
    _ignoreDetect = true;
    _status = common::Params::integer(params, "status", kOff) == kOn ? kOn : kOff;
}

void S_sprayer::initData() {
    if (_status == kOn) loadParticle();
}

void S_sprayer::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    stopDetect();
    zk::SoundService& sound = zk::sound();
    if (_soundEff != zk::kEmptySoundHandle) sound.stopSound(_soundEff);
    _soundEff = zk::kEmptySoundHandle;
    // The delayed stop set up in removeParticle is an action of this node and cannot be relied on
    // once the scene is left, so sounds still fading are stopped here.
    for (const auto& [spray, snd] : _fading)
        if (snd != zk::kEmptySoundHandle) sound.stopSound(snd);
    _fading.clear();
}

bool S_sprayer::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    if (_status == kOff) loadParticle();
    else removeParticle();
    const double s = _size / holderSize();
    zk::A::line({{"scaleTo", kSquashStep, 1.1 * s, 0.9 * s},
                 {"scaleTo", kSquashStep, s, 1.1 * s},
                 {"scaleTo", kSquashStep, s, s},
                 {"fn", [this] { _isTouch = false; }}})
        .at(this);
    return true;
}

void S_sprayer::loadParticle() {
    auto* bed = dynamic_cast<common::SceneObject*>(getParent());
    _soundEff = zk::soundEffect().play(kSpraySound);
    // Uses the bed's x where there is one, because the sprayer's own position is relative to its
    // parent.
    common::Tool::setEffect(_soundEff, {bed ? bed->_position.x : _position.x, 0}, zk::V::w_2() + 200,
                            zk::V::w() + 200);
    if (_particle) _particle->removeFromParent();
    // Hung on the parent rather than on the sprayer, so the tap's squash does not distort the
    // spray; its position is therefore in the parent's coordinates.
    _particle = common::Tool::createParticle(kSprayParticle, getParent() ? getParent() : this, false);
    if (_particle) {
        _particle->setPosition({getPositionX(), getPositionY() + kSprayRaise});
        _particle->setLocalZOrder(kSprayZ);
    }
    changeStatus(kOn);
    openDetect();
}

void S_sprayer::removeParticle() {
    if (!_particle) return;
    stopDetect();
    if (auto* system = dynamic_cast<engine::ParticleSystem*>(_particle.get())) system->setDuration(0);
    changeStatus(kOff);
    // The spray and the sound of this turn-off end together, even after a new turn-on.
    std::weak_ptr<engine::Node> spray = _particle;
    const zk::SoundHandle snd = _soundEff;
    _particle.reset();
    _soundEff = zk::kEmptySoundHandle;
    _fading.emplace_back(spray, snd);
    zk::A::line({{"delay", kFadeTime},
                 {"fn",
                  [this, spray, snd] {
                      if (auto p = spray.lock()) p->removeFromParent();
                      if (snd != zk::kEmptySoundHandle) zk::sound().stopSound(snd);
                      // Matches on both sound and spray, since two fades could share the empty
                      // handle. Once the spray is gone both locks give null and still compare
                      // equal.
                      std::erase_if(_fading, [&](const auto& f) { return f.second == snd && f.first.lock() == spray.lock(); });
                  }}})
        .at(this);
}

void S_sprayer::openDetect() {
    // A second cycle would double the pouring rate, so a running one is kept.
    if (_detectAct) return;
    _detectAct = zk::A::cycle({{"delay", kTick}, {"fn", [this] {
                                                      flower();
                                                      soid();
                                                  }}})
                     .at(this);
}

void S_sprayer::stopDetect() {
    if (!_detectAct) return;
    stopAction(_detectAct);
    // Cleared so that openDetect can start a new cycle.
    _detectAct.reset();
}

void S_sprayer::flower() {
    auto* bed = dynamic_cast<common::SoilBed*>(getParent());
    if (!bed) return;
    // A rainbow may join plants to the list: walk a copy.
    const auto plants = bed->_plant;
    for (const auto& w : plants) {
        auto node = w.lock();
        auto* plant = dynamic_cast<common::SoilPlant*>(node.get());
        if (!plant || plant->_rainbow) continue;
        ++plant->_pourCnt;
        // At 0.1 s a tick, 45 ticks are 4.5 s of spraying. The count is not reset by turning the
        // sprayer off, and if loadRainbow returns false it stays at 45 or more, so the next tick
        // tries again.
        if (plant->_pourCnt >= kRainbowTicks && plant->loadRainbow()) plant->_pourCnt = 0;
    }
}

void S_sprayer::soid() {
    Main* m = Main::current();
    if (!m) return;
    // A copy, so a change to the list during water() cannot upset the loop; expired entries are
    // skipped by the cast.
    const auto soils = m->_sprayerSoil;
    for (const auto& w : soils)
        if (auto soil = std::dynamic_pointer_cast<common::S_baseSoil>(w.lock())) soil->water();
}

void S_sprayer::changeStatus(int status) {
    _status = status;
    setParam("status", status);
}

}  // namespace korvel_mermaidpark
