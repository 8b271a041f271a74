/*
 * Builds engine actions from step values by recursion. build() sorts a value into a ready action,
 * a verb step or a plain list; buildVerb() looks the verb up in a table and calls its handler with
 * a StepArgs, which checks the arguments. Handlers that take steps go back into build(), directly
 * or through collect(). A wrong argument travels as std::invalid_argument to the nearest
 * buildVerb(), which reports it and answers nullptr, and lists drop that null. The node serves the
 * reports only.
 */
#include "zk/actions/StepParser.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/ErrorHandler.h"
#include "engine/actions/Animate.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/DisplayFrame.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/OvalMove.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Shake.h"
#include "engine/actions/Show.h"
#include "engine/actions/SkewBy.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/Spawn.h"
#include "zk/actions/StepArgs.h"

namespace zk {

using engine::ActionPtr;

// buildVerb() lowers the written verb before comparing, so a name with a capital here would never
// match. Two names may share a handler, as "image" and "file" do.
const StepParser::Verb StepParser::kVerbs[] = {
    {"fn", &StepParser::fn},
    {"delay", &StepParser::delay},
    {"moveto", &StepParser::moveTo},
    {"moveby", &StepParser::moveBy},
    {"scaleto", &StepParser::scaleTo},
    {"scaleby", &StepParser::scaleBy},
    {"rotateto", &StepParser::rotateTo},
    {"rotateby", &StepParser::rotateBy},
    {"fadeto", &StepParser::fadeTo},
    {"fadein", &StepParser::fadeIn},
    {"fadeout", &StepParser::fadeOut},
    {"skewto", &StepParser::skewTo},
    {"skewby", &StepParser::skewBy},
    {"jumpto", &StepParser::jumpTo},
    {"jumpby", &StepParser::jumpBy},
    {"show", &StepParser::show},
    {"hide", &StepParser::hide},
    {"remove", &StepParser::remove},
    {"place", &StepParser::place},
    {"image", &StepParser::image},
    {"file", &StepParser::image},
    {"imagerange", &StepParser::imageRange},
    {"display", &StepParser::display},
    {"line", &StepParser::line},
    {"union", &StepParser::together},
    {"cycle", &StepParser::cycle},
    {"easing", &StepParser::easing},
    {"moveoval", &StepParser::moveOval},
    {"shake", &StepParser::shake},
    {"bezierto", &StepParser::bezierTo},
    {"reverse", &StepParser::reverse},
};

void StepParser::report(const std::string& problem) const {
    engine::ErrorInfo info;
    info.kind = engine::DispatchKind::Action;
    info.message = "action list: " + problem;
    if (_node) info.where = _node->describePath();
    engine::ErrorHandler::report(info);
}

ActionPtr StepParser::build(const Step& step) {
    if (step.is(Step::Kind::Action)) {
        if (!step.action()) report("an empty action in place of a step");
        return step.action();
    }
    // This test must precede the plain list test, since a verb step is a list too: {"delay", 1}
    // taken as a plain list would have its text and its number each reported as not a step.
    if (step.isVerbStep()) return buildVerb(step.list());
    if (step.is(Step::Kind::List)) return buildLine(step.list());
    report("not a step: " + step.describe());
    return nullptr;
}

ActionPtr StepParser::buildLine(const Step::List& steps) {
    std::vector<ActionPtr> actions;
    for (const Step& s : steps)
        if (ActionPtr a = build(s)) actions.push_back(std::move(a));
    return engine::Sequence::create(std::move(actions));
}

ActionPtr StepParser::buildVerb(const Step::List& items) {
    std::string name = items.front().text();
    // The cast to unsigned char keeps tolower defined for bytes above 127, which are negative
    // where char is signed.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Verb& v : kVerbs) {
        if (name != v.name) continue;
        try {
            // The temporary StepArgs refers to items and lives only until the handler returns, so
            // a handler must not keep it.
            return (this->*v.build)(StepArgs(items));
        } catch (const std::invalid_argument& e) {
            // Only invalid_argument becomes a report; another exception type leaves build(). A
            // nested step's failure is caught in its own buildVerb() call, so the enclosing "line"
            // or "union" still gets its other steps.
            report(e.what());
            return nullptr;
        }
    }
    report("unknown verb \"" + items.front().text() + "\"");
    return nullptr;
}

std::vector<ActionPtr> StepParser::collect(const StepArgs& args, std::size_t from, std::size_t end) {
    std::vector<ActionPtr> actions;
    auto add = [&](const Step& s) {
        if (ActionPtr a = build(s)) actions.push_back(std::move(a));
    };
    for (std::size_t i = from; i < end; ++i) {
        const Step& s = args.at(i);
        // Only one level is opened: {"union", {s1, s2}} yields two actions side by side, while a
        // plain list inside that list goes to build() and becomes one sequence, so its steps run
        // in turn.
        if (s.is(Step::Kind::List) && !s.isVerbStep()) {
            for (const Step& member : s.list()) add(member);
        } else {
            add(s);
        }
    }
    return actions;
}

