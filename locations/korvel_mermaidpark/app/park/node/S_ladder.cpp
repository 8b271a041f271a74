/*
 * Keeps the ladder's scale as a product of two parts, a base scale and a stretch, and runs the
 * bounces, flutter and idle sway on top of it. A character's drop marks the ladder taken and
 * stores the loaded stretch; its pick-up frees the ladder and stores the plain one. Each animated
 * scale is worked out from both parts, so an interrupted or reloaded ladder can be set back from
 * them. Drops it does not take go on to the park's tree.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_ladder.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tree.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {
const engine::Vec2 kLoaded{0.95, 1.05};
}  // namespace

void S_ladder::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_ladder";
    _imgName = "park/static/ladder.png";
    _anchor = engine::Vec2{0.5, 1};
    _canPlaceRole = true;
    // Any saved value but kTaken loads as free, so a stray 0 or 7 does not block the ladder.
    _isPlace = common::Params::integer(params, "isPlace", kFree) == kTaken ? kTaken : kFree;
    _scaleNum = common::Params::point(params, "scaleNum", {1, 1});
    // One bad component resets both: {0, 1.05} becomes {1, 1}. A scale of zero would make the
    // ladder vanish.
    if (_scaleNum.x <= 0 || _scaleNum.y <= 0) _scaleNum = {1, 1};
}

void S_ladder::onRender() {
    common::StaticNode::onRender();
    if (Main* m = Main::current()) m->_ladder = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// Scale targets in this class must include this factor; a bare stretch such as 0.95 would ignore
// the ladder's own size.
double S_ladder::baseScale() const { return _size / holderSize(); }

void S_ladder::loadOther() { setScale(_scaleNum.x * baseScale(), _scaleNum.y * baseScale()); }

void S_ladder::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (auto* tree = dynamic_cast<S_tree*>(getParent())) tree->_ladder = std::static_pointer_cast<S_ladder>(shared_from_this());
    idleSway();
}

void S_ladder::idleSway() { common::ActionFn::swayAction(*this, 1, 1); }

// Changes only the field and, when there is a record, the saved value. The node keeps its present
// scale until the caller runs a scale action.
void S_ladder::setStretch(engine::Vec2 stretch) {
    _scaleNum = stretch;
    if (_myInfo) setParam("scaleNum", {stretch.x, stretch.y});
}

bool S_ladder::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kTapSound);
    const double s = baseScale();
    // The bounce is built around the stretch at the time of the tap. On a loaded ladder the first
    // step goes to 0.9025 by 1.1025 times the base scale, and the last returns to 0.95 by 1.05.
    const engine::Vec2 k = _scaleNum;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::ScaleTo::create(kStep, 0.95 * k.x * s, 1.05 * k.y * s),
        engine::ScaleTo::create(kStep, 1.05 * k.x * s, 0.95 * k.y * s),
        engine::ScaleTo::create(kStep, k.x * s, k.y * s),
        engine::CallFunc::create([weak] {
            if (auto l = std::dynamic_pointer_cast<S_ladder>(weak.lock())) l->_isTouch = false;
        }),
    }));
    return true;
}

// The shake stops everything the ladder runs, a tap's bounce too: it takes taps again
// from the start of the flutter.
void S_ladder::flutterAction() {
    stopAllActions();
    _isTouch = false;
    // A bounce cut off midway would otherwise leave the ladder squashed for good.
    setScale(_scaleNum.x * baseScale(), _scaleNum.y * baseScale());
    const engine::Easing e(engine::Easing::Curve::SineInOut);
    // Turns and skews together over t seconds with one easing; the three steps below add up to two
    // seconds and end upright.
    auto step = [&](double t, double angle, double skew) {
        return engine::Ease::create(
            engine::Spawn::create({engine::RotateTo::create(t, angle), engine::SkewTo::create(t, skew, 0)}), e);
    };
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        step(0.5, 1, 1),
        step(1, -1, -1),
        step(0.5, 0, 0),
        engine::CallFunc::create([weak] {
            // The idle sway was stopped along with everything else, so it has to be started again
            // here.
            if (auto l = std::dynamic_pointer_cast<S_ladder>(weak.lock())) l->idleSway();
        }),
    }));
}

bool S_ladder::staticJudgeNode(common::DynamicNode& node, bool behind) {
    const engine::Vec2 p = referencePoint(node);
    const double w = getContentSize().width;
    if (node.isRole() && _isPlace == kFree && p.x > 0 && p.x < w) {
        common::PlaceParams params;
        params.high = 0;
        // The comparison is strict: a drop at height 81 goes to rung 90, one at exactly 80 to rung
        // 40.
        placeBottomAt(node, {w / 2, p.y > kUpperFrom ? kUpperRung : kLowerRung}, params);
        _isPlace = kTaken;
        if (_myInfo) setParam("isPlace", kTaken);
        setStretch(kLoaded);
        const double s = baseScale();
        // The last step ends on the stretch just stored, so the ladder looks the same when
        // loadOther rebuilds it from the record.
        runAction(engine::Sequence::create({
            engine::ScaleTo::create(kStep, kLoaded.x * s, kLoaded.y * s),
            engine::ScaleTo::create(kStep, s, s),
            engine::ScaleTo::create(kStep, kLoaded.x * s, kLoaded.y * s),
        }));
        return true;
    }
    Main* m = Main::current();
    auto tree = m ? m->_tree.lock() : nullptr;
    // The comparison with this keeps the hand-over from calling this same method without end.
    return tree && tree.get() != this ? tree->staticJudgeNode(node, behind) : false;
}

// The left half of its box on the screen.
engine::Rect S_ladder::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.width /= 2;
    return box;
}

void S_ladder::roleTouchBegan(common::DynamicNode& node) {
    // Only a character takes up the ladder, so other nodes must not free it.
    if (!node.isRole()) return;
    _isPlace = kFree;
    if (_myInfo) setParam("isPlace", kFree);
    setStretch({1, 1});
    const double s = baseScale();
    runAction(engine::Sequence::create({engine::ScaleTo::create(kStep, 1.05 * s, 0.95 * s), engine::ScaleTo::create(kStep, s)}));
}

}  // namespace korvel_mermaidpark
