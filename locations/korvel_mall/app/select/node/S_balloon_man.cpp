/*
 * Keeps one endless animation running on a child sprite and uses _status to choose which. Entering
 * the scene starts it through startDance, and a tap goes through smokeEffect, which delays
 * changeState until the puff covers the figure. changeState advances _status, restarts the dance
 * and writes the new status to the record.
 */
#include "locations/korvel_mall/app/select/node/S_balloon_man.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {

void S_balloon_man::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_balloon_man";
    const int status = common::Params::integer(params, "status", 1);
    // A stored status outside 1 to kStates falls back to 1.
    _status = status >= 1 && status <= kStates ? status : 1;
}

void S_balloon_man::loadOther() {
    setContentSize(kSize);
    _balloonMan = engine::Sprite::create(std::string(kFolder) + "1.png");
    _balloonMan->setPosition(90, 130);
    addChild(_balloonMan, 50);
}

void S_balloon_man::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    startDance();
}

void S_balloon_man::startDance() {
    switch (_status) {
        case 1: balloonManAct1(); break;
        case 2: balloonManAct2(); break;
        case 3: balloonManAct3(); break;
        case 4: balloonManAct4(); break;
        case 5: balloonManAct5(); break;
        case 6: balloonManAct6(); break;
        default: balloonManAct7(); break;
    }
}

// For example, dance(12, 7, 0.1, 0.1) plays frames 12 to 18 and then 18 back to 12. With back at 0
// the cycle jumps from the last frame straight to the first.
void S_balloon_man::dance(int first, int count, double forward, double back) {
    if (!_balloonMan) return;
    // Ranges from frame 1 are the "image" step, the others "imagerange".
    auto run = [&](double perFrame) -> zk::Step {
        if (first == 1) return {"image", kFolder, count, perFrame};
        return {"imagerange", kFolder, first, count, perFrame};
    };
    zk::Step::List steps{run(forward)};
    if (back > 0) steps.push_back({"reverse", run(back)});
    _balloonAct = zk::A::cycle(std::move(steps)).at(_balloonMan);
}

void S_balloon_man::balloonManAct1() { dance(1, 11, 0.1, 0.1); }
void S_balloon_man::balloonManAct2() { dance(12, 7, 0.1, 0); }
void S_balloon_man::balloonManAct3() { dance(1, 11, 0.1, 0); }
void S_balloon_man::balloonManAct4() { dance(12, 7, 0.1, 0.1); }
void S_balloon_man::balloonManAct5() { dance(19, 5, 0.1, 0.1); }
void S_balloon_man::balloonManAct6() { dance(1, 18, 0.1, 0.1); }
void S_balloon_man::balloonManAct7() { dance(1, 23, 0.09, 0.1); }

bool S_balloon_man::onTouchBegan2(double, double, const engine::TouchEvent&) {
    smokeEffect();
    return true;
}

void S_balloon_man::smokeEffect() {
    // While a puff is still alive, which takes 15 x 0.06 = 0.9 s, further taps are swallowed
    // without queuing another change.
    if (!_smoke.expired()) return;
    zk::soundEffect().play("sfx26109004");
    const std::string frames = std::string(kFolder) + "smoke/";
    auto smoke = engine::Sprite::create(frames + "1.png");
    smoke->setPosition(80, 110);
    smoke->setScale(1.5);
    addChild(smoke, 50);
    _smoke = smoke;
    zk::A::at(smoke, {{"image", frames, kSmokeFrames, kSmokeFrame}, {"remove"}});
    // The delayed step holds the figure weakly, so the action does not keep its own node alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"delay", kChangeAfter}, {"fn", [weak] {
                         if (auto m = std::dynamic_pointer_cast<S_balloon_man>(weak.lock())) m->changeState();
                     }}});
}

void S_balloon_man::changeState() {
    // Wraps within 1 to 7: 3 gives 4, and 7 gives 7 % 7 + 1 = 1.
    _status = _status % kStates + 1;
    // The old cycle never ends by itself; left running, it would fight the new one over the same
    // sprite's picture.
    if (_balloonAct && _balloonMan) _balloonMan->stopAction(_balloonAct);
    _balloonAct.reset();
    startDance();
    setParam("status", _status);
}

bool S_balloon_man::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Rect box = node.getWorldBoundingBox();
    const engine::Vec2 p = convertToNodeSpace({box.midX(), box.minY()});
    // The feet are compared in the figure's own units, against 180 / 2 = 90: a character at 100 is
    // refused, one at exactly 90 is placed.
    if (node.isRole() && p.y > kSize.height / 2) return false;
    placeFloor(node);
    return true;
}

}  // namespace korvel_mall
