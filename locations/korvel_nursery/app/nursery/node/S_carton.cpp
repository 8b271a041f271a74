/*
 * Adds the box's base picture and supplies the starting record and the pop-out path of each new
 * tissue, while the base class and TissuePull do the rest.
 */
#include "locations/korvel_nursery/app/nursery/node/S_carton.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"

namespace korvel_nursery {

void S_carton::ctor(const nlohmann::json& params) {
    common::S_baseCarton::ctor(params);
    _categoryName = "s_carton";
    _ignoreDetect = true;
}

void S_carton::loadOther() {
    auto base = engine::Sprite::create(kBasePicture);
    base->setPosition({27.3, 6.5});
    addChild(base, -1);
    // With no current main layer the box still works but stays unregistered.
    if (Main* main = Main::current()) main->_carton = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_carton::loadNewPaper() {
    updatePaperNum();
    common::RecordPtr record = common::Record::make(kPaperType, {{"position", common::Params::fromPoint(kPaperStart)}});
    // The paper starts at y -23, dips to -30, comes back to -26 and settles at -23, half a unit
    // right of where it began (x 27.5 to 28).
    common::TissuePull::makeTissue(*this, record, {kPaperZ, 0.9, -3.7},
                                   {{0.2, {28.5, -30}, 1.1, 2},
                                    {0.1, {28.5, -26}, 1.0, std::nullopt},
                                    {0.1, kPaperRest, std::nullopt, std::nullopt}});
}

}  // namespace korvel_nursery
