#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_mermaidpark {

class S_easter_rabbit;

// An Easter egg (eggType picks its kind). The egg the layout puts in the rabbit's paws
// (onRabbit) trades at once when the rabbit is tapped; s_easter_rabbit hands the egg
// to the rabbit's trade.
class D_easterEgg : public common::GenericItem {
public:
    std::string TAG() const override { return "D_easterEgg"; }
    void ctor(const nlohmann::json& params) override;
    void s_easter_rabbit(S_easter_rabbit& rabbit);

    int _eggType = 1;
    bool _onRabbit = false;
};

}  // namespace korvel_mermaidpark
