/*
 * Shows one sprite frame and keeps the content size in step with it. The picture setters all end
 * in setSpriteFrame(), which is the one place that replaces the frame. Drawing and pixel tests
 * both start from pictureRect(), the unflipped place of the trimmed pixels, and apply flipping
 * themselves.
 */
#include "engine/nodes/Sprite.h"

#include <utility>

#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceResolver.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5, 0.5}); }

SpritePtr Sprite::create() { return std::make_shared<Sprite>(); }

SpritePtr Sprite::create(const std::string& picture) {
    SpritePtr s = create();
    s->setPicture(picture);
    return s;
}

SpritePtr Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    SpritePtr s = create();
    s->setSpriteFrame(std::move(frame));
    return s;
}

SpritePtr Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    SpritePtr s = create();
    s->setTexture(std::move(texture));
    return s;
}

void Sprite::setPicture(const std::string& picture) {
    setSpriteFrame(ResourceResolver::resolvePicture(picture));
    // Must follow setSpriteFrame(), which clears the name.
    _pictureName = picture;
}

void Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    _frame = std::move(frame);
    _pictureName.clear();
    setContentSize(_frame ? _frame->originalSize() : Size{});
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    setSpriteFrame(texture ? SpriteFrame::createWithTexture(std::move(texture)) : nullptr);
}

Rect Sprite::pictureRect() const {
    if (!_frame) return {};
    const Size& whole = _frame->originalSize();
    const Size& part = _frame->rect().size;
    const Vec2& offset = _frame->offset();
    // Centres the trimmed part, then shifts it: a 60 x 40 part of a 100 x 80 picture with offset
    // (5, -10) starts at (20 + 5, 20 - 10) = (25, 10).
    return {(whole.width - part.width) / 2 + offset.x, (whole.height - part.height) / 2 + offset.y, part.width,
            part.height};
}

bool Sprite::isOpaqueAt(const Vec2& worldPoint, std::uint8_t threshold) const {
    if (!_frame) return false;
    AffineTransform toWorld = getNodeToWorldTransform();
    // A node scaled to zero has no inverse transform, so no point can be mapped back.
    if (toWorld.determinant() == 0) return false;
    Vec2 p = toWorld.inverse().apply(worldPoint);
    const Size& box = getContentSize();
    if (!Rect(0, 0, box.width, box.height).containsPoint(p)) return false;
    // The pixels are stored unflipped, so the point is mirrored instead of the picture.
    if (isFlippedX()) p.x = box.width - p.x;
    if (isFlippedY()) p.y = box.height - p.y;
    Rect r = pictureRect();
    // Frame pixels run from the region's top-left corner downwards.
    return _frame->alphaAt(p.x - r.minX(), r.maxY() - p.y) > threshold;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, const VisitState& parentState) {
    if (!_frame) return;
    // The blend goes into a copy, as the caller's state is const and serves more than this
    // picture.
    VisitState state = parentState;
    state.blend = _blend;
    Rect dest = pictureRect();
    const Size& box = getContentSize();
    // Mirrors the rectangle within the box: in a box 100 wide, 25..85 becomes 15..75.
    if (isFlippedX()) dest.origin.x = box.width - dest.maxX();
    if (isFlippedY()) dest.origin.y = box.height - dest.maxY();
    if (!_wave) {
        renderer.drawPicture(*_frame, dest, isFlippedX(), isFlippedY(), transform, state);
        return;
    }
    // The trimmed height, not the content height, is what the wave's shares refer to: a share of
    // 0.1 on 40 units gives 4.
    const double h = _frame->rect().size.height;
    WaveWarp::Shape shape;
    shape.amplitude = _wave->high * h;
    shape.waves = _wave->waveNum;
    shape.phase = _wave->speed * (Director::instance().getTime() - _waveStart);
    shape.offset = _wave->offY * h;
    renderer.drawWavePicture(*_frame, dest, isFlippedX(), isFlippedY(), shape, transform, state);
}

void Sprite::setWave(std::optional<Wave> wave) {
    _wave = wave;
    // Setting a wave again, even an equal one, restarts its phase at 0.
    _waveStart = Director::instance().getTime();
}

}  // namespace engine
