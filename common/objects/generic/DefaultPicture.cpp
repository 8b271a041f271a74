#include "common/objects/generic/DefaultPicture.h"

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
    std::string folder = ZimoTool::instance().sceneFolder();
    auto slash = folder.rfind('/');
    std::string scene = slash == std::string::npos ? folder : folder.substr(slash + 1);
    if (scene.empty()) scene = "common";
    return scene + "/" + family + "/" + category + "/" + std::to_string(variant) + ".png";
}

}  // namespace common
