/*
 * Runs the music box from one flag, _isOpen, which is read from the params, saved at each switch
 * and acted on once the enter transition ends. A tap plays a short scale-up and only then calls
 * touchEvent, which goes to openMusic or closeMusic. These two switch music, notes and pulses
 * together, with _music holding the latest play and _trumpets and _particles the children they
 * drive. Things dropped on the box are passed to the fixture it stands on.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_box.h"

#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "zk/services/Globals.h"

namespace korvel_mall::gamingshop {

void S_box::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_box";
    _imgName = "gamingshop/static/box/1.png";
    _size = 1;
    _ignoreDetect = true;
    _isOpen = common::Params::boolean(params, "isOpen", true);
}

void S_box::onRender() {
    common::StaticNode::onRender();
    loadOthers();
}

void S_box::loadOthers() {
    if (Main* main = Main::current())
        main->_musicBox = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    // Both horns must be in _trumpets before openMusic runs, because it starts their beats only
    // when it starts the box's own pulse.
    for (const engine::Vec2 at : {engine::Vec2{50, 105}, engine::Vec2{50, 50}}) {
        auto horn = engine::Sprite::create("gamingshop/static/box/2.png");
        horn->setAnchorPoint({0.5, 0.7});
        horn->setPosition(at);
        addChild(horn, 1);
        _trumpets.push_back(horn);
    }
}

void S_box::onEnterTransitionFinish() {
    if (_isOpen) openMusic();
}

// closeMusic leaves its fading play in _music, so leaving during that fade stops it here as well.
void S_box::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    zk::sound().stopSound(_music);
    _music = zk::kEmptySoundHandle;
}

bool S_box::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // Taps during the 0.2 s scaling are swallowed, so one press cannot switch the music twice.
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    // The callback holds the box weakly, so a running action does not keep it alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({engine::ScaleTo::create(kTapStep, kTapScale), engine::ScaleTo::create(kTapStep, 1),
                                        engine::CallFunc::create([weak] {
                                            auto self = std::dynamic_pointer_cast<S_box>(weak.lock());
                                            if (!self) return;
                                            self->touchEvent();
                                            self->_isTouch = false;
                                        })}));
    return true;
}

void S_box::touchEvent() {
    if (_isOpen) closeMusic();
    else openMusic();
}

// Saves under the same key, isOpen, that ctor reads.
void S_box::contorSound(bool isOpen) { common::ZimoTool::instance().saveNodeInfo(*this, "isOpen", isOpen); }

void S_box::openMusic() {
    _isOpen = true;
    contorSound(true);
    loadParticle();
    // The tag on the box stands for all three pulses, so opening twice does not stack them. The
    // box swings in 0.6 s and the horns in 0.5 s, so they fall into step every 3 s.
    if (!getActionByTag(kPulseTag)) {
        auto pulse = engine::Repeat::forever(
            engine::Sequence::create({engine::ScaleTo::create(0.3, 1.02), engine::ScaleTo::create(0.3, 1)}));
        pulse->setTag(kPulseTag);
        runAction(pulse);
        for (const auto& horn : _trumpets) {
            auto beat = engine::Repeat::forever(
                engine::Sequence::create({engine::ScaleTo::create(0.2, 1.1), engine::ScaleTo::create(0.3, 0.9)}));
            beat->setTag(kPulseTag);
            horn->runAction(beat);
        }
    }
    playMusic();
}

void S_box::playMusic() {
    if (!_isOpen) return;
    zk::SoundService& s = zk::sound();
    _music = s.playMusicBackground(kMusic);
    s.voiceFadeIn(_music, kFade);
}

void S_box::closeMusic() {
    // The pulses are cut off in mid-swing, so the box and its horns are put back to scale 1 by
    // hand.
    setScale(1);
    _isOpen = false;
    contorSound(false);
    for (const auto& p : _particles)
        if (auto* ps = dynamic_cast<engine::ParticleSystem*>(p.get())) ps->stopSystem();
    stopActionByTag(kPulseTag);
    for (const auto& horn : _trumpets) {
        horn->stopActionByTag(kPulseTag);
        horn->setScale(1);
    }
    // The handle is copied because a tap during the fade makes playMusic overwrite _music; the
    // callback must stop the old play, not the new one.
    const zk::SoundHandle play = _music;
    zk::sound().voiceFadeOut(play, kFade, [play] { zk::sound().stopSound(play); });
}

void S_box::loadParticle() {
    // The emitters are made at the first opening and restarted later. Emitter 1 keeps the effect's
    // own texture, while 2 and 3 take 2.png and 3.png.
    if (!_particles.empty()) {
        for (const auto& p : _particles)
            if (auto* ps = dynamic_cast<engine::ParticleSystem*>(p.get())) ps->resetSystem();
        return;
    }
    const engine::Size& s = getContentSize();
    for (int i = 1; i <= 3; ++i) {
        auto p = common::Tool::createParticle(kNote, this, false);
        if (!p) continue;
        if (i > 1)
            if (auto* ps = dynamic_cast<engine::ParticleSystem*>(p.get()))
                ps->setTexture("particles/note/" + std::to_string(i) + ".png");
        p->setPosition(s.width / 2, s.height / 2);
        _particles.push_back(p);
    }
}

// Without a StaticNode as parent the drop is refused and the thing left as it was. Otherwise it
// gets its scale and the parent decides.
bool S_box::staticJudgeNode(common::DynamicNode& node, bool behind) {
    auto* parent = dynamic_cast<common::StaticNode*>(getParent());
    if (!parent) return false;
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    if (!behind) {
        const double bottom = getBottomY();
        const double nodeBottom = node.getBottomY();
        if (nodeBottom > bottom) {
            // The higher the thing was let go, the further below the box's bottom its own bottom
            // goes. With the box's bottom at 100, the thing's at 160 and a scale of 1, y is 100 -
            // 60 / 3 = 80, so the thing moves down by 80.
            const double y = bottom - std::abs(nodeBottom - bottom) / 3 / scale;
            engine::Node* holder = node.getParent();
            if (holder) {
                engine::Vec2 world = holder->convertToWorldSpace(node.getPosition());
                world.y += y - nodeBottom;
                node.setPosition(holder->convertToNodeSpace(world));
            }
        }
    }
    node.setScale(node._size * scale);
    return parent->staticJudgeNode(node, behind);
}

}  // namespace korvel_mall::gamingshop
