/*
 * Turns strokes and stickers into stamps drawn into a texture, and writes the result out as a
 * picture. Touches go from the canvas to the popup's _pen, which comes back into draw with screen
 * points; toTexture maps these through the sprite that shows the texture, so the stamping methods
 * need both the sprite and the texture. The content size set in onRender governs the texture, the
 * placing of the sprites and the saved rectangle, so it has to be known before createRenderTexture
 * runs.
 */
#include "locations/korvel_mermaidpark/app/park/node/draw/Draw.h"

#include <cmath>
#include <vector>

#include "common/objects/pictures/SnapshotFiles.h"
#include "locations/korvel_mermaidpark/app/park/node/D_drawPaper2.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPen.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPopup.h"
#include "zk/files/SO.h"

namespace korvel_mermaidpark {

std::shared_ptr<Draw> Draw::create(engine::Node& layer, DrawPopup& popup, std::optional<int> inComingIndex) {
    nlohmann::json params = nlohmann::json::object();
    // Without a number the key is left out, so ctor keeps _inComingIndex empty and the canvas
    // starts blank.
    if (inComingIndex) params["inComingIndex"] = *inComingIndex;
    // The build reads neither the popup nor the layer; the touches that come later do.
    auto canvas = zk::create<Draw>(params);
    if (!canvas) return nullptr;
    canvas->_layer = layer.weak_from_this();
    // The popup owns the canvas, so the canvas points back weakly; a shared pointer here would
    // keep both alive in a cycle. Both the layer and the popup must already be held by a
    // shared_ptr.
    canvas->_popup = std::static_pointer_cast<DrawPopup>(popup.shared_from_this());
    return canvas;
}

void Draw::ctor(const nlohmann::json& params) {
    zk::ZSprite::ctor(params);
    if (params.is_object() && params.contains("inComingIndex"))
        _inComingIndex = common::SnapshotFiles::boothNumber(params["inComingIndex"]);
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
}

void Draw::onRender() {
    zk::ZSprite::onRender();
    // The sheet's size is measured, not shown: the painting shows the sheet.
    const engine::Size size = engine::Sprite::create(kBoard)->getContentSize();
    setContentSize(size);
    _colorBoard = engine::Sprite::create(kColorBoard);
    _colorBoard->setPosition(size.width / 2, size.height / 2);
    // Order 0 lies under the painting at order 1, so cleared parts of the painting reveal this
    // board.
    addChild(_colorBoard, 0);
    createRenderTexture();
}

void Draw::createRenderTexture() {
    const engine::Size& size = getContentSize();
    _texture = engine::RenderTexture::create(size);
    if (!_texture) return;
    _render = engine::Sprite::createWithTexture(_texture->texture());
    _render->setPosition(size.width / 2, size.height / 2);
    addChild(_render, 1);
    // A continued drawing starts from its own file, read afresh (the popup's save drops
    // the cached picture of that path); a missing one from the blank sheet.
    _startPicture = D_drawPaper2::pictureOf(_inComingIndex);
    auto start = engine::Sprite::create(_startPicture);
    // The start picture goes in the middle of the texture, in texture pixels. It is drawn directly
    // and leaves _painted false, so opening a drawing doesn't count as painting.
    start->setPosition(_texture->pixelsWide() / 2.0, _texture->pixelsHigh() / 2.0);
    _texture->drawNodes({start.get()}, {0, 0});
}

void Draw::onDestructor() {
    // With these gone, draw returns 0 and creatImg false, so a late call from a pen does no harm.
    _render.reset();
    _texture.reset();
    zk::ZSprite::onDestructor();
}

engine::Vec2 Draw::toTexture(const engine::Vec2& worldPoint) const {
    return _render ? _render->convertToNodeSpace(worldPoint) : engine::Vec2{};
}

// Walks the stroke in steps of kStampStep and draws all the stamps in one pass. A stroke 25 units
// long gets stamps at 0, 11 and 22, so it returns 3. The end point is stamped only when the length
// is a multiple of the step; a following stroke that starts there covers it.
int Draw::draw(const engine::Vec2& startPos, const engine::Vec2& endPos, std::optional<engine::Color3> color,
               const std::string& paintPath, double scaleSize) {
    if (!_texture || !_render) return 0;
    const engine::Vec2 delta = endPos - startPos;
    const double d = std::hypot(delta.x, delta.y);
    // Written as a negated comparison so that a NaN length is refused too: the loop below ends
    // only when i > d, which is never true for NaN. It also keeps the division by d away from
    // zero.
    if (!(d > kMinStroke)) return 0;
    // One picture shared by every stamp of the stroke.
    auto first = engine::Sprite::create(paintPath);
    const std::shared_ptr<engine::SpriteFrame> frame = first->getSpriteFrame();
    std::vector<std::shared_ptr<engine::Sprite>> stamps;
    stamps.reserve(static_cast<std::size_t>(d / kStampStep) + 1);
    for (int k = 0;; ++k) {
        const double i = k * kStampStep;
        if (i > d) break;
        auto stamp = k == 0 ? first : engine::Sprite::createWithSpriteFrame(frame);
        stamp->setScale(scaleSize);
        stamp->setPosition(toTexture(startPos + delta * (i / d)));
        // A colour tints the brush picture; no colour switches the stamp to the erasing blend,
        // which clears the painting instead of adding to it.
        if (color) stamp->setColor(*color);
        else stamp->setBlendFunc(engine::BlendFunc::erase());
        stamps.push_back(std::move(stamp));
    }
    std::vector<engine::Node*> nodes;
    nodes.reserve(stamps.size());
    for (const auto& s : stamps) nodes.push_back(s.get());
    _texture->drawNodes(nodes, {0, 0});
    // Erasing counts as painting too. The popup reads this flag to decide whether a new sheet is
    // worth a file.
    _painted = true;
    return static_cast<int>(stamps.size());
}

bool Draw::creatImg(const std::string& paintPath, const engine::Vec2& pos) {
    if (!_texture || !_render) return false;
    auto stamp = engine::Sprite::create(paintPath);
    stamp->setPosition(toTexture(pos));
    _texture->drawNodes({stamp.get()}, {0, 0});
    _painted = true;
    return true;
}

int Draw::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    auto popup = _popup.lock();
    // Only the start of a touch is tested against the canvas. Moves and ends are passed on
    // wherever the finger is, so the pen still learns of a release outside the canvas.
    if (!popup || !popup->_pen || !hitTest({x, y})) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    return popup->_pen->onTouchBegan(x, y, touches);
}

void Draw::onTouchMoved(double x, double y, const engine::TouchEvent& touches) {
    auto popup = _popup.lock();
    if (popup && popup->_pen) popup->_pen->onTouchMoved(x, y, touches);
}

void Draw::onTouchEnded(double x, double y, const engine::TouchEvent& touches) {
    auto popup = _popup.lock();
    if (popup && popup->_pen) popup->_pen->onTouchEnded(x, y, touches);
}

bool Draw::save(const std::string& path) {
    if (path.empty()) return false;
    const engine::Size& size = getContentSize();
    zk::SO::Shot shot;
    // The board comes first and the painting second, the same order as on screen.
    shot.nodes = {_colorBoard.get(), _render.get()};
    shot.rect = {0, 0, size.width, size.height};
    shot.path = path;
    shot.category = "drawBoard";
    return zk::SO::shot(shot).has_value();
}

}  // namespace korvel_mermaidpark
