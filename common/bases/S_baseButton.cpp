/*
 * Turns a tap into a press: ctor reads the kind and side from the record, loadDisplay picks a
 * default picture, and press squashes the piece, plays pressSound and may flush a toilet parent.
 * squash keeps no state, so other pieces can use it if they remember their own rest scale.
 */
#include "common/bases/S_baseButton.h"

#include <string>


#include "common/bases/S_baseClosestool.h"
#include "common/objects/generic/DefaultPicture.h"
#include "common/records/Params.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "zk/sound/SoundService.h"

namespace common {

void S_baseButton::ctor(const nlohmann::json& params) {
    StaticNode::ctor(params);
    // _typeId falls back to 1, so only this flag tells a record that names kind 1, and gets a
    // picture folder for it, from one that names no kind.
    _hasTypeId = params.is_object() && params.contains("typeId");
    _typeId = Params::integer(params, "typeId", 1);
    _dir = Params::text(params, "dir");
}

void S_baseButton::loadDisplay() {
    // Keys of two kinds have a picture folder a kind ("s_key/2/1.png" the first black key).
    if (_imgName.empty() && !_contentSizeParam)
        _imgName = _hasTypeId ? defaultPicture(*this, "static", _categoryName + "/" + std::to_string(_typeId))
                              : defaultPicture(*this, "static");
    StaticNode::loadDisplay();
}

void S_baseButton::squash(engine::Node& piece, engine::Vec2 rest) {
    piece.stopAllActions();
    // A stopped squash may leave the piece half way, so it returns to rest first. A rest y of 0.5
    // dips to 0.44 and comes back; x keeps its rest value.
    piece.setScale(rest.x, rest.y);
    piece.runAction(engine::Sequence::create({engine::ScaleTo::create(kPressTime, rest.x, rest.y * kPressScale),
                                              engine::ScaleTo::create(kPressTime, rest.x, rest.y)}));
}

const char* S_baseButton::pressSound() const {
    const bool second = _typeId == 2 || _dir == "Right";
    // Without an altSound a second-kind key falls back to the first sound, and without that to
    // kPressSound.
    if (second && _traits.altSound) return _traits.altSound;
    return _traits.sound ? _traits.sound : kPressSound;
}

void S_baseButton::press() {
    ++_presses;
    // The rest scale is taken before the first press, so quick presses never shrink it.
    if (!_rest) _rest = engine::Vec2{getScaleX(), getScaleY()};
    squash(*this, *_rest);
    zk::soundEffect().play(pressSound());
    if (auto* toilet = dynamic_cast<S_baseClosestool*>(getParent()); toilet && !toilet->isFlushing()) toilet->pumping();
}

bool S_baseButton::onTouchBegan2(double, double, const engine::TouchEvent&) {
    press();
    return true;
}

}  // namespace common
