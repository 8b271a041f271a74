#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/resources/Texture.h"

namespace engine {

// A region of a texture shown as one picture.
//
// rect() is in texture pixels in the texture's own frame: origin is the TOP-left corner
// of the region in the image as stored, y growing downwards (unlike node-space rects).
// originalSize() is the picture's size before a sheet trimmed its transparent border and
// offset() where the trimmed region's centre sits relative to the original's centre; for
// an untrimmed frame they are the rect's size and (0, 0). Rotated sheet regions are not
// supported.
class SpriteFrame {
public:
    // A frame showing the whole texture.
    static std::shared_ptr<SpriteFrame> createWithTexture(std::shared_ptr<Texture> texture);
    // Never nullptr; `texture` must not be null.
    static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture> texture, const Rect& rect);
    static std::shared_ptr<SpriteFrame> create(std::shared_ptr<Texture> texture, const Rect& rect,
                                               const Size& originalSize, const Vec2& offset);

    SpriteFrame(std::shared_ptr<Texture> texture, const Rect& rect, const Size& originalSize,
                const Vec2& offset);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Size& originalSize() const { return originalSize_; }
    const Vec2& offset() const { return offset_; }
    bool isPlaceholder() const { return texture_->isPlaceholder(); }

    // Alpha at (fx, fy) in the frame's own pixels, origin at the region's top-left, y down;
    // 0 outside the region. Same edge rule as Texture::alphaAt.
    std::uint8_t alphaAt(double fx, double fy) const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Size originalSize_;
    Vec2 offset_;
};

}  // namespace engine
