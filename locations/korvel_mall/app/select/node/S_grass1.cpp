/*
 * Runs a greenhouse bush whose idle sway, tap squash and night picture work side by side. The sway
 * changes skew and the tap changes scale, so a tap need not stop the sway. initData() makes the
 * night picture for types 1 and 2 when its file exists, and onEnterTransitionFinish() adds the
 * bush to the main layer's night list. A null _nightNode means there is no night look.
 */
#include "locations/korvel_mall/app/select/node/S_grass1.h"

#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewTo.h"
#include "engine/resources/MissingFileMemo.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/node/GardenDrop.h"
#include "zk/random/N.h"
#include "zk/random/RD.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {
// Type 2, tag 3 and suffix "_n" give a path ending in "2_3_n.png"; an empty suffix gives the day
// picture "2_3.png".
std::string plantPicture(int typeId, int tag, const char* suffix) {
    return "select/4/static/green/plant/1/" + std::to_string(typeId) + "_" + std::to_string(tag) + suffix + ".png";
}
}  // namespace

void S_grass1::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_grass1";
    _typeId = common::Params::integer(params, "typeId", 2);
    // Needs _typeId from the line above, because the default picture is built from it.
    _imgName = common::Params::text(params, "imgName", plantPicture(_typeId, _tag, ""));
    _ignoreDetect = true;
}

void S_grass1::initData() {
    breathe();
    if (_typeId != 1 && _typeId != 2) return;
    const std::string picture = plantPicture(_typeId, _tag, "_n");
    // Leaves _nightNode null when the picture is missing; night(), daytime() and the night entry
    // check for that.
    if (engine::MissingFileMemo::instance().fullPathFor(picture).empty()) return;
    _nightNode = engine::Sprite::create(picture);
    _nightNode->setAnchorPoint({0.5, 0});
    _nightNode->setPosition(getContentSize().width / 2, 0);
    // Starts transparent and hidden over the day picture, with its bottom centre on the bush's,
    // until night() or a night entry shows it.
    _nightNode->setOpacity(0);
    _nightNode->setVisible(false);
    addChild(_nightNode);
}

void S_grass1::onEnterTransitionFinish() {
    Main* m = Main::current();
    if (!m) return;
    m->_night_S_node.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
    // The floor applied its night look before the bush joined: a night entry shows the
    // bush's night picture at once.
    if (zk::Globals::instance().IS_KORVEL_NIGHT && _nightNode) {
        _nightNode->stopAllActions();
        _nightNode->setOpacity(255);
        _nightNode->setVisible(true);
    }
}

void S_grass1::breathe() {
    // The two half-swings get separate random times: a draw of 15 gives 1.5 seconds. Neighbouring
    // bushes therefore need not sway in step.
    const double d1 = static_cast<double>(zk::RD::number(10, 20)) / 10.0;
    const double d2 = static_cast<double>(zk::RD::number(10, 20)) / 10.0;
    runAction(engine::Repeat::forever(engine::Sequence::create({engine::SkewTo::create(d1, 1, 0), engine::SkewTo::create(d2, -1, 0)})));
}

bool S_grass1::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    // A tap during a squash is still taken, but does not start a second one over it.
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play("sfx2610903" + std::to_string(zk::N::random(4, 6)));
    if (_typeId == 1 || _typeId == 2) {
        if (Main* m = Main::current()) {
            auto p = common::Tool::createParticle(kLeafPuff, m);
            // The touch point is converted into the main layer's space, the node the particle was
            // created with.
            p->setPosition(m->convertToNodeSpace({x, y}));
        }
    }
    const double s = _size;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // At size 1 the scale goes to (1.1, 0.8), then (1, 1.1), then (1, 1), over 0.3 seconds. The
    // targets are absolute, so repeated taps cannot make the bush drift from its size.
    runAction(engine::Sequence::create({engine::ScaleTo::create(kSquashStep, 1.1 * s, 0.8 * s),
                                        engine::ScaleTo::create(kSquashStep, s, 1.1 * s),
                                        engine::ScaleTo::create(kSquashStep, s, s), engine::CallFunc::create([weak] {
                                            if (auto g = std::dynamic_pointer_cast<S_grass1>(weak.lock())) g->_isTouch = false;
                                        })}));
    return true;
}

bool S_grass1::staticJudgeNode(common::DynamicNode& node, bool) {
    GardenDrop::toFloorBelow(node);
    return true;
}

void S_grass1::night() {
    if (_nightNode) common::ActionFn::nightPictureFade(*_nightNode, true);
}

void S_grass1::daytime() {
    if (_nightNode) common::ActionFn::nightPictureFade(*_nightNode, false);
}

}  // namespace korvel_mall
