#pragma once

#include <string>

#include "common/bases/S_baseCarton.h"
#include "engine/math/Vec2.h"

namespace korvel_nursery {

// The tissue box in the bathroom: one tissue always hangs out of its slot; when the
// child pulls it out, a new one is saved at once and pops out to its resting point,
// where it is saved again. The box itself takes no drops. It registers itself as the
// main layer's _carton.
class S_carton : public common::S_baseCarton {
public:
    static constexpr const char* kPaperType = "D_paper";
    static constexpr engine::Vec2 kPaperStart{27.5, -23};
    static constexpr engine::Vec2 kPaperRest{28.0, -23};
    static constexpr double kPaperZ = -1;
    static constexpr const char* kBasePicture = "nursery/static/carton/1_2.png";

    std::string TAG() const override { return "S_carton"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void loadNewPaper() override;
};

}  // namespace korvel_nursery
