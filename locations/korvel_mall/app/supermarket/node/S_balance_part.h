#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "common/tool/DigitDisplay.h"

namespace korvel_mall::supermarket {

// The display of the supermarket's scales: it shows, in kilograms with two decimals, what
// lies on the scales' pan (S_balance). It takes no drops and no taps.
class S_balance_part : public common::StaticNode {
public:
    std::string TAG() const override { return "S_balance_part"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode&, bool = false) override { return false; }

    void showWeight(double kilograms);
    // The display as it reads ("0.48").
    std::string shownText() const;

private:
    std::unique_ptr<common::DigitDisplay> _display;
};

}  // namespace korvel_mall::supermarket
