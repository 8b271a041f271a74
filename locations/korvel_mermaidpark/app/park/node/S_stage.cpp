/*
 * Runs the stage's show: it places dropped characters and keeps the counts of dancers and lit
 * lamps that decide the radio's DJ, the rabbits' dance and the floor light. The constructor step
 * registers the stage with the park, and lamps and loudspeakers then reach it through fromMain as
 * they render. Dancers are counted up in danceEvent and down in roleTouchBegan, lamps in openLight
 * and closeLight. A check repeated from initData sets the show's first state when the stage comes
 * near, then puts the members to sleep and wakes them.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/DanceRabbit.h"
#include "locations/korvel_mermaidpark/app/park/node/S_microphone.h"
#include "locations/korvel_mermaidpark/app/park/node/S_radio.h"
#include "locations/korvel_mermaidpark/app/park/node/StageMember.h"

namespace korvel_mermaidpark {
namespace {
// Null when no park runs or its radio is not an S_radio, so callers test the result.
S_radio* parkRadio() {
    Main* m = Main::current();
    return m ? dynamic_cast<S_radio*>(m->radio()) : nullptr;
}
}  // namespace

std::shared_ptr<S_stage> S_stage::fromMain() {
    Main* m = Main::current();
    return m ? std::dynamic_pointer_cast<S_stage>(m->_stage.lock()) : nullptr;
}

void S_stage::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_stage";
    _imgName = "park/static/stage/1.png";
    _ignoreTouch = true;
    _canPlaceRole = true;
    _isFast = common::Params::integer(params, "isFast", 0) == 1 ? 1 : 0;
    // A negative saved count is lifted to 0.
    _lightNum = std::max(0, common::Params::integer(params, "lightNum", kDefaultLightNum));
    // Registered before the children are built, so that they can join the show.
    if (Main* m = Main::current()) m->_stage = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_stage::loadOther() {
    loadRabbits();
    if (common::Tool::isEaster()) {
        auto front = engine::Sprite::create("park/static/stage/2_easter.png");
        front->setAnchorPoint({0, 0});
        front->setPosition(-84.56, 64);
        front->setScale(1.214);
        addChild(front, kFrontZ);
        return;
    }
    auto front = engine::Sprite::create("park/static/stage/2.png");
    front->setAnchorPoint({0, 0});
    front->setPosition(-40, 65);
    front->setScale(1.216);
    addChild(front, kFrontZ);
    auto mirrored = engine::Sprite::create("park/static/stage/2.png");
    mirrored->setAnchorPoint({0, 0});
    mirrored->setFlippedX(true);
    // A child of the first half, so it shares that half's scale; the offset is the unscaled
    // picture width, which makes the two halves meet.
    mirrored->setPosition(front->getContentSize().width, 0);
    front->addChild(mirrored);
    auto sign = engine::Sprite::create("park/static/stage/2_1.png");
    sign->setAnchorPoint({0, 0});
    sign->setPosition(355, 422);
    front->addChild(sign);
}

// The two backup rabbits, the second mirrored; each joins the show.
void S_stage::loadRabbits() {
    for (int tag = 1; tag <= 2; ++tag) {
        const engine::Vec2 at = kRabbitPlaces[tag - 1];
        auto rabbit = zk::create<DanceRabbit>({{"file", DanceRabbit::kFile},
                                               {"armatureName", DanceRabbit::kArmature},
                                               {"tag", tag},
                                               {"position", {at.x, at.y}},
                                               {"isFlipX", tag == 2}});
        if (!rabbit) continue;
        addChild(rabbit, kRabbitZ);
        // Listed with the built pieces (never saved), so that dumps and scripts find it.
        rabbit->_typeName = "DanceRabbit";
        common::ZimoTool::instance().addBuilt(rabbit);
        addMember(rabbit);
        // This list owns a strong reference, while addMember keeps only a weak one.
        _danceRabbits.push_back(rabbit);
    }
}

std::shared_ptr<DanceRabbit> S_stage::danceRabbit(int tag) const {
    for (const auto& r : _danceRabbits)
        if (r->_tag == tag) return r;
    return nullptr;
}

void S_stage::initData() {
    // Characters already among the children start dancing and are counted, as if they had just
    // been dropped.
    changeRhythm(true);
    // The stage owns this endless action, so a strong capture would keep the stage alive in a
    // cycle.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Repeat::forever(engine::Sequence::create({
        engine::DelayTime::create(kCheckStep),
        engine::CallFunc::create([weak] {
            if (auto s = std::dynamic_pointer_cast<S_stage>(weak.lock())) s->checkSleep();
        }),
    })));
}

engine::Rect S_stage::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Only the height grows: a box 500 high becomes 900 high from the same origin.
    box.size.height *= kBoxHeightFactor;
    return box;
}

bool S_stage::staticJudgeNode(common::DynamicNode& node, bool behind) {
    engine::Vec2 p = referencePoint(node, true);
    const double w = referenceWidth(node, true);
    auto* platform = dynamic_cast<common::StaticNode*>(getParent());
    auto toPlatform = [&](engine::Vec2 q) {
        if (!platform) return false;
        // Converts from stage to world to platform coordinates, because the node is placed on the
        // platform and not on the stage.
        platform->placeBottomAt(node, platform->convertToNodeSpace(convertToWorldSpace(q)));
        return true;
    };
    // The floor takes a node whose right edge is past 80 and whose x is below 720. With w = 100,
    // an x of 40 qualifies (90 > 80) and is then limited to a range that starts at 130.
    if (p.y > 0 && p.x + w / 2 > kFloorLeft && p.x < kFloorRight) {
        common::Tool::limitNodePos(p, kFloorLeft + w / 2, getContentSize().width - w / 2 - kFloorLeft, 130, 260);
        // Shifts the bottom-centre point by the node's anchor offset; danceEvent stores the result
        // as the dance's starting position.
        const engine::Vec2 anchorPos = p + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
        placeBottomAt(node, p);
        danceEvent(node, anchorPos);
        return true;
    }
    if (p.y > 0 && p.x + w / 2 < kFloorLeft) {
        // Pins x so that the node's right edge meets the stage's left edge: w = 100 gives -50.
        // Only y is left free within its limits.
        p.x = -w / 2;
        common::Tool::limitNodePos(p, p.x, p.x, 90, 180);
        return toPlatform(p);
    }
    if (p.y > 0 && p.x > kFloorRight) {
        // Keeps the whole width between 760 and 900: w = 100 leaves x from 810 to 850.
        common::Tool::limitNodePos(p, kRightWingLeft + w / 2, kRightWingRight - w / 2, 120, 250);
        return toPlatform(p);
    }
    // Reached when p.y is 0 or less, or when x falls exactly on a floor boundary; the platform
    // then judges the node itself.
    return platform ? platform->staticJudgeNode(node, behind) : false;
}

void S_stage::danceEvent(common::DynamicNode& node, engine::Vec2 point) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // Other nodes may stand on the floor but are not counted.
    if (!role) return;
    role->_danceInitPos = point;
    role->play_dance(_isFast == 1);
    roleDanceCount(true);
    rabbitDanceCount(true);
}

void S_stage::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // The same test as in danceEvent, so that a node never counted in is not counted out.
    if (!role) return;
    role->stopDanceAction();
    role->setIgnoreDetect();
    roleDanceCount(false);
    rabbitDanceCount(false);
}

void S_stage::roleDanceCount(bool isAdd) {
    // Stops at 0, so a surplus removal cannot swallow the next dancer: from 0 it stays 0, and the
    // next arrival makes 1 and starts the DJ.
    _danceRoleNum = std::max(0, _danceRoleNum + (isAdd ? 1 : -1));
    S_radio* r = parkRadio();
    if (!r) return;
    // Runs at every change of the count, so playDj is also called when a second dancer joins.
    if (_danceRoleNum > 0) r->playDj();
    else r->stopDj();
}

void S_stage::rabbitDanceCount(bool needDance) {
    _rabbitsDanceCount = std::max(0, _rabbitsDanceCount + (needDance ? 1 : -1));
    rabbitDance();
}

void S_stage::rabbitDance() {
    for (const auto& r : _danceRabbits) {
        if (_rabbitsDanceCount > 0) r->playDance();
        else r->playBreath();
    }
}

void S_stage::changeRhythm(bool isInit) {
    for (const auto& child : getChildren()) {
        auto role = std::dynamic_pointer_cast<common::RoleNode>(child);
        // The children also include sprites and the backup rabbits, so anything that is not a role
        // is passed over.
        if (!role || !role->isRole()) continue;
        if (isInit) role->play_dance(_isFast == 1);
        else role->changeRhythm(_isFast == 1);
        // Counted only at the start; on a later rhythm change these dancers are in the counts
        // already.
        if (isInit) {
            roleDanceCount(true);
            rabbitDanceCount(true);
        }
    }
    // With no dancer roleDanceCount has not run here, so the radio has to be told separately.
    if (_danceRoleNum == 0)
        if (S_radio* r = parkRadio()) r->stopDj();
}

void S_stage::changeFast() {
    // Flipped first, because changeRhythm passes the new value on to the dancers.
    _isFast = _isFast == 1 ? 0 : 1;
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "isFast", _isFast);
    changeRhythm();
    if (auto mic = std::dynamic_pointer_cast<S_microphone>(_microphone.lock())) mic->changeSing();
}

void S_stage::saveLightNum() {
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "lightNum", _lightNum);
}

void S_stage::openLight() {
    // Tested before the increment, so the floor light is built only on the step from 0 to 1; going
    // from 3 to 4 leaves it alone.
    if (_lightNum <= 0) loadParticle();
    _lightNum = std::max(0, _lightNum) + 1;
    saveLightNum();
}

void S_stage::closeLight() {
    _lightNum = std::max(0, _lightNum - 1);
    if (_lightNum == 0) removeParticle();
    saveLightNum();
}

void S_stage::loadParticle() {
    // Drops an earlier floor light, so there is at most one.
    removeParticle();
    _particle = common::Tool::createParticle("wutaidilz", this);
    if (!_particle) return;
    _particle->setLocalZOrder(kFloorLightZ);
    _particle->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void S_stage::removeParticle() {
    if (_particle) _particle->removeFromParent(true);
    _particle.reset();
}

void S_stage::addMember(const std::shared_ptr<StageMember>& member) { _stageStaticNodes.push_back(member); }

void S_stage::addSound(const std::shared_ptr<engine::Node>& speaker) {
    _soundTab.push_back(speaker);
    if (_soundOpen) pulseSound(*speaker);
}

void S_stage::pulseSound(engine::Node& speaker) const {
    const double s = _size;
    // Stopping by tag replaces a running pulse but leaves the loudspeaker's other actions alone.
    // One pulse takes three steps of 0.2 s, so 0.6 s.
    speaker.stopActionByTag(kSoundPulseTag);
    auto pulse = engine::Repeat::forever(engine::Sequence::create({
        engine::ScaleTo::create(kSoundPulseStep, 1.02 * s, 0.98 * s),
        engine::ScaleTo::create(kSoundPulseStep, s, 1.02 * s),
        engine::ScaleTo::create(kSoundPulseStep, s),
    }));
    pulse->setTag(kSoundPulseTag);
    speaker.runAction(pulse);
}

void S_stage::openSound(bool isOpen) {
    _soundOpen = isOpen;
    for (const auto& w : _soundTab) {
        auto speaker = w.lock();
        if (!speaker) continue;
        if (isOpen) {
            pulseSound(*speaker);
            continue;
        }
        // This may cut a pulse in mid-stretch, which is why the scale is set back afterwards.
        speaker->stopAllActions();
        const auto* piece = dynamic_cast<const common::SceneObject*>(speaker.get());
        speaker->setScale(piece ? piece->_size : 1);
    }
}

// Returns strong references in a new list, so members stay alive, and the loop stays valid if one
// joins, while callers walk it.
std::vector<std::shared_ptr<StageMember>> S_stage::members() const {
    std::vector<std::shared_ptr<StageMember>> out;
    for (const auto& w : _stageStaticNodes)
        if (auto m = w.lock()) out.push_back(m);
    return out;
}

void S_stage::checkSleep() {
    const double screenX = getParent() ? getParent()->convertToWorldSpace(getPosition()).x : getPositionX();
    if (screenX >= kWakeLimit) {
        // _sleepActive starts true, so a stage that begins beyond the limit does nothing until it
        // first comes near.
        if (_sleepActive) return;
        _sleepActive = true;
        for (const auto& m : members()) m->pauseCycleAct();
        return;
    }
    if (!_initFinish) {
        _initFinish = true;
        // The saved count may have been left out of step with the lamps (a visit left
        // while a spotlight's beam faded): take it from the lamps themselves.
        int lamps = 0, lit = 0;
        for (const auto& m : members())
            if (m->countsAsLamp()) {
                ++lamps;
                if (m->isLit()) ++lit;
            }
        // With no lamp among the members the saved count stands. With lamps, a saved 7 against 6
        // lit becomes 6 and is saved again.
        if (lamps > 0 && lit != _lightNum) {
            _lightNum = lit;
            saveLightNum();
        }
        rabbitDance();
        // Must follow the correction above, or the floor light could show with no lamp lit.
        if (_lightNum > 0) loadParticle();
        for (const auto& m : members()) m->initStateDeal();
        // Leaves _sleepActive true, so the next check within the limit clears it and calls
        // resumeCycleAct once on each member.
        return;
    }
    if (!_sleepActive) return;
    _sleepActive = false;
    for (const auto& m : members()) m->resumeCycleAct();
}

}  // namespace korvel_mermaidpark