ActionPtr StepParser::fn(const StepArgs& a) {
    a.expectCount(1, 1);
    return engine::CallFunc::create(a.function(0, "function"));
}

ActionPtr StepParser::delay(const StepArgs& a) {
    a.expectCount(1, 1);
    return engine::DelayTime::create(a.seconds(0));
}

ActionPtr StepParser::moveTo(const StepArgs& a) {
    a.expectCount(2, 2);
    // Call arguments are evaluated in no fixed order, so with several wrong ones the first reader
    // to throw decides which is reported.
    return engine::MoveTo::create(a.seconds(0), a.point(1, "point"));
}

ActionPtr StepParser::moveBy(const StepArgs& a) {
    a.expectCount(2, 2);
    return engine::MoveBy::create(a.seconds(0), a.point(1, "offset"));
}

ActionPtr StepParser::scaleTo(const StepArgs& a) {
    a.expectCount(2, 3);
    double kx = a.number(1, "scale");
    // Without a third argument both axes share one value: {"scaleTo", 0.3, 2} gives 2 and 2.
    double ky = a.has(2) ? a.number(2, "scale y") : kx;
    return engine::ScaleTo::create(a.seconds(0), kx, ky);
}

ActionPtr StepParser::scaleBy(const StepArgs& a) {
    a.expectCount(2, 3);
    double kx = a.number(1, "factor");
    double ky = a.has(2) ? a.number(2, "factor y") : kx;
    return engine::ScaleBy::create(a.seconds(0), kx, ky);
}

ActionPtr StepParser::rotateTo(const StepArgs& a) {
    a.expectCount(2, 2);
    return engine::RotateTo::create(a.seconds(0), a.number(1, "degrees"));
}

ActionPtr StepParser::rotateBy(const StepArgs& a) {
    a.expectCount(2, 2);
    return engine::RotateBy::create(a.seconds(0), a.number(1, "degrees"));
}

ActionPtr StepParser::fadeTo(const StepArgs& a) {
    a.expectCount(2, 2);
    double opacity = a.number(1, "opacity");
    // Clamping before rounding keeps the result within int whatever was written: 300 gives 255, -5
    // gives 0 and 127.5 rounds to 128.
    return engine::FadeTo::create(a.seconds(0), static_cast<int>(std::lround(std::fmin(std::fmax(opacity, 0), 255))));
}

ActionPtr StepParser::fadeIn(const StepArgs& a) {
    a.expectCount(1, 1);
    return engine::FadeIn::create(a.seconds(0));
}

ActionPtr StepParser::fadeOut(const StepArgs& a) {
    a.expectCount(1, 1);
    return engine::FadeOut::create(a.seconds(0));
}

ActionPtr StepParser::skewTo(const StepArgs& a) {
    a.expectCount(3, 3);
    return engine::SkewTo::create(a.seconds(0), a.number(1, "skew x"), a.number(2, "skew y"));
}

ActionPtr StepParser::skewBy(const StepArgs& a) {
    a.expectCount(3, 3);
    return engine::SkewBy::create(a.seconds(0), a.number(1, "skew x"), a.number(2, "skew y"));
}

ActionPtr StepParser::jumpTo(const StepArgs& a) {
    a.expectCount(4, 4);
    return engine::JumpTo::create(a.seconds(0), a.point(1, "point"), a.number(2, "height"), a.whole(3, "jumps", 0));
}

ActionPtr StepParser::jumpBy(const StepArgs& a) {
    a.expectCount(4, 4);
    return engine::JumpBy::create(a.seconds(0), a.point(1, "offset"), a.number(2, "height"), a.whole(3, "jumps", 0));
}

ActionPtr StepParser::show(const StepArgs& a) {
    a.expectCount(0, 0);
    return engine::Show::create();
}

ActionPtr StepParser::hide(const StepArgs& a) {
    a.expectCount(0, 0);
    return engine::Hide::create();
}

ActionPtr StepParser::remove(const StepArgs& a) {
    a.expectCount(0, 0);
    return engine::RemoveSelf::create();
}

ActionPtr StepParser::place(const StepArgs& a) {
    a.expectCount(1, 1);
    return engine::Place::create(a.point(0, "point"));
}

