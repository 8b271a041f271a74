/*
 * Keeps the bars and their two buttons fixed to the screen while the parent node scrolls. create
 * builds the tree, then keepOnScreen cancels the parent's movement on entry, at every update and
 * just before drawing. Visibility runs through _iconsShown: exitAllIcons records both bars' state
 * and hides everything, enterAllIcons restores it, and in between the toggles and takeDrop do
 * nothing.
 */
#include "common/layers/FixedLayer.h"

#include "common/bars/EmojiBar.h"
#include "common/bars/RoleBar.h"
#include "common/layers/ScreenButton.h"
#include "engine/Director.h"
#include "zk/services/Globals.h"

namespace common {
namespace {

constexpr const char* kRoleBarIcon = "common/bar/role_bar_button.png";
constexpr const char* kEmojiBarIcon = "common/bar/emoji_bar_button.png";

}  // namespace

std::shared_ptr<FixedLayer> FixedLayer::create() {
    auto layer = std::make_shared<FixedLayer>();
    const engine::Size win = engine::Director::instance().getWinSize();
    layer->setAnchorPoint({0, 0});
    layer->setContentSize(win);

    // The bar stops kIconArea short of the right edge to leave room for the buttons: a screen 1000
    // wide gives 860.
    layer->_bar = RoleBar::create(std::max(0.0, win.width - kIconArea));
    layer->_bar->setPosition(0, 0);
    layer->addChild(layer->_bar, 10);

    layer->_emojiBar = EmojiBar::create();
    layer->_emojiBar->setPosition(win.width - EmojiBar::kWidth - 10, RoleBar::kHeight + 20);
    layer->addChild(layer->_emojiBar, 10);

    // The layer owns the icons and the icons own these callbacks, so a shared pointer here would
    // form a cycle that never frees the layer.
    std::weak_ptr<FixedLayer> weak = layer;
    layer->_roleBarIcon = ScreenButton::create(kRoleBarIcon, [weak] {
        if (auto l = weak.lock()) l->toggleRoleBar();
    });
    layer->_emojiBarIcon = ScreenButton::create(kEmojiBarIcon, [weak] {
        if (auto l = weak.lock()) l->toggleEmojiBar();
    });
    const double step = kIconArea / 2;
    int i = 0;
    for (const auto& icon : {layer->_roleBarIcon, layer->_emojiBarIcon}) {
        icon->setScale(kIconScale);
        // Each icon is centred in its half of the area, 105 and 35 units from the right edge.
        icon->setPosition(win.width - kIconArea + step * (i + 0.5), RoleBar::kHeight / 2);
        layer->addChild(icon, 20);
        ++i;
    }
    return layer;
}

void FixedLayer::onEnter() {
    engine::Node::onEnter();
    keepOnScreen();
    scheduleUpdate();
}

void FixedLayer::update(double) { keepOnScreen(); }

void FixedLayer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                       const engine::VisitState& parentState) {
    // A scroll made after this frame's update would otherwise draw the layer one step behind.
    keepOnScreen();
    engine::Node::visit(renderer, parentTransform, parentState);
}

void FixedLayer::keepOnScreen() {
    const engine::Node* parent = getParent();
    if (!parent) return;
    // With the parent at x -300 and scale 1.5, the screen corner is x 200 in its space.
    const engine::Vec2 corner = parent->convertToNodeSpace({0, 0});
    if (corner != getPosition()) setPosition(corner);
}

void FixedLayer::exitAllIcons() {
    // A second call while hidden must not record the bars again: it would save false, and
    // enterAllIcons would leave them hidden.
    if (_iconsShown) {
        _barShown = _bar && _bar->isVisible();
        _emojiBarShown = _emojiBar && _emojiBar->isVisible();
    }
    _iconsShown = false;
    for (engine::Node* n : {static_cast<engine::Node*>(_roleBarIcon.get()), static_cast<engine::Node*>(_emojiBarIcon.get()),
                            static_cast<engine::Node*>(_bar.get()), static_cast<engine::Node*>(_emojiBar.get())})
        if (n) n->setVisible(false);
}

void FixedLayer::enterAllIcons() {
    _iconsShown = true;
    if (_roleBarIcon) _roleBarIcon->setVisible(true);
    if (_emojiBarIcon) _emojiBarIcon->setVisible(true);
    if (_bar) _bar->setVisible(_barShown);
    if (_emojiBar) _emojiBar->setVisible(_emojiBarShown);
}

void FixedLayer::updateIconTouch() {
    if (_roleBarIcon) _roleBarIcon->setTouchEnabled(true);
    if (_emojiBarIcon) _emojiBarIcon->setTouchEnabled(true);
}

void FixedLayer::toggleRoleBar() {
    if (_iconsShown && _bar) _bar->setVisible(!_bar->isVisible());
}

void FixedLayer::toggleEmojiBar() {
    if (_iconsShown && _emojiBar) _emojiBar->setVisible(!_emojiBar->isVisible());
}

bool FixedLayer::takeDrop(DynamicNode& node) { return _bar && _iconsShown && _bar->takeDrop(node); }

double FixedLayer::getButtonX_Left() { return kButtonColumnInset + zk::Globals::instance().X_OFFSET / 2; }

double FixedLayer::getButtonX_Right() {
    return engine::Director::instance().getWinSize().width - kButtonColumnInset - zk::Globals::instance().X_OFFSET / 2;
}

}  // namespace common
