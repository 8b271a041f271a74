/*
 * Carries out parsed commands on a GameSession and keeps _fingers in step with the touches it
 * sends. run() visits the command's variant, and overload resolution picks the act() for it. Tap
 * and drag are built from the same down(), move() and up() as the single touch lines; these check
 * the finger, send the touch and step one frame.
 */
#include "apps/korvel/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "apps/korvel/GameSession.h"
#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptParser.h"
#include "apps/korvel/StateDump.h"
#include "apps/korvel/TargetResolver.h"
#include "apps/korvel/Trace.h"

namespace korvel {

using Phase = engine::TouchDispatcher::Phase;

void ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) run(command);
}

void ScriptRunner::run(const ScriptCommand& command) {
    // An alternative added to ScriptCommand::Action will not compile here until it has an act()
    // overload.
    std::visit([&](const auto& action) { act(command.line, action); }, command.action);
}

void ScriptRunner::act(int line, const ScriptCommand::Enter& c) {
    // A scene change cancels every finger down.
    _fingers.clear();
    if (!_session.enter(c.scene, c.params))
        throw ScriptLineError(line, "no location package offers the scene " + ScriptParser::quoted(c.scene));
}

void ScriptRunner::act(int, const ScriptCommand::Frames& c) { _session.stepFrames(c.count); }

void ScriptRunner::act(int line, const ScriptCommand::Tap& c) {
    const engine::Vec2 p = TargetResolver::touchPoint(c.target, line, _session.screenSize());
    // Tap and drag use finger 1, so they throw while a script holds that finger down; finger 2 may
    // stay down meanwhile.
    down(line, 1, p);
    up(line, 1);
}

void ScriptRunner::act(int line, const ScriptCommand::Drag& c) {
    // Both ends are resolved before the finger goes down, so a bad second target throws without
    // leaving a touch open, and the path stays fixed if the objects move during the drag.
    const engine::Vec2 from = TargetResolver::touchPoint(c.from, line, _session.screenSize());
    const engine::Vec2 to = TargetResolver::touchPoint(c.to, line, _session.screenSize());
    // A very short drag such as 0.001 s rounds to 0 frames; at least one move is needed for the
    // finger to reach `to` before it lifts.
    const int frames = std::max(1, static_cast<int>(std::lround(c.seconds * 60)));
    down(line, 1, from);
    for (int i = 1; i <= frames; ++i) move(line, 1, from + (to - from) * (static_cast<double>(i) / frames));
    up(line, 1);
}

void ScriptRunner::act(int line, const ScriptCommand::Down& c) {
    down(line, c.finger, TargetResolver::touchPoint(c.target, line, _session.screenSize()));
}

void ScriptRunner::act(int line, const ScriptCommand::Move& c) {
    move(line, c.finger, TargetResolver::touchPoint(c.target, line, _session.screenSize()));
}

void ScriptRunner::act(int line, const ScriptCommand::Up& c) { up(line, c.finger); }

void ScriptRunner::act(int, const ScriptCommand::Back&) {
    _session.back();
    _session.step();
}

void ScriptRunner::act(int, const ScriptCommand::Dump& c) {
    // The trace may be null, as in ShotCommand; dump lines then do nothing.
    if (_trace) _trace->dump(_session.time(), c.what, StateDump::of(c.what));
}

void ScriptRunner::down(int line, int finger, const engine::Vec2& p) {
    if (_fingers.count(finger))
        throw ScriptLineError(line, "finger " + std::to_string(finger) + " is already down");
    _fingers[finger] = p;
    _session.touch(Phase::Began, finger, p);
    _session.step();
}

void ScriptRunner::move(int line, int finger, const engine::Vec2& p) {
    if (!_fingers.count(finger)) throw ScriptLineError(line, "finger " + std::to_string(finger) + " is not down");
    _fingers[finger] = p;
    _session.touch(Phase::Moved, finger, p);
    _session.step();
}

void ScriptRunner::up(int line, int finger) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) throw ScriptLineError(line, "finger " + std::to_string(finger) + " is not down");
    // Copied before the erase, which invalidates the iterator. An up line has no target, so the
    // touch ends at the finger's last point.
    const engine::Vec2 p = it->second;
    _fingers.erase(it);
    _session.touch(Phase::Ended, finger, p);
    _session.step();
}

}  // namespace korvel
