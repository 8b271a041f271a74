#pragma once

#include <string>

#include "common/bases/S_plainDustbin.h"

namespace korvel_mall::gamingshop {

// The arcade's dustbin: the mall's plain bin with the arcade's picture.
class S_dustbin : public common::S_plainDustbin {
public:
    std::string TAG() const override { return "S_dustbin"; }
    void ctor(const nlohmann::json& params) override;
};

}  // namespace korvel_mall::gamingshop
