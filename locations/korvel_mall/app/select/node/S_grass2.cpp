/*
 * Builds a plant from three separately moving leaf sprites and hides its own picture behind them.
 * loadOther() has to fill _leaf before initData() starts the sway, since breathe() loops over that
 * list. A tap stops the sway, plays one short flick per leaf, and the third leaf's last step
 * starts the sway again. _isTouch stays set for that whole time.
 */
#include "locations/korvel_mall/app/select/node/S_grass2.h"

#include <algorithm>

#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

// Where a leaf is attached, in the plant's units, and the point of its own picture it turns about,
// as a fraction of the picture's size.
struct Leaf {
    engine::Vec2 at;
    engine::Vec2 anchor;
};
// Leaves 1 to 3 of tags 1 to 4.
const Leaf kLeaves[4][3] = {
    {{{59, 0}, {0.94, 0}}, {{62, 0}, {0, 0}}, {{63, 0}, {0.3, 0}}},
    {{{73, 0}, {0.95, 0}}, {{76, 0}, {0.33, 0}}, {{73, 0}, {1, 0}}},
    {{{80, 0}, {1, 0}}, {{80, 0}, {0, 0}}, {{80, 0}, {0.5, 0}}},
    {{{79, 0}, {1, 0}}, {{79, 0}, {0, 0}}, {{79, 0}, {0.66, 0}}},
};
// Each leaf's sway: step time and angle.
const double kSway[3][2] = {{1, 3}, {1, -3}, {0.5, -3}};

}  // namespace

void S_grass2::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_grass2";
    _imgName = common::Params::text(params, "imgName", "select/4/static/green/plant/2/" + std::to_string(_tag) + ".png");
    _ignoreDetect = true;
}

void S_grass2::loadOther() {
    // The plant's own picture turns transparent, but its content size still centres the extra
    // picture of tag 3.
    setOpacity(0);
    // Keeps the table lookup in range: tag 0 uses the first row and tag 7 the last. The file names
    // still use the unclamped tag.
    const int row = std::clamp(_tag, 1, 4) - 1;
    const std::string folder = "select/4/static/green/plant/2/" + std::to_string(_tag) + "_";
    for (int i = 0; i < 3; ++i) {
        auto leaf = engine::Sprite::create(folder + std::to_string(i + 1) + ".png");
        leaf->setAnchorPoint(kLeaves[row][i].anchor);
        leaf->setPosition(kLeaves[row][i].at);
        leaf->setTag(i + 1);
        addChild(leaf);
        _leaf.push_back(leaf);
    }
    if (_tag == 3) {
        // This part is not put in _leaf, so it neither sways nor reacts to taps.
        auto still = engine::Sprite::create("select/4/static/green/plant/2/3_4.png");
        still->setAnchorPoint({0.5, 0});
        still->setPosition(getContentSize().width / 2, 0);
        addChild(still);
    }
}

void S_grass2::initData() { breathe(); }

void S_grass2::breathe() {
    // _leaf may hold at most three entries, because kSway has three rows.
    for (std::size_t i = 0; i < _leaf.size(); ++i) common::ActionFn::breathAction(*_leaf[i], kSway[i][0], kSway[i][1]);
}

bool S_grass2::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // The flick below indexes leaves 0 to 2 directly, so a shorter list has to leave here.
    if (_isTouch || _leaf.size() < 3) return true;
    _isTouch = true;
    zk::soundEffect().play("sfx2610903" + std::to_string(zk::N::random(4, 6)));
    // The sway would otherwise go on turning the leaves during the flick.
    for (const auto& leaf : _leaf) leaf->stopAllActions();
    // A leaf caught at 2 degrees goes to -8, then to 7, and the closing RotateTo brings it to
    // exactly 0 whatever angle the sway had left.
    _leaf[0]->runAction(engine::Sequence::create({engine::RotateBy::create(kStep, -10), engine::RotateBy::create(kStep, 15),
                                                  engine::RotateTo::create(kStep, 0)}));
    _leaf[1]->runAction(engine::Sequence::create({engine::RotateBy::create(kStep, 10), engine::RotateBy::create(kStep, -15),
                                                  engine::RotateTo::create(kStep, 0)}));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // All three sequences last three kStep, so the callback at the end of this one can speak for
    // the other two. It clears _isTouch and restarts the sway.
    _leaf[2]->runAction(engine::Sequence::create({engine::ScaleTo::create(kStep, 0.8), engine::ScaleTo::create(kStep, 1.1),
                                                  engine::ScaleTo::create(kStep, 1), engine::CallFunc::create([weak] {
                                                      auto g = std::dynamic_pointer_cast<S_grass2>(weak.lock());
                                                      if (!g) return;
                                                      g->_isTouch = false;
                                                      g->breathe();
                                                  })}));
    return true;
}

}  // namespace korvel_mall
