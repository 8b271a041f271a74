/*
 * Shows a disco ball that joins the main stage's members and works its lights. A tap changes the
 * stage's rhythm and then toggles the ball: openLight either hands over to startAct or switches
 * everything off. Both ways tell the stage, set the bars and the skeleton, and store the status
 * last.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_caideng.h"

#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_caideng::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_caideng";
    _ignoreDetect = true;
    _imgName.clear();
    // Anything but 2 in the record counts as off, so a stored 7 is read as 1.
    _status = common::Params::integer(params, "status", kOff) == kSpinning ? kSpinning : kOff;
}

void S_caideng::onRender() {
    common::StaticNode::onRender();
    if (auto stage = S_stage::fromMain()) stage->addMember(std::dynamic_pointer_cast<StageMember>(shared_from_this()));
}

void S_caideng::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize({kWidth, kHeight});
    // The shift is added to the position the base class has just set, so it must follow that call.
    if (common::Tool::isEaster())
        setPositionX(getPositionX() + kEasterShift * zk::Globals::instance().KORVEL_BG_SCALE2);
}

void S_caideng::loadOther() { loadBone(); }

void S_caideng::loadBone() {
    _armature = engine::Armature::createFromFile(kFile, kArmature);
    _armature->setAnchorPoint({0.5, 0.5});
    // In the middle of the ball's box, so that the ball is drawn where it takes its taps.
    _armature->setPosition(kWidth / 2, kHeight / 2);
    _armature->setScale(kSkeletonScale);
    addChild(_armature);
    _armature->play(kMovement, kSpinSpeed);
}

void S_caideng::changeStatus(int status) {
    _status = status;
    // The field changes in any case; only a ball with a record has its status saved.
    if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "status", status);
}

bool S_caideng::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // Taps within 0.2 seconds of an accepted one are claimed but ignored, so a quick double tap
    // does not toggle the ball twice.
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    if (auto stage = S_stage::fromMain()) stage->changeFast();
    openLight();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kTapGuard),
        engine::CallFunc::create([weak] {
            if (auto b = std::dynamic_pointer_cast<S_caideng>(weak.lock())) b->_isTouch = false;
        }),
    }));
    return true;
}

void S_caideng::openLight() {
    if (_status == kOff) {
        startAct();
        return;
    }
    // The stage is called while _status still says spinning, so isLit gives the old state until
    // changeStatus runs below; startAct keeps the same order.
    if (auto stage = S_stage::fromMain()) stage->closeLight();
    hideLight(true);
    _armature->stop();
    changeStatus(kOff);
}

void S_caideng::startAct() {
    if (auto stage = S_stage::fromMain()) stage->openLight();
    hideLight(false);
    _armature->play(kMovement, kSpinSpeed);
    changeStatus(kSpinning);
}

void S_caideng::hideLight(bool isHide) {
    for (const char* name : kBars) {
        engine::BonePtr bar = _armature->getBone(name);
        // A bar the skeleton lacks is skipped, and the others are still switched.
        if (!bar) continue;
        bar->setVisible(!isHide);
        if (!isHide) bar->setOpacity(kBarOpacity);
    }
}

void S_caideng::initStateDeal() {
    if (_status == kSpinning) {
        hideLight(false);
        _armature->play(kMovement, kSpinSpeed);
        return;
    }
    hideLight(true);
}

void S_caideng::pauseCycleAct() { _armature->pauseAnimation(); }

void S_caideng::resumeCycleAct() { _armature->resumeAnimation(); }

}  // namespace korvel_mermaidpark
