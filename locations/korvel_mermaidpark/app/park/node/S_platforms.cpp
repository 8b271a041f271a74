/*
 * Seats a single mermaid per pedestal and reports each arrival and departure to the pond. _isPlace
 * guards the seat: staticJudgeNode checks it, placeEvent takes it and nodeTouchBegan frees it
 * again.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_platforms.h"

#include "common/records/Params.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/D_mermaid.h"
#include "locations/korvel_mermaidpark/app/park/node/MermaidCounter.h"

namespace korvel_mermaidpark {

void S_platforms::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_platforms";
    if (_tag != 2) _tag = 1;
    _imgName = "park/static/platforms.png";
    // Any stored value other than kTaken counts as free.
    _isPlace = common::Params::integer(params, "isPlace", kFree) == kTaken ? kTaken : kFree;
}

// The mermaid of the layout keeps its pedestal taken from the first visit on.
void S_platforms::initData() {
    for (const auto& child : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(child.get()); o && o->_categoryName == "d_mermaid")
            _isPlace = kTaken;
}

void S_platforms::setIsPlace(int isPlace) {
    _isPlace = isPlace;
    // Without a record the state changes in memory only.
    if (_myInfo) setParam("isPlace", isPlace);
}

// Its own box three times as tall, on the same bottom edge.
engine::Rect S_platforms::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.height *= kBoxHeightFactor;
    return box;
}

bool S_platforms::staticJudgeNode(common::DynamicNode& node, bool) {
    auto* mermaid = dynamic_cast<D_mermaid*>(&node);
    // A refusal returns false and changes nothing, so the caller can deal with the drop in another
    // way.
    if (!mermaid || node._categoryName != "d_mermaid" || mermaid->_placeLock || _isPlace != kFree) return false;
    if (referencePoint(node).y <= kMinDropY) return false;
    placeEvent(*mermaid);
    return true;
}

void S_platforms::placeEvent(D_mermaid& mermaid) {
    setIsPlace(kTaken);
    mermaid.flipXEvent(_tag == 2);
    common::PlaceParams p;
    p.pos = kSeat;
    mermaid.placeNode(this, p);
    // Told last, because a second arrival makes the pond wake the listed mermaids, and this one is
    // then already on its seat.
    tellPond(true);
}

// Undoes placeEvent when the mermaid is picked up; other nodes leave the seat and the count alone.
void S_platforms::nodeTouchBegan(common::DynamicNode& node) {
    if (node._categoryName != "d_mermaid") return;
    setIsPlace(kFree);
    tellPond(false);
}

void S_platforms::tellPond(bool isAdd) {
    Main* m = Main::current();
    if (!m) return;
    if (auto* pond = dynamic_cast<MermaidCounter*>(m->_pond.lock().get())) pond->updateMermaid(isAdd);
}

}  // namespace korvel_mermaidpark
