/*
 * Takes a dropped character onto the stand, remembers it as the singer and drives its song through
 * the main layer, with the stage's sound switched on and off alongside. The weak reference to the
 * singer doubles as the mark that the microphone is in use. The stand calls setPlacePos and
 * workAction itself for a singer it restores, and passes its pick-ups to roleTouchBegan.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_microphone.h"

#include "common/objects/RoleNode.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_microphone_place.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"

namespace korvel_mermaidpark {

void S_microphone::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_microphone";
    if (_imgName.empty()) _imgName = kPicture;
    // Registered at once: the stand restores its singer and the stage switches the
    // rhythm through this field.
    Main* m = Main::current();
    if (!m) return;
    auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    m->_microphone = self;
    if (auto stage = S_stage::fromMain()) stage->_microphone = self;
}

std::shared_ptr<S_microphone_place> S_microphone::stand() const {
    Main* m = Main::current();
    return m ? std::dynamic_pointer_cast<S_microphone_place>(m->_microphonePlace.lock()) : nullptr;
}

bool S_microphone::staticJudgeNode(common::DynamicNode& node, bool) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // Without a stand there is no place to sing, and a second character is refused while the first
    // is there. A singer that was destroyed leaves the weak reference empty, which frees the
    // microphone.
    if (!role || !role->isRole() || !stand() || singer()) return false;
    role->stopAndLockEmoji();
    role->play_sing();
    setPlacePos(*role);
    workAction(*role);
    return true;
}

void S_microphone::setPlacePos(common::RoleNode& role) {
    auto place = stand();
    if (!place) return;
    place->placeBottomAt(role, {place->getContentSize().width / 2, 0});
    _singer = std::static_pointer_cast<common::RoleNode>(role.shared_from_this());
}

void S_microphone::workAction(common::RoleNode& role) {
    // A new singer starts with song 1, even if the one before had been switched to song 2.
    _songStatus = 1;
    if (Main* m = Main::current()) m->playSing(role, _songStatus);
    // The stage's loudspeakers pump while a song comes through them.
    if (auto stage = S_stage::fromMain()) stage->openSound(true);
}

void S_microphone::roleTouchBegan(common::DynamicNode& node) {
    auto role = singer();
    // Nodes other than the singer leave the song running.
    if (!role || role.get() != &node) return;
    _singer.reset();
    role->_isSinging = false;
    role->_emojiLocked = false;
    if (Main* m = Main::current()) m->stopSing();
    if (auto stage = S_stage::fromMain()) stage->openSound(false);
}

void S_microphone::changeSing() {
    auto role = singer();
    Main* m = Main::current();
    if (!role || !m) return;
    _songStatus = _songStatus == 1 ? 2 : 1;
    // The running song is stopped before the other starts; the stage's sound stays switched on
    // throughout.
    m->stopSing();
    m->playSing(*role, _songStatus);
}

}  // namespace korvel_mermaidpark
