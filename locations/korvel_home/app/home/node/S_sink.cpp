/*
 * Finds a resting place for whatever is dropped on the sink and runs the stream, splash and waves
 * of its water. staticJudgeNode measures the drop in sink units, lets judgeDynamicNode pick and
 * clamp a point, and sends the rest to the floor. loadOther has to run before the water is
 * switched, because waterFlowsOut and stopWater use its pictures without checking them.
 */
#include "locations/korvel_home/app/home/node/S_sink.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "zk/actions/A.h"

namespace korvel_home {
namespace {

constexpr int kColorId = 4;
const engine::Vec2 kStreamPos{35, 87};
constexpr double kStreamDepth = 401;
constexpr double kStreamScaleY = 1.8;
const engine::Vec2 kWavePos{72, 85};
// Wave 1 lies behind the items, wave 2 in front of them.
constexpr double kWaveDepth[] = {0, 423};
constexpr double kWaveOffY[] = {0.5, 0.2};
// Refused items land this far below the sink's bottom line.
constexpr double kFloorLine = -15;
constexpr double kMaxDropHeight = 80;

}  // namespace

void S_sink::ctor(const nlohmann::json& params) {
    common::S_baseSink::ctor(params);
    _categoryName = "s_sink";
    _colorId = kColorId;
}

void S_sink::loadOther() {
    setContentSize({kWidth, kHeight});
    _water = addPicture(std::string(kStreamFrames) + "1.png", kStreamPos, kStreamDepth, {0.5, 0});
    _water->setScaleY(kStreamScaleY);
    _water->setVisible(false);
    _waterFlower = addPicture(std::string(kSplashFrames) + "1.png", kStreamPos, kStreamDepth);
    _waterFlower->setVisible(false);
    _waters = {_water};
    _wavePicture = kWavePicture;
    _wavePos = kWavePos;
    // Both wave tables above have two entries and are read by the same index, so more waves here
    // need longer tables.
    _waves.assign(2, {});
    for (std::size_t i = 0; i < _waves.size(); ++i) {
        _waves[i]._offY = kWaveOffY[i];
        _waves[i].z = kWaveDepth[i];
    }
}

void S_sink::onEnterTransitionFinish() {
    common::S_baseSink::onEnterTransitionFinish();
    if (Main* main = Main::current()) main->_kitchenSink = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

engine::Rect S_sink::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.height = kDropBoxHeight;
    return box;
}

// The drop rule never refuses: what no band takes goes to the floor in front.
bool S_sink::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node, true);
    const engine::Rect box = localBox(node.getCascadeBoundingBox());
    // The height limit is tested on the interactive box, while the bands get the size of the
    // cascade box. An item 80 high still passes; once the sink has 13 children, nothing more does.
    const bool gate = node.isItem() && p.y > 0 && localBox(node.getInteractiveBox()).size.height <= kMaxDropHeight &&
                      getChildrenCount() < static_cast<std::size_t>(kMaxChildren);
    if (gate)
        if (auto point = judgeDynamicNode(node, p, box.size.width, box.size.height)) {
            placeBottomAt(node, *point);
            return true;
        }
    placeFloor(node, kFloorLine);
    return true;
}

// The bands are tried from the top down and the first match wins. A pot at y 130 skips the ledges
// and is tried for the basin. An item 130 wide at y 100 fits no band, since the cabinet takes only
// drops at y 40 or below.
std::optional<engine::Vec2> S_sink::judgeDynamicNode(const common::DynamicNode& node, const engine::Vec2& p, double w,
                                                     double h) const {
    engine::Vec2 q = p;
    // The ledges where the sink meets the wall (no pots there); the right one only
    // for narrow things.
    if (p.y > 120 && node._categoryName != "d_pot" && (p.x < 80 || (p.x > 120 && w < 50))) {
        if (p.x < 80) common::Tool::limitNodePos(q, 40 + w / 2, 80 - w / 2);
        else common::Tool::limitNodePos(q, 120 + w / 2, 170 - w / 2);
        q.y = 122;
        return q;
    }
    // The basin: a tall thing sinks in deeper, down to 33 below the water line.
    if (p.y > 40 && w <= 125) {
        // An item 40 high gives d = 20 and a y from 80 to 85; from a height of 66 on, d stays 33
        // and y lies between 67 and 72.
        const double d = std::min(h / 2, 33.0);
        common::Tool::limitNodePos(q, 33 + w / 2, 141 - w / 2, 100 - d, 105 - d);
        return q;
    }
    // The cabinet under the sink.
    if (p.y <= 40 && h <= 65) {
        common::Tool::limitNodePos(q, 8 + w / 2, 150 - w / 2, 6, 30 - h / 2);
        // At a height of 62 the upper limit above is 30 - 31 = -1, under the lower limit of 6, so
        // y is set outright.
        if (h > 60) q.y = 6;
        return q;
    }
    return std::nullopt;
}

void S_sink::waterFlowsOut(std::optional<int>) {
    _water->setVisible(true);
    _isOpen = true;
    _water->stopAllActions();
    loadWave();
    _openTag = true;
    playStreamOpen(*_water, kStreamFrames);
    playSplash(*_waterFlower, kSplashFrames);
    playWaterSound();
    cupFullWater();
}

void S_sink::stopWater(std::optional<int>) {
    _isOpen = false;
    _water->stopAllActions();
    _waterFlower->stopAllActions();
    _waterFlower->setVisible(false);
    _openTag = false;
    playStreamClose(*_water, kStreamFrames);
    stopFloat();
    sinkWaves();
    stopWaterSound();
}

bool S_sink::floats(const common::DynamicNode& item) const {
    const engine::Rect box = localBox(item.getCascadeBoundingBox());
    const double y = box.minY();
    // The limits enclose the basin's points, whose y runs from 67 to 105, and leave out the ledges
    // at 122 and the cabinet below.
    return y > 55 && y < 106;
}

}  // namespace korvel_home
