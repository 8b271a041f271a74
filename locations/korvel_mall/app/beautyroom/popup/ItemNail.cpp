/*
 * Gives each cell its glow and its drag behaviour. A polish cell makes a brush in createMoveNode,
 * movedEven holds it near the nail and paints at its tip, and appear sends it home. The other
 * cells use the base's copy, and endedEven decides by the popup's answer whether that copy falls,
 * stays as an ornament or is removed. _move is the copy in hand, and _head marks the tip of a
 * polish brush.
 */
#include "locations/korvel_mall/app/beautyroom/popup/ItemNail.h"

#include <algorithm>
#include <cmath>

#include "common/popups/BasePopup.h"
#include "common/tool/Tool.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/beautyroom/popup/Finger.h"
#include "locations/korvel_mall/app/beautyroom/popup/PopupNail.h"
#include "zk/geometry/ND.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::beautyroom {
namespace {

constexpr engine::Color3 kPolishColours[] = {{255, 154, 189}, {7, 174, 235},  {230, 150, 246}, {82, 205, 172},
                                             {255, 219, 112}, {169, 224, 116}, {105, 85, 194},  {230, 155, 240}};

constexpr const char* kBrushParticles[] = {"zhijia_shuatou", "zhijia_tu"};
constexpr double kParticleZ = 500;
constexpr double kCopyZ = 999;
constexpr double kFlyTime = 0.3;
constexpr double kFlyHeight = 50;
constexpr double kShrinkTime = 0.4;

std::string brushFrame(int id, int n) {
    return "beautyroom/nail/item1/b" + std::to_string(id) + "/a" + std::to_string(n) + ".png";
}

}  // namespace

std::optional<engine::Color3> ItemNail::getNailColorValue(int id) {
    // Ids start at 1 and the table at 0, so id 8 reads the last entry. The bound has to match the
    // table's length.
    if (id < 1 || id > 8) return std::nullopt;
    return kPolishColours[id - 1];
}

// Null when the popup is gone or is of another type. The raw pointer does not keep the popup
// alive, so it is for use within the call only.
PopupNail* ItemNail::nailPopup() const { return dynamic_cast<PopupNail*>(_popup.lock().get()); }

void ItemNail::onRender() {
    common::BaseItem::onRender();
    loadLight();
}

void ItemNail::loadLight() {
    const double w = getContentSize().width;
    _frameLight = engine::Sprite::create(kGlow);
    // The width serves for both axes, which fits the square cells of 96 by 96 that the popup
    // makes.
    _frameLight->setPosition(w / 2, w / 2);
    _frameLight->setVisible(false);
    addChild(_frameLight, 5);
    // The content goes above the glow's 5, so the glow shows behind it.
    if (_content) _content->setLocalZOrder(10);
}

void ItemNail::playClickSound() { zk::soundEffect().play(kPickSound); }

void ItemNail::showHighlight(bool on) {
    if (_frameLight) _frameLight->setVisible(on);
}

std::shared_ptr<engine::Node> ItemNail::createMoveNode(double x, double y) {
    if (_barId != kPolishBar) return common::BaseItem::createMoveNode(x, y);
    auto layer = _layer.lock();
    if (!layer) return nullptr;
    // The carrier: the cell's picture, unseen, holding the brush at its middle.
    auto carrier = engine::Sprite::create(_image);
    carrier->setOpacity(0);
    layer->addChild(carrier, kCopyZ);
    carrier->setPosition(layer->convertToNodeSpace({x, y}));
    const engine::Size cs = carrier->getContentSize();

    auto brush = engine::Sprite::create(brushFrame(_id, 1));
    brush->setPosition(cs.width / 2, cs.height / 2);
    brush->setRotation(kBrushTurn);
    carrier->addChild(brush);
    brush->runAction(engine::Repeat::forever(
        engine::Animate::create({brushFrame(_id, 1), brushFrame(_id, 2), brushFrame(_id, 3)}, kBrushFrameStep)));

    // An unseen child of the brush, so its world place follows the brush's turn and movement;
    // tipPoint reads it.
    _head = engine::Sprite::create(kTipMarker);
    _head->setPosition(kTipPoint);
    _head->setVisible(false);
    brush->addChild(_head);
    const std::optional<engine::Color3> colour = getNailColorValue(_id);
    for (const char* name : kBrushParticles) {
        auto p = common::Tool::createParticle(name, brush.get(), false);
        if (!p) continue;
        p->setPosition(kTipPoint);
        p->setLocalZOrder(kParticleZ);
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(p.get()); system && colour) {
            const engine::Color4 c{colour->r, colour->g, colour->b, 255};
            system->setStartColor(c);
            system->setEndColor(c);
        }
    }
    return carrier;
}

