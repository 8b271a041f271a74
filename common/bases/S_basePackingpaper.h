#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace common {

// The base of a wrapping-paper stack (the florist's, the toy shop's): a few sheets
// lying on a desk. `_paperNum` (saved in params "paperNum") is the number of sheets
// left; an empty stack is full again on the next build. Taking a sheet hides the top one.
class S_basePackingpaper : public StaticNode {
public:
    std::string TAG() const override { return "S_basePackingpaper"; }
    void ctor(const nlohmann::json& params) override;
    // Shows the sheets: sheet i hidden when i > _paperNum.
    void loadOther() override;

    // The sheets' pictures and their points, one per sheet, in the stack's units.
    virtual std::vector<std::string> paperPictures() const = 0;
    virtual std::vector<engine::Vec2> paperPoints() const = 0;

    // Takes the top sheet off the stack (none left: false) and saves the count.
    bool takePaper();

    int _paperNum = 0;
    struct Paper {
        std::shared_ptr<engine::Sprite> sprite;
        engine::Vec2 _initPos;
    };
    std::vector<Paper> _papers;
};

}  // namespace common
