#include "locations/korvel_home/app/home/node/PetHome.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"

namespace korvel_home {

void PetHome::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _isPlace = common::Params::integer(params, "isPlace", kEmpty);
    _ignoreTouch = true;
}

void PetHome::changeStatus(int status) {
    _isPlace = status;
    // Written into the record; the layout reaches storage with the scene tool's next save.
    setParam("isPlace", status);
}

bool PetHome::handToHolder(common::DynamicNode& node, bool behind) {
    auto holder = std::dynamic_pointer_cast<common::StaticNode>(this->holder());
    if (!holder) return false;
    return holder->staticJudgeNode(node, behind);
}

}  // namespace korvel_home
