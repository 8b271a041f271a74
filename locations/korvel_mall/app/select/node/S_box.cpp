/*
 * Runs the speaker as a small state machine around _isOpen, with openMusic and closeMusic as its
 * two sides. playMusic starts the track and leaves a delayed call to itself in _playAct, which is
 * how the music goes on period after period; whatever ends or replaces the music stops that call
 * first. switchMusic fades the old track and calls playMusic once the fade is over, holding
 * _switchLock so that no new tap comes in between. Sound handles are kept after a fade-out, so a
 * later call can stop the same sound or fade it back in.
 */
#include "locations/korvel_mall/app/select/node/S_box.h"

#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

const engine::Vec2 kTrumpets[] = {{33, 38}, {86, 38}};

// Runs fn on the speaker after seconds, as an action of the speaker.
engine::ActionPtr later(S_box& box, double seconds, void (S_box::*fn)()) {
    // The wait holds the speaker weakly: it does not keep the node alive, and it does nothing if
    // the node is gone when the time is up.
    std::weak_ptr<engine::Node> weak = box.weak_from_this();
    return box.runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create([weak, fn] {
                                                       if (auto b = std::dynamic_pointer_cast<S_box>(weak.lock())) ((*b).*fn)();
                                                   })}));
}

}  // namespace

void S_box::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_box";
    _imgName = "select/4/static/speaker/1.png";
    _size = 1;
    _ignoreDetect = true;
    _isOpen = common::Params::boolean(params, "isOpen", true);
}

void S_box::loadOther() { loadOthers(); }

void S_box::loadOthers() {
    if (Main* m = Main::current()) m->_musicBox = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    for (const engine::Vec2& at : kTrumpets) {
        auto cone = engine::Sprite::create("select/4/static/speaker/2.png");
        // Scaling works about the anchor, so the cone pulses around a point at 0.7 of its height,
        // not around its middle.
        cone->setAnchorPoint({0.5, 0.7});
        cone->setPosition(at);
        addChild(cone);
        _trumpets.push_back(cone);
    }
}

void S_box::initData() {
    zk::sound().unloadMusics();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The saved state is applied half a second later, not at once. Opening goes through openMusic,
    // so the pulses and notes start along with the track.
    scheduleOnce([weak](double) {
        auto b = std::dynamic_pointer_cast<S_box>(weak.lock());
        if (!b) return;
        if (b->_isOpen)
            b->openMusic();
        else
            zk::sound().stopMusic();
    }, kOpenDelay, "box.open");
}

void S_box::onExitTransitionStart() {
    zk::sound().unloadMusics();
    // No sound of the garden outlives it: the insects loop is stopped with the floor.
    zk::sound().stopSound(_sfx26109065);
    // With the handle emptied, playMusic would start a new insects sound and not fade in the
    // stopped one.
    _sfx26109065 = zk::kEmptySoundHandle;
}

bool S_box::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A tap during the pulse or a day and night switch is still taken, but changes nothing.
    if (_switchLock || _isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The toggle waits for the 0.2 second pulse to end; _isTouch is cleared after touchEvent, so
    // one tap gives exactly one change of state.
    runAction(engine::Sequence::create({engine::ScaleBy::create(0.1, 1.2), engine::ScaleTo::create(0.1, _size),
                                        engine::CallFunc::create([weak] {
                                            auto b = std::dynamic_pointer_cast<S_box>(weak.lock());
                                            if (!b) return;
                                            b->touchEvent();
                                            b->_isTouch = false;
                                        })}));
    return true;
}

void S_box::touchEvent() {
    // The pending restart is dropped before the state flips; if the speaker goes on, playMusic
    // sets a new one with a full period ahead of it.
    if (_playAct) stopAction(_playAct);
    _playAct.reset();
    if (_isOpen)
        closeMusic();
    else
        openMusic();
}

void S_box::contorSound(bool isOpen) {
    _isOpen = isOpen;
    // The state changes in any case, but it is saved only when the node has a record.
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "isOpen", isOpen);
}

void S_box::openMusic() {
    contorSound(true);
    loadParticle();
    // An earlier pulse is stopped first, so that calling openMusic twice does not leave two
    // endless scalings on the body; the cones get the same care below.
    if (_boxAct) stopAction(_boxAct);
    _boxAct = runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::ScaleTo::create(0.3, 1.02), engine::ScaleTo::create(0.3, 1)})));
    _trumpetActs.clear();
    for (const auto& cone : _trumpets) {
        cone->stopAllActions();
        _trumpetActs.push_back(cone->runAction(engine::Repeat::forever(
            engine::Sequence::create({engine::ScaleTo::create(0.2, 1.1), engine::ScaleTo::create(0.3, 0.9)}))));
    }
    playMusic();
}

void S_box::loadParticle() {
    // The three note streams are made the first time the speaker goes on. closeMusic only stops
    // them, so later they are started again here and _particles never grows past three.
    if (!_particles.empty()) {
        for (const auto& p : _particles)
            if (auto* ps = dynamic_cast<engine::ParticleSystem*>(p.get())) ps->resetSystem();
        return;
    }
    for (int i = 1; i <= 3; ++i) {
        auto p = common::Tool::createParticle(kNotes, this, false);
        p->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        // The first stream keeps the texture its effect came with; the second and third take 2.png
        // and 3.png.
        if (i > 1)
            if (auto* ps = dynamic_cast<engine::ParticleSystem*>(p.get()))
                ps->setTexture("particles/note/" + std::to_string(i) + ".png");
        _particles.push_back(p);
    }
}

