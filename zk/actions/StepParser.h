#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "zk/actions/Step.h"

namespace zk {

class StepArgs;

// Turns steps into engine actions. Verbs are matched without regard to case:
//
//   "fn" f                      call f, no time
//   "delay" s                   wait s seconds
//   "moveTo" / "moveBy" s p     straight move to / by p (moveBy moves add up)
//   "scaleTo" / "scaleBy" s k | s kx ky
//   "rotateTo" / "rotateBy" s deg        clockwise positive
//   "fadeTo" s opacity (0-255), "fadeIn" s, "fadeOut" s   opacity only
//   "skewTo" / "skewBy" s x y            degrees
//   "jumpTo" / "jumpBy" s p height jumps
//   "show", "hide", "remove" (later steps still run), "place" p
//   "image" / "file" prefix n s          pictures prefix1.png .. prefixn.png, s each
//   "imagerange" prefix first n s        n pictures from prefix<first>.png, s each
//   "display" [node] picture             picture swap on node (else the list's node)
//   "line" steps..., "union" steps...    in turn / together
//   "cycle" steps... [times]             times in turn, for ever without times
//   "easing" name step [rate]            sineIn sineOut sineInOut backIn backOut
//                                        elasticOut (rate = period, 0.3 when absent)
//                                        in out inOut (rate 2 when absent)
//   "moveoval" s centre rx ry ccw deg    one lap of s seconds from angle deg
//   "shake" s strength                   jitter about the start point
//   "bezierTo" s c1 c2 end               cubic curve from the present point
//   "reverse" step                       the step played backwards
//
// Points are engine::Vec2 or {x, y}. The steps of "line", "union" and "cycle" may be
// given one by one or as one list. A list of steps where a step is expected runs in
// turn. An action may stand for a step.
//
// A step that is wrong (an unknown verb, a missing or wrong argument, a step that
// cannot be reversed) is reported to engine::ErrorHandler as an Action error naming
// the verb and the problem, and is left out: it takes no time and the rest runs.
class StepParser {
public:
    // node is the one the list will run on; error reports name it.
    explicit StepParser(const engine::Node* node = nullptr) : _node(node) {}

    // The action of one step, or nullptr when it is wrong (reported).
    engine::ActionPtr build(const Step& step);
    // A sequence of the steps; never null (empty when nothing is right).
    engine::ActionPtr buildLine(const Step::List& steps);
    // Hands a problem to the error handler.
    void report(const std::string& problem) const;

private:
    engine::ActionPtr buildVerb(const Step::List& items);
    // The actions of steps given one by one or as plain lists, from argument `from`.
    std::vector<engine::ActionPtr> collect(const StepArgs& args, std::size_t from, std::size_t end);

    engine::ActionPtr fn(const StepArgs& a);
    engine::ActionPtr delay(const StepArgs& a);
    engine::ActionPtr moveTo(const StepArgs& a);
    engine::ActionPtr moveBy(const StepArgs& a);
    engine::ActionPtr scaleTo(const StepArgs& a);
    engine::ActionPtr scaleBy(const StepArgs& a);
    engine::ActionPtr rotateTo(const StepArgs& a);
    engine::ActionPtr rotateBy(const StepArgs& a);
    engine::ActionPtr fadeTo(const StepArgs& a);
    engine::ActionPtr fadeIn(const StepArgs& a);
    engine::ActionPtr fadeOut(const StepArgs& a);
    engine::ActionPtr skewTo(const StepArgs& a);
    engine::ActionPtr skewBy(const StepArgs& a);
    engine::ActionPtr jumpTo(const StepArgs& a);
    engine::ActionPtr jumpBy(const StepArgs& a);
    engine::ActionPtr show(const StepArgs& a);
    engine::ActionPtr hide(const StepArgs& a);
    engine::ActionPtr remove(const StepArgs& a);
    engine::ActionPtr place(const StepArgs& a);
    engine::ActionPtr image(const StepArgs& a);
    engine::ActionPtr imageRange(const StepArgs& a);
    engine::ActionPtr display(const StepArgs& a);
    engine::ActionPtr line(const StepArgs& a);
    engine::ActionPtr together(const StepArgs& a);
    engine::ActionPtr cycle(const StepArgs& a);
    engine::ActionPtr easing(const StepArgs& a);
    engine::ActionPtr moveOval(const StepArgs& a);
    engine::ActionPtr shake(const StepArgs& a);
    engine::ActionPtr bezierTo(const StepArgs& a);
    engine::ActionPtr reverse(const StepArgs& a);

    struct Verb {
        const char* name;  // lower case
        engine::ActionPtr (StepParser::*build)(const StepArgs&);
    };
    static const Verb kVerbs[];

    const engine::Node* _node;
};

}  // namespace zk
