/*
 * Draws the basin with its masks and stream, sorts dropped items into bands and switches the
 * water. A drop goes through staticJudgeNode, which reduces the item to a point and a box size,
 * lets judgeDynamicNode pick the band, then places the item. The detect flag set on entry or by a
 * cabinet drop lasts until nodeTouchBegan clears it.
 */
#include "locations/korvel_home/app/home/node/S_bathroom_sink.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/node/S_sink.h"

namespace korvel_home {
namespace {

constexpr const char* kPicture = "home/static/sink2/1.png";
const engine::Vec2 kStreamPos{147.5, 108.3};
constexpr double kStreamScaleX = 1.5;
constexpr double kStreamScaleY = 1.95;
// Items in the bowl lie below the bowl's rim mask, those in the cabinet below its mask.
constexpr double kBowlMaskDepth = 350;
constexpr double kCabinetMaskDepth = 299;
constexpr double kCabinetDepth = 300;
constexpr double kHop = 2;

}  // namespace

void S_bathroom_sink::ctor(const nlohmann::json& params) {
    common::S_baseSink::ctor(params);
    _categoryName = "s_bathroom_sink";
}

void S_bathroom_sink::loadDisplay() {
    _imgName = kPicture;
    common::S_baseSink::loadDisplay();
}

void S_bathroom_sink::loadOther() {
    addPicture("home/static/sink2/shadow.png", {136.3, 68.2}, -1);
    addPicture("home/static/sink2/mask.png", {136.3, 150.8}, kBowlMaskDepth);
    addPicture("home/static/sink2/mask2.png", {getContentSize().width / 2, getContentSize().height / 2},
               kCabinetMaskDepth);
    // Anchored at its bottom middle, so the scaling below stretches the stream upwards while its
    // foot stays at kStreamPos.
    _water = addPicture(std::string(S_sink::kStreamFrames) + "1.png", kStreamPos, 0, {0.5, 0});
    _water->setScale(kStreamScaleX, kStreamScaleY);
    _water->setVisible(false);
    _waters = {_water};
}

// Whatever lies in the basin on entry takes no drops until it is lifted.
void S_bathroom_sink::initData() {
    // Walks a copy of the child list, so a change to the children during the loop cannot
    // invalidate it.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get()); item && item->isItem())
            common::Tool::cascadeSetIgnoreDetect(*item, true);
}

bool S_bathroom_sink::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!node.isItem() || node._categoryName == kGarmentCategory) return false;
    // The bands are in the sink's own coordinates, and the item is judged by the middle of its
    // bottom edge.
    const engine::Rect box = localBox(node.getCascadeBoundingBox());
    const engine::Vec2 p{box.midX(), box.minY()};
    std::optional<Place> place = judgeDynamicNode(p, box.size.width, box.size.height);
    if (!place) return false;
    if (place->inCabinet) common::Tool::cascadeSetIgnoreDetect(node, true);
    common::PlaceParams params;
    params.z = place->z;
    params.high = kHop;
    placeBottomAt(node, place->point, params);
    return true;
}

// All comparisons are strict, but the bowl takes both of its x ends.
std::optional<S_bathroom_sink::Place> S_bathroom_sink::judgeDynamicNode(const engine::Vec2& p, double w, double h) {
    Place place{p};
    if (p.x > 60 && p.x < 255 && p.y > 0 && p.y < 70 && h < 80 && w < 150) {
        common::Tool::limitNodePos(place.point, 65 + w / 2, 240 - w / 2, 10, 55 - h / 2);
        // A lower item gets a higher depth and so covers those behind it. With w 40, h 60 and p
        // (70, 5), the point becomes (85, 10) and z 290, still under the cabinet mask at 299.
        place.z = kCabinetDepth - place.point.y;
        place.inCabinet = true;
        return place;
    }
    // Points with y from 70 to 97 fall between cabinet and bowl and are refused.
    if (p.y <= 97 || p.y >= 175 || w >= 65) return std::nullopt;
    // The two sides put everything at one x, whatever its width.
    if (p.x < 85) {
        common::Tool::limitNodePos(place.point, 55, 55, 100, 130);
        return place;
    }
    if (p.x > 200) {
        common::Tool::limitNodePos(place.point, 225, 225, 100, 110);
        return place;
    }
    common::Tool::limitNodePos(place.point, 95 + w / 2, 188 - w / 2, 110, 120);
    // With y held to 110..120, z stays within 230..240, below the rim mask.
    place.z = kBowlMaskDepth - place.point.y;
    return place;
}

void S_bathroom_sink::nodeTouchBegan(common::DynamicNode& node) { common::Tool::cascadeSetIgnoreDetect(node, false); }

void S_bathroom_sink::waterFlowsOut(std::optional<int>) {
    _water->setVisible(true);
    _isOpen = true;
    // Ends a closing animation still running, which would otherwise play on against the opening
    // one.
    _water->stopAllActions();
    _openTag = true;
    playStreamOpen(*_water, S_sink::kStreamFrames);
    playWaterSound();
    cupFullWater();
}

void S_bathroom_sink::stopWater(std::optional<int>) {
    _isOpen = false;
    _water->stopAllActions();
    _openTag = false;
    playStreamClose(*_water, S_sink::kStreamFrames);
    stopFloat();
    stopWaterSound();
}

}  // namespace korvel_home
