#include "common/objects/generic/R_baby.h"

namespace common {

void R_baby::ctor(const nlohmann::json& params) {
    GenericRole::ctor(params);
    _categoryName = "baby";
    // 1 is a boy, 2 a girl.
    _sex = _name == "22" ? 2 : 1;
}

}  // namespace common
