/*
 * Moves one ukulele sprite between its stand and the character performing on the stage. StagePlace
 * decides when: it calls startPerforming for a new or restored performer and stopPerforming when
 * that one is picked up. Both need the sprite from loadOther.
 */
#include "locations/korvel_mall/app/restaurant/node/S_stage.h"

#include "common/objects/RoleNode.h"
#include "common/objects/generic/DefaultPicture.h"
#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"
#include "locations/korvel_mall/app/restaurant/node/S_instrument.h"

namespace korvel_mall::restaurant {

void S_stage::ctor(const nlohmann::json& params) {
    StagePlace::ctor(params);
    _categoryName = "s_stage";
}

void S_stage::loadDisplay() {
    // The default name is filled in before the base class loads the display, and only if none is
    // set.
    if (_imgName.empty()) _imgName = common::defaultPicture(*this, "static");
    StagePlace::loadDisplay();
}

void S_stage::loadOther() {
    _ukulele = engine::Sprite::create(kUkulele);
    _ukulele->setAnchorPoint({0.5, 0});
    addChild(_ukulele);
    restUkulele();
}

void S_stage::restUkulele() {
    _ukulele->stopAllActions();
    _ukulele->setScale(1);
    _ukulele->setPosition(kStand);
    _ukulele->setLocalZOrder(1);
}

std::size_t S_stage::trackOf(const common::RoleNode&) const { return Main::kUkuleleTrack; }

void S_stage::startPerforming(common::RoleNode& role, bool fresh) {
    // The scaled height counts: 200 units at scale 0.5 give 100, so the ukulele sits 40 above the
    // spot, at (430, 70).
    const double h = role.getContentSize().height * role.getScaleY();
    _ukulele->setPosition(kSpot + engine::Vec2{0, h * kHeldAt});
    _ukulele->setLocalZOrder(static_cast<int>(kHeldZ));
    Main* main = Main::current();
    // Without a current Main the ukulele is still moved, just without effects.
    if (!main) return;
    if (fresh) main->loadChangeParticleB(role, _ukulele.get());
    const engine::Size s = _ukulele->getContentSize();
    main->loadInstrumentsParticle(*_ukulele, S_instrument::kNoteParticle, {s.width / 2, s.height});
}

void S_stage::stopPerforming(common::RoleNode&) {
    if (Main* main = Main::current()) main->stopInstrumentsParticle(*_ukulele);
    restUkulele();
}

}  // namespace korvel_mall::restaurant
