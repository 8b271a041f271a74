#pragma once

#include <string>

#include "common/bases/TissuePull.h"
#include "common/objects/StaticNode.h"

namespace common {

// The base of the tissue boxes that always offer one hanging tissue. When the child
// lifts the tissue that hangs under the box, the box answers with drawPaper(tissue),
// once for each tissue, however often its pull is reported; unless a box answers the
// pull itself, drawPaper asks the location for the next tissue through loadNewPaper().
class S_baseCarton : public StaticNode {
public:
    std::string TAG() const override { return "S_baseCarton"; }

    void nodeTouchBegan(DynamicNode& node) override;
    // The tissue that hung under the box was pulled out.
    virtual void drawPaper(DynamicNode& /*paper*/) { loadNewPaper(); }
    // Makes the next tissue; a box starts it by calling updatePaperNum().
    virtual void loadNewPaper() = 0;
    // Counts a tissue taken from the box.
    void updatePaperNum() { ++_paperNum; }

    // Tissues taken from the box while it stands in the scene.
    int _paperNum = 0;

private:
    TissuePull _pull;
};

}  // namespace common