std::optional<engine::Vec2> ItemNail::tipPoint() const {
    if (!_head || !_head->getParent()) return std::nullopt;
    return _head->getParent()->convertToWorldSpace(_head->getPosition());
}

std::optional<engine::Rect> ItemNail::brushBounds() const {
    PopupNail* popup = nailPopup();
    if (!popup || !popup->_finger || !popup->_finger->_nailNode) return std::nullopt;
    const engine::Node& nail = *popup->_finger->_nailNode;
    const engine::Vec2 a = nail.convertToWorldSpace({kBrushRectX, kBrushRectY});
    // The opposite corners are (-90, -50) and (130, 120) in nail units. With the nail's middle at
    // world (400, 300) and no scale, the rectangle spans x 310 to 530 and y 250 to 420. min and
    // abs keep its size positive if an axis is mirrored.
    const engine::Vec2 b = nail.convertToWorldSpace({kBrushRectX + kBrushRectWidth, kBrushRectY + kBrushRectHeight});
    return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void ItemNail::movedEven(double x, double y) {
    auto layer = _layer.lock();
    if (!_move || !layer || _move->getParent() != layer.get()) return;
    _move->setPosition(layer->convertToNodeSpace(engine::Vec2{x, y} + _offset));
    if (_barId != kPolishBar) {
        zk::ND::limitRectMove(*_move);
        return;
    }
    // The brush is held in its rectangle first, so that it paints where its tip is.
    zk::ND::limitRectMove(*_move, brushBounds());
    PopupNail* popup = nailPopup();
    if (const std::optional<engine::Vec2> tip = tipPoint(); popup && tip) popup->nailPolish(*tip, _id);
}

void ItemNail::endedEven(double, double) {
    if (!_move) return;
    std::shared_ptr<engine::Node> copy = _move;
    const std::optional<bool> taken = dropEvent(*copy);
    if (_barId != kPolishBar) {
        // No answer counts as a refusal. The popup's false for polish is not looked at, so a brush
        // neither falls nor plays this sound.
        if (!taken || !*taken) {
            zk::soundEffect().play(kRefusalSound);
            fallDown();
        } else if (_barId == kOrnamentBar) {
            // The copy is the finger's ornament now.
            _move.reset();
        }
    }
    callUpdateTouchItem(_id);
    // A pattern or a shape shows on the nail itself: its copy goes.
    if ((_barId == kPatternBar || _barId == kShapeBar) && _move) {
        _move->removeFromParent();
        _move.reset();
    }
}

void ItemNail::appear() {
    if (_barId != kPolishBar || !_move) {
        common::BaseItem::appear();
        return;
    }
    // Emptying _move and _head cuts the flying brush loose from the cell, so movedEven and
    // tipPoint no longer act on it.
    std::shared_ptr<engine::Node> brush = std::move(_move);
    _move.reset();
    _head.reset();
    engine::Node* parent = brush->getParent();
    if (!parent || !_content) {
        brush->removeFromParent();
        common::BaseItem::appear();
        return;
    }
    // The cell's content and the brush can hang under different parents, so the place goes through
    // world units.
    const engine::Vec2 home = parent->convertToNodeSpace(
        _content->getParent()->convertToWorldSpace(_content->getPosition()));
    // The cell may be gone before the flight ends, so the callback holds it weakly.
    std::weak_ptr<engine::Node> weakItem = weak_from_this();
    brush->stopAllActions();
    // The jump takes 0.3 and the shrinking 0.4, so the spawn lasts 0.4. Then the base's appear
    // runs for the cell, and the carrier is removed last.
    brush->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::JumpTo::create(kFlyTime, home, kFlyHeight, 1), engine::ScaleTo::create(kShrinkTime, 0)}),
         engine::CallFunc::create([weakItem] {
             if (auto item = std::dynamic_pointer_cast<ItemNail>(weakItem.lock())) item->common::BaseItem::appear();
         }),
         engine::RemoveSelf::create()}));
}

}  // namespace korvel_mall::beautyroom
