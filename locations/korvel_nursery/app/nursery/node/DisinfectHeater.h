#pragma once

#include <memory>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_nursery {

// The heating of a steriliser, shared by the cabinet body (S_disinfect) and the movable
// steriliser (D_disinfect): the unlit heating tube, the lit tube shown while it heats and
// the glow that pulses while it heats. Its door (S_disinfect_door) stores itself in
// _door, copies its state into the holder's _status and calls doWork when it closes and
// stopWork when it opens.
class DisinfectHeater {
public:
    static constexpr double kPulseTime = 0.6;
    static constexpr int kPulseOpacity = 200;
    static constexpr double kFadeOutTime = 0.2;
    // An item whose bottom is at most this high stands at the bottom and is treated.
    static constexpr double kBottomLine = 73;

    virtual ~DisinfectHeater() = default;
    // The tube pictures and the glow, on the holder.
    void loadHeater(engine::Node& holder);
    void doWork();
    void stopWork();
    bool isHeating() const { return _lamp && _lamp->isVisible(); }
    // The door was built or moved to open (true) or closed.
    virtual void doorShown(bool open) {}
    // The height of an item's bottom (its y less the offset of its anchor from its
    // bottom middle).
    static double bottomOf(const engine::Node& item);

    std::weak_ptr<common::StaticNode> _door;
    std::shared_ptr<engine::Sprite> _lamp;
    std::shared_ptr<engine::Sprite> _hotPipe;
};

}  // namespace korvel_nursery
