#pragma once

#include <string>

#include "apps/korvel/ScriptTarget.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace common {
class SceneObject;
}

namespace korvel {

// Turns a script's target into a screen point in the running location.
class TargetResolver {
public:
    // The n-th (from 1) live scene object built from a record of the type in the
    // running location, in build order; nullptr when there is none.
    static common::SceneObject* find(const std::string& type, int index);
    // The point itself, or the centre of the object's screen box plus the offset.
    // Throws ScriptLineError naming `line` when the target names no object.
    static engine::Vec2 resolve(const ScriptTarget& target, int line);
    // resolve's point for a finger, which cannot touch outside the screen (from 0,0 to
    // the screen's width and height, edges included): a point outside throws
    // ScriptLineError, saying so of the object when its whole box lies off screen.
    static engine::Vec2 touchPoint(const ScriptTarget& target, int line, const engine::Size& screen);
};

}  // namespace korvel
