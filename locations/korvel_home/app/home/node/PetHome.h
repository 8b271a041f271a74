#pragma once

#include "common/objects/StaticNode.h"

namespace korvel_home {

// A piece that holds one occupant (the hamster's house and wheel, the rabbit hutch):
// empty (1) or taken (2), kept in the record's params.isPlace.
class PetHome : public common::StaticNode {
public:
    static constexpr int kEmpty = 1;
    static constexpr int kTaken = 2;

    void ctor(const nlohmann::json& params) override;
    void changeStatus(int status);
    bool isTaken() const { return _isPlace == kTaken; }

    int _isPlace = kEmpty;

protected:
    // Hands a node this piece does not keep to the holder's drop rule.
    bool handToHolder(common::DynamicNode& node, bool behind);
};

}  // namespace korvel_home
