#pragma once

#include <optional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::gamingshop {

// The juice bar's storage cabinet: small items go on its three shelves; everything else
// is handed to the counter.
class S_cabinet1 : public common::StaticNode {
public:
    static constexpr engine::Size kSize{500, 500};
    static constexpr double kMaxHeight = 50;

    std::string TAG() const override { return "S_cabinet1"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    // The shelf point for p (cabinet units, w the thing's width), or nothing outside the
    // drop area.
    static std::optional<engine::Vec2> shelfFor(engine::Vec2 p, double w);
};

}  // namespace korvel_mall::gamingshop
