/*
 * Keeps two saved values, _status and _soundIndex, and derives from them which entry of Main's
 * music table is faded up. Taps go through openSound and stopSound, which store the status first
 * and then call controlVoice, because that reads _status to decide whether the channel may be
 * heard. playDj and stopDj swap the channel underneath, silently while the radio is off. Dropped
 * nodes never stay on the radio: they are moved in front of it and settled on the floor.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_radio.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {
constexpr engine::Vec2 kNotesPlace{30, 40};
constexpr double kNotesZ = 50;
}  // namespace

void S_radio::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_radio";
    _imgName = common::Params::text(params, "imgName", "park/static/sound/2.png");
    // A stored value other than kOff counts as on, and a channel outside 1 to 4 falls back to the
    // day channel.
    _status = common::Params::integer(params, "status", kOn) == kOff ? kOff : kOn;
    const int index = common::Params::integer(params, "soundIndex", kDayChannel);
    _soundIndex = index >= kDayChannel && index <= kLastDj ? index : kDayChannel;
}

void S_radio::onRender() {
    common::StaticNode::onRender();
    if (Main* m = Main::current()) m->_radio = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_radio::onExitTransitionStart() {
    if (_myInfo) setParam("status", _status);
}

void S_radio::initSound() {
    if (_status == kOn) openSound();
    else stopSound();
}

bool S_radio::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_status == kOff) openSound();
    else stopSound();
    return true;
}

void S_radio::changeStatus(int status) {
    _status = status;
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "status", status);
}

void S_radio::setSoundIndex(int index) {
    _soundIndex = index;
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "soundIndex", index);
}

void S_radio::openSound() {
    changeStatus(kOn);
    controlVoice(true);
    // A pulse already running is kept, so a second openSound does not stack another. One round
    // takes three steps of 0.2, 0.6 in all, and is scaled from _size so that it ends at the
    // radio's own size.
    if (!_soundAct) {
        const double s = _size;
        _soundAct = runAction(engine::Repeat::forever(engine::Sequence::create(
            {engine::ScaleTo::create(kPulseStep, 1.05 * s, 0.95 * s), engine::ScaleTo::create(kPulseStep, s, 1.05 * s),
             engine::ScaleTo::create(kPulseStep, s, s)})));
    }
    loadParticle();
}

void S_radio::stopSound() {
    changeStatus(kOff);
    controlVoice(false);
    if (_soundAct) {
        stopAction(_soundAct);
        _soundAct.reset();
    }
    // The pulse can be stopped in mid-squash, so the resting scale is put back by hand.
    setScale(_size);
    for (auto& p : _particles)
        if (p) p->stopSystem();
}

// The channel the radio names is heard only while the radio is on and no song plays.
void S_radio::controlVoice(bool isOpen) {
    Main* m = Main::current();
    if (!m) return;
    const std::size_t slot = static_cast<std::size_t>(_soundIndex - 1);
    // Channels count from 1 and the table from 0, so channel 4 uses entry 3. A channel the table
    // has no entry for is left alone.
    if (slot >= m->_musicTable.size()) return;
    const bool audible = isOpen && _status == kOn && !_isSing;
    zk::sound().voiceFadeTo(m->_musicTable[slot], audible ? 1 : 0, kFade);
}

void S_radio::playDj() {
    // A DJ channel already chosen stays until stopDj, so repeated calls do not draw again.
    if (_soundIndex != kDayChannel) return;
    if (_status != kOn) {
        setSoundIndex(zk::N::random(kFirstDj, kLastDj));
        return;
    }
    // controlVoice acts on whatever _soundIndex names, so the old channel has to be faded out
    // before the index changes; afterwards it would keep playing under the new one.
    controlVoice(false);
    setSoundIndex(zk::N::random(kFirstDj, kLastDj));
    controlVoice(true);
}

void S_radio::stopDj() {
    if (_soundIndex == kDayChannel) return;
    if (_status != kOn) {
        // While off, just the index is stored, and the next openSound starts on the day channel.
        setSoundIndex(kDayChannel);
        return;
    }
    controlVoice(false);
    setSoundIndex(kDayChannel);
    controlVoice(true);
}

void S_radio::loadParticle() {
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        if (_particles[i]) {
            // Clouds made earlier are restarted rather than created again, and a slot whose
            // creation failed is tried again on the next call.
            _particles[i]->resetSystem();
            continue;
        }
        auto p = std::dynamic_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle("yueqilz", this, false));
        if (!p) continue;
        p->setPosition(kNotesPlace);
        p->setLocalZOrder(kNotesZ);
        // The first cloud keeps its own texture; the second and third take 2.png and 3.png.
        if (i > 0) p->setTexture("particles/note/" + std::to_string(i + 1) + ".png");
        _particles[i] = p;
    }
}

bool S_radio::staticJudgeNode(common::DynamicNode& node, bool) {
    placeFixPos(node);
    return true;
}

// The node keeps its x and is put down with its bottom centre 20 units below the
// radio's y on the screen, on the floor there.
void S_radio::placeFixPos(common::DynamicNode& node) {
    engine::Node* parent = node.getParent();
    if (parent && getParent()) {
        // The target is worked out for the bottom centre in world space, so the anchor offset is
        // added back after converting to the parent's space.
        const engine::Vec2 offset = common::Tool::getChangeAnchorOffset(node, {0.5, 0});
        const engine::Vec2 at = parent->convertToWorldSpace(node.getPosition());
        const double radioY = getParent()->convertToWorldSpace(getPosition()).y;
        const engine::Vec2 bottom{at.x, radioY - kDropBelow};
        node.setPosition(parent->convertToNodeSpace(bottom) + offset);
    }
    node._judgeNode = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    // Settled where it is, without asking the pieces again: the radio would take it back.
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::PlaceParams params;
    params.pos = zt.getFloorPoint(node);
    zt.placeNodeToFloor(&node, params);
}

}  // namespace korvel_mermaidpark
