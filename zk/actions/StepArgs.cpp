/*
 * Reads a step's arguments as checked values for the StepParser handlers. A reader tests presence,
 * kind and range, then returns the value or ends in wrong(), which words the message and throws
 * through fail(). Reading changes nothing, so readers may be called in any order and more than
 * once.
 */
#include "zk/actions/StepArgs.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace zk {

// items must start with a text, as Step::isVerbStep() tests; front() on an empty list is
// undefined. The list is only referred to, while the verb is copied.
StepArgs::StepArgs(const Step::List& items) : _items(items), _verb(items.front().text()) {}

void StepArgs::fail(const std::string& problem) const { throw std::invalid_argument("\"" + _verb + "\": " + problem); }

void StepArgs::wrong(std::size_t i, const char* what, const char* expected) const {
    // at() does not check its index, so has() comes first. Messages count arguments from 1, the
    // code from 0.
    std::string got = has(i) ? at(i).describe() : "nothing";
    fail("argument " + std::to_string(i + 1) + " (" + what + ") must be " + expected + ", got " + got);
}

void StepArgs::expectCount(std::size_t min, std::size_t max) const {
    if (size() >= min && size() <= max) return;
    // With min 2, max 3 and one argument the message reads: takes 2 to 3 arguments, got 1.
    std::string want = min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
    fail("takes " + want + " argument" + (max == 1 ? "" : "s") + ", got " + std::to_string(size()));
}

double StepArgs::number(std::size_t i, const char* what) const {
    if (!has(i) || !at(i).is(Step::Kind::Number) || !std::isfinite(at(i).number())) wrong(i, what, "a number");
    return at(i).number();
}

double StepArgs::seconds(std::size_t i) const {
    if (!has(i) || !at(i).is(Step::Kind::Number) || !std::isfinite(at(i).number()) || at(i).number() < 0)
        wrong(i, "seconds", "a time of 0 or more");
    return at(i).number();
}

int StepArgs::whole(std::size_t i, const char* what, int min) const {
    double v = has(i) && at(i).is(Step::Kind::Number) ? at(i).number() : std::numeric_limits<double>::quiet_NaN();
    // A missing argument or one of another kind became NaN, which fails v >= min. 2.5 fails the
    // floor test, and the upper limit keeps the cast to int defined.
    if (!(v >= min) || v != std::floor(v) || v > std::numeric_limits<int>::max()) {
        std::string expected = "a whole number of at least " + std::to_string(min);
        wrong(i, what, expected.c_str());
    }
    return static_cast<int>(v);
}

std::string StepArgs::text(std::size_t i, const char* what) const {
    if (!has(i) || !at(i).is(Step::Kind::Text)) wrong(i, what, "a text");
    return at(i).text();
}

engine::Vec2 StepArgs::point(std::size_t i, const char* what) const {
    if (has(i)) {
        const Step& s = at(i);
        if (s.is(Step::Kind::Point) && std::isfinite(s.point().x) && std::isfinite(s.point().y)) return s.point();
        if (s.is(Step::Kind::List) && s.list().size() == 2) {
            const Step& x = s.list()[0];
            const Step& y = s.list()[1];
            if (x.is(Step::Kind::Number) && y.is(Step::Kind::Number) && std::isfinite(x.number()) &&
                std::isfinite(y.number()))
                return {x.number(), y.number()};
        }
    }
    wrong(i, what, "a point (x, y)");
}

bool StepArgs::flag(std::size_t i, const char* what) const {
    if (has(i) && at(i).is(Step::Kind::Flag)) return at(i).flag();
    if (has(i) && at(i).is(Step::Kind::Number)) return at(i).number() != 0;
    wrong(i, what, "true or false");
}

Step::Function StepArgs::function(std::size_t i, const char* what) const {
    if (!has(i) || !at(i).is(Step::Kind::Function) || !at(i).function()) wrong(i, what, "a function");
    return at(i).function();
}

engine::NodePtr StepArgs::node(std::size_t i, const char* what) const {
    // lock() takes a strong reference, so a node that passes the test stays alive while the caller
    // holds the result.
    engine::NodePtr n = has(i) && at(i).is(Step::Kind::Node) ? at(i).node().lock() : nullptr;
    if (!n) wrong(i, what, "a node that exists");
    return n;
}

}  // namespace zk
