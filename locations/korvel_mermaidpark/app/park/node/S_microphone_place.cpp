/*
 * Gives the singer an invisible holder of the microphone's size and registers it with the main
 * layer, where the microphone looks it up. When the data is restored, a character found among its
 * children is put back into its singing state through the microphone's own methods, so a restored
 * singer and a dropped one follow the same path.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_microphone_place.h"

#include "common/objects/RoleNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_microphone.h"

namespace korvel_mermaidpark {
namespace {
// Looked up afresh at each use; null when there is no main layer or the microphone is gone.
std::shared_ptr<S_microphone> microphone() {
    Main* m = Main::current();
    return m ? std::dynamic_pointer_cast<S_microphone>(m->_microphone.lock()) : nullptr;
}
}  // namespace

void S_microphone_place::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_microphone_place";
    _ignoreDetect = true;
    _ignoreTouch = true;
    _canPlaceRole = true;
    _imgName.clear();
}

// The stand takes the microphone picture's size and shows nothing.
void S_microphone_place::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(engine::Sprite::create(S_microphone::kPicture)->getContentSize());
}

void S_microphone_place::loadOther() {
    if (Main* m = Main::current()) m->_microphonePlace = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_microphone_place::initData() {
    auto mic = microphone();
    for (const auto& child : getChildren()) {
        auto role = std::dynamic_pointer_cast<common::RoleNode>(child);
        if (!role || !role->isRole()) continue;
        role->stopAndLockEmoji();
        role->play_sing();
        // With no microphone the character still takes its singing pose, but no song starts.
        if (mic) {
            mic->setPlacePos(*role);
            mic->workAction(*role);
        }
        // The microphone keeps one singer, so the first character found ends the search.
        break;
    }
}

void S_microphone_place::roleTouchBegan(common::DynamicNode& node) {
    if (auto mic = microphone()) mic->roleTouchBegan(node);
}

void S_microphone_place::setPosAndZorder(double posY) {
    setPositionY(posY);
    const double screenY = getParent() ? getParent()->convertToWorldSpace(getPosition()).y : posY;
    // The new y must be set before this, since getPosition feeds screenY. With posY 100, screenY
    // 130 and a bottom of 90 the depth is 500 - 100 - 90 + 130 = 440. Without a parent, posY
    // cancels out.
    setLocalZOrder(kBaseZ - posY - getBottomY() + screenY);
}

}  // namespace korvel_mermaidpark
