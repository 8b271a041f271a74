#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_mermaidpark {

// A blind box from the machine: variant tag 1 to 7, style id 1 to 3; an egg box of
// Easter (isEgg, eggTag 1 or 2) shows an egg box. It shows its variant's picture.
class D_blind_box : public common::GenericItem {
public:
    static constexpr double kSize = 0.8;

    std::string TAG() const override { return "D_blind_box"; }
    void ctor(const nlohmann::json& params) override;
    // The picture of a box of that variant and style, or of that egg box.
    static std::string picture(int tag, int id, bool isEgg, int eggTag);

    int _id = 1;
    bool _isEgg = false;
    int _eggTag = 0;
};

}  // namespace korvel_mermaidpark
