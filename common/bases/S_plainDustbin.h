#pragma once

#include <string>

#include "common/bases/S_baseDustbin.h"

namespace common {

// The plain bin of the mall's floors and shops: an item let go over the bin (the middle
// of its bottom edge within the bin's box) jumps in, shrinking, and is gone for good. A
// thing set down beside it, whose box merely reaches over the bin's edge, is left to the
// pieces around; characters and items marked to stay out are refused. Nothing is saved.
// Its picture is the record's, else the scene's static picture of its type.
class S_plainDustbin : public S_baseDustbin {
public:
    static constexpr double kFallTime = 0.3;
    static constexpr double kInsideY = 50;
    static constexpr double kHop = 80;
    static constexpr double kBehindAfter = 0.2;
    static constexpr const char* kDropSound = "sfx26102061";

    std::string TAG() const override { return "S_plainDustbin"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    bool drop(DynamicNode& node) override;
    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;

protected:
    // The item's scale as it starts its fall into the bin (inside the bin's units).
    virtual double fallScale(const DynamicNode& node) const;
};

}  // namespace common
