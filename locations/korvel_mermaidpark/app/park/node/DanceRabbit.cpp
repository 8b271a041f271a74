/*
 * Switches a stage rabbit between breathing and dancing, and adds hops and a beat sound on top.
 * playDance and playBreath change the state and start the matching movement; the movement's events
 * then come back through movementHandler, which times the beat. The two hops have a flag each,
 * cleared by a callback at the end of the hop, so one kind of hop can't restart itself but doesn't
 * block the other.
 */
#include "locations/korvel_mermaidpark/app/park/node/DanceRabbit.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/Sequence.h"
#include "zk/screen/V.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {
constexpr double kBeatDelay = 0.1;
constexpr double kBeatRest = 0.6;
}  // namespace

void DanceRabbit::ctor(const nlohmann::json& params) {
    common::ArmatureBase::ctor(params);
    _categoryName = "dancerabbit";
    _ignoreDetect = true;
}

void DanceRabbit::playDance() {
    // _isDance is unset at first and then equals neither true nor false, so the first call of
    // playDance or playBreath always goes through.
    if (_isDance == true) return;
    _isDance = true;
    play(danceMovement());
}

void DanceRabbit::playBreath() {
    if (_isDance == false) return;
    _isDance = false;
    play(breathMovement());
}

void DanceRabbit::doBeClickAct() {
    // Only a dancing rabbit or one in mid-hop refuses; a rabbit that has had neither breath nor
    // dance yet may hop.
    if (_isDance == true || _isJump) return;
    _isJump = true;
    // The callback holds the rabbit weakly, so a running hop doesn't keep a removed rabbit alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::JumpBy::create(kAreaHopTime, {0, 0}, kAreaHop, 1),
        engine::CallFunc::create([weak] {
            if (auto r = std::dynamic_pointer_cast<DanceRabbit>(weak.lock())) r->_isJump = false;
        }),
    }));
    // The shadow jumps the other way, so that it stays on the ground.
    if (engine::BonePtr shadow = getBone(shadowBone()))
        shadow->runAction(engine::JumpBy::create(kAreaHopTime, {0, 0}, -kAreaHop, 1));
}

bool DanceRabbit::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // The touch is claimed even during a hop, but without a second sound or hop.
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::JumpBy::create(kOwnHopTime, {0, 0}, kOwnHop, 1),
        engine::CallFunc::create([weak] {
            if (auto r = std::dynamic_pointer_cast<DanceRabbit>(weak.lock())) r->_isTouch = false;
        }),
    }));
    return true;
}

// Each start or loop of the dance gives the beat twice, 0.1 s and 0.8 s after it, from
// the first rabbit only and only while it is on screen.
void DanceRabbit::movementHandler(int kind, const std::string& movement) {
    // The completion event is skipped, leaving one pair of beats for each start or loop.
    if (kind == kMovementComplete || movement != danceMovement() || _tag != 1) return;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto beat = [weak] {
        auto r = std::dynamic_pointer_cast<DanceRabbit>(weak.lock());
        if (!r || !r->getParent()) return;
        // The position is in the parent's space, so it is converted before it is compared with the
        // screen's width.
        if (r->getParent()->convertToWorldSpace(r->getPosition()).x < zk::V::w()) zk::soundEffect().play(kBeatSound);
    };
    // Lasts 1.4 s in all (0.1 + 0.6 + 0.1 + 0.6); the last rest follows the second beat and plays
    // nothing.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kBeatDelay),
        engine::CallFunc::create(beat),
        engine::DelayTime::create(kBeatRest),
        engine::DelayTime::create(kBeatDelay),
        engine::CallFunc::create(beat),
        engine::DelayTime::create(kBeatRest),
    }));
}

}  // namespace korvel_mermaidpark
