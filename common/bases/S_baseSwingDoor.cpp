/*
 * Turns a two-state status into a door's position and width. ctor reads the record, loadOther
 * fixes the closed place and shows the state without animation, and doorEvent flips the state,
 * plays its sound, animates and saves. Both looks are worked out from the closed position, so
 * repeated taps add up no drift.
 */
#include "common/bases/S_baseSwingDoor.h"

#include <cmath>

#include "common/objects/generic/DefaultPicture.h"
#include "common/records/Params.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "zk/sound/SoundService.h"

namespace common {

void S_baseSwingDoor::ctor(const nlohmann::json& params) {
    S_baseDoor::ctor(params);
    // Any status but 2, a missing one included, counts as closed.
    if (_status != kOpen) _status = kClosed;
    _hasZ = params.contains("z");
    if (params.contains("openPos")) _openOffset = Params::point(params, "openPos", {0, 0});
}

void S_baseSwingDoor::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    S_baseDoor::loadDisplay();
}

void S_baseSwingDoor::loadOther() {
    // Must be read before showState, which moves an open door away from this place.
    _closePos = getPosition();
    // Without an openPos, a moving door rises by its own height.
    if (!_openOffset && _traits.opening == DoorOpening::Move) _openOffset = engine::Vec2{0, getContentSize().height};
    if (!_hasZ) setLocalZOrder(kFrontZ);
    showState(false);
}

void S_baseSwingDoor::showState(bool animate) {
    stopAllActions();
    // Taken from the Y scale because folding changes only X; reading X from a folded door would
    // shrink it further at each swing.
    const double rest = std::abs(getScaleY());
    engine::Vec2 pos = _closePos;
    double sx = rest;
    if (isOpen()) {
        if (_openOffset) {
            pos = _closePos + *_openOffset;
        } else {
            // Folded toward the hinge: the hinge edge stays where it is.
            const double w = getContentSize().width * rest;
            const double a = getAnchorPoint().x;
            const double folded = w * kOpenLeafScale;
            // With width 100, rest 1, anchor 0.5 and closed x 200, a left hinge lies at 150. If
            // the leaf folded to a quarter, x would become 150 + 0.5 * 25 = 162.5; a right hinge
            // at 250 would give 237.5.
            const double hinge = hingeRight() ? _closePos.x + (1 - a) * w : _closePos.x - a * w;
            pos.x = hingeRight() ? hinge - (1 - a) * folded : hinge + a * folded;
            sx = rest * kOpenLeafScale;
        }
    }
    if (!animate) {
        setPosition(pos);
        setScaleX(sx);
        return;
    }
    runAction(engine::Spawn::create({engine::MoveTo::create(kSwingTime, pos), engine::ScaleTo::create(kSwingTime, sx, rest)}));
}

void S_baseSwingDoor::doorEvent() {
    // Flipped first, since the sound and the look below both follow the new state.
    _status = isOpen() ? kClosed : kOpen;
    const char* open = _traits.openSound ? _traits.openSound : kCupboardOpen;
    const char* close = _traits.closeSound ? _traits.closeSound : kCupboardClose;
    zk::soundEffect().play(isOpen() ? open : close);
    showState(true);
    setParam("status", _status);
}

bool S_baseSwingDoor::staticJudgeNode(DynamicNode&, bool) { return false; }

}  // namespace common
