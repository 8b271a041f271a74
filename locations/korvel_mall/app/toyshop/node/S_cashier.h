#pragma once

#include <memory>
#include <string>

#include "common/bases/S_basePackingpaper.h"
#include "common/objects/generic/GenericStatic.h"

namespace korvel_mall::toyshop {

// The toy shop's counter; the wrapping paper lying on it registers itself here.
class S_cashier : public common::GenericStatic {
public:
    std::string TAG() const override { return "S_cashier"; }
    std::weak_ptr<common::S_basePackingpaper> _packingPaper;
};

}  // namespace korvel_mall::toyshop
