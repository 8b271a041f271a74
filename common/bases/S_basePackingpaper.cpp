/*
 * Shows a stack of sheets as sprites and hides them from the top down as they are taken, saving
 * the number left after each one.
 */
#include "common/bases/S_basePackingpaper.h"

#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"

namespace common {

void S_basePackingpaper::ctor(const nlohmann::json& params) {
    StaticNode::ctor(params);
    _paperNum = Params::integer(params, "paperNum", 0);
}

void S_basePackingpaper::loadOther() {
    const std::vector<std::string> pictures = paperPictures();
    const std::vector<engine::Vec2> points = paperPoints();
    const int total = static_cast<int>(std::min(pictures.size(), points.size()));
    // With 5 sheets, a stored 0 or 7 becomes 5, while 3 stays and hides sheets 4 and 5.
    if (_paperNum <= 0 || _paperNum > total) _paperNum = total;
    _papers.clear();
    for (int i = 0; i < total; ++i) {
        auto s = engine::Sprite::create(pictures[static_cast<std::size_t>(i)]);
        s->setPosition(points[static_cast<std::size_t>(i)]);
        s->setVisible(i + 1 <= _paperNum);
        addChild(s, i + 1);
        _papers.push_back({s, points[static_cast<std::size_t>(i)]});
    }
}

bool S_basePackingpaper::takePaper() {
    if (_paperNum <= 0 || _papers.empty()) return false;
    // Sheet n sits at index n - 1: with 3 left, index 2 is hidden and 2 is saved.
    _papers[static_cast<std::size_t>(_paperNum - 1)].sprite->setVisible(false);
    --_paperNum;
    ZimoTool::instance().saveNodeInfo(*this, "paperNum", _paperNum);
    return true;
}

}  // namespace common
