#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mermaidpark {

// The microphone stand: holds the character that sings at the stage's microphone (its
// child). A singer saved on it sings again when the park is built. It takes no taps and
// no drops of its own; a singer picked up is passed on to the microphone.
class S_microphone_place : public common::StaticNode {
public:
    static constexpr double kBaseZ = 500;

    std::string TAG() const override { return "S_microphone_place"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    void roleTouchBegan(common::DynamicNode& node) override;
    // Moves the stand to y posY, with the depth that keeps it in front of what stands
    // behind it on the screen.
    void setPosAndZorder(double posY);
};

}  // namespace korvel_mermaidpark
