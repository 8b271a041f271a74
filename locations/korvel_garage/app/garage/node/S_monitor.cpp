/*
 * Shows a reduced live picture of the main layer on a monitor. A repeating timer only marks the
 * monitor as due while it is on the screen; the draw listener, registered from onEnter() to
 * onExit(), then calls paint(). That draws the layer into the one of two textures not on show and
 * swaps it in. A tap plays a sound and a short wobble.
 */
#include "locations/korvel_garage/app/garage/node/S_monitor.h"

#include <cstdint>

#include "common/layers/BaseMainLayer.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "zk/actions/A.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {

void S_monitor::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_monitor";
    _imgName = "garage/static/monitor/4.png";
    _ignoreDetect = true;
    // Anchored at its top middle, the monitor stretches downwards in the tap's wobble, and
    // onScreen() tests that same point.
    _anchor = engine::Vec2{0.5, 1};
}

void S_monitor::loadOther() {
    // Picture 1 lies at the back, 3 and then 2 in front; the clip with the live screen goes
    // between them at 99.
    const int depths[] = {0, 997, 996};
    for (int k = 1; k <= 3; ++k) {
        auto pic = engine::Sprite::create("garage/static/monitor/" + std::to_string(k) + ".png");
        pic->setPosition({65, 45});
        addChild(pic, depths[k - 1]);
    }
    auto stencil = engine::Sprite::create("garage/static/monitor/1.png");
    stencil->setPosition({65, 45});
    _clip = engine::ClippingNode::create(stencil);
    _clip->setAlphaThreshold(0);
    addChild(_clip, 99);
    loadScreenShow();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::cycle({{"delay", kEvery}, {"fn", [weak] {
                      if (auto self = std::dynamic_pointer_cast<S_monitor>(weak.lock()))
                          self->_due = self->_due || self->onScreen();
                  }}})
        .at(this);
}

std::string S_monitor::drawListenerKey() const {
    // The address keeps the keys of several monitors apart, and lets onExit() build the same key
    // again.
    return "monitor " + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void S_monitor::onEnter() {
    common::StaticNode::onEnter();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    engine::Director::instance().addDrawListener(drawListenerKey(), [weak] {
        auto self = std::dynamic_pointer_cast<S_monitor>(weak.lock());
        if (!self || !self->_due) return;
        // Due means it was on the screen when the timer ticked: what it shows now is the
        // hall as it stands in the frame being drawn.
        self->_due = false;
        self->paint();
    });
}

void S_monitor::onExit() {
    // Asks for the Director first, so that leaving after its end does not call on it.
    if (engine::Director::exists()) engine::Director::instance().removeDrawListener(drawListenerKey());
    common::StaticNode::onExit();
}

void S_monitor::loadScreenShow() {
    const double s = zk::Globals::instance().KORVEL_BG_SCALE2;
    const engine::Size size{kScreen.width * s, kScreen.height * s};
    for (auto& t : _textures) t = engine::RenderTexture::create(size);
    // Without both textures _screen stays null, which onScreen() and paint() check before they
    // work.
    if (!_textures[0] || !_textures[1]) return;
    _screen = engine::Sprite::createWithTexture(_textures[_shown]->texture());
    _screen->setPosition(kScreenPoint);
    // The texture is s times kScreen, so dividing by s cancels it: the picture measures kScreen
    // times kReduce at any background scale.
    _screen->setScale(kReduce / s);
    _clip->addChild(_screen, 10);
}

bool S_monitor::onScreen() const {
    if (!_screen || !getParent()) return false;
    const engine::Vec2 top = getParent()->convertToWorldSpace(getPosition());
    // Only the horizontal place counts, and only that of the anchor point, both screen edges
    // included.
    return top.x >= 0 && top.x <= zk::V::w();
}

// Paints at once instead of waiting for the timer; false means nothing was drawn.
bool S_monitor::capture() {
    if (!onScreen() || !common::ZimoTool::instance().mainLayer()) return false;
    paint();
    return true;
}

void S_monitor::paint() {
    common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer();
    if (!_screen || !layer) return;
    // Switches 0 to 1 and 1 to 0. A monitor met while the layer is drawn thus shows the finished
    // texture, not the one being written.
    const std::size_t next = 1 - _shown;
    engine::RenderTexture& into = *_textures[next];
    // Our main layer stands at (0, 0) and scales about its origin: reduced there, the
    // screen's view lands on the picture's lower-left corner.
    layer->setScale(kReduce);
    layer->setPosition({0, 0});
    into.clear({0, 0, 0, 0});
    if (!_renderer) _renderer = std::make_unique<engine::CairoRenderer>();
    _renderer->beginOnSurface(into.surface(), engine::AffineTransform::identity());
    layer->visit(*_renderer, engine::AffineTransform::identity(), engine::VisitState{});
    _renderer->endFrame();
    // Cairo may hold drawing back; the flush completes it before the surface's pixels are used as
    // a texture.
    cairo_surface_flush(into.surface());
    // Put back to fixed values, not saved ones: this relies on the layer having scale 1 at (0, 0)
    // between paints.
    layer->setPosition({0, 0});
    layer->setScale(1);
    _shown = next;
    _screen->setTexture(into.texture());
    setVisible(true);
}

bool S_monitor::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A tap during the wobble is taken but starts nothing, so sounds and movements do not pile up.
    // The flag falls after the three steps of 0.1 s, the last of which restores _size exactly.
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(this, {{"scaleTo", 0.1, _size, 0.95 * _size},
                     {"scaleTo", 0.1, _size, 1.05 * _size},
                     {"scaleTo", 0.1, _size, _size},
                     {"fn", [weak] {
                          if (auto self = std::dynamic_pointer_cast<S_monitor>(weak.lock())) self->_isTouch = false;
                      }}});
    return true;
}

}  // namespace korvel_garage
