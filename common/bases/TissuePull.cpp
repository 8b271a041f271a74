#include "common/bases/TissuePull.h"

#include <algorithm>
#include <string>

#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "zk/actions/A.h"

namespace common {

bool TissuePull::isHangingTissue(const DynamicNode& node) {
    return node._categoryName == kTissueCategory && node.getPositionY() < 0;
}

bool TissuePull::notePull(DynamicNode& tissue) {
    std::erase_if(_drawn, [](const auto& w) { return w.expired(); });
    for (const auto& w : _drawn)
        if (w.lock().get() == &tissue) return false;
    _drawn.push_back(std::static_pointer_cast<DynamicNode>(tissue.shared_from_this()));
    return true;
}

std::shared_ptr<DynamicNode> TissuePull::makeTissue(StaticNode& box, const RecordPtr& record, const Start& start,
                                                    const std::vector<Slide>& path) {
    auto paper = std::dynamic_pointer_cast<DynamicNode>(ZimoTool::instance().loadUI(record, &box));
    if (!paper) {
        engine::Log::warning("the tissue box could not make a tissue: no " + record->node + " type");
        return nullptr;
    }
    ZimoTool::instance().saveData(*paper);
    if (start.z) paper->setLocalZOrder(*start.z);
    if (start.scale) paper->setScale(*start.scale);
    if (start.y) paper->setPositionY(*start.y);

    zk::Step::List steps;
    for (const Slide& s : path) {
        zk::Step move = {"moveTo", s.time, s.to};
        if (s.easeInRate) move = {"easing", "in", move, *s.easeInRate};
        if (s.scale) steps.push_back(zk::A::together({move, {"scaleTo", s.time, *s.scale}}));
        else steps.push_back(move);
    }
    DynamicNode* p = paper.get();
    steps.push_back({"fn", [p] { p->updateNodeData(); }});
    paper->_placeNodeAction = zk::A::line(steps).at(paper);
    return paper;
}

void TissuePull::nudge(StaticNode& box) {
    const auto& children = box.getSortedChildren();
    if (children.empty()) return;
    engine::Node* first = children.front();
    // A tissue still sliding out is moved to its resting place outright when the slide
    // ends: a bob laid over the slide would go on after that and leave it off the place
    // its record keeps. One bobbing already bobs on.
    if (const auto* tissue = dynamic_cast<const DynamicNode*>(first);
        tissue && tissue->_placeNodeAction && tissue->_placeNodeAction->isRunning())
        return;
    if (first->getActionByTag(ActionFn::kJumpTag)) return;
    engine::ActionPtr bob = zk::A::line({{"moveBy", 0.1, engine::Vec2{0, 12}},
                                         {"moveBy", 0.1, engine::Vec2{0, -12}},
                                         {"moveBy", 0.1, engine::Vec2{0, 5}},
                                         {"moveBy", 0.15, engine::Vec2{0, -5}}})
                                .at(first);
    // The bob is a little hop by moves that add up: a finger that takes the tissue, or the
    // floor it lands on, ends it, so that it lies where it is put and where its record says.
    if (bob) bob->setTag(ActionFn::kJumpTag);
}

}  // namespace common
