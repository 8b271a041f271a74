/*
 * Runs a toilet whose lid opens and closes, which flushes, seats one character and swallows paper.
 * Touches reach furnitureOnTouchBegan, which either flushes or turns the lid; in decoration mode a
 * touch on the lid is passed there and any other goes to the base class as a drag. Drops come
 * through forwardLogic, which seats a character, flushes paper or hands the item on. _status holds
 * the lid state and is set before setNodeStatus shows it. _canTouch is false while someone sits,
 * which blocks both lid and flush.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_stool.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/files/IO.h"
#include "zk/geometry/TH.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
namespace {

// The flush area: above this height, right of the first x with the lid closed and of
// the second with it open.
constexpr double kFlushAreaY = 110;
constexpr double kFlushAreaXClosed = 70;
constexpr double kFlushAreaXOpen = 94;
// A character sits when its bottom lies between these (the second a share of the height).
constexpr double kSeatLow = 3;
constexpr double kSeatTop = 0.9;
constexpr double kSeatY = 72;
constexpr double kAdultSeatY = 67;
constexpr double kInitSitterScale = 0.9;
// The switch is a child of the tank, so this point is in the tank's units.
const engine::Vec2 kSwitchAt{82.2, 120};
const engine::Vec2 kSwitchAnchor{0.34, 0.6};

}  // namespace

void S_stool::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_stool";
    _imgPath = common::Params::text(params, "imgPath", "diyroom/static/s_stool/" + std::to_string(_tag) + "/");
    _imgName = "diyroom/static/s_stool/" + std::to_string(_tag) + ".png";
    // Any saved value other than closed counts as open.
    _status = common::Params::integer(params, "status", kOpen) == kClosed ? kClosed : kOpen;
    // Always its own size: a holder's size is undone by the scale.
    _size = 1;
    _canPlaceRole = true;
    _ignoreTouch = false;
}

// In a holder of size 0.8 the scale is 1.25, and 0.8 times 1.25 shows the toilet at size 1.
double S_stool::restScale() const { return _size / holderSize(); }

void S_stool::loadOther() {
    // The toilet's own picture only gives it its size.
    setOpacity(0);
    const double w = getContentSize().width;
    auto part = [&](const std::string& picture, double z) {
        auto s = engine::Sprite::create(_imgPath + picture);
        s->setAnchorPoint({0.5, 0});
        s->setPosition({w / 2, 0});
        addChild(s, z);
        return s;
    };
    // The second value is the drawing order: back picture 0, tank 50, body 100, lids 101 and 102,
    // front 300. Each part stands bottom middle on the same point, so the pictures line up without
    // offsets of their own.
    part("3.png", 0);
    _openLid = part("cover/2.png", 101);
    _closedLid = part("cover/1.png", 102);
    part("2.png", 100);
    part("1.png", 300);
    _tank = part("water_tank.png", 50);
    // Not every toilet folder needs a switch picture. Without one, a touch in the flush area turns
    // the lid instead.
    _hasSwitch = zk::IO::exists(_imgPath + "switch/1.png");
    if (_hasSwitch) {
        _switch = engine::Sprite::create(_imgPath + "switch/1.png");
        _switch->setAnchorPoint(kSwitchAnchor);
        _switch->setPosition(kSwitchAt);
        _tank->addChild(_switch, 50);
    }
    // Both lids are visible until this hides one, so it must follow their creation.
    setNodeStatus(true);
}

bool S_stool::holdsRole() const {
    for (const auto& c : getChildren())
        if (auto* d = dynamic_cast<common::SceneObject*>(c.get()); d && d->isRole()) return true;
    return false;
}

void S_stool::initData() {
    _canTouch = true;
    // The characters are gathered first, because placing one on the floor may change the child
    // list being walked.
    std::vector<std::shared_ptr<common::DynamicNode>> roles;
    for (const auto& c : getChildren())
        if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(c); d && d->isRole()) roles.push_back(d);
    for (std::size_t i = 0; i < roles.size(); ++i) {
        // The first character in child order keeps the seat, and the toilet takes no touches until
        // that one leaves.
        if (i == 0) {
            roles[i]->setScale(kInitSitterScale * roles[i]->_size);
            _canTouch = false;
            continue;
        }
        // One sits; any other stands on the floor.
        if (auto* role = dynamic_cast<common::RoleNode*>(roles[i].get())) {
            role->_status = 1;
            role->resetLegs();
        }
        roles[i]->placeFloor();
    }
}

void S_stool::onExitTransitionStart() {
    common::BaseFurniture::onExitTransitionStart();
    // The lid state reaches the record here, on leaving, and not at each turn of the lid.
    setParam("status", _status);
}

// --- the lid ---

void S_stool::setNodeStatus(bool noSnd) {
    // Shows _status without changing it. noSnd leaves out the sound only; a closed lid still plays
    // the squash.
    if (_status == kClosed) {
        if (!noSnd) zk::soundEffect().play(kCloseSound);
        feedback();
        if (_openLid) _openLid->setVisible(false);
        if (_closedLid) _closedLid->setVisible(true);
        if (_view) _view->setOpacity(0);
    } else {
        if (!noSnd) zk::soundEffect().play(kOpenSound);
        if (_closedLid) _closedLid->setVisible(false);
        if (_openLid) _openLid->setVisible(true);
    }
}

void S_stool::feedback() {
    const double s = restScale();
    // Targets are multiples of the rest scale, so the squash ends at the right size in any holder.
    zk::A::line({{"scaleTo", 0.1, 1.1 * s, 0.95 * s}, {"scaleTo", 0.05, s}}).at(this);
}

// --- touches ---

bool S_stool::furnitureOnTouchBegan(double x, double y, const engine::TouchEvent&) {
    if (!_canTouch) return false;
    const engine::Vec2 p = convertToNodeSpace({x, y});
    // The open lid covers more of the area, so its limit lies further right: at (80, 120) a touch
    // flushes with the lid closed but turns the lid when it is open.
    const bool flushArea = p.y > kFlushAreaY && p.x > (_status == kClosed ? kFlushAreaXClosed : kFlushAreaXOpen);
    if (flushArea && _hasSwitch) {
        pumping(0);
        return true;
    }
    _status = _status == kOpen ? kClosed : kOpen;
    setNodeStatus(false);
    return true;
}

void S_stool::furnitureOnTouchEnded(double, double, const engine::TouchEvent&) {
    // A lid touch in decoration mode ends here (it started no drag).
    if (!_isTouchLid) return;
    _isTouchLid = false;
    stopUpdate();
}

bool S_stool::renovationOnTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    // Only a touch that begins with no decoration action under way can be a lid touch. It must
    // also hit the picture of the lid now shown, not just its box.
    if (_touchState == TouchState::None) {
        const engine::Sprite* lid = _status != kOpen ? _closedLid.get() : _openLid.get();
        if (lid && lid->getWorldBoundingBox().containsPoint({x, y}) && !zk::TH::isTouchAlpha(*lid, x, y)) {
            _isTouchLid = true;
            return furnitureOnTouchBegan(x, y, touches);
        }
    }
    // Any other touch opens the lid before the base class handles the drag.
    _status = kOpen;
    setNodeStatus(false);
    return common::BaseFurniture::renovationOnTouchBegan(x, y, touches);
}

void S_stool::renovationOnTouchMoved(double x, double y, const engine::TouchEvent& touches) {
    if (!_isTouchLid) common::BaseFurniture::renovationOnTouchMoved(x, y, touches);
}

void S_stool::renovationOnTouchEnded(double x, double y, const engine::TouchEvent& touches) {
    if (_isTouchLid) stopUpdate();
    else common::BaseFurniture::renovationOnTouchEnded(x, y, touches);
    // Cleared last, since the branch above still needs it to tell a lid touch from a drag.
    _isTouchLid = false;
}

void S_stool::closeRenovation() {
    _isCanRenovation = false;
    _touchState = TouchState::None;
    _ignoreTouch = false;
    if (_view) _view->setOpacity(0);
    hideTexture();
    removeFlipBtn(0);
    removeDeleteBtn(0);
}

// --- flushing ---

void S_stool::pumping(double time) { _flush.pumping(_imgPath + "wanter_frames/", time); }

void S_stool::stopPumpAct() { _flush.stop(); }

void S_stool::playStoolSnd(std::optional<double> time) { _flush.playSound(time); }

// --- drops ---

std::optional<bool> S_stool::forwardLogic(common::DynamicNode& node, bool fromOther) {
    if (fromOther) return std::nullopt;
    Main* main = Main::current();
    if (main) {
        auto* door = dynamic_cast<common::SceneObject*>(main->_toiletDoor.lock().get());
        // With the toilet room's door at status 2 the drop is refused before anything is changed.
        if (door && door->_status == 2) return false;
    }
    const engine::Rect box = node.getCascadeBoundingBox();
    const engine::Vec2 p = convertToNodeSpace({box.midX(), box.minY()});
    const engine::Size size = getContentSize();
    const bool seated = holdsRole();
    // The children decide whether the seat is free, so a lock left by a character who has gone is
    // lifted here.
    if (!seated) _canTouch = true;

    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // The bottom middle of the character must be over the seat: for a toilet 100 wide and 200
    // high, x from 0 to 100 and y from 3 to 180. Babies, a closed lid and a taken seat rule it
    // out.
    if (role && role->isRole() && _canTouch && _status == kOpen && p.y >= kSeatLow && p.y <= kSeatTop * size.height &&
        p.x >= 0 && p.x <= size.width && !role->isBaby() && !seated) {
        const double d = role->sitAction();
        // sitAction is called first because its result lowers the seat point: with 10, an adult is
        // placed at 57 and anyone else at 62.
        const engine::Vec2 seat{size.width / 2, (role->_categoryName == "adult" ? kAdultSeatY : kSeatY) - d};
        feedback();
        // A flush already running is ended before the delayed one is started.
        stopPumpAct();
        pumping(kSeatFlushDelay);
        _canTouch = false;
        common::PlaceParams params;
        params.size = kSitSize;
        placeBottomAt(*role, seat, params);
        return true;
    }
    if (node.isItem() && node._categoryName == kPaperCategory && _status == kOpen) {
        const engine::Rect own = node.getWorldBoundingBox();
        if (own.size.width < kPaperMaxWidth && own.size.height < kPaperMaxHeight) {
            // The offset turns the bottom middle into the position for anchor (0.5, 0), which drop
            // sets on the paper.
            drop(node, p + common::Tool::getChangeAnchorOffset(node, {0.5, 0}));
            return true;
        }
    }
    // Whatever the toilet does not take goes to the surrounding s_toilet if there is one,
    // otherwise to the floor.
    auto* parent = dynamic_cast<common::StaticNode*>(getParent());
    if (parent && parent->_categoryName == "s_toilet") parent->staticJudgeNode(node);
    else placeFloor(node);
    return std::nullopt;
}

void S_stool::drop(common::DynamicNode& paper, const engine::Vec2& p) {
    // Holds the paper alive while it changes parents and is handed to the action.
    auto keep = std::static_pointer_cast<common::DynamicNode>(paper.shared_from_this());
    // Flushed paper is gone for good: its record goes with it.
    common::ZimoTool::instance().removeData(paper);
    paper.clearNodeData();
    // Both flags keep the paper from being picked up or detected during its flight.
    paper._ignoreTouch = true;
    paper._ignoreDetect = true;
    // Measured before the parent and scale change, so the splash matches the paper as it was
    // dropped.
    const engine::Size paperSize = paper.getWorldBoundingBox().size;
    paper.changeParent(this, 400);
    paper.setAnchorPoint({0.5, 0});
    paper.setPosition(p);
    paper.setScale(paper._size);
    zk::soundEffect().play(kPaperSound);
    const double w = getContentSize().width;
    const double s = paper._size;
    // The paper jumps to y 145 while growing to 1.2 times its size, the flush and splash start,
    // then it sinks 80 to y 65 while shrinking to 0.3. It is removed after 0.4 seconds of
    // movement.
    zk::A::line({zk::A::together({{"jumpTo", 0.2, engine::Vec2{w / 2, 145}, 80, 1}, {"scaleTo", 0.2, 1.2 * s}}),
                 {"fn",
                  [this, paperSize] {
                      pumping(0);
                      loadWaterParticle(paperSize.width, paperSize.height);
                  }},
                 zk::A::together({{"easing", "sineIn", {"moveBy", 0.2, engine::Vec2{0, -80}}},
                                  {"easing", "sineIn", {"scaleTo", 0.2, 0.3}}}),
                 {"fn", [this] { feedback(); }},
                 {"remove"}})
        .at(keep);
}

void S_stool::loadWaterParticle(double w, double h) {
    auto effect = common::Tool::createParticle(kSplashParticle, this);
    effect->setAnchorPoint({0.5, 0});
    effect->setPosition({getContentSize().width / 2, 90});
    effect->setLocalZOrder(1000);
    // Paper of 50 by 75 gives (1 + 1.5) / 2.5 = 1; paper of 20 by 20 gives 0.32, which is raised
    // to 0.5.
    effect->setScale(std::clamp((w / 50 + h / 50) / 2.5, 0.5, 1.3));
}

void S_stool::standUp(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role) return;
    if (role->hasWheelchair()) role->showWheelchair();
    role->_status = 1;
    role->resetLegs();
}

void S_stool::roleTouchBegan(common::DynamicNode& node) {
    // Status 1 is what standUp sets, so a character already standing is left alone and the lock is
    // not touched.
    if (node._status == 1) return;
    standUp(node);
    _canTouch = true;
}

}  // namespace korvel_diyroom
