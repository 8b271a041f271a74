#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_mall {

// The big umbrella over the barbecue booth: no touches, no drops; it follows the floor's
// day and night with a night picture faded over itself.
class S_barbecue_umbrella : public common::StaticNode {
public:
    static constexpr const char* kNightPicture = "select/4/static/umbrella_1.png";

    std::string TAG() const override { return "S_barbecue_umbrella"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void night() override;
    void daytime() override;

    std::shared_ptr<engine::Sprite> _nightNode;
};

}  // namespace korvel_mall
