/*
 * Shows a bush that sways all the time, squashes when tapped and may have a night picture. ctor
 * only settles names and settings; loadOther adds the bush to Main's night list and builds its
 * sprite, and initData starts the sway and adds the night picture. The sprite must come first,
 * because its size sets the content width that the night picture is centred on.
 */
#include "locations/korvel_home/app/home/node/S_grass1.h"

#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "engine/Random.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewTo.h"
#include "engine/resources/MissingFileMemo.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {
constexpr const char* kTapParticle = "caoduilz";
constexpr double kSquashStep = 0.1;
}  // namespace

void S_grass1::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_grass1";
    _typeId = common::Params::integer(params, "typeId", 1);
    // An imgName in the params replaces only this picture. The night picture is still named from
    // type and tag: type 2, tag 3 looks for 2_3_n.png.
    _grassImgName = common::Params::text(
        params, "imgName", "home/static/grass/" + std::to_string(_typeId) + "_" + std::to_string(_tag) + ".png");
    _ignoreDetect = true;
}

void S_grass1::loadOther() {
    if (Main* main = Main::current()) main->_night_S_node.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
    // Anchored at the middle of its foot by default, so the bush sways and squashes from the
    // ground up.
    setAnchorPoint(_anchor.value_or(engine::Vec2{0.5, 0}));
    setPosition(_position);
    setRotation(_angle);
    setScale(_size / holderSize());
    _grass = engine::Sprite::create(_grassImgName);
    const engine::Size pic = _grass->getContentSize();
    // The content box is narrower than the picture: a picture 200 wide gives a box of 120 and
    // sticks out 40 on either side.
    setContentSize({pic.width * 3 / 5, pic.height});
    _grass->setAnchorPoint({0.5, 0});
    _grass->setPosition(getContentSize().width / 2, 0);
    addChild(_grass, 0);
}

void S_grass1::initData() {
    // Started before the return below, so bushes without a night picture sway as well.
    breathe();
    const std::string nightPicture =
        "home/static/grass/" + std::to_string(_typeId) + "_" + std::to_string(_tag) + "_n.png";
    // A night picture that is not there is looked for once a run, not on every visit.
    if (_typeId > 3 || engine::MissingFileMemo::instance().fullPathFor(nightPicture).empty()) return;
    _nightNode = engine::Sprite::create(nightPicture);
    _nightNode->setAnchorPoint({0.5, 0});
    _nightNode->setPosition(getContentSize().width / 2, 0);
    addChild(_nightNode, 1);
    // By day the picture is kept ready but invisible, for night() to fade in.
    if (!zk::Globals::instance().IS_KORVEL_NIGHT) {
        _nightNode->setOpacity(0);
        _nightNode->setVisible(false);
    }
}

void S_grass1::breathe() {
    // Each bush keeps a rhythm of its own: 1.0 to 2.0 s per half-swing.
    double d1 = static_cast<double>(engine::Random::instance().integer(10, 20)) / 10;
    double d2 = static_cast<double>(engine::Random::instance().integer(10, 20)) / 10;
    // Both durations are drawn once and then repeat: 13 and 19 give 1.3 s to skew 1 and 1.9 s to
    // skew -1 for as long as the action runs.
    runAction(engine::Repeat::forever(
        engine::Sequence::create({engine::SkewTo::create(d1, 1, 0), engine::SkewTo::create(d2, -1, 0)})));
}

void S_grass1::night() {
    // Null when initData found no night picture or the type is above 3.
    if (_nightNode) common::ActionFn::nightPictureFade(*_nightNode, true);
}

void S_grass1::daytime() {
    if (_nightNode) common::ActionFn::nightPictureFade(*_nightNode, false);
}

bool S_grass1::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    // A tap during the squash does nothing more, so sounds, particles and scale actions do not
    // pile up.
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play("sfx2610903" + std::to_string(engine::Random::instance().integer(4, 6)));
    if (_typeId == 1 || _typeId == 2) {
        if (Main* main = Main::current()) {
            auto p = common::Tool::createParticle(kTapParticle, main);
            p->setPosition(main->convertToNodeSpace({x, y}));
        }
    }
    // The callback holds the bush weakly; a strong pointer would let the bush's own action keep it
    // alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The same resting scale as in loadOther, so the squash ends where it began. At s 0.5 the
    // steps are 0.55 by 0.4, 0.5 by 0.55, then 0.5 by 0.5, taking 0.3 s in all.
    const double s = _size / holderSize();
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

}  // namespace korvel_home
