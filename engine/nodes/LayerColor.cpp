/*
 * Splits one colour into the node's colour and opacity at creation, then fills the content box
 * whenever it is drawn.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColorPtr LayerColor::create(const Color4& color) {
    // The window size is read once, at creation.
    return create(color, Director::instance().getWinSize());
}

LayerColorPtr LayerColor::create(const Color4& color, const Size& size) {
    auto layer = std::make_shared<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    // Alpha goes in separately because setColor receives just red, green and blue.
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // White times the displayed colour and opacity the state carries.
    renderer.fillRect(Rect(0, 0, size.width, size.height), Color4{}, transform, state);
}

}  // namespace engine
