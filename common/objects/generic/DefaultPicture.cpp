/*
 * Builds the fallback picture path from scene, family, category and variant. The shorter overloads
 * fill in the object's category, then its tag, and end in the last one, which ignores the object.
 */
#include "common/objects/generic/DefaultPicture.h"

#include <string>
#include <string_view>

#include "common/objects/SceneObject.h"
#include "common/tool/ZimoTool.h"

namespace common {

std::string defaultPicture(const SceneObject& object, const std::string& family) {
    return defaultPicture(object, family, object._categoryName);
}

std::string defaultPicture(const SceneObject& object, const std::string& family, const std::string& category) {
    return defaultPicture(object, family, category, object._tag);
}

std::string defaultPicture(const SceneObject&, const std::string& family, const std::string& category, int variant) {
    std::string_view scene = ZimoTool::instance().sceneFolder();
    // Only the last folder name counts: "scenes/home" becomes "home", while an empty name or one
    // ending in a slash falls back to "common".
    if (auto slash = scene.rfind('/'); slash != std::string_view::npos) scene.remove_prefix(slash + 1);
    if (scene.empty()) scene = "common";
    const std::string number = std::to_string(variant);
    // Made in one string, as this runs for every piece that has no picture of its own.
    std::string path;
    // The 7 covers three slashes and ".png".
    path.reserve(scene.size() + family.size() + category.size() + number.size() + 7);
    path.append(scene).append("/").append(family).append("/").append(category).append("/").append(number).append(".png");
    return path;
}

}  // namespace common
