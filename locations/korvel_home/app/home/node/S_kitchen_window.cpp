/*
 * Builds a window from a body picture, a front, a light and a curtain, and switches it between
 * open and closed. A tap runs openOrClose, which animates curtain and light and then calls
 * changeStatus; initData calls changeStatus directly, so loading shows the saved state without
 * animation. Both paths use the sprites made in loadOther, which has to run first. Dropped nodes
 * go through staticJudgeNode to the sill or the floor. Pictures, places and sill limits are read
 * through the virtual look(), so a derived window changes data and not behaviour.
 */
#include "locations/korvel_home/app/home/node/S_kitchen_window.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "zk/actions/A.h"

namespace korvel_home {
namespace {
constexpr double kFrontScale = 1.02;
constexpr double kFrontDepth = 49;
constexpr double kLightDepth = 50;
constexpr double kCurtainDepth = 4;
// Closing, the curtain stretches down at the end of its run; opening, it squeezes up.
constexpr double kStretchY = 1.1;
constexpr double kSqueezeY = 0.8;

const S_kitchen_window::Look kLook{"s_kitchen_window", "home/static/window/body/", {148.8, 117.7}, {105.3, 67.4},
                                   {135.91, 223.6},    100,                        30,              240,
                                   15};
}  // namespace

// Read from ctor(params) onwards, so an override has to work before any sprite exists.
const S_kitchen_window::Look& S_kitchen_window::look() const { return kLook; }

// Frames count from 1: curtainFrame(1) is the open curtain and curtainFrame(kCurtainFrames) the
// closed one.
std::string S_kitchen_window::curtainFrame(int n) { return std::string(kCurtainFolder) + std::to_string(n) + ".png"; }

void S_kitchen_window::ctor(const nlohmann::json& params) {
    common::S_baseDoor::ctor(params);
    _categoryName = look().category;
    _status = common::Params::integer(params, "status", kOpen);
    // Any other number falls back to open, because the light formula in changeStatus holds for 1
    // and 2 alone.
    if (_status != kOpen && _status != kClosed) _status = kOpen;
    _imgName = std::string(look().folder) + "1.png";
}

void S_kitchen_window::loadOther() {
    const Look& l = look();
    auto front = engine::Sprite::create(std::string(l.folder) + "3.png");
    front->setPosition(l.frontPlace);
    front->setScale(kFrontScale);
    addChild(front, kFrontDepth);
    _light = engine::Sprite::create(std::string(l.folder) + "2.png");
    _light->setPosition(l.lightPlace);
    addChild(_light, kLightDepth);
    _curtain = engine::Sprite::create(curtainFrame(1));
    // Anchored at the middle of its top edge, so a change of vertical scale moves the lower edge
    // while the top stays in place.
    _curtain->setAnchorPoint({0.5, 1});
    _curtain->setPosition(l.curtainPlace);
    _curtain->setScale(_scaleX, _scaleY);
    addChild(_curtain, kCurtainDepth);
    if (Main* main = Main::current()) {
        auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
        main->_night_S_node.push_back(self);
        main->_dust_S_node.push_back(self);
    }
}

// The status is passed explicitly; without an argument changeStatus would toggle the saved state
// on every load.
void S_kitchen_window::initData() { changeStatus(_status); }

bool S_kitchen_window::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    // A tap during the animation is swallowed: it counts as handled but starts nothing. The last
    // step of openOrClose lifts the lock.
    if (!_canTouch) return true;
    _canTouch = false;
    common::S_baseDoor::onTouchBegan2(x, y, touches);
    openOrClose();
    return true;
}

void S_kitchen_window::openOrClose() {
    // _status still holds the old state here and changes when the curtain's run ends, so an open
    // window means this run is closing it.
    const bool closing = _status == kOpen;
    zk::A::at(_light, {{"fadeTo", kLightFadeTime, closing ? kClosedLight : kOpenLight}});
    const zk::Step frames{"image", kCurtainFolder, kCurtainFrames, kFrameTime};
    const zk::Step run = closing ? frames : zk::Step{"reverse", frames};
    // Only the height overshoots: with a vertical scale of 1.45 it goes to 1.595 when closing and
    // to 1.16 when opening, then returns to 1.45.
    const double stretchX = _scaleX, stretchY = _scaleY * (closing ? kStretchY : kSqueezeY);
    // A weak pointer, so the queued step does not keep the window alive and does nothing once it
    // is gone.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(_curtain, {run,
                         {"scaleTo", kStretchTime, stretchX, stretchY},
                         {"scaleTo", kStretchTime, _scaleX, _scaleY},
                         {"fn", [weak] {
                              auto self = std::dynamic_pointer_cast<S_kitchen_window>(weak.lock());
                              if (!self) return;
                              self->changeStatus();
                              self->_canTouch = true;
                          }}});
}

void S_kitchen_window::changeStatus(std::optional<int> status) {
    _status = status.value_or(_status == kOpen ? kClosed : kOpen);
    setMaskOpacity();
    // Actions are stopped before the final picture, scale and opacity are set, so that no leftover
    // step overwrites them.
    _curtain->stopAllActions();
    _curtain->setPicture(curtainFrame(_status == kOpen ? 1 : kCurtainFrames));
    _curtain->setScale(_scaleX, _scaleY);
    _light->stopAllActions();
    // Open (1) gives 1 * 175 + 80 = 255; closed (2) gives 0 * 175 + 80 = 80.
    _light->setOpacity((2 - _status) * (kOpenLight - kClosedLight) + kClosedLight);
    // Written into the record; the layout reaches the store with the next save.
    setParam("status", _status);
}

// Shifts the shared mask by one step instead of setting it, so the effect of repeated calls adds
// up until the clamp. Without a root node nothing happens.
void S_kitchen_window::setMaskOpacity() {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    const int step = _status == kClosed ? kMaskStep : -kMaskStep;
    // Kept within 0 to 255, so many closed windows never wrap the darkness round.
    root->setMaskOpacity(std::clamp(root->maskOpacity() + step, 0, 255));
}

bool S_kitchen_window::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    // An item the sill refuses goes to the floor, and the drop counts as handled either way.
    if (!judgeDynamicNode(node, box)) placeFloor(node, 0, true);
    return true;
}

bool S_kitchen_window::judgeDynamicNode(common::DynamicNode& node, const common::DropBox& box) {
    const Look& l = look();
    // The height limit itself is refused: with a limit of 100, an item 99 high fits and one 100
    // high does not.
    if (!node.isItem() || box.height >= l.sillMaxHeight) return false;
    engine::Vec2 pos = box.bottom;
    // Half the width is kept free at both ends. On a sill from 30 to 240, an item 40 wide has its
    // middle held between 50 and 220.
    common::Tool::limitNodePos(pos, l.sillMinX + box.width / 2, l.sillMaxX - box.width / 2);
    pos.y = l.sillY;
    placeBottomAt(node, pos);
    return true;
}

}  // namespace korvel_home
