#include "common/bases/S_baseDispenser.h"

#include "common/bases/S_baseButton.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "engine/actions/MoveTo.h"
#include "zk/sound/SoundService.h"

namespace common {

engine::Vec2 S_baseDispenser::trayPoint() const {
    const engine::Size s = getContentSize();
    return {s.width / 2, s.height * _traits.bandFrom};
}

DynamicNode* S_baseDispenser::press() {
    ++_presses;
    if (!_rest) _rest = engine::Vec2{getScaleX(), getScaleY()};
    S_baseButton::squash(*this, *_rest);
    zk::soundEffect().play(_traits.sound ? _traits.sound : kPressSound);
    if (!_traits.gives || itemCount() > 0) return nullptr;
    RecordPtr record = Record::make(_traits.gives, {{"tag", _traits.givesTag}});
    auto thing = std::dynamic_pointer_cast<DynamicNode>(ZimoTool::instance().loadUI(record, this));
    if (!thing) {
        engine::Log::warning(std::string("the machine could not give a thing: no ") + _traits.gives + " item type");
        return nullptr;
    }
    const engine::Vec2 rest = trayPoint() + Tool::getChangeAnchorOffset(*thing, {0.5, 0});
    thing->setPosition(rest);
    ZimoTool::instance().saveData(*thing);
    // It drops into the tray; its record holds the resting place from the start. The drop
    // is its placing move, so a finger that takes it on the way stops it (else the move
    // would go on in the finger's world, to the tray's point taken as a world point).
    thing->setPosition(rest + engine::Vec2{0, kDropFrom});
    thing->_placeNodeAction = thing->runAction(engine::MoveTo::create(kDropTime, rest));
    return thing.get();
}

bool S_baseDispenser::onTouchBegan2(double, double, const engine::TouchEvent&) {
    press();
    return true;
}

}  // namespace common
