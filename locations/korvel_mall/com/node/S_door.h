#pragma once

#include <string>

#include "common/objects/EntranceDoor.h"
#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall {

// A mall shop's entrance door: it registers itself as its main layer's _door when
// built and is open (_isOpen) once the layer has asked at the end of the entry. It
// saves nothing.
class S_door : public common::GenericStatic, public common::EntranceDoor {
public:
    std::string TAG() const override { return "S_door"; }
    void loadOther() override;
    void openDoor() override;
    bool _isOpen = false;
};

}  // namespace korvel_mall
