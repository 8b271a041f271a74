#pragma once

namespace common {

// What a location's entrance door answers: the main layer opens it at the end of the
// entry. A door piece registers itself as its layer's _door.
class EntranceDoor {
public:
    virtual ~EntranceDoor() = default;
    virtual void openDoor() = 0;
};

}  // namespace common
