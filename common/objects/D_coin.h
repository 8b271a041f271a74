#pragma once

#include <string>

#include "common/objects/DynamicNode.h"

namespace common {

// A coin item: tag 1 is a coin, tag 2 a banknote worth _value. Coin machines take
// coins into their slots; the coin changer turns a banknote into coins.
class D_coin : public DynamicNode {
public:
    static constexpr int kCoin = 1;
    static constexpr int kBanknote = 2;
    static constexpr const char* kCoinPicture = "common/money/coin5.png";
    static constexpr const char* kBanknotePicture = "common/money/banknote.png";

    std::string TAG() const override { return "D_coin"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
};

}  // namespace common
