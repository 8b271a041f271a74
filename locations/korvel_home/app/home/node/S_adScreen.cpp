#include "locations/korvel_home/app/home/node/S_adScreen.h"

#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "zk/actions/A.h"
#include "zk/screen/V.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {
constexpr int kFirstFrame = 2;
constexpr int kFrames = 4;
constexpr double kOverlayDepth = 100;
// The switch sound is heard fully within half a screen + 200 of the view's middle and
// fades out by a screen + 600.
constexpr double kNearExtra = 200;
constexpr double kFarExtra = 600;

std::string channelFolder(int status) { return "home/static/tv/" + std::to_string(status) + "/"; }
}  // namespace

std::string S_adScreen::firstPicture(int status) { return channelFolder(status) + "1.png"; }

void S_adScreen::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_adScreen";
    _ignoreDetect = true;
    _status = common::Params::integer(params, "status", kOff);
    if (_status < 1 || _status > _maxNum) _status = kOff;
    // The screen's own picture only gives it its size.
    _imgName = firstPicture(_status);
}

void S_adScreen::loadDisplay() {
    common::StaticNode::loadDisplay();
    setOpacity(0);
}

void S_adScreen::loadOther() {
    const engine::Size s = getContentSize();
    const engine::Vec2 middle{s.width / 2, s.height / 2};
    _tv = engine::Sprite::create(firstPicture(_status));
    _tv->setPosition(middle);
    addChild(_tv, 0);
    addPictures(*this, {{"home/static/tv/front.png", middle, 1000}, {"home/static/tv/board.png", {83.9, 86.5}, 1001}});
}

void S_adScreen::initData() { playTvContent(*_tv); }

void S_adScreen::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (Main* main = Main::current()) main->_tv = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

bool S_adScreen::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    updateStatus();
    plan([this] { _isTouch = false; }, kTapGap);
    return true;
}

void S_adScreen::playTvContent(engine::Sprite& picture) {
    picture.stopAllActions();
    if (_status == kOff) {
        picture.setPicture(firstPicture(kOff));
        return;
    }
    zk::A::cycle({{"imagerange", channelFolder(_status), kFirstFrame, kFrames, kFrameTime}}).at(&picture);
}

void S_adScreen::updateStatus() {
    playControlSound();
    _status = _status + 1 > _maxNum ? 1 : _status + 1;
    // Written into the record; the layout reaches the store with the next save.
    setParam("status", _status);

    // The new channel fades in over the old one, then takes its place.
    const engine::Size s = getContentSize();
    auto overlay = engine::Sprite::create(firstPicture(_status));
    overlay->setPosition(s.width / 2, s.height / 2);
    overlay->setOpacity(0);
    addChild(overlay, kOverlayDepth);
    playTvContent(*overlay);
    // Each overlay goes at the end of its own fade; the programme picture then plays
    // whatever channel is the latest.
    zk::A::at(overlay, {{"fadeIn", kFadeTime}, {"fn", [this] { playTvContent(*_tv); }}, {"remove"}});
}

void S_adScreen::playControlSound() {
    const zk::SoundHandle handle = zk::soundEffect().play(kSwitchSound);
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    const double x = root ? root->convertToNodeSpace(convertToWorldSpace({getContentSize().width / 2, 0})).x
                          : getPositionX();
    // setEffect also puts the listener at the middle of the view, in background units.
    common::Tool::setEffect(handle, {x, 0}, zk::V::w_2() + kNearExtra, zk::V::w() + kFarExtra);
}

}  // namespace korvel_home
