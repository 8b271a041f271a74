#include "common/bases/S_baseSwitchLamp.h"

#include "common/objects/generic/DefaultPicture.h"
#include "zk/sound/SoundService.h"

namespace common {

void S_baseSwitchLamp::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    S_baseLamp::loadDisplay();
}

void S_baseSwitchLamp::openLight() {
    setColor(kOnTint);
    zk::soundEffect().play(_spec.sound ? _spec.sound : kOnSound);
}

void S_baseSwitchLamp::closeLight() {
    setColor(kOffTint);
    zk::soundEffect().play(_spec.offSound ? _spec.offSound : kOffSound);
}

}  // namespace common
