/*
 * Finds a place on the desk for a dropped item from its bottom centre and its size. Drops above
 * the top line are held on the desktop, while lower ones are matched against the table of
 * compartments. An item put in a compartment has its detection switched off, in the node and in
 * its record, until nodeTouchBegan restores it on the next touch.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_platform.h"

#include <optional>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"

namespace korvel_diyroom {
namespace {

// The compartments: a drop's x picks one, then its width must be under the limit, and x
// is held in the compartment (less half the width at each side).
struct Compartment {
    double fromX;  // p.x at least this (the left one: above it)
    double toX;    // p.x below this (0: up to the desk's width)
    double maxWidth;
    double minX;
    double maxX;
};
// An item 60 wide dropped at x 110 falls in the middle range, is under its limit of 130, and is
// moved to x 138, since it must stay between 108 + 30 and 280 - 30.
constexpr Compartment kCompartments[] = {
    {0, 100, 65, 18, 90},
    {100, 290, 130, 108, 280},
    {290, 0, 65, 305, 370},
};

}  // namespace

void S_platform::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_platform";
    _tag = common::Params::integer(params, "tag", 1);
    _imgName = "diyroom/static/s_platform/" + std::to_string(_tag) + ".png";
}

void S_platform::onRender() {
    common::BaseFurniture::onRender();
    if (Main* main = Main::current()) main->_node = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// The flag is written to the record too, so that the saved item carries the same state as the live
// one.
void S_platform::setIgnoreDetect(common::DynamicNode& node, bool flag) {
    node._ignoreDetect = flag;
    node.setParam("ignoreDetect", flag);
}

bool S_platform::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!node.isItem()) return false;
    const engine::Rect box = node._categoryName == "d_magnifier" ? node.getWorldBoundingBox() : node.getCascadeBoundingBox();
    const engine::Vec2 p = convertToNodeSpace({box.midX(), box.minY()});
    const double W = getContentSize().width;
    const double w = box.size.width;
    const double h = box.size.height;

    std::optional<engine::Vec2> point;
    double z = 0;
    if (p.x > 0 && p.x < W && p.y > kTopLine) {
        engine::Vec2 q = p;
        common::Tool::limitNodePos(q, w / 2 + 10, W - w / 2 - 10, 75, 90);
        point = q;
        // Lower on the desktop means nearer: y 75 gives depth 9249 and y 90 gives 9099.
        z = 9999 - 10 * q.y;
    } else if (p.y > 0 && p.y <= kTopLine && h < kCompartmentHeight) {
        const bool staysTarget = node._categoryName == "d_worm" || node._categoryName == "d_pet";
        for (const Compartment& c : kCompartments) {
            const bool inX = (c.fromX == 0 ? p.x > 0 : p.x >= c.fromX) && p.x < (c.toX == 0 ? W : c.toX);
            // The ranges do not overlap, so an item too wide for the compartment under it finds no
            // other and is refused.
            if (!inX || w >= c.maxWidth) continue;
            engine::Vec2 q = p;
            common::Tool::limitNodePos(q, w / 2 + c.minX, c.maxX - w / 2, 15, 20);
            point = q;
            break;
        }
        // Runs after a failed search as well, which leaves the flag off for an item that found no
        // compartment.
        setIgnoreDetect(node, point && !staysTarget);
    }
    if (!point) return false;
    common::PlaceParams params;
    params.z = z;
    params.high = 5;
    placeBottomAt(node, *point, params);
    return true;
}

void S_platform::nodeTouchBegan(common::DynamicNode& node) { setIgnoreDetect(node, false); }

}  // namespace korvel_diyroom
