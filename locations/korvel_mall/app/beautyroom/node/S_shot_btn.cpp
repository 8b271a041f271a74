/*
 * Turns a tap into a press animation and a request to the camera field, found through the main
 * layer. The button keeps no shot state: takePhoto itself refuses a tap that comes during a shot.
 */
#include "locations/korvel_mall/app/beautyroom/node/S_shot_btn.h"

#include "common/objects/generic/DefaultPicture.h"
#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"
#include "locations/korvel_mall/app/beautyroom/node/S_shot_clip.h"
#include "zk/actions/A.h"

namespace korvel_mall::beautyroom {

void S_shot_btn::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_shot_btn";
}

void S_shot_btn::loadDisplay() {
    if (_imgName.empty()) _imgName = common::defaultPicture(*this, "static");
    common::StaticNode::loadDisplay();
}

bool S_shot_btn::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A quick second tap can land in mid-press. Stopping the actions and restoring the resting
    // scale makes the new press start from full size, and keeps the photo's exit point from being
    // measured on a shrunken button.
    stopAllActions();
    setScale(_size);
    zk::A::at(this, {{"scaleTo", 0.08, _size * 0.9}, {"scaleTo", 0.08, _size}});
    Main* main = Main::current();
    auto clip = main ? main->_shotClip.lock() : nullptr;
    // The photo comes out at the top of the button.
    if (clip) clip->takePhoto(getPosition() + engine::Vec2{0, getContentSize().height * getScaleY()});
    return true;
}

}  // namespace korvel_mall::beautyroom
