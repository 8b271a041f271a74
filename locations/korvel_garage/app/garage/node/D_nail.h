#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_garage {

// A nail (on the pegboard's nail box, or dropped by the parts pipe). Its kind is its
// record's `types`, 1 to 5 (the first when the record names none or another), and each
// kind has its own picture, so the nails of the box and the pipe's nails look apart.
class D_nail : public common::GenericItem {
public:
    static constexpr int kKinds = 5;

    std::string TAG() const override { return "D_nail"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;

    int _types = 1;
};

}  // namespace korvel_garage
