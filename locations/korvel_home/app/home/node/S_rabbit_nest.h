/*
 * Declares a single-occupant pet home whose drop, restore and touch handlers share the taken
 * status inherited from PetHome.
 */
#pragma once

#include <string>

#include "locations/korvel_home/app/home/node/PetHome.h"

namespace korvel_home {

// The rabbit hutch: one occupant, item or character.
class S_rabbit_nest : public PetHome {
public:
    std::string TAG() const override { return "S_rabbit_nest"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void roleTouchBegan(common::DynamicNode& role) override;
    void feekbackEvent();

    engine::ActionPtr _feekbackAct;

private:
    // Used for fresh drops (hop true) and restored characters (hop false), so both end at the same
    // seat.
    void seat(common::DynamicNode& node, bool hop);
};

}  // namespace korvel_home
