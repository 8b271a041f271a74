#include "locations/korvel_nursery/app/nursery/node/R_baby.h"

namespace korvel_nursery {

void R_baby::ctor(const nlohmann::json& params) {
    common::GenericRole::ctor(params);
    _categoryName = "baby";
    // 1 is a boy, 2 a girl.
    _sex = _name == "22" ? 2 : 1;
}

}  // namespace korvel_nursery
