/*
 * Maps each drop to a grid cell and lets that cell's state decide what happens. staticJudgeNode
 * sends drops outside the sand to the floor, then serves active sand tools, then chooses between a
 * free hole, a new hole and the bare sand. The table _bunkerInfo links cells to holes through weak
 * pointers, and setBunkerInfo fills it from a hole's position, so holes must stand close to their
 * cell's point. loadBunker builds, registers and saves a hole before drawing for an egg.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_sand.h"

#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_bunker.h"
#include "locations/korvel_mermaidpark/app/park/node/SandTool.h"
#include "zk/random/N.h"
#include "zk/random/RD.h"

namespace korvel_mermaidpark {

void S_sand::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_sand";
    _imgName = "park/static/sand/body.png";
    _canPlaceRole = true;
    _digNum = common::Params::integer(params, "digNum", 0);
}

void S_sand::loadOther() { setContentSize({kWidth, kHeight}); }

void S_sand::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (Main* main = Main::current()) main->_sand = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

engine::Rect S_sand::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.height *= kBoxHeightFactor;
    return box;
}

S_sand::Cell S_sand::getSandPos(const engine::Vec2& point) {
    // Points off the grid end up in an edge cell, so the result is always a valid index for slot.
    // For (130, 100), column 1 at x 84 is 46 away and column 2 at 179 is 49 away, so column 1
    // wins; row 2 at y 115 then beats row 1 at 65, giving cell {1, 2}.
    Cell best{1, 1};
    double bestDx = std::fabs(point.x - getPointBySand(best).x);
    for (int i = 2; i <= kColumns; ++i) {
        const double dx = std::fabs(point.x - getPointBySand({i, 1}).x);
        if (dx < bestDx) {
            bestDx = dx;
            best.i = i;
        }
    }
    double bestD = point.distance(getPointBySand(best));
    for (int j = 2; j <= kRows; ++j) {
        const double d = point.distance(getPointBySand({best.i, j}));
        if (d < bestD) {
            bestD = d;
            best.j = j;
        }
    }
    return best;
}

void S_sand::setBunkerInfo(S_bunker& hole) {
    // A hole stands 15 below its cell's point, which still resolves to the same row: in row 2 it
    // is at y 100, 15 from its own row and 35 from row 1.
    Slot& s = slot(getSandPos(hole.getPosition()));
    s.status = 1;
    s.hole = std::static_pointer_cast<S_bunker>(hole.shared_from_this());
}

int S_sand::getBunkerInfo(Cell cell) const { return slot(cell).status; }

S_bunker* S_sand::getBunkerNode(Cell cell) const { return slot(cell).hole.lock().get(); }

bool S_sand::staticJudgeNode(common::DynamicNode& node, bool) {
    // Holds the node alive while it is handed to other objects below.
    auto keep = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    const engine::Vec2 p = referencePoint(node, true);
    const Cell cell = getSandPos(p);
    const double z = cellZ(cell);
    if (!(p.y > kFrontBand && p.x > 0 && p.x < getContentSize().width)) {
        placeFloor(node, kFloorDistance);
        return true;
    }
    S_bunker* hole = getBunkerNode(cell);
    // A hole that already holds an item counts as taken, so the drop is treated as one on sand,
    // even for a character.
    S_bunker* freeHole = hole && hole->getDynamicChild() < 1 ? hole : nullptr;

    if (auto* tool = dynamic_cast<SandTool*>(&node); tool && tool->sandToolActive()) {
        if (freeHole) tool->sandEvent(*freeHole, freeHole->toolPoint(), z);
        else tool->sandEvent(*this, getPointBySand(cell), z);
        return true;
    }
    // The width limit applies to items alone; a character goes into a free hole whatever its
    // width.
    if (!freeHole || (!node.isRole() && node.getContentSize().width > kWideItem)) {
        if (node.isRole() && !hole) {
            if (auto dug = loadBunker(cell)) dug->staticJudgeNode(node);
            return true;
        }
        const bool plainPile = node._categoryName == "d_sandpile" && node._tag == 0;
        common::PlaceParams params;
        params.z = z;
        // In cell {2, 1}, whose point is (179, 65), a plain pile is put at y 51.5 and other items
        // at y 57.
        placeBottomAt(node, getPointBySand(cell) - engine::Vec2{0, plainPile ? kPileLower : kItemLower}, params);
        return true;
    }
    freeHole->staticJudgeNode(node);
    return true;
}

std::shared_ptr<S_bunker> S_sand::loadBunker(Cell cell) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    const engine::Vec2 at = getPointBySand(cell) - engine::Vec2{0, kHoleBelowCell};
    // Cell {3, 2} gives tblIndex 123 and z 978, five less than cellZ's 983 for things set down at
    // that cell.
    auto record = common::Record::make("S_bunker", {{"tag", zk::N::random(1, 2)},
                                                    {"position", {at.x, at.y}},
                                                    {"tblIndex", cell.i + 10 * cell.j + 100},
                                                    {"z", 995 - 10 * cell.j + cell.i}});
    auto hole = std::dynamic_pointer_cast<S_bunker>(zt.loadUI(record, this));
    if (!hole) return nullptr;
    setBunkerInfo(*hole);
    clearSandpile(convertToWorldSpace(at));
    zt.updateNodeData(*hole);
    zt.saveData(*hole, at);
    if (common::Tool::isEaster()) {
        ++_digNum;
        zt.saveNodeInfo(*this, "digNum", _digNum);
        // _numTab holds the draws already made in this run and is emptied after three, so the
        // number 1 comes up once per run. If the first three draws are 3, 1, 2, the first dig
        // yields an egg through _digNum and the second through its draw.
        const long long draw = zk::RD::numberExcept(1, 3, _numTab);
        if (draw == 1 || _digNum == 1) loadOtherNode(*hole);
        _numTab.push_back(draw);
        if (_numTab.size() >= 3) _numTab.clear();
    }
    return hole;
}

void S_sand::loadOtherNode(S_bunker& hole) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    const engine::Vec2 at{50, 10};
    auto record = common::Record::make("D_easterEgg", {{"position", {at.x, at.y}}, {"eggType", kEggType}});
    auto egg = zt.loadUI(record, &hole);
    if (!egg) return;
    egg->setScale(kEggScale);
    zt.updateNodeData(*egg);
    zt.saveData(*egg, at);
}

void S_sand::clearSandpile(const engine::Vec2& screenPoint) {
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::SceneObject* found = zt.getTouchNodeByPoint(screenPoint + engine::Vec2{10, 10}, {"DynamicNode"});
    auto* pile = dynamic_cast<common::DynamicNode*>(found);
    if (!pile || pile->_categoryName != "d_sandpile") return;
    // A pile lying on another pile is left in place.
    if (auto* parent = dynamic_cast<common::SceneObject*>(pile->getParent()); parent && parent->_categoryName == "d_sandpile")
        return;
    // The extra reference keeps the pile valid until removeFromParent has finished; its record is
    // removed first, while the node still exists.
    auto keep = std::static_pointer_cast<common::DynamicNode>(pile->shared_from_this());
    zt.removeData(*pile);
    pile->clearNodeData();
    pile->removeFromParent(true);
}

}  // namespace korvel_mermaidpark
