/*
 * Passes a character dropped on the microphone to the singer's spot among its children, and at
 * build time takes over a spot that still stands beside it.
 */
#include "locations/korvel_mall/app/restaurant/node/S_microphone.h"

#include "common/objects/generic/DefaultPicture.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/restaurant/node/S_microphone_place.h"

namespace korvel_mall::restaurant {

void S_microphone::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_microphone";
}

void S_microphone::loadDisplay() {
    if (_imgName.empty()) _imgName = common::defaultPicture(*this, "static");
    common::StaticNode::loadDisplay();
}

std::shared_ptr<S_microphone_place> S_microphone::place() const {
    for (const auto& child : getChildren())
        if (auto p = std::dynamic_pointer_cast<S_microphone_place>(child)) return p;
    return nullptr;
}

void S_microphone::initData() {
    // A microphone that already has its spot leaves its siblings alone, so running this again
    // changes nothing.
    if (place()) return;
    engine::Node* parent = getParent();
    if (!parent) return;
    for (const auto& child : parent->getChildren()) {
        auto spot = std::dynamic_pointer_cast<S_microphone_place>(child);
        if (!spot) continue;
        // The first spot found is taken and the loop ends there, so it does not go on over a list
        // that the move may have changed.
        spot->changeParent(this, -1);
        spot->setPosition(placePoint());
        common::ZimoTool::instance().saveData(*spot, placePoint(), this);
        return;
    }
}

bool S_microphone::staticJudgeNode(common::DynamicNode& node, bool) {
    // With no spot, or when the spot refuses, the answer is false and the character is not taken.
    auto spot = place();
    return spot && spot->takePerformer(node);
}

}  // namespace korvel_mall::restaurant
