/*
 * Builds a wheel from fixed pictures and one turning sprite, and lets a hamster in. A drop that
 * fits is placed inside and marks the roller taken; other drops go to handToHolder. Touching the
 * occupant empties it again. rotateAct and stopRotateAct share _rotateAct, the handle of the
 * running turn.
 */
#include "locations/korvel_home/app/home/node/S_roller.h"

#include "common/objects/DynamicNode.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "locations/korvel_home/app/home/node/D_hamster.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {
constexpr const char* kEnterSound = "sfx26113027";
}

void S_roller::ctor(const nlohmann::json& params) {
    PetHome::ctor(params);
    _categoryName = "s_roller";
}

void S_roller::loadDisplay() {
    PetHome::loadDisplay();
    setContentSize(kSize);
    addPictures(*this, {{"home/static/roller/new/3.png", {50.8, 53.7}, -10},
                        {"home/static/roller/new/1.png", {46.9, 47.6}, 999},
                        {"home/static/roller/new/4.png", {45.75, 0}, -99}});
    _roller = engine::Sprite::create("home/static/roller/new/2.png");
    _roller->setPosition(49.8, 48.0);
    addChild(_roller, 0);
}

bool S_roller::staticJudgeNode(common::DynamicNode& node, bool behind) {
    auto* hamster = dynamic_cast<D_hamster*>(&node);
    engine::Vec2 ref = referencePoint(node);
    // A second hamster, or one let go too far right or too low, goes the ordinary way through
    // handToHolder.
    if (hamster && hamster->_name == "hamster" && !isTaken() && ref.x < kSize.width - 40 && ref.y > 0) {
        hamster->_ignoreDetect = true;
        common::PlaceParams p;
        p.pos = engine::Vec2{kSize.width / 2, 8};
        p.high = 5;
        node.placeNode(this, p);
        zk::soundEffect().play(kEnterSound);
        hamster->jumpAction();
        changeStatus(kTaken);
        return true;
    }
    return handToHolder(node, behind);
}

void S_roller::nodeTouchBegan(common::DynamicNode& node) {
    changeStatus(kEmpty);
    if (auto* hamster = dynamic_cast<D_hamster*>(&node)) {
        hamster->breathAction1();
        // Undoes the flag set on entering, except for a sleeping hamster, which stays undetected.
        hamster->_ignoreDetect = hamster->_isSleep;
    }
}

void S_roller::rotateAct(double time) {
    // Stops the old turn first, or two endless turns would add up. A time of 0.5 gives 60 degrees
    // each half second, a full turn in 3 seconds; zero or less counts as 1.
    stopRotateAct();
    if (time <= 0) time = 1;
    _rotateAct = _roller->runAction(engine::Repeat::forever(engine::RotateBy::create(time, -60)));
}

void S_roller::stopRotateAct() {
    if (_rotateAct && _roller) _roller->stopAction(_rotateAct);
    _rotateAct.reset();
}

}  // namespace korvel_home
