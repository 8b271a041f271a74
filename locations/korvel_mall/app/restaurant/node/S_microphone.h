#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall::restaurant {

class S_microphone_place;

// A microphone on its stand on the restaurant's stage. Its singer's spot is its child
// S_microphone_place, drawn behind it; a character let go over the microphone is handed
// to that spot, and refused (for the stage or the floor) while someone sings there.
// A layout saved when the spot stood on its own beside the microphone gets that spot
// moved under the microphone when the restaurant is built, record and singer with it.
class S_microphone : public common::StaticNode {
public:
    std::string TAG() const override { return "S_microphone"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void initData() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;

    std::shared_ptr<S_microphone_place> place() const;
    // Where its spot stands, in the microphone's units.
    engine::Vec2 placePoint() const { return {getContentSize().width / 2, 0}; }
};

}  // namespace korvel_mall::restaurant
