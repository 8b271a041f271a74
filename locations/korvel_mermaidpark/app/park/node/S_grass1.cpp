/*
 * Builds one grass piece and puts it on two lists of the current Main: loadOther on _grassList,
 * onEnterTransitionFinish on _night_S_node. Day and night differ by a child sprite, which night
 * fades in and daytime fades out. A tap plays a squash that _isTouch keeps from overlapping with
 * itself.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_grass1.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

void S_grass1::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_grass1";
    _typeId = common::Params::integer(params, "typeId", 2);
    if (_imgName.empty()) _imgName = "park/static/botany/" + std::to_string(_tag) + ".png";
    _ignoreDetect = true;
}

bool S_grass1::hasNightPicture(int typeId, int tag) {
    return (typeId == 1 && (tag == 1 || tag == 2)) || (typeId == 2 && tag < 6 && tag != 2);
}

void S_grass1::loadOther() {
    _onceSkewX = zk::N::random(1, 2) / 30.0;
    _curSkewX = 0;
    // Done before the night check below, since pieces without a night picture return there and
    // still belong on the list. Their _onceSkewX is drawn between 1/30 and 2/30, so neighbours can
    // differ.
    if (Main* main = Main::current()) main->_grassList.push_back(std::static_pointer_cast<S_grass1>(shared_from_this()));
    if (!hasNightPicture(_typeId, _tag)) return;
    _nightNode = engine::Sprite::create("park/static/grass/" + std::to_string(_typeId) + "_" + std::to_string(_tag) + "_n.png");
    _nightNode->setAnchorPoint({0.5, 0});
    _nightNode->setPosition(getContentSize().width / 2, 0);
    _nightNode->setScale(kNightScale);
    _nightNode->setOpacity(0);
    _nightNode->setVisible(false);
    addChild(_nightNode);
}

void S_grass1::onEnterTransitionFinish() {
    if (Main* main = Main::current()) main->_night_S_node.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
}

void S_grass1::night() {
    if (!_nightNode) return;
    _nightNode->stopAllActions();
    // Show comes first because a hidden sprite would fade in unseen; daytime hides last for the
    // same reason. Stopping earlier actions keeps a quick change of day and night from running two
    // fades at once.
    _nightNode->runAction(engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(1, 255)}));
}

void S_grass1::daytime() {
    if (!_nightNode) return;
    _nightNode->stopAllActions();
    _nightNode->runAction(engine::Sequence::create({engine::FadeTo::create(1, 0), engine::Hide::create()}));
}

bool S_grass1::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play("sfx2610903" + std::to_string(zk::N::random(4, 6)));
    if (_typeId == 1 || _typeId == 2) {
        if (Main* main = Main::current()) {
            auto p = common::Tool::createParticle("caoduilz", main);
            p->setPosition(main->convertToNodeSpace({x, y}));
        }
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    const double s = _size / holderSize();
    // The factors multiply the resting scale s: with s = 2 the piece goes to 2.2 by 1.6, then 2 by
    // 2.2, and back to 2 by 2. After these 0.3 s taps count again.
    runAction(engine::Sequence::create({
        engine::ScaleTo::create(kSquashStep, 1.1 * s, 0.8 * s),
        engine::ScaleTo::create(kSquashStep, 1 * s, 1.1 * s),
        engine::ScaleTo::create(kSquashStep, s, s),
        engine::CallFunc::create([weak] {
            if (auto g = std::dynamic_pointer_cast<S_grass1>(weak.lock())) g->_isTouch = false;
        }),
    }));
    return true;
}

bool S_grass1::staticJudgeNode(common::DynamicNode& node, bool) {
    // The item goes to the floor and the answer is true, so the drop is settled here.
    node.placeFloor(common::ZimoTool::instance().getFloorPoint(node));
    return true;
}

}  // namespace korvel_mermaidpark
