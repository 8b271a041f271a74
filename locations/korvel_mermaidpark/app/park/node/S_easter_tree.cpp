/*
 * Builds the tree from one trunk picture and seven egg sprites, keeps its shadow in step and
 * answers taps. The motion comes from S_easter_rabbit::wobble, so a change to that table changes
 * the tree and its eggs as well. loadOther has to run before initData, which stops when _absent is
 * set.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_easter_tree.h"

#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mermaidpark/app/park/node/S_easter_rabbit.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_easter_tree::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_easter_tree";
    _imgName.clear();
    _contentSizeParam = engine::Size{kWidth, kHeight};
    _ignoreDetect = true;
}

void S_easter_tree::loadOther() {
    if (!common::Tool::isEaster()) {
        // Both initData and canBeTouch rely on this flag after the tree has left the scene.
        _absent = true;
        removeFromParent(true);
        return;
    }
    setContentSize({kWidth, kHeight});
    auto tree = engine::Sprite::create("park/static/easter_tree/1.png");
    tree->setAnchorPoint({0.5, 0.05});
    tree->setPosition(104, 0);
    tree->setScale(1.2011);
    addChild(tree, S_easter_rabbit::kPictureZ);
    const engine::Vec2 eggs[] = {{25, 189}, {60, 158}, {85, 235}, {127, 146}, {171, 166}, {197, 230}, {133, 207}};
    // File names count from 1 and the positions from 0, hence i - 1. The anchor at the top middle
    // makes each egg swing from where it hangs.
    for (int i = 1; i <= 7; ++i) {
        auto egg = engine::Sprite::create("park/static/easter_tree/egg/" + std::to_string(i) + ".png");
        egg->setAnchorPoint({0.5, 1});
        egg->setPosition(eggs[i - 1]);
        addChild(egg, S_easter_rabbit::kPictureZ);
        _eggList.push_back(egg);
    }
}

void S_easter_tree::initData() {
    if (_absent) return;
    if (engine::Node* parent = getParent()) {
        _shadow = engine::Sprite::create("park/static/easter_tree/2.png");
        _shadow->setPosition(_position + engine::Vec2{8, 0});
        // Added to the parent so that it does not turn with the tree; the repeating callback
        // shifts it one unit sideways per degree of tilt.
        parent->addChild(_shadow, getLocalZOrder() - 10);
        _shadowX = _shadow->getPositionX();
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Repeat::forever(engine::Sequence::create({
        engine::DelayTime::create(1.0 / 30),
        engine::CallFunc::create([weak] {
            auto t = std::dynamic_pointer_cast<S_easter_tree>(weak.lock());
            if (t && t->_shadow) t->_shadow->setPositionX(t->_shadowX + t->getRotation());
        }),
    })));
}

bool S_easter_tree::canBeTouch(const engine::Vec2& p) { return !_absent && isTouchNotAlpha(p.x, p.y, true); }

bool S_easter_tree::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(S_easter_rabbit::kTapSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({S_easter_rabbit::wobble(), engine::CallFunc::create([weak] {
                                            if (auto t = std::dynamic_pointer_cast<S_easter_tree>(weak.lock())) t->_isTouch = false;
                                        })}));
    // The first eight turns also add up to 0, so the eggs end as they hung. They take 1.37 s times
    // the factor: 1.2 gives about 1.64 s. Dividing by 10.0 keeps the fraction that sets the eggs
    // apart.
    for (const auto& egg : _eggList) egg->runAction(S_easter_rabbit::wobble(kEggTurns, zk::N::random(9, 15) / 10.0));
    return true;
}

}  // namespace korvel_mermaidpark
