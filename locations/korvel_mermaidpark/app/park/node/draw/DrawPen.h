#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "zk/core/ZSprite.h"

namespace korvel_mermaidpark {

class Draw;
class DrawPopup;

// A pen of the drawing popup, standing on the popup with its tip at its position. While
// it is dragged out of the bar it already paints (onTouchMoved(x, y)); once let go it
// takes touches of its own (bindTouch): a touch on it or on the canvas brings its tip to
// the finger, and moving the finger paints a stroke of its colour along the way. One pen
// is on screen at a time: a new one makes the old one quit.
//
// Pens 1 to kColours paint in their colour; pen kEraserId is the eraser (DrawEarser).
class DrawPen : public zk::ZSprite {
public:
    // The pen of id (the eraser for kEraserId), made for the popup's canvas.
    static std::shared_ptr<DrawPen> create(DrawPopup& popup, engine::Node& layer, Draw& drawBoard, int id,
                                           bool isEnter = true);

    std::string TAG() const override { return "DrawPen"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded(double x, double y, const engine::TouchEvent& touches) override;
    // A move of the finger that drags the pen out of the bar: paints from _touchPos.
    void onTouchMoved(double x, double y);
    // The pen leaves the screen and takes no more touches.
    void quit();

    // The colour of pen id (nothing for the eraser and unknown ids).
    static std::optional<engine::Color3> penColor(int id);
    static std::string picture(int id);

    // What one stroke of the pen paints: the canvas's draw with its colour and brush.
    virtual int paint(const engine::Vec2& from, const engine::Vec2& to);

    static constexpr int kColours = 8;
    static constexpr int kEraserId = 9;
    static constexpr double kQuitTime = 0.2;

    int _id = 1;
    bool _isEnter = true;
    bool _canTouch = false;
    std::optional<engine::Vec2> _touchPos;
    std::weak_ptr<DrawPopup> _popup;
    std::weak_ptr<engine::Node> _layer;
    std::weak_ptr<Draw> _drawBoard;

private:
    // Puts the tip at a screen point.
    void tipTo(const engine::Vec2& worldPoint);
    int _finger = -1;
};

}  // namespace korvel_mermaidpark
