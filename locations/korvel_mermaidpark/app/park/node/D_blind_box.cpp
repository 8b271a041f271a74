/*
 * Turns a blind box's record into values held within fixed ranges and derives its picture path
 * from them, so a record with odd numbers still names a picture of the usual pattern.
 */
#include "locations/korvel_mermaidpark/app/park/node/D_blind_box.h"

#include <algorithm>

#include "common/records/Params.h"

namespace korvel_mermaidpark {

void D_blind_box::ctor(const nlohmann::json& params) {
    common::GenericItem::ctor(params);
    _categoryName = "d_blind_box";
    // A tag of 9 becomes 7 and a tag of 0 becomes 1.
    _tag = std::clamp(_tag, 1, 7);
    _id = std::clamp(common::Params::integer(params, "id", 1), 1, 3);
    _isEgg = common::Params::boolean(params, "isEgg", false);
    // A box that is no egg keeps 0 here, whatever eggTag its record holds.
    _eggTag = _isEgg ? std::clamp(common::Params::integer(params, "eggTag", 1), 1, 2) : 0;
    // A size in the record wins over kSize.
    if (!common::Params::has(params, "size")) _size = kSize;
    _imgName = picture(_tag, _id, _isEgg, _eggTag);
}

std::string D_blind_box::picture(int tag, int id, bool isEgg, int eggTag) {
    // An egg's path ignores tag and id; otherwise tag 3 with id 2 gives
    // "park/dynamic/blind_box/3_2.png".
    if (isEgg) return "park/dynamic/blind_box/egg_" + std::to_string(eggTag) + ".png";
    return "park/dynamic/blind_box/" + std::to_string(tag) + "_" + std::to_string(id) + ".png";
}

}  // namespace korvel_mermaidpark
