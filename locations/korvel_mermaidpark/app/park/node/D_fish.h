#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_mermaidpark {

// A fish of the pond (supplied with the host; this stand-in keeps what the pond asks of
// it): one of three kinds (tags 4 to 6) that flaps its tail, an animation whoever holds
// it may stop with the fish's other actions.
class D_fish : public common::GenericItem {
public:
    static constexpr int kFirstTag = 4;
    static constexpr int kLastTag = 6;
    static constexpr int kFlapTag = 0x5511;
    static constexpr double kFlapAngle = 6;
    static constexpr double kFlapTime = 0.3;

    std::string TAG() const override { return "D_fish"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
};

}  // namespace korvel_mermaidpark
