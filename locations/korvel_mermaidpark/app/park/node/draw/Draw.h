#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "zk/core/ZSprite.h"

namespace korvel_mermaidpark {

class DrawPopup;

// The canvas of the drawing popup: the colour board, and over it the painting, a render
// texture of the sheet's size that strokes and stickers are stamped into. Painting with
// a colour adds paint; painting without one clears the painting along the stroke, so that
// the colour board beneath shows through (the many-coloured brush).
//
// It starts from the blank sheet, or from the saved drawing it continues. The painting
// lives only in the texture until the popup saves it (save). Every touch on the canvas
// goes to the popup's current pen.
class Draw : public zk::ZSprite {
public:
    // inComingIndex: the number of the saved drawing to continue, or nothing for a blank
    // sheet.
    static std::shared_ptr<Draw> create(engine::Node& layer, DrawPopup& popup, std::optional<int> inComingIndex);

    std::string TAG() const override { return "Draw"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void onDestructor() override;

    void createRenderTexture();

    // The sprite's own drawing in a frame stays as it is beside the strokes below.
    using zk::ZSprite::draw;

    // A stroke between two screen points: the brush picture, scaled by scaleSize, every
    // kStampStep units from startPos up to endPos, all in one pass of the texture. Tinted
    // with the colour and painted over; without a colour it erases. Nothing for a stroke
    // of kMinStroke or less, or once the texture is gone. Returns the stamps made.
    int draw(const engine::Vec2& startPos, const engine::Vec2& endPos, std::optional<engine::Color3> color,
             const std::string& paintPath = kStroke, double scaleSize = 1);
    // One picture, unscaled and untinted, at a screen point (a sticker). False once the
    // texture is gone.
    bool creatImg(const std::string& paintPath, const engine::Vec2& pos);

    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override;

    // Writes the colour board with the painting over it as a PNG at path; false when the
    // picture could not be written (an older file of that name stays as it was).
    bool save(const std::string& path);
    // Whether anything was painted or stamped since the canvas opened.
    bool painted() const { return _painted; }
    // A screen point in the texture's pixels (origin at its lower-left corner).
    engine::Vec2 toTexture(const engine::Vec2& worldPoint) const;
    const engine::RenderTexture* texture() const { return _texture.get(); }
    // The picture the canvas started from.
    const std::string& startPicture() const { return _startPicture; }

    static constexpr const char* kBoard = "park/static/popup/draw/board.png";
    static constexpr const char* kColorBoard = "park/static/popup/draw/colorBoard.png";
    static constexpr const char* kStroke = "park/static/popup/draw/stroke.png";
    static constexpr double kStampStep = 11;
    static constexpr double kMinStroke = 1;

    std::weak_ptr<engine::Node> _layer;
    std::weak_ptr<DrawPopup> _popup;
    std::optional<int> _inComingIndex;
    std::shared_ptr<engine::Sprite> _colorBoard;
    std::shared_ptr<engine::Sprite> _render;

private:
    std::unique_ptr<engine::RenderTexture> _texture;
    std::string _startPicture;
    bool _painted = false;
};

}  // namespace korvel_mermaidpark
