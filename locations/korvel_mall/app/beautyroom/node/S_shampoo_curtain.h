#pragma once

#include <string>

#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall::beautyroom {

// A curtain of the shampoo room: it joins the main layer's _shampooCurtains when built,
// for the shampoo pieces that read the list.
class S_shampoo_curtain : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_shampoo_curtain"; }
    void loadOther() override;
};

}  // namespace korvel_mall::beautyroom
