/*
 * Sorts things dropped on the juice bar's cabinet. staticJudgeNode measures an item in cabinet
 * units and asks shelfFor for a spot; roles, tall items and drops outside the area go on to the
 * counter that S_cashier registered in Main. If that counter is gone, the thing is put on the
 * floor, so a drop is always taken.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_cabinet1.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"

namespace korvel_mall::gamingshop {
namespace {
struct Shelf {
    double line;
    double minY;
    double maxY;
};
// Tested in this order; the lowest takes what lies above 100.
const Shelf kShelves[] = {{198, 228, 233}, {137, 167, 172}, {100, 110, 115}};
constexpr double kAreaMinX = 50, kAreaMaxX = 370, kAreaMinY = 100, kAreaMaxY = 320;
constexpr double kShelfMinX = 72, kShelfMaxX = 335;
}  // namespace

void S_cabinet1::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_cabinet1";
}

void S_cabinet1::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
}

void S_cabinet1::loadOther() {
    auto chest = engine::Sprite::create("gamingshop/static/juiceshop/chest.png");
    chest->setPosition({202.75, 194});
    addChild(chest, 50);
}

// The first line below p.y picks the shelf, then p is clamped onto it. For p (200, 150) and w 60,
// 150 is not above 198 but is above 137, so y becomes 167 and x stays 200, within 102 to 305.
std::optional<engine::Vec2> S_cabinet1::shelfFor(engine::Vec2 p, double w) {
    if (!(p.x > kAreaMinX && p.x < kAreaMaxX && p.y > kAreaMinY && p.y < kAreaMaxY)) return std::nullopt;
    for (const Shelf& s : kShelves) {
        if (p.y <= s.line) continue;
        p.y = std::clamp(p.y, s.minY, s.maxY);
        // For things wider than 263 the right limit would fall below the left one, which
        // std::clamp does not allow; the max makes both limits equal.
        p.x = std::clamp(p.x, kShelfMinX + w / 2, std::max(kShelfMinX + w / 2, kShelfMaxX - w / 2));
        return p;
    }
    return std::nullopt;
}

bool S_cabinet1::staticJudgeNode(common::DynamicNode& node, bool behind) {
    if (node.isItem() && !node.isRole()) {
        const engine::Vec2 p = referencePoint(node, true);
        const engine::Rect box = node.getInteractiveBox();
        // Both corners are converted first, so the height is compared with kMaxHeight in cabinet
        // units whatever the scale on screen.
        const double h = convertToNodeSpace({box.minX(), box.maxY()}).y - convertToNodeSpace({box.minX(), box.minY()}).y;
        if (h < kMaxHeight) {
            if (auto at = shelfFor(p, referenceWidth(node, true))) {
                placeBottomAt(node, *at);
                return true;
            }
        }
    }
    Main* main = Main::current();
    auto counter = main ? main->_cashier.lock() : nullptr;
    if (counter && !counter->isCleanedUp()) return counter->staticJudgeNode(node, behind);
    node.placeFloor();
    return true;
}

}  // namespace korvel_mall::gamingshop
