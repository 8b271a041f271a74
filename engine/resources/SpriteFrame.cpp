/*
 * Builds frames over shared textures and reads their alpha. The factories pass through the
 * four-argument create, with the shorter forms filling in an untrimmed size and a zero offset.
 * alphaAt turns a point of the region into a point of the texture and leaves the reading to it.
 */
#include "engine/resources/SpriteFrame.h"

#include <algorithm>
#include <utility>

namespace engine {

SpriteFrame::SpriteFrame(std::shared_ptr<Texture> texture, const Rect& rect,
                         const Size& originalSize, const Vec2& offset)
    : texture_(std::move(texture)), rect_(rect), originalSize_(originalSize), offset_(offset) {}

std::shared_ptr<SpriteFrame> SpriteFrame::createWithTexture(std::shared_ptr<Texture> texture) {
    // Read before the move below, which leaves texture empty.
    const Size size = texture->size();
    return create(std::move(texture), Rect(0, 0, size.width, size.height));
}

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture> texture,
                                                 const Rect& rect) {
    return create(std::move(texture), rect, rect.size, Vec2());
}

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture> texture,
                                                 const Rect& rect, const Size& originalSize,
                                                 const Vec2& offset) {
    return std::make_shared<SpriteFrame>(std::move(texture), rect, originalSize, offset);
}

std::uint8_t SpriteFrame::alphaAt(double fx, double fy) const {
    // Written as a negated "inside" test so that NaN, which fails every comparison, also gives 0.
    if (!(fx >= 0 && fy >= 0 && fx <= rect_.size.width && fy <= rect_.size.height)) return 0;
    // The far edges belong to the region's last pixel, not to the texture pixel beyond it.
    const double x = std::min(fx, rect_.size.width - 0.5);
    // In a region 10 high, fy = 10 becomes 9.5, which is still within its last row.
    const double y = std::min(fy, rect_.size.height - 0.5);
    return texture_->alphaAt(rect_.origin.x + x, rect_.origin.y + y);
}

}  // namespace engine
