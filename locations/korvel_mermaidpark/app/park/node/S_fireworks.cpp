/*
 * Steps the cannon through its programmes and rebuilds sound, particles and pulse to match
 * _status. A tap goes through sprayAct, which advances and saves the status before loadParticle
 * reads it. initData calls loadParticle alone, so a saved programme resumes without moving on.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_fireworks.h"

#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_fireworks::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_fireworks";
    _imgName = "park/static/fireworks.png";
    _ignoreDetect = true;
    const int status = common::Params::integer(params, "status", kOff);
    // A saved value outside 0 to 4 counts as off: 7 becomes 0.
    _status = status >= kOff && status <= kLast ? status : kOff;
}

void S_fireworks::initData() { loadParticle(); }

bool S_fireworks::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    sprayAct();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kTapGuard),
        engine::CallFunc::create([weak] {
            if (auto f = std::dynamic_pointer_cast<S_fireworks>(weak.lock())) f->_isTouch = false;
        }),
    }));
    return true;
}

void S_fireworks::sprayAct() {
    stopActionByTag(kPulseTag);
    // The scale is reset before loadParticle because that measures the cannon's height; a scale
    // caught in mid-pulse would put the effects too high or too low.
    setScale(_size / holderSize());
    changeStatus();
    loadParticle();
}

void S_fireworks::changeStatus() {
    // After 4 comes 0. The status is written only when the node has a record.
    _status = _status >= kLast ? kOff : _status + 1;
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "status", _status);
}

std::string S_fireworks::soundId(int status) {
    if (status <= kOff || status > kLast) return "";
    // Status 1 gives sfx26112018 and status 4 gives sfx26112021.
    return "sfx261120" + std::to_string(17 + status);
}

std::vector<std::string> S_fireworks::effectNames(int status) {
    switch (status) {
        case 1: return {"caidan3", "caidan4", "caidan5"};
        case 2: return {"wutailz1"};
        case 3: return {"wutailz2"};
        case 4: return {"wutailz3_1", "wutailz3_2"};
        default: return {};
    }
}

// The sound follows the distance between the platform and the middle of the view.
void S_fireworks::soundEff() {
    zk::SoundService& sound = zk::sound();
    // The old sound is stopped while its handle is still known; once overwritten, it could no
    // longer be reached.
    sound.stopSound(_soundEff);
    _soundEff = zk::kEmptySoundHandle;
    if (_status == kOff) return;
    _soundEff = zk::soundEffect().play(soundId(_status));
    const auto* platform = dynamic_cast<const common::SceneObject*>(getParent());
    // On a platform the cannon's own x is relative to it, so the platform's x is used.
    const double sourceX = platform ? platform->_position.x : _position.x;
    common::Tool::setEffect(_soundEff, {sourceX, 0}, zk::V::w_2() + 200, zk::V::w() + 200);
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode()) {
        const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
        // Turns the middle of the screen into scene coordinates: with the root at -300, half a
        // width of 500 and scale 2 it is (300 + 500) / 2 = 400. A scale of 0 is taken as 1 to
        // avoid dividing by it.
        sound.setSoundAreaCenter({(-root->getPositionX() + zk::V::w_2()) / (scale == 0 ? 1 : scale), 0});
    }
}

void S_fireworks::loadParticle() {
    stopActionByTag(kPulseTag);
    soundEff();
    // The effects are children of the platform, so they must be removed one by one; those already
    // gone are skipped.
    for (const auto& w : _particleTab)
        if (auto p = w.lock()) p->removeFromParent(true);
    _particleTab.clear();
    engine::Node* platform = getParent();
    if (_status == kOff || !platform) return;
    // For a cannon 100 high, programmes 1 to 3 start 100 above its position and programme 4 starts
    // 230 above.
    const double raise = getBoundingBox().size.height + (_status == kLast ? kHighRaise : 0);
    for (const std::string& name : effectNames(_status)) {
        auto p = common::Tool::createParticle(name, platform, false);
        if (!p) continue;
        p->setPosition(getPositionX(), getPositionY() + raise);
        p->setLocalZOrder(kEffectZ);
        _particleTab.push_back(p);
    }
    // Dividing by the holder's size cancels its scaling: _size 1 in a holder of 2 gives 0.5.
    const double s = _size / holderSize();
    auto pulse = engine::Repeat::forever(engine::Sequence::create({
        engine::ScaleTo::create(kPulseStep, 1.1 * s, 0.9 * s),
        engine::ScaleTo::create(kPulseStep, s, 1.1 * s),
        engine::ScaleTo::create(kPulseStep, s),
    }));
    // The tag lets the pulse be stopped alone. Stopping all actions would also end the tap guard
    // and leave _isTouch set.
    pulse->setTag(kPulseTag);
    runAction(pulse);
}

}  // namespace korvel_mermaidpark
