#include "common/bases/S_baseSwitchLamp.h"

#include "common/objects/generic/DefaultPicture.h"
#include "zk/sound/SoundService.h"

namespace common {

void S_baseSwitchLamp::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    S_baseLamp::loadDisplay();
}

void S_baseSwitchLamp::show(engine::Sprite& lamp, bool lit, const HostPieceSpec& spec) {
    lamp.setColor(lit ? kOnTint : kOffTint);
    if (lit) zk::soundEffect().play(spec.sound ? spec.sound : kOnSound);
    else zk::soundEffect().play(spec.offSound ? spec.offSound : kOffSound);
}

void S_baseSwitchLamp::openLight() { show(*this, true, _spec); }

void S_baseSwitchLamp::closeLight() { show(*this, false, _spec); }

}  // namespace common
