#include "locations/korvel_mermaidpark/app/park/node/S_sound.h"

#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"

namespace korvel_mermaidpark {

void S_sound::onRender() {
    common::S_baseButton::onRender();
    if (auto stage = S_stage::fromMain()) stage->addSound(shared_from_this());
}

// The thump starts from the loudspeaker's own size; while a song plays it pumps on once
// the thump is over.
bool S_sound::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    auto stage = S_stage::fromMain();
    const bool pumping = stage && stage->soundOpen();
    if (pumping) {
        stopActionByTag(S_stage::kSoundPulseTag);
        setScale(_size);
    }
    common::S_baseButton::onTouchBegan2(x, y, touches);
    if (pumping) {
        std::weak_ptr<engine::Node> weak = weak_from_this();
        plan([weak] {
            auto self = weak.lock();
            auto s = S_stage::fromMain();
            if (self && s && s->soundOpen()) s->pulseSound(*self);
        }, 2 * kPressTime);
    }
    return true;
}

}  // namespace korvel_mermaidpark
