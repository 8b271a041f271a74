/*
 * Builds the grinder from stacked pictures and runs the grinding. loadOther creates the bean
 * sprite that initData and the touch handler show or hide, so it has to run before both. Two flags
 * carry the state: _ishavebean comes from the record and is written back on leaving, while _isPut
 * is set by forwardLogic and cleared by nodeTouchBegan, so one filter screen at a time sits in the
 * base.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_bean_grinder.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "locations/korvel_diyroom/app/diyroom/node/D_filterScreen.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
namespace {
constexpr const char* kFolder = "diyroom/static/s_bean_grinder/";
std::string picture(const char* name) { return std::string(kFolder) + name; }
}  // namespace

void S_bean_grinder::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_bean_grinder";
    _imgName = picture("2.png");
    _ishavebean = common::Params::boolean(params, "ishavebean", false);
    _ignoreTouch = false;
}

void S_bean_grinder::loadOther() {
    // The grinder is drawn from its parts; its own picture is not seen.
    setOpacity(0);
    const double w = getContentSize().width;
    auto base = common::Tool::addPicture(*this, picture("1.png"), {w / 2, 0}, 0);
    base->setAnchorPoint({0.5, 0});
    common::Tool::addPicture(*this, picture("3.png"), {30.4, 64.8}, 4);
    _container = common::Tool::addPicture(*this, picture("container1.png"), {31.1, 82.5}, 5);
    common::Tool::addPicture(*this, picture("container2.png"), {31.3, 101.6}, 3);
    auto stencil = engine::Sprite::create(picture("container1.png"));
    stencil->setPosition(30.1, 82.7);
    stencil->setScale(0.9);
    _clip = engine::ClippingNode::create(stencil);
    _clip->setAlphaThreshold(0);
    _clip->setInverted(false);
    _clip->setPosition(0, 0);
    addChild(_clip, 4);
    // The beans are a child of the clip, not of the grinder, so the stencil, container1 at 0.9 of
    // its size, cuts them to shape.
    _coffee = common::Tool::addPicture(*_clip, picture("coffee.png"), {30.4, 80.0}, 0);
}

void S_bean_grinder::initData() {
    // A screen may already be a child at this point; without the scan a second one would be
    // accepted beside it.
    for (const auto& c : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get()); item && isScreen(*item)) _isPut = true;
    _coffee->setVisible(_ishavebean);
}

void S_bean_grinder::onExitTransitionStart() {
    common::BaseFurniture::onExitTransitionStart();
    setParam("ishavebean", _ishavebean);
}

std::optional<bool> S_bean_grinder::forwardLogic(common::DynamicNode& node, bool) {
    if (!node.isItem() || !isScreen(node) || _isPut) return false;
    _isPut = true;
    common::PlaceParams params;
    params.pos = kScreenPlace + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    params.z = kScreenZ;
    params.high = 5;
    node.placeNode(this, params);
    return true;
}

void S_bean_grinder::nodeTouchBegan(common::DynamicNode& node) {
    if (isScreen(node)) _isPut = false;
}

bool S_bean_grinder::furnitureOnTouchBegan(double, double, const engine::TouchEvent&) {
    if (_isTouch || !_ishavebean) return true;
    _isTouch = true;
    // The loop walks a copy, so powderShow may change the child list. The first powder-free screen
    // clears _ishavebean, so one load of beans fills one screen; with no such screen the grinder
    // still rattles and keeps its beans.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* screen = dynamic_cast<D_filterScreen*>(c.get()); screen && _ishavebean && !screen->_powderShow) {
            _ishavebean = false;
            screen->powderShow();
        }
    _coffee->setVisible(_ishavebean);
    zk::soundEffect().play(kGrindSound);
    auto rattle = [](double step, int times, double dx) {
        return zk::Step{"cycle", {"moveBy", step, engine::Vec2{-dx, 0}}, {"moveBy", step, engine::Vec2{dx, 0}}, times};
    };
    std::weak_ptr<engine::Node> self = weak_from_this();
    // Each cycle is a move left and one back, so the time is 3 * 0.10 + 12 * 0.06 + 4 * 0.10 =
    // 1.42 s. Until the last step clears _isTouch, further taps do nothing.
    zk::A::at(this, {rattle(0.05, 3, 2), rattle(0.03, 12, 3), rattle(0.05, 4, 2), {"fn", [self] {
                         if (auto g = std::dynamic_pointer_cast<S_bean_grinder>(self.lock())) g->_isTouch = false;
                     }}});
    return true;
}

void S_bean_grinder::closeRenovation() {
    common::BaseFurniture::closeRenovation();
    _ignoreTouch = false;
}

}  // namespace korvel_diyroom
