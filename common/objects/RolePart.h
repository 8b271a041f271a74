#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace common {

// One part of a character's body (its head, a hand, a leg), a child node of the
// character. Things the character holds with that part are the part's children.
class RolePart : public engine::Node {
public:
    static std::shared_ptr<RolePart> create(const std::string& kind, int dir = 1);
    // "head", "hand" or "leg".
    std::string _categoryName;
    // Which side the part is on: -1 the character's left, 1 its right. A hand raised to a
    // rope turns against its side.
    int _dir = 1;
    // What the part holds falls to the floor below it.
    void updatePlaceNode();
    // While set, the part is no drop target (a seat hides it); set with the character's.
    bool _ignoreDetect = false;
};

}  // namespace common
