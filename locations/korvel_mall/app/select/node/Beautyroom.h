#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The beauty salon's front on 2F (and, as S_shopBarber, its closed-for-renovation
// variant): its facade, its signboard and its barber-pole lamp. What is dropped on it
// goes to the floor in front of it, its bottom no higher than 60 below the front's.
class Beautyroom : public common::StaticNode {
public:
    static constexpr const char* kFolder = "select/3/background/barbershop/";
    static constexpr double kDropLine = -60;

    std::string TAG() const override { return "Beautyroom"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    virtual void loadDisplay2();
    void loadSignboard();
    void loadLamp();
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    engine::Vec2 _pos;
};

}  // namespace korvel_mall
