/*
 * Runs the rabbit's idle motion, its wobble and the trade of an egg for a gift box. Both ways into
 * the trade, a tap with an egg in the paws and an egg dropped on empty paws, call the egg's
 * s_easter_rabbit; swapGift then does the exchange on the rabbit's side. _hasGift and _nowEgg
 * describe what the paws hold: initData sets them from the children, and the tap, drop, trade and
 * pick-up handlers keep them up to date. _absent must be set before initData and canBeTouch run,
 * since both check it.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_easter_rabbit.h"

#include <utility>
#include <vector>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mermaidpark/app/park/node/D_easterEgg.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

const engine::Vec2 S_easter_rabbit::kPaws{86, 52};

namespace {
// Each pair is a relative angle in degrees and its time in seconds. The angles add up to 0 after
// 4, 6, 8 and 10 turns, so a wobble cut at one of these counts ends where it began; a changed
// angle needs its partner changed too.
const std::vector<std::pair<double, double>> kTurns = {{-7.5, 0.21}, {10, 0.21}, {-10, 0.21}, {7.5, 0.2}, {-4, 0.15},
                                                       {4, 0.15},    {-2, 0.12}, {2, 0.12},   {-1, 0.1},  {1, 0.1}};
const engine::Easing kSineOut{engine::Easing::Curve::SineOut};
constexpr double kPawTime = 0.3;
constexpr double kPawAngle = 8;

std::shared_ptr<engine::Sprite> picture(engine::Node& on, const std::string& name, engine::Vec2 pos, engine::Vec2 anchor) {
    auto s = engine::Sprite::create(name);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    on.addChild(s, S_easter_rabbit::kPictureZ);
    return s;
}
}  // namespace

// More turns than the table holds are cut to its ten. The factor stretches time and leaves the
// angles alone: at 1.5 the first turn takes 0.315 s instead of 0.21 s.
engine::ActionPtr S_easter_rabbit::wobble(int turns, double factor) {
    std::vector<engine::ActionPtr> steps;
    for (int i = 0; i < turns && i < static_cast<int>(kTurns.size()); ++i)
        steps.push_back(engine::Ease::create(engine::RotateBy::create(kTurns[i].second * factor, kTurns[i].first), kSineOut));
    return engine::Sequence::create(std::move(steps));
}

void S_easter_rabbit::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_easter_rabbit";
    _imgName.clear();
    // The rabbit has no picture of its own, only child sprites, so its size has to be given.
    _contentSizeParam = engine::Size{kWidth, kHeight};
}

void S_easter_rabbit::loadOther() {
    if (!common::Tool::isEaster()) {
        // Marked before the removal, because later calls can still reach this object and must find
        // it absent.
        _absent = true;
        removeFromParent(true);
        return;
    }
    setContentSize({kWidth, kHeight});
    _body = picture(*this, "park/static/easter_rabbit/1.png", {86, 0}, {0.5, 0});
    // The paws' anchors are the points they turn about in handUp and nodeTouchBegan.
    _leftHand = picture(*this, "park/static/easter_rabbit/3.png", {35.94, 82.38}, {0.34, 0.65});
    _rightHand = picture(*this, "park/static/easter_rabbit/4.png", {133.34, 78.55}, {0.65, 0.59});
}

void S_easter_rabbit::initData() {
    if (_absent) return;
    if (engine::Node* parent = getParent()) {
        _shadow = engine::Sprite::create("park/static/easter_rabbit/2.png");
        _shadow->setPosition(_position + engine::Vec2{4, 10});
        // The shadow hangs on the parent, not on the rabbit, so it stays flat on the ground while
        // the rabbit wobbles. The callback below has to move it by hand.
        parent->addChild(_shadow, getLocalZOrder() - 100);
        _initX = _shadow->getPositionX();
    }
    // One slow breath of 4 s: up to 1.02 of the rabbit's size and back.
    runAction(engine::Repeat::forever(engine::Sequence::create({engine::ScaleTo::create(2, 1.02 * _size), engine::ScaleTo::create(2, _size)})));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Repeat::forever(engine::Sequence::create({
        engine::DelayTime::create(1.0 / 30),
        engine::CallFunc::create([weak] {
            auto r = std::dynamic_pointer_cast<S_easter_rabbit>(weak.lock());
            if (!r || !r->_shadow) return;
            // About 30 times a second the shadow takes over the breathing width and slides one
            // unit per degree of tilt: at -7.5 degrees it lies 7.5 left of _initX.
            r->_shadow->setScaleX(r->getScaleX());
            r->_shadow->setPositionX(r->_initX + r->getRotation());
        }),
    })));
    // Needs the children to be in place already. The first box or egg found decides. A box only
    // raises the paws, while an egg is also remembered in _nowEgg so that a tap can trade it.
    for (const auto& c : getChildren()) {
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(c);
        if (!item) continue;
        if (item->_categoryName == "d_easter_rabbit_box") {
            _hasGift = true;
            handUp();
            break;
        }
        if (auto egg = std::dynamic_pointer_cast<D_easterEgg>(item)) {
            _hasGift = true;
            _nowEgg = egg;
            handUp();
            break;
        }
    }
}

// The angles are absolute, so calling this with the paws already up changes nothing in the end.
// Stopping the old actions first keeps a lowering paw from working against the raise.
void S_easter_rabbit::handUp() {
    if (_leftHand) {
        _leftHand->stopAllActions();
        _leftHand->runAction(engine::RotateTo::create(kPawTime, -kPawAngle));
    }
    if (_rightHand) {
        _rightHand->stopAllActions();
        _rightHand->runAction(engine::RotateTo::create(kPawTime, kPawAngle));
    }
}

bool S_easter_rabbit::canBeTouch(const engine::Vec2& p) { return !_absent && isTouchNotAlpha(p.x, p.y, true); }

bool S_easter_rabbit::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A tap during the wobble is consumed but starts nothing; the flag clears when the 1.57 s are
    // over.
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({wobble(), engine::CallFunc::create([weak] {
                                            if (auto r = std::dynamic_pointer_cast<S_easter_rabbit>(weak.lock())) r->_isTouch = false;
                                        })}));
    if (auto egg = _nowEgg.lock()) {
        _hasGift = false;
        // Forgotten before the call, so a later tap cannot hand over the same egg twice.
        _nowEgg.reset();
        egg->s_easter_rabbit(*this);
    }
    return true;
}

// The box is loaded into the paws as a child but kept hidden, and swapGift shows it when the egg
// disappears. The result is null if loading gives no DynamicNode.
std::shared_ptr<common::DynamicNode> S_easter_rabbit::createGift() {
    common::RecordPtr record = common::Record::make("D_easter_rabbit_box", {{"position", {kPaws.x, kPaws.y}}});
    auto gift = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(record, this));
    if (gift) gift->setVisible(false);
    return gift;
}

void S_easter_rabbit::swapGift(D_easterEgg& egg) {
    // An egg already on the rabbit skips the hop and turns after 0.1 s; one from elsewhere needs
    // 0.3 s more.
    const double hop = egg._onRabbit ? 0 : kHopFromElsewhere;
    std::shared_ptr<common::DynamicNode> gift = createGift();
    zk::Analytics::instance().event(kTradeEvent);
    handUp();
    // The egg must be the rabbit's child before the jump, as kPaws is in the rabbit's coordinates.
    if (egg.getParent() != this) common::Tool::resetParent(egg, *this, kPictureZ);
    egg._ignoreTouch = true;
    egg._ignoreDetect = true;
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    std::weak_ptr<engine::Node> weakEgg = egg.weak_from_this();
    std::weak_ptr<common::DynamicNode> weakGift = gift;
    egg.runAction(engine::Sequence::create({
        engine::JumpTo::create(hop, kPaws, kHopHeight, 1),
        engine::DelayTime::create(0.1),
        engine::CallFunc::create([weakSelf, weakEgg, weakGift] {
            auto self = std::dynamic_pointer_cast<S_easter_rabbit>(weakSelf.lock());
            auto e = std::dynamic_pointer_cast<common::DynamicNode>(weakEgg.lock());
            if (!self || !e) return;
            // Comes before the egg is removed, because the effect takes its place from the egg's
            // parent.
            self->loadChangeParticleA(*e);
            if (auto g = weakGift.lock()) {
                g->setVisible(true);
                self->_hasGift = true;
                // The box is filed under the rabbit, so the next visit finds it in the paws.
                common::ZimoTool::instance().saveData(*g, kPaws, self.get());
                g->updateNodeData();
            }
            // The egg is gone for good: its record leaves the layout with it.
            common::ZimoTool::instance().removeData(*e);
            e->removeFromParent(true);
        }),
    }));
}

// The particles are added to the root and not to the egg, so they outlive it. They appear half the
// egg's content height above its position: 30 higher for a height of 60. Without a root or a
// parent only the sound plays.
void S_easter_rabbit::loadChangeParticleA(engine::Node& node) {
    zk::soundEffect().play("sfx26106031");
    engine::Node* root = common::ZimoTool::instance().rootNode();
    if (!root || !node.getParent()) return;
    const engine::Vec2 at =
        root->convertToNodeSpace(node.getParent()->convertToWorldSpace(node.getPosition() + engine::Vec2{0, node.getContentSize().height / 2}));
    for (const char* name : {"huanzhuang1", "huanzhuang2"}) {
        auto p = common::Tool::createParticle(name, root);
        p->setPosition(at);
        p->setLocalZOrder(9999);
    }
}

// Lowers both paws to 0 and marks them empty when a node is picked up.
void S_easter_rabbit::nodeTouchBegan(common::DynamicNode&) {
    for (const auto& paw : {_leftHand, _rightHand}) {
        if (!paw) continue;
        paw->stopAllActions();
        paw->runAction(engine::RotateTo::create(kPawTime, 0));
    }
    _hasGift = false;
}

bool S_easter_rabbit::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    // The limit itself still counts as on the rabbit: 170 is accepted, 170.5 is refused.
    if (box.bottom.x > kRefuseRightOf) return false;
    // An egg brought to the rabbit while its paws are empty is traded as the rabbit's own
    // egg is; the paws count as full from here, so a second egg waits its turn in front.
    if (auto* egg = dynamic_cast<D_easterEgg*>(&node); egg && !_hasGift && _nowEgg.expired()) {
        // Set at once because swapGift sets it only when the box appears, after the hop and the
        // pause.
        _hasGift = true;
        egg->s_easter_rabbit(*this);
        return true;
    }
    placeFloor(node);
    return true;
}

}  // namespace korvel_mermaidpark
