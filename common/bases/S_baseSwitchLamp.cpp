/*
 * Gives a lamp its tint and click for the lit or unlit state. Both switch methods go through the
 * static show, which also serves any other sprite given with its traits.
 */
#include "common/bases/S_baseSwitchLamp.h"

#include "common/objects/generic/DefaultPicture.h"
#include "zk/sound/SoundService.h"

namespace common {

void S_baseSwitchLamp::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    S_baseLamp::loadDisplay();
}

void S_baseSwitchLamp::show(engine::Sprite& lamp, bool lit, const HostPieceTraits& traits) {
    lamp.setColor(lit ? kOnTint : kOffTint);
    // A null sound in the traits falls back to the class's own click.
    if (lit) zk::soundEffect().play(traits.sound ? traits.sound : kOnSound);
    else zk::soundEffect().play(traits.offSound ? traits.offSound : kOffSound);
}

void S_baseSwitchLamp::openLight() { show(*this, true, _traits); }

void S_baseSwitchLamp::closeLight() { show(*this, false, _traits); }

}  // namespace common
