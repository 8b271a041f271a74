#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_mermaidpark {

// The park's honeybee (supplied with the host; this stand-in keeps what the hive asks
// of it): its name, and a flying animation that can be stopped.
class D_honeybee : public common::GenericItem {
public:
    std::string TAG() const override { return "D_honeybee"; }
    void ctor(const nlohmann::json& params) override;
    void stopFlyAni();

    std::string _myName = "honeybee";
    bool _isFlying = true;
};

}  // namespace korvel_mermaidpark