void S_box::playMusic() {
    // A delayed call or a day and night switch can arrive while the speaker is off; it ends here,
    // and no further call is set.
    if (!_isOpen) return;
    zk::SoundService& s = zk::sound();
    const bool christmas = common::Tool::isChristmas();
    const bool night = zk::Globals::instance().IS_KORVEL_NIGHT;
    if (christmas) {
        // The festival track is started only while no handle is held; each later call keeps that
        // handle and just fades it in again.
        if (_music == zk::kEmptySoundHandle) _music = s.playMusicBackground(kFestivalTrack);
    } else {
        // A track started again replaces the one before: two copies never play together
        // (after a switch the old one has faded out by now).
        s.stopSound(_music);
        _music = s.playMusicBackground(night ? kNightTrack : kDayTrack);
    }
    const double period = s.bgmDuration(night ? kNightPeriod : kDayPeriod);
    if (night) {
        // The insects are started once and their handle is kept through the day, so the next night
        // fades the same sound back in and does not add a second one.
        if (_sfx26109065 == zk::kEmptySoundHandle) _sfx26109065 = zk::soundEffect().play(kInsects);
        s.voiceFadeIn(_sfx26109065, kFade);
    } else if (_sfx26109065 != zk::kEmptySoundHandle) {
        s.voiceFadeOut(_sfx26109065, kFade);
    }
    s.voiceFadeIn(_music, kFade);
    // At most one restart is pending: the old wait is stopped before the new one is stored.
    if (_playAct) stopAction(_playAct);
    _playAct = later(*this, period, &S_box::playMusic);
}

void S_box::closeMusic() {
    // The endless pulse can be anywhere between 1 and 1.02 when it is stopped, so the body is set
    // back to its plain size; the cones, caught between 0.9 and 1.1, get the same below.
    setScale(1);
    contorSound(false);
    for (const auto& p : _particles)
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(p.get())) ps->stopSystem();
    if (_boxAct) stopAction(_boxAct);
    _boxAct.reset();
    for (const auto& act : _trumpetActs)
        for (const auto& cone : _trumpets) cone->stopAction(act);
    _trumpetActs.clear();
    for (const auto& cone : _trumpets) cone->setScale(1);
    zk::SoundService& s = zk::sound();
    if (_music != zk::kEmptySoundHandle) s.voiceFadeOut(_music, kFade);
    // The insects go quiet with the speaker, not only when it plays by day.
    if (_sfx26109065 != zk::kEmptySoundHandle) s.voiceFadeOut(_sfx26109065, kFade);
}

void S_box::switchMusic() {
    // Counted from the call: the old track fades during the first second, playMusic runs at 1
    // second, and taps count again at 2 seconds. The pending restart is stopped so that it cannot
    // start a track in the middle of the fade.
    _switchLock = true;
    if (_music != zk::kEmptySoundHandle) zk::sound().voiceFadeOut(_music, kFade);
    if (_playAct) stopAction(_playAct);
    _playAct.reset();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({engine::DelayTime::create(kFade), engine::CallFunc::create([weak] {
                                            if (auto b = std::dynamic_pointer_cast<S_box>(weak.lock())) b->playMusic();
                                        }),
                                        engine::DelayTime::create(kSwitchLock - kFade), engine::CallFunc::create([weak] {
                                            if (auto b = std::dynamic_pointer_cast<S_box>(weak.lock())) b->_switchLock = false;
                                        })}));
}

bool S_box::staticJudgeNode(common::DynamicNode& node, bool behind) {
    const double bottom = getBottomY();
    const double nodeBottom = node.getBottomY();
    // Only a node in front whose bottom is above the speaker's is lowered; one that is behind, or
    // already lower, keeps its place.
    if (!behind && nodeBottom > bottom) {
        const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
        engine::Node* parent = node.getParent();
        if (parent) {
            // The new bottom in world units, then back into the node's own parent.
            const double drop = std::abs(nodeBottom - bottom) / 3 / (scale == 0 ? 1 : scale);
            // The new bottom lies a third of the gap below the speaker's own, with the gap divided
            // by the background scale. With bottoms at 130 and 100 and a scale of 1, drop is 10,
            // the target is 90 and the node moves down 40; at a scale of 0.5, drop is 20 and the
            // target is 80. A scale of 0 counts as 1.
            engine::Vec2 world = parent->convertToWorldSpace(node.getPosition());
            world.y -= (nodeBottom - (bottom - drop));
            node.setPosition(parent->convertToNodeSpace(world));
        }
    }
    node.setScale(node._size);
    // The final answer is the table's; without a StaticNode as parent the result is false and the
    // node stays where the lines above left it.
    auto* table = dynamic_cast<common::StaticNode*>(getParent());
    return table ? table->staticJudgeNode(node, behind) : false;
}

}  // namespace korvel_mall
