/*
 * Removes a snapshot item together with its picture file and saved record.
 */
#include "common/objects/pictures/SnapshotCap.h"

#include "common/objects/SceneObject.h"
#include "common/tool/ZimoTool.h"
#include "zk/files/IO.h"

namespace common {

void SnapshotCap::letGo(SceneObject& item, const std::string& file) {
    // Holds the item until the end, as leaving its parent may drop another owner.
    auto keep = item.shared_from_this();
    if (!file.empty() && zk::IO::exists(file)) zk::IO::remove(file);
    ZimoTool::instance().removeData(item);
    item.removeFromParent(true);
}

}  // namespace common
