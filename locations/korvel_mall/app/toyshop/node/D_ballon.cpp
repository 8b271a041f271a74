/*
 * Shows a balloon in the picture of its tag, adds it to the main layer's list when there is one,
 * and stores its rotation along with its position.
 */
#include "locations/korvel_mall/app/toyshop/node/D_ballon.h"

#include "engine/actions/Ease.h"
#include "engine/actions/ScaleTo.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

void D_ballon::loadDisplay() {
    // A name already set wins; a tag outside 1 to 3 falls back to picture 1.
    if (_imgName.empty()) _imgName = "toyshop/static/ballon/" + std::to_string(_tag < 1 || _tag > 3 ? 1 : _tag) + ".png";
    common::GenericItem::loadDisplay();
}

void D_ballon::loadOther() {
    if (Main* main = Main::current()) main->_ballons.push_back(shared_from_this());
}

void D_ballon::playClickSound(int kind, double) {
    if (kind == 3) zk::soundEffect().play(kLandSound);
}

void D_ballon::updateNodeData(std::optional<engine::Vec2> savePosition) {
    common::GenericItem::updateNodeData(savePosition);
    _angle = getRotation();
    // An upright balloon keeps a record without a tilt.
    setParam("angle", _angle == 0 ? nlohmann::json() : nlohmann::json(_angle));
}

void D_ballon::inflation() {
    // The target is the scale at the moment of the call, so it is read before shrinking: 0.5 drops
    // to 0.05 and grows back.
    const double full = getScaleX();
    setScale(full * kStartScale);
    runAction(engine::Ease::create(engine::ScaleTo::create(kInflateTime, full), engine::Easing(engine::Easing::Curve::SineOut)));
}

}  // namespace korvel_mall::toyshop
