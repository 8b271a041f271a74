/*
 * Supplies the home scene's preload list and brackets its page for analytics, with the same page
 * name at both ends.
 */
#include "locations/korvel_home/app/home/scene/HomeScene.h"

#include "startup/PreloadList.h"
#include "zk/services/Analytics.h"

namespace korvel_home {

// The list is a function-local static, so the returned reference stays valid after the scene is
// gone.
const std::vector<common::PreloadEntry>& HomeScene::getResourcesInfos() const {
    // The list never changes: it is made once.
    static const std::vector<common::PreloadEntry> kList =
        startup::PreloadList().images(1, 4, {{"home/static/oven/door/frame/", ""}}).build();
    return kList;
}

void HomeScene::beginPage() { zk::Analytics::instance().beginPage(kPage); }

void HomeScene::endPage() { zk::Analytics::instance().endPage(kPage); }

}  // namespace korvel_home
