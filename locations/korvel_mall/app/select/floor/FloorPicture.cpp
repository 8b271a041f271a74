/*
 * Puts a floor's scenery under the world root that ZimoTool hands out: sprites, objects built from
 * a JSON record, garlands and balloon bunches. Each helper looks the root up at the call and
 * returns without adding anything when there is none, so the root has to be made before the
 * scenery. Positions and depths therefore count in the root's own space.
 */
#include "locations/korvel_mall/app/select/floor/FloorPicture.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/SceneObject.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "common/objects/ChildrenDayBalloon.h"

namespace korvel_mall {

std::shared_ptr<engine::Sprite> addFloorPicture(const FloorPicture& p) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return nullptr;
    auto s = engine::Sprite::create(p.picture);
    s->setAnchorPoint(p.anchor);
    s->setPosition(p.position);
    s->setScaleX(p.scaleX);
    s->setScaleY(p.scaleY);
    root->addChild(s, p.z);
    return s;
}

void addFloorObject(const nlohmann::json& record) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    // The record reader takes an array, so the single record is wrapped in one; an empty list ends
    // the call before front() would be read from it.
    auto list = common::Record::listFromJson(nlohmann::json::array({record}), "floor scenery");
    if (list.empty()) return;
    // Scenery is made anew on every entry and is no part of the saved layout: once built
    // from its record it keeps none, as nodes made in code do.
    if (common::SceneObjectPtr o = common::ZimoTool::instance().loadUI(list.front(), root)) o->_myInfo.reset();
}

void addFloorGarlands(const std::vector<FloorGarland>& garlands) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    for (const FloorGarland& g : garlands) {
        auto garland = common::Tool::loadChristmasDecorate(g.kind);
        garland->setPosition(g.at);
        root->addChild(garland, g.z);
    }
}

void addBalloonBunch(const engine::Vec2& pos, int z, const nlohmann::json& params) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    auto bunch = zk::create<common::ChildrenDayBalloon>(params);
    if (!bunch) return;
    bunch->setPosition(pos);
    root->addChild(bunch, z);
}

}  // namespace korvel_mall
