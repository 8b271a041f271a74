/*
 * Keeps the box's look in step with the music choice, which lives in Main's _nowMusicIndex and is
 * stepped by changeMultipleBgm. A tap goes through openSound, which starts the animations, steps
 * the choice and then reads it to see whether to stop again or let notes rise. _barAct and
 * _soundAct hold the running key and pulse actions; an empty one means that it is not running, so
 * both must be reset whenever their action is stopped.
 */
#include "locations/korvel_nursery/app/nursery/node/S_sound.h"

#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"

namespace korvel_nursery {
namespace {
constexpr engine::Vec2 kKeyPlace{39.3, 44.9};
constexpr engine::Vec2 kNotesPlace{35, 60};
constexpr double kFrame = 1.0 / 13;
constexpr double kPulseStep = 0.2;
std::string keyFrame(int i) { return std::string(S_sound::kKeyFolder) + std::to_string(i) + ".png"; }
}  // namespace

void S_sound::ctor(const nlohmann::json& params) {
    common::GenericStatic::ctor(params);
    _categoryName = "s_sound";
    _canTouch = true;
    _status = kPlaying;
}

void S_sound::loadOther() {
    _bar = engine::Sprite::create(keyFrame(1));
    _bar->setPosition(kKeyPlace);
    _bar->setScale(0.9);
    _bar->setAnchorPoint({0.5, 0});
    addChild(_bar, 1);
    if (Main* m = Main::current()) m->_radio = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// Loading only matches the look to the current choice: openSound(true) starts the key and the
// pulse without stepping the music or raising notes.
void S_sound::initData() {
    Main* m = Main::current();
    if (m && m->_nowMusicIndex == Main::kSilent) stopSoundAction();
    else openSound(true);
}

void S_sound::changeStatus(int status) {
    _status = status;
    // A box without a record still changes its status, but nothing is written.
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "status", status);
}

void S_sound::openSound(bool notChange) {
    changeStatus(kPlaying);
    startBarAction();
    // The pulse is started once; a tap that moves on to another track leaves it running instead of
    // adding a second one.
    if (!_soundAct) {
        const double s = _size;
        _soundAct = runAction(engine::Repeat::forever(engine::Sequence::create(
            {engine::ScaleTo::create(kPulseStep, 1.05 * s, 0.95 * s), engine::ScaleTo::create(kPulseStep, s, 1.05 * s),
             engine::ScaleTo::create(kPulseStep, s, s)})));
    }
    if (notChange) return;
    Main* m = Main::current();
    if (!m) return;
    m->changeMultipleBgm();
    // The new choice is known only after the step, so a tap that reaches silence stops here the
    // animations started above.
    if (m->_nowMusicIndex == Main::kSilent) stopSoundAction();
    else loadParticle();
}

void S_sound::stopSoundAction() {
    changeStatus(kStopped);
    stopBarAction();
    if (_soundAct) {
        stopAction(_soundAct);
        _soundAct.reset();
    }
    // The pulse may be cut off halfway, at up to 1.05 of the size, so the resting scale is set
    // again.
    setScale(_size);
    for (auto& p : _particles)
        if (p) p->stopSystem();
}

void S_sound::stopSound(std::function<void()>, bool noChange) {
    if (noChange) return;
    Main* m = Main::current();
    if (!m) return;
    m->changeMultipleBgm();
    if (m->_nowMusicIndex == Main::kSilent) stopSoundAction();
}

void S_sound::startBarAction() {
    if (_barAct || !_bar) return;
    std::vector<std::string> frames;
    for (int i = 1; i <= 6; ++i) frames.push_back(keyFrame(i));
    _barAct = _bar->runAction(engine::Repeat::forever(engine::Animate::create(frames, kFrame)));
}

void S_sound::stopBarAction() {
    if (!_bar) return;
    if (_barAct) _bar->stopAction(_barAct);
    _barAct.reset();
    // The key goes back to its first frame, wherever the turning was stopped.
    _bar->setPicture(keyFrame(1));
}

void S_sound::loadParticle() {
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        if (_particles[i]) {
            // The three systems are made once and kept when the music stops, so later taps restart
            // them.
            _particles[i]->resetSystem();
            continue;
        }
        auto p = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle("yueqilz", this, false));
        if (!p) continue;
        p->setPosition(kNotesPlace);
        p->setLocalZOrder(50);
        // The first system keeps the picture it was created with; the second and third take 2.png
        // and 3.png.
        if (i > 0) p->setTexture("particles/note/" + std::to_string(i + 1) + ".png");
        _particles[i] = p;
    }
}

bool S_sound::onTouchBegan2(double, double, const engine::TouchEvent&) {
    Main* m = Main::current();
    // The tap counts as handled, though the music stays as it is.
    if (m && m->_effectLock) return true;
    openSound();
    return true;
}

}  // namespace korvel_nursery
