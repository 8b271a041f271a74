/*
 * Hangs three pictures on the holder and switches the heating by showing the lit tube and running
 * fades on the glow. Until loadHeater has run, doWork and stopWork return without effect.
 */
#include "locations/korvel_nursery/app/nursery/node/DisinfectHeater.h"

#include "common/tool/Tool.h"
#include "zk/actions/A.h"

namespace korvel_nursery {

void DisinfectHeater::loadHeater(engine::Node& holder) {
    common::Tool::addPicture(holder, "nursery/static/disinfect/2.png", {54.1, 74.2});
    _lamp = common::Tool::addPicture(holder, "nursery/static/disinfect/3.png", {54.1, 74.2});
    _lamp->setVisible(false);
    _hotPipe = common::Tool::addPicture(holder, "nursery/static/disinfect/4.png", {58.8, 88.1});
    _hotPipe->setAnchorPoint({0.5, 1});
    _hotPipe->setOpacity(255);
}

void DisinfectHeater::doWork() {
    if (!_hotPipe) return;
    // Ends an earlier pulse or fade-out, which would otherwise compete for the same opacity.
    _hotPipe->stopAllActions();
    _lamp->setVisible(true);
    zk::A::cycle({{"fadeTo", kPulseTime, kPulseOpacity}, {"fadeTo", kPulseTime, 255}}).at(_hotPipe);
}

void DisinfectHeater::stopWork() {
    if (!_hotPipe) return;
    _hotPipe->stopAllActions();
    _lamp->setVisible(false);
    zk::A::one({"fadeTo", kFadeOutTime, 0}).at(_hotPipe);
}

double DisinfectHeater::bottomOf(const engine::Node& item) {
    // An item at y 100 whose anchor is 30 above its bottom gives 70, within the 73 line.
    return item.getPositionY() - common::Tool::getChangeAnchorOffset(item, {0.5, 0}).y;
}

}  // namespace korvel_nursery
