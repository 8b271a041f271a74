/*
 * Keeps one tissue hanging under the box by remembering its rest point in _paperRest and making
 * the next one there.
 */
#include "common/bases/S_plainCarton.h"

#include "common/objects/DynamicNode.h"
#include "common/objects/generic/DefaultPicture.h"
#include "common/records/Params.h"

namespace common {

void S_plainCarton::ctor(const nlohmann::json& params) {
    S_baseCarton::ctor(params);
    _categoryName = "s_carton";
    _ignoreDetect = true;
}

void S_plainCarton::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    S_baseCarton::loadDisplay();
}

// Fallback until a tissue is pulled: a box 120 wide gives (60, -30).
void S_plainCarton::loadOther() { _paperRest = {getContentSize().width / 2, -kHangBelow}; }

void S_plainCarton::drawPaper(DynamicNode& paper) {
    // Read only while the tissue is still the box's child, since its position is in box units only
    // then.
    if (paper.getParent() == this) _paperRest = paper.getPosition();
    loadNewPaper();
}

void S_plainCarton::loadNewPaper() {
    updatePaperNum();
    // The record holds the final rest point, not a point along the slide. For a rest y of -30 the
    // steps go to -37, -33 and then -30.
    RecordPtr record = Record::make(kPaperType, {{"position", Params::fromPoint(_paperRest)}});
    TissuePull::makeTissue(*this, record, {kPaperZ, 0.9, _paperRest.y + 9},
                           {{0.2, _paperRest + engine::Vec2{0, -7}, 1.1, 2},
                            {0.1, _paperRest + engine::Vec2{0, -3}, 1.0, std::nullopt},
                            {0.1, _paperRest, std::nullopt, std::nullopt}});
}

}  // namespace common
