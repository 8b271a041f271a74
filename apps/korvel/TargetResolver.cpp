#include "apps/korvel/TargetResolver.h"

#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptParser.h"
#include "common/objects/SceneObject.h"
#include "common/tool/ZimoTool.h"

namespace korvel {

common::SceneObject* TargetResolver::find(const std::string& type, int index) {
    int seen = 0;
    for (const common::SceneObjectPtr& object : common::ZimoTool::instance().builtObjects())
        if (object->_typeName == type && object->isRunning() && ++seen == index) return object.get();
    return nullptr;
}

engine::Vec2 TargetResolver::resolve(const ScriptTarget& target, int line) {
    if (target.point) return *target.point;
    const common::SceneObject* object = find(target.type, target.index);
    if (!object) {
        int count = 0;
        for (const common::SceneObjectPtr& o : common::ZimoTool::instance().builtObjects())
            if (o->_typeName == target.type && o->isRunning()) ++count;
        throw ScriptLineError(line, "target " + ScriptParser::quoted(target.text) + " names no object here: the location has " +
                                        std::to_string(count) + " live object" + (count == 1 ? "" : "s") +
                                        " of type " + target.type);
    }
    return object->getWorldBoundingBox().center() + target.offset;
}

}  // namespace korvel
