#include "common/objects/generic/DefaultPicture.h"

#include "common/objects/SceneObject.h"
#include "common/tool/ZimoTool.h"

namespace common {

std::string defaultPicture(const SceneObject& object, const std::string& family) {
    return defaultPicture(object, family, object._categoryName);
}

std::string defaultPicture(const SceneObject& object, const std::string& family, const std::string& category) {
    std::string folder = ZimoTool::instance().sceneFolder();
    auto slash = folder.rfind('/');
    std::string scene = slash == std::string::npos ? folder : folder.substr(slash + 1);
    if (scene.empty()) scene = "common";
    return scene + "/" + family + "/" + category + "/" + std::to_string(object._tag) + ".png";
}

}  // namespace common
