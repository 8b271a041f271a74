#pragma once

#include <map>
#include <vector>

#include "apps/korvel/ScriptCommand.h"
#include "engine/math/Vec2.h"

namespace korvel {

class GameSession;
class Trace;

// Runs a script's commands against a started session, in order.
//
// Each touch input is queued and one frame is stepped so that it is handled: a tap is a
// down and an up (two frames); a drag is a down, one move a frame along the straight
// line, and an up at the end (frames of its seconds, plus two); enter steps until the
// scene has finished entering. Dumps go to the trace.
//
// A line that cannot run here throws ScriptLineError with its number: a scene no
// package offers, a target that names no object, a finger that is already down (down)
// or not down (move, up).
class ScriptRunner {
public:
    ScriptRunner(GameSession& session, Trace* trace) : _session(session), _trace(trace) {}

    void run(const std::vector<ScriptCommand>& commands);
    // One command; the runner keeps the fingers down from one to the next.
    void run(const ScriptCommand& command);

private:
    void act(int line, const ScriptCommand::Enter& c);
    void act(int line, const ScriptCommand::Frames& c);
    void act(int line, const ScriptCommand::Tap& c);
    void act(int line, const ScriptCommand::Drag& c);
    void act(int line, const ScriptCommand::Down& c);
    void act(int line, const ScriptCommand::Move& c);
    void act(int line, const ScriptCommand::Up& c);
    void act(int line, const ScriptCommand::Back& c);
    void act(int line, const ScriptCommand::Dump& c);

    void down(int line, int finger, const engine::Vec2& p);
    void move(int line, int finger, const engine::Vec2& p);
    void up(int line, int finger);

    GameSession& _session;
    Trace* _trace;
    std::map<int, engine::Vec2> _fingers;  // the script's fingers down, at their last points
};

}  // namespace korvel
