/*
 * Holds one item in a slot of the mountain and tells the mountain when it is a right one. A drop
 * goes from staticJudgeNode to placeToGroove, which saves the slot's state and moves the item into
 * _clip, and through activation, which lights the slot and adds the item to the mountain's
 * _activeNode. _isPlace means taken by some item, _isActive taken by a matching one; a wrong item
 * sets just the first. nodeTouchBegan takes both back, and initData repeats the placing from the
 * saved values.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_groove.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mermaidpark/app/park/node/S_mountain.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {

struct SlotLook {
    engine::Vec2 logoOffset;
};

SlotLook look(int tag) { return tag == S_groove::kFlower ? SlotLook{{3, -6}} : SlotLook{{2, -3}}; }

}  // namespace

void S_groove::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_groove";
    // The tag picks the logo pictures and the category that matches accepts, so one out of range
    // falls back to kFlower.
    if (_tag < kFlower || _tag > kDiamond) _tag = kFlower;
    _imgName = _tag == kFlower ? "park/static/groove/1.png" : "park/static/groove/2.png";
    _ignoreTouch = true;
    _isPlace = common::Params::boolean(params, "isPlace", false);
    _ratio = common::Params::number(params, "ratio");
}

S_mountain* S_groove::mountain() const { return dynamic_cast<S_mountain*>(getParent()); }

void S_groove::loadOther() {
    const engine::Size s = getContentSize();
    auto stencil = engine::Sprite::create(kClipStencil);
    _clip = engine::ClippingNode::create(stencil);
    _clip->setAlphaThreshold(0);
    _clip->setPosition(s.width / 2, s.height / 2);
    addChild(_clip, kClipZ);

    // On a solved mountain the slot takes itself off and stops before the logo and light sprites
    // are made. _absent tells initData and onEnterTransitionFinish to leave the slot alone, and
    // lightOn and lightOff test _logoMask for the same case.
    if (S_mountain* m = mountain(); m && m->_isActive == S_mountain::kSolved) {
        _absent = true;
        removeFromParent(true);
        return;
    }
    const engine::Vec2 logoAt = engine::Vec2{s.width / 2, s.height} + look(_tag).logoOffset;
    const std::string tag = std::to_string(_tag);
    auto logo = engine::Sprite::create("park/static/groove/" + tag + "_1.png");
    logo->setAnchorPoint({0.5, 0});
    logo->setPosition(logoAt);
    logo->setScale(1.3);
    addChild(logo);
    _logoMask = engine::Sprite::create("park/static/groove/" + tag + "_2.png");
    _logoMask->setAnchorPoint({0.5, 0});
    _logoMask->setPosition(logoAt);
    _logoMask->setScale(1.3);
    _logoMask->setOpacity(0);
    _logoMask->setVisible(false);
    addChild(_logoMask);
    _frame = engine::Sprite::create(kFramePicture);
    _frame->setAnchorPoint({0, 0});
    _frame->setPosition(-5, -5);
    _frame->setOpacity(0);
    _frame->setVisible(false);
    addChild(_frame);
    _lightMask = engine::Sprite::create(kLightMaskPicture);
    _lightMask->setPosition(45, 29);
    _lightMask->setVisible(false);
    addChild(_lightMask, kLightMaskZ);
}

void S_groove::initData() {
    if (_absent || S_mountain::activeFlag() == S_mountain::kSolved) return;
    // Gathered into a list first because placing and removing change the children. One slot holds
    // one item: the first is placed with its saved ratio and without sound, and further ones lose
    // their record and are removed. If the slot was not saved as taken, that goes for the first
    // one too.
    std::vector<std::shared_ptr<common::DynamicNode>> items;
    for (const auto& c : getChildren())
        if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(c); d && d->isItem()) items.push_back(d);
    std::size_t first = 0;
    if (_isPlace && !items.empty()) {
        placeToGroove(*items.front(), _ratio, true);
        first = 1;
    } else if (_isPlace) {
        // Nothing came back for the slot (its item's record is gone): it is free again.
        _isPlace = false;
        setParam("isPlace", false);
    }
    for (std::size_t i = first; i < items.size(); ++i) {
        common::ZimoTool::instance().removeData(*items[i]);
        items[i]->removeFromParent(true);
    }
}

void S_groove::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (_absent) return;
    if (S_mountain* m = mountain()) {
        auto self = std::static_pointer_cast<S_groove>(shared_from_this());
        // Entering again must not list the slot twice.
        if (std::none_of(m->_grooveTab.begin(), m->_grooveTab.end(),
                         [&](const std::weak_ptr<S_groove>& w) { return w.lock() == self; }))
            m->_grooveTab.push_back(self);
    }
}

double S_groove::fitRatio(const common::DynamicNode& node) const {
    const engine::Rect item = node.getWorldBoundingBox();
    const engine::Rect slot = getWorldBoundingBox();
    if (item.size.width <= 0 || item.size.height <= 0) return kMaxRatio;
    // The tighter side decides: a slot of 100 by 60 and an item of 50 by 40 give 60 / 40 = 1.5 and
    // 100 / 50 = 2, so 1.5. An item without width or height has returned before the division.
    return std::min(slot.size.height / item.size.height, slot.size.width / item.size.width);
}

double S_groove::getRatio(const common::DynamicNode& node) const {
    const double r = fitRatio(node) - (zk::Globals::instance().KORVEL_BG_SCALE2 - kScaleBase);
    return std::clamp(r, kMinRatio, kMaxRatio);
}

bool S_groove::staticJudgeNode(common::DynamicNode& node, bool behind) {
    const engine::Vec2 p = referencePoint(node);
    if (p.x > getWorldBoundingBox().size.width + node.getWorldBoundingBox().size.width / 2) return false;
    // A match is not asked for: a wrong item that fits takes the slot too, without lighting it. A
    // d_sandpile skips the size test. What is refused here, for its size or because the slot is
    // taken, is offered to the mountain.
    if ((fitRatio(node) > kFitRatio || node._categoryName == "d_sandpile") && !_isPlace && node.isItem()) {
        placeToGroove(node);
        return true;
    }
    S_mountain* m = mountain();
    return m ? m->staticJudgeNode(node, behind) : false;
}

bool S_groove::matches(const common::DynamicNode& node) const {
    const std::string& c = node._categoryName;
    switch (_tag) {
        case kFlower: return c == "d_flower";
        case kCastle: return c == "d_mould" || (c == "d_sandpile" && node._tag != 0);
        case kDiamond: return c == "d_diamond";
        default: return false;
    }
}

void S_groove::placeToGroove(common::DynamicNode& node, std::optional<double> ratio, bool noSound) {
    // Keeps the item alive while it changes parents, since the caller hands over just a reference.
    auto keep = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    _isPlace = true;
    const double r = ratio.value_or(getRatio(node));
    _ratio = r;
    setParam("ratio", r);
    setParam("isPlace", true);
    activation(node, noSound);

    // Into the clipping holder: the bottom centre 8 above the slot's bottom. The record
    // goes under the slot's, the nearest holder with a record of its own.
    const double size = node._size * r;
    common::PlaceParams params;
    params.high = 5;
    params.size = size;
    const double oldX = node.getScaleX(), oldY = node.getScaleY();
    // The offset is measured at the scale the item will have, so that scale is set for the moment
    // and then put back; placeNode gets the final size through params. _clip sits at the slot's
    // centre, so for a slot 60 high the bottom is at y = -30.
    node.setScale(size / (_size == 0 ? 1 : _size));
    params.pos = engine::Vec2{0, -getContentSize().height / 2 + kRestY} + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    node.setScale(oldX, oldY);
    node.placeNode(_clip.get(), params);

    // What the item carried goes to the mountain.
    std::vector<std::shared_ptr<common::DynamicNode>> carried;
    for (const auto& c : node.getChildren())
        if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(c)) carried.push_back(d);
    S_mountain* m = mountain();
    for (const auto& d : carried) {
        common::ZimoTool::instance().pickNode(*d);
        if (!m || !m->staticJudgeNode(*d)) d->placeFloor();
    }
    node._ignoreDetect = true;
}

void S_groove::activation(common::DynamicNode& node, bool noSound) {
    if (!matches(node)) return;
    _isActive = true;
    if (S_mountain* m = mountain()) {
        m->_activeNode.push_back(std::static_pointer_cast<common::DynamicNode>(node.shared_from_this()));
        // Items that no longer exist are dropped before the count, so dead entries cannot help to
        // open the door.
        std::erase_if(m->_activeNode, [](const std::weak_ptr<common::DynamicNode>& w) { return w.expired(); });
        if (m->_activeNode.size() >= 3) m->openDoor();
    }
    if (!noSound) zk::soundEffect().play(matchSound(_tag));
    if (_tag == kFlower) zk::Analytics::instance().event("park_mountain_flower");
    if (_tag == kCastle) zk::Analytics::instance().event("park_mountain_castle");
    lightOn();
}

void S_groove::lightOn() {
    if (!_logoMask) return;
    for (const auto& s : {_logoMask, _frame}) {
        s->stopAllActions();
        s->runAction(engine::Sequence::create({engine::Show::create(), engine::FadeIn::create(0.1)}));
    }
    _lightMask->stopAllActions();
    _lightMask->setOpacity(255);
    // One round of the glow goes from 255 down to 100 and back in 2 s, until lightOff stops it.
    _lightMask->runAction(engine::Repeat::forever(engine::Sequence::create(
        {engine::Show::create(), engine::FadeTo::create(1, 100), engine::FadeTo::create(1, 255)})));
}

void S_groove::lightOff() {
    if (!_logoMask) return;
    for (const auto& s : {_logoMask, _frame, _lightMask}) {
        // Stopping comes first: the light's pulse repeats forever and would show the mask again
        // after the fade-out.
        s->stopAllActions();
        s->runAction(engine::Sequence::create({engine::FadeOut::create(0.1), engine::Hide::create()}));
    }
}

void S_groove::nodeTouchBegan(common::DynamicNode& node) {
    // The slot is free again whichever item was in it, so this comes before the _isActive test; a
    // wrong item was neither counted nor lit and needs nothing more.
    _isPlace = false;
    setParam("isPlace", false);
    node._ignoreDetect = false;
    if (!_isActive) return;
    _isActive = false;
    if (S_mountain* m = mountain())
        std::erase_if(m->_activeNode, [&](const std::weak_ptr<common::DynamicNode>& w) {
            auto n = w.lock();
            return !n || n.get() == &node;
        });
    lightOff();
}

}  // namespace korvel_mermaidpark
