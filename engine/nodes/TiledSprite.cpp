/*
 * Fills the content box with repeats of one picture, leaving the tiling itself to the renderer.
 */
#include "engine/nodes/TiledSprite.h"

#include "engine/render/Renderer.h"
#include "engine/resources/ResourceResolver.h"

namespace engine {

TiledSprite::TiledSprite() { setAnchorPoint({0.5, 0.5}); }

TiledSpritePtr TiledSprite::create(const std::string& picture, const Size& area) {
    auto s = std::make_shared<TiledSprite>();
    s->setPicture(picture);
    // The area sets the content size; setPicture() does not touch it, so a later picture swap
    // keeps the same rectangle and just changes the tiles.
    s->setContentSize(area);
    return s;
}

void TiledSprite::setPicture(const std::string& picture) { _frame = ResourceResolver::resolvePicture(picture); }

void TiledSprite::draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) {
    const Size& area = getContentSize();
    if (!_frame || area.width <= 0 || area.height <= 0) return;
    renderer.drawTiledPicture(*_frame, Rect(0, 0, area.width, area.height), transform, state);
}

}  // namespace engine
