/*
 * Drives one crown through two movements: a lean that stays (brushedAct) and a sway that ends
 * upright (swayAction). A tap picks between them by tag and status, or goes through passThrough
 * when it lands on a clear pixel. The parent tree starts the sway too, through the list each crown
 * joins on entering. _isTouch is lowered while a movement runs and raised by its last step, so
 * each path that lowers it must end in such a step.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_tree_crown.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewBy.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_hive.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tree.h"
#include "zk/random/N.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_tree_crown::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_tree_crown";
    _imgName = "park/static/tree/crown/" + std::to_string(_tag) + ".png";
    _anchor = _tag == 6 ? engine::Vec2{1, 1} : engine::Vec2{0, 1};
    // A status outside 1 to 3 falls back to covering, and a negative saved count becomes 0 on the
    // next line.
    if (_status < kCovering || _status > kBrushedTwice) _status = kCovering;
    _touchNum = std::max(0, common::Params::integer(params, "touchNum", 0));
    _eggAppearIndex = zk::N::random(1, 3);
    _ignoreDetect = true;
}

void S_tree_crown::loadOther() {
    if (_tag != 1) return;
    _ribbon = engine::Sprite::create("park/static/tree/3.png");
    _ribbon->setAnchorPoint({0.5, 1});
    _ribbon->setPosition(135, 150);
    addChild(_ribbon);
}

void S_tree_crown::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (_ribbon) common::Tool::flagAction(*_ribbon, 0, 0, 1, 1.0, 1.02);
    // A crown with any other parent is not listed, so it does not sway when the tree shakes.
    if (auto* tree = dynamic_cast<S_tree*>(getParent()); tree && tree->_categoryName == "s_tree")
        tree->_crown.push_back(std::static_pointer_cast<S_tree_crown>(shared_from_this()));
}

double S_tree_crown::baseScale() const { return _size / holderSize(); }

void S_tree_crown::setStatus(int status) {
    _status = status;
    if (_myInfo) setParam("status", status);
}

bool S_tree_crown::brushes() const { return (_tag == 5 || _tag == 6) && _status < kBrushedTwice; }

bool S_tree_crown::canBeTouch(const engine::Vec2& p) { return isTouchNotAlpha(p.x, p.y, true); }

bool S_tree_crown::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    // A tap during a movement is taken and dropped, so it does not fall through to what lies
    // behind the crown.
    if (!_isTouch) return true;
    if (!isTouchNotAlpha(x, y)) {
        auto* tree = dynamic_cast<S_tree*>(getParent());
        // Without a living nest, a tap on a clear pixel is treated like one on the leaves. When it
        // is passed on, _isTouch is untouched and the crown stays ready.
        if (tree && !tree->_nest.expired()) return passThrough(x, y, touches);
    }
    _isTouch = false;
    if (brushes()) {
        brushedAct(_tag == 5 ? 10 : -5);
        zk::soundEffect().play(kBrushSound);
    } else {
        swayAction({x, y});
        zk::soundEffect().play(kSwaySound);
    }
    return true;
}

bool S_tree_crown::passThrough(double x, double y, const engine::TouchEvent& touches) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::WorldRoot* root = zt.rootNode();
    auto* tree = dynamic_cast<S_tree*>(getParent());
    bool took = false;
    // The nest goes first, through the root's touch handling if there is a root. Its answer does
    // not end the search: an item under the same point is tried as well.
    if (auto nest = tree ? tree->_nest.lock() : nullptr)
        took = root ? root->handTouchBegan(*nest, x, y, touches) : nest->onTouchBegan2(x, y, touches);
    Main* m = Main::current();
    if (!root || !m || m->_sceneId != Main::kSceneId) return took;
    auto* item = dynamic_cast<common::DynamicNode*>(zt.getTouchNodeByPoint({x, y}, {"DynamicNode"}));
    if (item && !item->_ignoreTouch && root->handFingerTo(*item)) took = true;
    return took;
}

void S_tree_crown::brushedAct(double skew) {
    // Leans add up because SkewBy and ScaleBy are relative: crown 5 goes to skew 10 and 0.9 of its
    // width, then 20 and 0.81. Status 3 then makes brushes() false, so the third tap sways.
    setStatus(std::min(_status + 1, kBrushedTwice));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::Ease::create(engine::Spawn::create({engine::SkewBy::create(kBrushTime, skew, 0),
                                                    engine::ScaleBy::create(kBrushTime, kBrushNarrow, 1)}),
                             engine::Easing(engine::Easing::Curve::BackOut)),
        engine::CallFunc::create([weak] {
            if (auto c = std::dynamic_pointer_cast<S_tree_crown>(weak.lock())) c->_isTouch = true;
        }),
    }));
}

void S_tree_crown::swayAction(engine::Vec2) {
    if (_swayAct) return;
    _isTouch = false;
    // Undoes the narrowing left by brushedAct; the lean itself is undone by the SkewTo steps,
    // which end at 0.
    setScale(baseScale());
    if (auto hive = _hive.lock()) hive->flutterAction();
    if (common::Tool::isEaster()) {
        ++_touchNum;
        if (_myInfo) common::ZimoTool::instance().saveNodeInfo(*this, "touchNum", _touchNum);
        // The index is 1 to 3, so a count divisible by 4 drops nothing. With index 2, sways 1 and
        // 2 drop an egg; sway 3 is checked first and then draws a new index, and if that is 1 the
        // next egg comes on sway 5.
        if (_touchNum % 4 == _eggAppearIndex || _touchNum == 1) actionEggDown();
        if (_touchNum % 3 == 0) _eggAppearIndex = zk::N::random(1, 3);
    }
    // A shake of the tree can arrive in the middle of a lean. This also cancels the lean's closing
    // callback, so the sway's own callback has to raise _isTouch.
    stopAllActions();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _swayAct = engine::Sequence::create({
        engine::Repeat::create(engine::Sequence::create({engine::SkewTo::create(kSwayStep, kSwaySkew, 0),
                                                         engine::SkewTo::create(kSwayStep, -kSwaySkew, 0)}),
                               kSwayTurns),
        engine::SkewTo::create(kSwayStep, 0, 0),
        engine::CallFunc::create([weak] {
            auto c = std::dynamic_pointer_cast<S_tree_crown>(weak.lock());
            if (!c) return;
            // The status returns to covering only once the sway is over, about 0.7 seconds after
            // it began. Clearing _swayAct is what lets the next sway start.
            if (c->_tag == 5 || c->_tag == 6 || c->_tag == 8) c->setStatus(kCovering);
            c->_swayAct = nullptr;
            c->_isTouch = true;
        }),
    });
    runAction(_swayAct);
}

// An Easter egg falls from just above the crown's lower edge, somewhere along it.
void S_tree_crown::actionEggDown() {
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::WorldRoot* root = zt.rootNode();
    if (!root) return;
    const engine::Size size = getContentSize();
    const engine::Vec2 anchor = getAnchorPoint();
    // For a crown anchored at its top the height cancels out, leaving a point 20 units above the
    // lower edge.
    const engine::Vec2 start{anchor.x * size.width, anchor.y * size.height - size.height + 20};
    engine::Vec2 p = root->convertToNodeSpace(convertToWorldSpace(start));
    const int from = _tag == 2 ? 150 : 30;
    // Keeps the range from turning over on a narrow crown: a scaled width of 100 gives 70, which
    // for crown 2 is raised to 150, so the offset is then exactly 150.
    const int to = std::max(from, static_cast<int>(size.width * zk::Globals::instance().KORVEL_BG_SCALE2) - 30);
    p += engine::Vec2{static_cast<double>(zk::N::random(from, to)), static_cast<double>(zk::N::random(0, 50))};
    auto record = common::Record::make("D_easterEgg", {{"position", {p.x, p.y}}, {"eggType", 4}});
    auto egg = std::dynamic_pointer_cast<common::DynamicNode>(zt.loadUI(record, root));
    if (!egg) return;
    egg->_ignoreTouch = true;
    zt.pickNode(*egg);
    zt.dropNode(*egg);
}

}  // namespace korvel_mermaidpark
