/*
 * Works out its picture path from bar and id at construction and shows it on render; the popup
 * later stamps that same path.
 */
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawMove.h"

#include "common/records/Params.h"

namespace korvel_mermaidpark {

// Bar 2 with id 5 gives "park/static/popup/draw/2/5.png". DrawItem uses this too, so cell and copy
// match.
std::string DrawMove::picture(int barId, int id) {
    return "park/static/popup/draw/" + std::to_string(barId) + "/" + std::to_string(id) + ".png";
}

void DrawMove::ctor(const nlohmann::json& params) {
    zk::ZSprite::ctor(params);
    _barId = common::Params::integer(params, "barId", 2);
    _id = common::Params::integer(params, "id", 1);
    _imagePath = picture(_barId, _id);
}

void DrawMove::onRender() {
    zk::ZSprite::onRender();
    setPicture(_imagePath);
}

void DrawMove::remove() { removeFromParent(true); }

}  // namespace korvel_mermaidpark
