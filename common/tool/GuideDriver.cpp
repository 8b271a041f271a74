/*
 * Runs the guide as a chain of one-shot timers on the owner: start() sets the first, and each
 * runTurn() plays at most one target and sets the next. The weak owner pointer doubles as the
 * running flag. The timer calls back into this object, so the driver must live until stop() or
 * until the owner is gone.
 */
#include "common/tool/GuideDriver.h"

#include <cmath>

#include "common/layers/BaseMainLayer.h"
#include "common/objects/StaticNode.h"
#include "common/tool/ZimoTool.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace common {

// Asking uses up the answer: a second call returns false. A key with no number counts as visited.
bool GuideDriver::firstVisit(const std::string& key) {
    zk::Store& st = zk::ST();
    if (st.getNumber(key).value_or(2) != 1) return false;
    st.setNumber(key, 2);
    return true;
}

// A node that is gone or is no StaticNode leaves an empty entry, which runTurn() skips.
std::vector<GuideDriver::Target> GuideDriver::withOwnHooks(const std::vector<std::weak_ptr<engine::Node>>& nodes) {
    std::vector<Target> out;
    for (const auto& w : nodes) out.push_back({std::dynamic_pointer_cast<StaticNode>(w.lock())});
    return out;
}

void GuideDriver::start(engine::Node& owner, Targets targets, Timing timing) {
    // Must come before _owner changes, since stop() finds the old timer through it.
    stop();
    _owner = owner.weak_from_this();
    _targets = std::move(targets);
    _timing = timing;
    _turns = 0;
    _next = 0;
    schedule(_timing.firstAfter);
}

void GuideDriver::restart() {
    if (!running()) return;
    schedule(_turns == 0 ? _timing.firstAfter : _timing.every);
}

void GuideDriver::stop() {
    if (auto owner = _owner.lock()) owner->unschedule(kKey);
    _owner.reset();
}

void GuideDriver::schedule(double delay) {
    auto owner = _owner.lock();
    if (!owner) return;
    // Keeps at most one turn pending under kKey.
    owner->unschedule(kKey);
    owner->scheduleOnce([this](double) { runTurn(); }, std::max(0.0, delay), kKey);
}

// Having no main layer counts as busy too.
bool GuideDriver::worldBusy() {
    const BaseMainLayer* layer = ZimoTool::instance().mainLayer();
    return !layer || layer->_noTouch || !layer->_popup.expired();
}

void GuideDriver::runTurn() {
    // Passed turns count as well, so if the first turn passes, no later one is told it is the
    // first.
    ++_turns;
    double voice = 0;
    const std::vector<Target> list = _targets && !worldBusy() ? _targets() : std::vector<Target>{};
    for (std::size_t k = 0; k < list.size(); ++k) {
        // With _next = 2 and three targets the order tried is 2, 0, 1. The list is fetched anew
        // each turn, and the remainder keeps the index valid if it has shrunk.
        const std::size_t i = (_next + k) % list.size();
        auto piece = list[i].piece.lock();
        if (!piece || !piece->isRunning()) continue;
        _next = i + 1;
        if (!list[i].ownHook) {
            // Only a finite, positive length is added to the wait; a 3 second voice with every =
            // 20 puts the next turn 23 seconds away.
            hop(*piece);
        } else if (const std::optional<double> v = piece->guideAction(_turns == 1); v && std::isfinite(*v) && *v > 0) {
            voice = *v;
        }
        break;
    }
    // An interval of 0 or less ends the guide after one turn. If a hook has called stop(),
    // schedule() finds no owner and does nothing.
    if (_timing.every > 0) schedule(voice + _timing.every);
}

// Each step is timed on its own, and stop() does not cancel it, as that drops only the kKey timer.
void GuideDriver::runSteps(engine::Node& owner, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        std::weak_ptr<StaticNode> weak = s.piece;
        const bool isFirst = s.isFirst;
        zk::A::at(&owner, {{"delay", std::max(0.0, s.at)}, {"fn", [weak, isFirst] {
                               auto piece = weak.lock();
                               if (piece && piece->isRunning()) piece->guideAction(isFirst);
                           }}});
    }
}

void GuideDriver::hop(StaticNode& piece) {
    const double sx = piece.getScaleX(), sy = piece.getScaleY();
    zk::A::at(&piece, {{"jumpBy", kHopTime, engine::Vec2{0, 0}, kHopHeight, 1},
                       {"scaleTo", kSquashTime, sx * 1.04, sy * 0.95},
                       {"scaleTo", kSquashTime, sx, sy}});
    zk::soundEffect().play(kHopSound);
}

}  // namespace common
