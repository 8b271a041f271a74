#pragma once

#include <string>

#include "common/objects/DynamicNode.h"

namespace common {

// A reward egg: an item that keeps its `type` (1 to 6, which picture it shows) and its
// `reward` (the reward kind it carries) in its params. What a reward gives is the host's;
// here the egg is carried and saved like any item.
class D_egg2 : public DynamicNode {
public:
    static constexpr const char* kPictureFolder = "common/egg2/";

    std::string TAG() const override { return "D_egg2"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;

    int _type = 1;
    int _reward = 0;
};

}  // namespace common
