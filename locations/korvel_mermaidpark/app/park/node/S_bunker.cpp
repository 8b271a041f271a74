/*
 * Holds whatever the sandpit passes down into one of its holes, shrinking items and standing
 * characters in place of any sand piles. On entry the hole reports itself to its parent sandpit.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_bunker.h"

#include <memory>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sand.h"

namespace korvel_mermaidpark {

void S_bunker::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_bunker";
    // Both picture names are built from the tag, so any other value falls back to 1.
    if (_tag != 2) _tag = 1;
    _imgName = "park/static/bunker/" + std::to_string(_tag) + ".png";
    _canPlaceRole = true;
    _ignoreDetect = true;
    _tblIndex = common::Params::integer(params, "tblIndex", kDefaultTableIndex);
}

void S_bunker::loadOther() {
    auto rim = engine::Sprite::create("park/static/bunker/" + std::to_string(_tag) + "_1.png");
    rim->setPosition(_tag == 1 ? engine::Vec2{50, 6.5} : engine::Vec2{46, 11});
    addChild(rim, kRimZ);
}

void S_bunker::initData() {
    // Dividing by the hole's own size cancels the scale a child inherits: an item of size 1 in a
    // hole of size 0.5 gets scale 1.6 and shows at 0.8. A size of 0 counts as 1 to keep the
    // division valid.
    const double own = _size == 0 ? 1 : _size;
    for (const auto& c : getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) d->setScale(d->_size * kItemScale / own);
}

void S_bunker::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (auto* sand = dynamic_cast<S_sand*>(getParent()); sand && sand->_categoryName == "s_sand") sand->setBunkerInfo(*this);
}

int S_bunker::getDynamicChild() const {
    int n = 0;
    for (const auto& c : getChildren())
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem()) ++n;
    return n;
}

bool S_bunker::staticJudgeNode(common::DynamicNode& node, bool) {
    const double w = getContentSize().width;
    common::PlaceParams params;
    params.high = kHop;
    if (!node.isRole()) {
        // Characters skip this branch and keep their default placement size.
        params.size = node._size * kItemScale;
        placeBottomAt(node, {w / 2, kItemY}, params);
        return true;
    }
    placeBottomAt(node, {w / 2, kRoleY}, params);
    // The character stands where the sand lay.
    std::vector<std::shared_ptr<common::DynamicNode>> piles;
    // Piles are gathered first and removed afterwards, because removing a child while looping over
    // the child list would upset the loop. Each pile's record goes too, so it does not return on
    // the next load.
    for (const auto& c : getChildren())
        if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(c); d && d->_categoryName == "d_sandpile") piles.push_back(d);
    for (const auto& p : piles) {
        common::ZimoTool::instance().removeData(*p);
        p->removeFromParent(true);
    }
    return true;
}

}  // namespace korvel_mermaidpark
