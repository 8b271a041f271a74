#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_mermaidpark {

// A bait from the bait box (supplied with the host; this stand-in keeps what the fishing
// rod asks of it): its kind is its tag, 1 earthworm, 2 shrimp, 3 bait feed.
class D_bait : public common::GenericItem {
public:
    std::string TAG() const override { return "D_bait"; }
    void ctor(const nlohmann::json& params) override;
};

}  // namespace korvel_mermaidpark
