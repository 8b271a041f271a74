#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace common {
class RoleNode;
}  // namespace common

namespace korvel_mermaidpark {

class S_microphone_place;

// The stage's microphone. A character dropped on it is taken onto the microphone stand
// and sings one of its voice's two songs through the main layer (the radio's channel is
// silent meanwhile); picked up, it stops. A rhythm switch of the stage (changeSing)
// turns the singer to its other song.
class S_microphone : public common::StaticNode {
public:
    static constexpr const char* kPicture = "park/static/microphone/1.png";

    std::string TAG() const override { return "S_microphone"; }
    void ctor(const nlohmann::json& params) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    // Puts the role into its singing place on the stand.
    void setPlacePos(common::RoleNode& role);
    // Starts the role's song.
    void workAction(common::RoleNode& role);
    // The singer left the stand.
    void roleTouchBegan(common::DynamicNode& node) override;
    void changeSing();

    std::shared_ptr<S_microphone_place> stand() const;
    std::shared_ptr<common::RoleNode> singer() const { return _singer.lock(); }
    // The song number (1 or 2) the singer sings.
    int _songStatus = 1;

private:
    std::weak_ptr<common::RoleNode> _singer;
};

}  // namespace korvel_mermaidpark
