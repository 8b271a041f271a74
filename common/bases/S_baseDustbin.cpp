#include "common/bases/S_baseDustbin.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "zk/actions/A.h"

namespace common {

bool S_baseDustbin::staticJudgeNode(DynamicNode& node, bool) {
    if (!canSwallow(node)) return false;
    return drop(node);
}

bool S_baseDustbin::canSwallow(DynamicNode& node) const { return node.isItem() && !node.judgeIgnoreDustbin(); }

void S_baseDustbin::createParticle() {
    auto p = Tool::createParticle(kParticle, this);
    const engine::Size& s = getContentSize();
    p->setPosition(s.width / 2, s.height / 2 + 20);
    p->setLocalZOrder(1001);
}

void S_baseDustbin::feedback(std::function<void()> cb) {
    if (_feedbackAct && _feedbackAct->isRunning()) {
        stopAction(_feedbackAct);
        setScale(_restScaleX, _restScaleY);
    }
    _restScaleX = getScaleX();
    _restScaleY = getScaleY();
    zk::Step::List steps{{"scaleTo", kSquashTime, _restScaleX * kSquash, _restScaleY * kSquash},
                         {"scaleTo", kSquashTime, _restScaleX, _restScaleY}};
    if (cb) steps.push_back({"fn", std::move(cb)});
    _feedbackAct = zk::A::at(this, steps);
}

void S_baseDustbin::placeToFloor(DynamicNode& node) { placeFloor(node, kFloorOffset); }

void S_baseDustbin::takeIn(DynamicNode& node) {
    ZimoTool::instance().removeData(node);
    node._ignoreTouch = true;
    node._ignoreDetect = true;
}

void S_baseDustbin::swallowed(DynamicNode& node) {
    createParticle();
    feedback();
    _dropping = false;
    node.removeFromParent(true);
}

}  // namespace common
