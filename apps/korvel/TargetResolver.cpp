/*
 * Finds where on the screen a script target lies by searching the objects the running location has
 * built. touchPoint builds on resolve, and resolve on find, so a target that names no object has
 * already thrown before touchPoint looks at its box. Nothing is kept between calls: each one walks
 * the list again, so the same index can name another object once an earlier one of its type stops
 * running.
 */
#include "apps/korvel/TargetResolver.h"

#include <sstream>

#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptParser.h"
#include "common/objects/SceneObject.h"
#include "common/tool/ZimoTool.h"
#include "engine/math/Rect.h"

namespace korvel {
namespace {

// Default stream formatting gives six significant digits and no trailing zeros: 640.0 reads "640",
// 0.1234567 reads "0.123457".
std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string screenText(const engine::Size& screen) { return number(screen.width) + " x " + number(screen.height); }

}  // namespace

common::SceneObject* TargetResolver::find(const std::string& type, int index) {
    int seen = 0;
    // The increment comes last, so only running objects of the type are counted. With A, B, A all
    // running, index 2 of A is the third object; an index below 1 matches nothing.
    for (const common::SceneObjectPtr& object : common::ZimoTool::instance().builtObjects())
        if (object->_typeName == type && object->isRunning() && ++seen == index) return object.get();
    return nullptr;
}

engine::Vec2 TargetResolver::resolve(const ScriptTarget& target, int line) {
    if (target.point) return *target.point;
    const common::SceneObject* object = find(target.type, target.index);
    if (!object) {
        // Uses the same test as find, so the message agrees with the search: asking for the third
        // of two gives "2 live objects".
        int count = 0;
        for (const common::SceneObjectPtr& o : common::ZimoTool::instance().builtObjects())
            if (o->_typeName == target.type && o->isRunning()) ++count;
        throw ScriptLineError(line, "target " + ScriptParser::quoted(target.text) + " names no object here: the location has " +
                                        std::to_string(count) + " live object" + (count == 1 ? "" : "s") +
                                        " of type " + target.type);
    }
    // The offset shifts the centre: a box [100, 50, 40, 20] with offset 5,0 gives 125,60.
    return object->getWorldBoundingBox().center() + target.offset;
}

engine::Vec2 TargetResolver::touchPoint(const ScriptTarget& target, int line, const engine::Size& screen) {
    const engine::Vec2 p = resolve(target, line);
    const engine::Rect whole(0, 0, screen.width, screen.height);
    if (whole.containsPoint(p)) return p;
    if (target.isObject()) {
        // find cannot return nullptr here, since resolve has just found the same type and index.
        const engine::Rect box = find(target.type, target.index)->getWorldBoundingBox();
        // A box partly on screen falls through to the point message: [-60, 100, 100, 40] is partly
        // visible, yet its centre has x = -10.
        if (!whole.intersectsRect(box))
            throw ScriptLineError(line, "target " + ScriptParser::quoted(target.text) + " lies off screen: its box [" +
                                            number(box.minX()) + ", " + number(box.minY()) + ", " +
                                            number(box.size.width) + ", " + number(box.size.height) +
                                            "] is wholly outside the " + screenText(screen) + " screen");
    }
    throw ScriptLineError(line, "target " + ScriptParser::quoted(target.text) + " is the point " + number(p.x) + "," +
                                    number(p.y) + ", outside the " + screenText(screen) +
                                    " screen: a finger cannot touch there");
}

}  // namespace korvel
