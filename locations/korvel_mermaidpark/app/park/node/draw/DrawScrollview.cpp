/*
 * Sizes the bar from its picture, hands that size to the base scroll view, and builds the clipping
 * node and the column inside it.
 */
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawScrollview.h"

#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

void DrawScrollview::ctor(const nlohmann::json& params) {
    // Measured before the base ctor runs, because the size goes into its params and loadDisplay
    // reuses it.
    _contentSize = engine::Sprite::create(kBar)->getContentSize();
    nlohmann::json p = params.is_object() ? params : nlohmann::json::object();
    p["imgName"] = kBar;
    p["contentSize"] = {_contentSize.width, _contentSize.height};
    common::BaseScrollview::ctor(p);
}

void DrawScrollview::loadDisplay() { setContentSize(_contentSize); }

void DrawScrollview::loadClippingNode() {
    // An unset spacing shares the height evenly: a bar 600 high showing 5 cells gives 120 each.
    if (_itemsSpace <= 0) _itemsSpace = getBoundingBox().size.height / _showNum;
    auto stencil = engine::Sprite::create(kBar);
    stencil->setPosition(_contentSize.width / 2, _contentSize.height / 2);
    _mclip = engine::ClippingNode::create(stencil);
    _mclip->setAlphaThreshold(0);
    _mclip->setInverted(false);
    addChild(_mclip, 5);
    _column = engine::Node::create();
    _mclip->addChild(_column);
}

}  // namespace korvel_mermaidpark
