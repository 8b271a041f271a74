/*
 * Shows a wall picture chosen by tag and festival state, swings it on tap and sends drops that
 * meet its test rectangle to the floor. ctor picks the image, loadOther moves the anchor and adds
 * the picture to the current Main's list. _isTouch spans one swing, from the tap to the swing's
 * callback.
 */
#include "locations/korvel_home/app/home/node/S_picture.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {
// The test rectangle, as shares of the picture's box.
constexpr double kInset = 0.1;
// With the inset of 0.1 this covers 10% to 60% of each side: a 200 by 100 box at the origin is
// tested from (20, 10) to (120, 60).
constexpr double kShare = 0.5;
}  // namespace

std::string S_picture::picturePath(int tag, const std::string& festivalState) {
    std::string plain = "home/static/picture/" + std::to_string(tag) + ".png";
    return festivalState == kFestivalFolder ? festivalState + "/" + plain : plain;
}

void S_picture::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_picture";
    _imgName = picturePath(_tag, zk::Globals::instance().KORVEL_FESTIVAL_STATE);
}

void S_picture::loadOther() {
    // It swings from its top edge.
    common::Tool::changeAnchorP(*this, {0.5, 1});
    if (Main* main = Main::current()) main->_pictures.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
}

bool S_picture::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A tap during a swing is still consumed, but starts neither a second swing nor another sound.
    if (_isTouch) return true;
    _isTouch = true;
    zk::soundEffect().play(kSwingSound);
    common::ActionFn::SwingOptions swing;
    swing.frequency = kSwingFrequency;
    swing.callback = [this] { _isTouch = false; };
    common::ActionFn::swingAction2(*this, std::move(swing));
    return true;
}

bool S_picture::isInside(const engine::Node& node) const {
    const engine::Rect box = getWorldBoundingBox();
    const engine::Rect test{box.minX() + kInset * box.size.width, box.minY() + kInset * box.size.height,
                            kShare * box.size.width, kShare * box.size.height};
    return node.getWorldBoundingBox().intersectsRect(test);
}

bool S_picture::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!isInside(node)) return false;
    placeFloor(node, 0, true);
    return true;
}

}  // namespace korvel_home
