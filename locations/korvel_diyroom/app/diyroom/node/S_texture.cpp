/*
 * Repaints one wall or floor group, either from the choice saved in the board's record or from a
 * paint bucket dropped on it. The painting itself is done by Main; the board passes its tag as the
 * group and treats a _name other than "wall" as floor. paint also writes the choice to the record,
 * which initData reads when the board is built again.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_texture.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"
#include "zk/geometry/PT.h"

namespace korvel_diyroom {

void S_texture::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _name = common::Params::text(params, "name", "floor");
    if (auto r = common::Params::point(params, "rect")) _rect = {r->x, r->y};
}

void S_texture::loadDisplay() {
    common::StaticNode::loadDisplay();
    // Set after the base has loaded its display, so the record's rectangle decides the board's
    // size.
    setContentSize(_rect);
}

void S_texture::initData() {
    if (!_myInfo) return;
    const nlohmann::json& p = _myInfo->params;
    if (!p.contains("pattern")) return;
    const int pattern = common::Params::integer(p, "pattern", 1);
    std::optional<int> colour;
    if (p.contains("colorId")) colour = common::Params::integer(p, "colorId", 13);
    // Calls the room directly instead of paint, since the values come from the record and need no
    // saving.
    if (Main* main = Main::current()) {
        if (_name == "wall") main->changewall(_tag, pattern, colour);
        else main->changefloor(_tag, pattern, colour);
    }
}

void S_texture::paint(int pattern, std::optional<int> colorId) {
    Main* main = Main::current();
    if (!main) return;
    if (_name == "wall") main->changewall(_tag, pattern, colorId);
    else main->changefloor(_tag, pattern, colorId);
    setParam("pattern", pattern);
    // Only pattern 7 keeps a colour; for the others null takes its place, so the colour of an
    // earlier paint does not linger.
    setParam("colorId", colorId && pattern == 7 ? nlohmann::json(*colorId) : nlohmann::json());
}

std::string S_texture::surfaceUnder(const common::DynamicNode& node) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    Main* main = Main::current();
    if (!root || !main) return "floor";
    const engine::Rect box = node.getWorldBoundingBox();
    const engine::Vec2 middle = root->convertToNodeSpace({box.midX(), box.midY()});
    const std::vector<engine::Vec2>& floor = main->getFloorEdgePos();
    // Below the floor's front edge is floor too (the bottom strip of the screen).
    const bool belowFront = std::all_of(floor.begin(), floor.end(), [&](const engine::Vec2& c) { return middle.y <= c.y; });
    // With floor corners at y 40 and 200, a middle at y 30 is floor even outside the polygon. An
    // empty corner list gives floor too, as all_of holds for no elements.
    return zk::PT::inPolygon(middle, floor) || belowFront ? "floor" : "wall";
}

bool S_texture::staticJudgeNode(common::DynamicNode& node, bool) {
    if (node._typeName != "D_paintbucket" || !node._myInfo) return false;
    const nlohmann::json& p = node._myInfo->params;
    const std::string surface = common::Params::text(p, "name");
    // A bucket naming this surface passes wherever it was dropped; the position matters for "all"
    // alone. Over the floor, a wall board refuses an "all" bucket.
    if (surface != _name && (surface != "all" || surfaceUnder(node) != _name)) return false;
    std::optional<int> colour;
    if (p.contains("colorId")) colour = common::Params::integer(p, "colorId", 13);
    paint(common::Params::integer(p, "tag", 1), colour);
    placeFloor(node);
    return true;
}

}  // namespace korvel_diyroom
