/*
 * Shows a dressed doll at a reduced scale and keeps its part and decoration ids as json. ctor
 * reads the ids, loadOther draws the doll and registers it with the main layer, and dress replaces
 * the ids, redraws and stores them.
 */
#include "locations/korvel_mall/app/toyshop/node/D_figure.h"

#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/toyshop/popup/Figure.h"
#include "zk/services/Globals.h"

namespace korvel_mall::toyshop {

void D_figure::ctor(const nlohmann::json& params) {
    common::DynamicNode::ctor(params);
    _categoryName = "d_figure";
    _partIds = params.contains("partIds") ? params["partIds"] : nlohmann::json();
    _decIds = params.contains("decIds") ? params["decIds"] : nlohmann::json();
}

void D_figure::loadOther() {
    setContentSize({Figure::kWidth * kScale, Figure::kHeight * kScale});
    showDoll();
    if (Main* main = Main::current()) main->_figure = std::static_pointer_cast<D_figure>(shared_from_this());
}

void D_figure::showDoll() {
    // The doll is rebuilt rather than changed, so the old one must leave first or both would be
    // drawn. Ids that are null are not passed on.
    if (_doll) _doll->removeFromParent();
    nlohmann::json params = nlohmann::json::object();
    if (!_partIds.is_null()) params["partIds"] = _partIds;
    if (!_decIds.is_null()) params["decIds"] = _decIds;
    _doll = zk::create<Figure>(params);
    _doll->setAnchorPoint({0, 0});
    _doll->setScale(kScale);
    addChild(_doll, 1);
}

void D_figure::dress(const std::vector<int>& partIds, const std::vector<int>& decIds) {
    _partIds = partIds;
    _decIds = decIds;
    showDoll();
    if (_isNew) {
        // Cleared before saving, so the layout save runs for the first dressing only.
        _isNew = false;
        common::ZimoTool::instance().saveData(*this);
    }
    setParam("partIds", _partIds);
    setParam("decIds", _decIds);
}

common::SceneObject* D_figure::desk() const {
    common::SceneObjectPtr h = holder();
    // Without a holder the parent node is tried instead.
    if (!h) h = std::dynamic_pointer_cast<common::SceneObject>(getParent() ? getParent()->shared_from_this() : nullptr);
    if (h && h->_categoryName == zk::Globals::instance().FIGURE_PARENT_ID) return h.get();
    return nullptr;
}

}  // namespace korvel_mall::toyshop
