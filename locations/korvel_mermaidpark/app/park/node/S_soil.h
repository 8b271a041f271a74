#pragma once

#include <string>

#include "common/bases/S_baseSoil.h"

namespace korvel_mermaidpark {

// A soil patch of the flower bed, 30 x 70, watered by the sprayer with every soil that
// joined the main layer's _sprayerSoil list.
class S_soil : public common::S_baseSoil {
public:
    static constexpr engine::Size kSize{30, 70};

    std::string TAG() const override { return "S_soil"; }
    void onRender() override;
    void initData() override;
};

}  // namespace korvel_mermaidpark
