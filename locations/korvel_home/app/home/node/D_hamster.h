#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_home {

// The hamster, an item of the shared item framework: named "hamster"; it hops into the
// wheel and breathes when it leaves it; asleep it is no drop target.
class D_hamster : public common::GenericItem {
public:
    std::string TAG() const override { return "D_hamster"; }
    void ctor(const nlohmann::json& params) override;
    void jumpAction();
    void breathAction1();

    std::string _name = "hamster";
    bool _isSleep = false;
};

}  // namespace korvel_home
