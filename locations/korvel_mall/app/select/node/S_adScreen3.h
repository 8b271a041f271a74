#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericStatic.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mall {

// The screen above the elevator door: it shows the number of the floor its record's
// `type` names (the elevator's floor labels), or nothing for a type outside 1 to 4.
class S_adScreen3 : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_adScreen3"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;

    int _type = 0;
    std::shared_ptr<engine::Sprite> _number;
};

}  // namespace korvel_mall
