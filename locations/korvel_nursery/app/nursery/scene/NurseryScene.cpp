/*
 * Answers two of the base scene's questions, the start point and the preload list; the start point
 * is worked out at each call from the current background scale.
 */
#include "locations/korvel_nursery/app/nursery/scene/NurseryScene.h"

#include "locations/korvel_nursery/app/nursery/ResConfig.h"
#include "zk/services/Globals.h"

namespace korvel_nursery {

engine::Vec2 NurseryScene::getDefaultStartPoint() const {
    return {-kStartOffset * zk::Globals::instance().KORVEL_BG_SCALE2, 0};
}

const std::vector<common::PreloadEntry>& NurseryScene::getResourcesInfos() const { return ResConfig::list(); }

}  // namespace korvel_nursery