namespace {
std::vector<std::string> frameNames(const std::string& prefix, int first, int count) {
    std::vector<std::string> frames;
    frames.reserve(static_cast<std::size_t>(count));
    // With prefix "run", first 3 and count 2 this gives run3.png and run4.png; the numbers get no
    // leading zeros.
    for (int i = 0; i < count; ++i) frames.push_back(prefix + std::to_string(first + i) + ".png");
    return frames;
}
}  // namespace

ActionPtr StepParser::image(const StepArgs& a) {
    a.expectCount(3, 3);
    return engine::Animate::create(frameNames(a.text(0, "prefix"), 1, a.whole(1, "frames", 1)), a.seconds(2));
}

ActionPtr StepParser::imageRange(const StepArgs& a) {
    a.expectCount(4, 4);
    return engine::Animate::create(frameNames(a.text(0, "prefix"), a.whole(1, "first", 0), a.whole(2, "frames", 1)),
                                   a.seconds(3));
}

ActionPtr StepParser::display(const StepArgs& a) {
    a.expectCount(1, 2);
    // The picture's position depends on the count: argument 0 when alone, argument 1 after a node.
    // A node already gone makes the step fail here, when the list is built.
    if (a.size() == 1) return engine::DisplayFrame::create(a.text(0, "picture"));
    engine::NodePtr node = a.node(0, "node");
    return engine::DisplayFrame::create(a.text(1, "picture"), node);
}

ActionPtr StepParser::line(const StepArgs& a) { return engine::Sequence::create(collect(a, 0, a.size())); }

ActionPtr StepParser::together(const StepArgs& a) { return engine::Spawn::create(collect(a, 0, a.size())); }

ActionPtr StepParser::cycle(const StepArgs& a) {
    std::size_t end = a.size();
    int times = -1;
    // A number cannot be a step, so a trailing one is read as the count: {"cycle", s1, s2, 3} has
    // size 3, end becomes 2 and times 3. A::cycle puts its count in this same place.
    if (end > 0 && a.at(end - 1).is(Step::Kind::Number)) {
        --end;
        // A negative count leaves times at -1, even -2.5, while 2.5 goes to whole() and is
        // refused.
        if (a.number(end, "times") >= 0) times = a.whole(end, "times", 0);
    }
    return engine::Repeat::create(engine::Sequence::create(collect(a, 0, end)), times);
}

ActionPtr StepParser::easing(const StepArgs& a) {
    a.expectCount(2, 3);
    std::string name = a.text(0, "easing name");
    auto curve = engine::Easing::curveByName(name);
    if (!curve) a.fail("unknown easing \"" + name + "\"");
    double rate = 0;
    if (a.has(2)) {
        rate = a.number(2, "rate");
        // A written rate has to be above 0, so the 0 handed to Easing arises only when none was
        // written.
        if (rate <= 0) a.fail("the rate must be above 0, got " + a.at(2).describe());
    }
    ActionPtr inner = build(a.at(1));
    auto interval = std::dynamic_pointer_cast<engine::ActionInterval>(inner);
    // A rejected inner step ends here too: the cast of null gives null, and nullptr goes back
    // without a second report.
    if (!interval) return inner;  // nothing to ease on a step that takes no time
    // A step of infinite duration is reported yet still returned, so unlike a rejected step it
    // stays in the list.
    if (!std::isfinite(interval->getDuration())) {
        report("\"easing\": the step runs for ever and has no length to ease; it runs uneased");
        return inner;
    }
    return engine::Ease::create(interval, engine::Easing(*curve, rate));
}

ActionPtr StepParser::moveOval(const StepArgs& a) {
    a.expectCount(6, 6);
    return engine::OvalMove::create(a.seconds(0), a.point(1, "centre"), a.number(2, "radius x"),
                                    a.number(3, "radius y"), a.flag(4, "counter-clockwise"),
                                    a.number(5, "start degrees"));
}

ActionPtr StepParser::shake(const StepArgs& a) {
    a.expectCount(2, 2);
    return engine::Shake::create(a.seconds(0), a.number(1, "strength"));
}

ActionPtr StepParser::bezierTo(const StepArgs& a) {
    a.expectCount(4, 4);
    return engine::BezierTo::create(a.seconds(0), a.point(1, "control 1"), a.point(2, "control 2"),
                                    a.point(3, "end"));
}

ActionPtr StepParser::reverse(const StepArgs& a) {
    a.expectCount(1, 1);
    ActionPtr inner = build(a.at(0));
    // build() has already reported the inner step, so null is passed on quietly.
    if (!inner) return nullptr;
    try {
        return inner->reverse();
    } catch (const std::exception& e) {
        // fail() turns the caught exception into invalid_argument, the one type buildVerb()
        // catches; otherwise other types would escape build(). It does not return, so no return
        // statement follows.
        a.fail(std::string("cannot be played backwards: ") + e.what());
    }
}

}  // namespace zk
