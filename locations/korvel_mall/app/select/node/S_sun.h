#pragma once

#include <memory>
#include <string>

#include "locations/korvel_mall/app/select/node/SkyBody.h"

namespace korvel_mall {

// The sun of the sky garden: it turns, its halo turns the other way, and while it is up
// it throws pulsing rays. A tap sends it down behind the skies and the garden into night.
class S_sun : public SkyBody {
public:
    static constexpr int kHiddenZ = -20000;
    std::string TAG() const override { return "S_sun"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void enter() override;
    void backShine();
    void loadSunshine();
    void sunshineRemove();

    std::shared_ptr<engine::Sprite> _back_shine;
    std::shared_ptr<engine::Sprite> _shine;

protected:
    std::string endingTime() const override { return "day"; }
    std::string beginningTime() const override { return "night"; }
    void fallen() override;
    void risen() override { loadSunshine(); }
};

}  // namespace korvel_mall
