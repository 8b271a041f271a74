#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall {

// Stand-in for the mall gate on 1F: it registers itself as the main layer's _mallGate,
// opens and closes, and holds characters standing inside it at depth −10.
class S_door1 : public common::GenericStatic {
public:
    static constexpr int kInsideZ = -10;

    std::string TAG() const override { return "S_door1"; }
    void initData() override;
    void openDoor(bool flag = false) { _isOpen = true; }
    void closeDoor() { _isOpen = false; }
    // Puts a character inside the gate.
    void holdRole(common::DynamicNode& role);

    bool _isOpen = false;
};

}  // namespace korvel_mall
