/*
 * Runs the loading sequence shared by the fronts: ctor reads pos, then onRender loads the facade
 * and after it the signboard. Subclasses steer it through folder() and signboardPlace(), asked at
 * load time, so _pos is already set by then.
 */
#include "locations/korvel_mall/app/select/node/PictureFront.h"

#include "common/records/Params.h"
#include "locations/korvel_mall/app/select/floor/FloorPicture.h"

namespace korvel_mall {

void PictureFront::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    _pos = common::Params::point(params, "pos", {0, 0});
}

void PictureFront::onRender() {
    zk::Class<engine::Sprite>::onRender();
    loadDisplay();
    loadSignboard();
}

void PictureFront::loadDisplay() { setPicture(folder() + "base.png"); }

void PictureFront::loadSignboard() {
    const engine::Vec2 at = signboardPlace();
    addFloorObject({{"node", "S_signboard"},
                    {"params",
                     {{"imgName", folder() + "signboard.png"}, {"position", {at.x, at.y}}, {"anchor", {0.5, 0}}, {"z", -5000}}}});
}

}  // namespace korvel_mall
