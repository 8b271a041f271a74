/*
 * Runs the water of a basin and takes small items into it, with the measures of each model read
 * from one table. waterFlowsOut starts the stream, then after a short delay the waves and the
 * splash, and sets the automatic stop; stopWater undoes all of this and turns the tap off too. The
 * delayed start is an action of the stream sprite, so stopping that sprite's actions also cancels
 * it. Items in the basin are hidden from detection from the moment they are put in, or the sink is
 * initialised, until they are touched again.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_sink.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tap.h"
#include "zk/actions/A.h"

namespace korvel_diyroom {
namespace {

// Row n - 1 belongs to model n, with the values in the order of Model's fields. Where minY equals
// maxY, as in the last row, items are all set at one height.
const S_sink::Model kModels[] = {
    {{16, 6}, {17, 20}, 2, 10, 130, -15, -5, {74.7, -17.0}, "diyroom/static/water/3.png", {73, 0}, 0.55, 0.3},
    {{116, 7}, {111, 15}, 2.5, 24, 150, -5, 10, {88.4, -10.4}, "diyroom/static/water/1.png", {90, 8}, 0.4, 0.3},
    {{116, 7}, {111, 15}, 2.5, 24, 150, -5, 10, {88.4, -10.4}, "diyroom/static/water/1.png", {90, 8}, 0.4, 0.3},
    {{102.8, 8.3}, {102, 17}, 2.2, 24, 110, -5, 3, {71, -12.3}, "diyroom/static/water/1.png", {74.2, 0.7}, 0.4, 0.3},
    {{35, 8.3}, {35, 17}, 2.2, 4, 115, -10, -3, {66.2, -19.3}, "diyroom/static/water/1.png", {74.2, -1}, 0.5, 0.3},
    {{85, 37}, {85, 25}, 1.6, 20, 110, 5, 20, {63.9, 0.2}, "diyroom/static/water/4.png", {68, 25}, 0.5, 0.3},
    {{85, 37}, {85, 25}, 1.6, 20, 110, 5, 20, {65.8, 1.0}, "diyroom/static/water/4.png", {68, 25}, 0.5, 0.3},
    {{67, 66}, {85, 25}, 1.6, 35, 140, 40, 40, {91.8, 0}, "diyroom/static/water/3.png", {92, 60}, 0.4, 0.3},
};

// Back to front the parts are drawn as back wave, splash, front wave, rim, stream; items between
// the two wave levels look immersed.
constexpr double kStreamZ = 1000;
constexpr double kSplashZ = 401;
constexpr double kRimZ = 999;
constexpr double kBackWaveZ = 2;
constexpr double kFrontWaveZ = 800;
// The waves rise to 2.8 (and settle to 2.7) times this share of their factor.
constexpr double kWavePeak = 0.85;
// The waves start this far below their factor and sink this far below it.
constexpr double kWaveStartBelow = 0.3;
constexpr double kWaveSunkBelow = 0.4;
// The first stream frames run before the waves, the splash and the looping frames.
constexpr double kStreamStart = 0.3;

}  // namespace

const S_sink::Model& S_sink::model(int tag) { return kModels[tag >= 1 && tag <= 8 ? tag - 1 : 0]; }

void S_sink::ctor(const nlohmann::json& params) {
    common::S_baseSink::ctor(params);
    _categoryName = "s_sink";
    _parentTag = common::Params::integer(params, "parentTag", 1);
    _tag = common::Params::integer(params, "tag", 1);
    // The default folder is built from _parentTag, so that is read first.
    _imgPre = common::Params::text(params, "imgPre", "diyroom/static/s_cupboard/" + std::to_string(_parentTag) + "/");
    if (_imgName.empty()) _imgName = _imgPre + "sink.png";
    _colorId = 4;
    const Model& m = model(_tag);
    _wavePicture = m.wavePicture;
    _wavePos = m.wavePoint;
    for (auto [f, z] : {std::pair{m.backFactor, kBackWaveZ}, std::pair{m.frontFactor, kFrontWaveZ}}) {
        Wave wave;
        wave._offY = f - kWaveStartBelow;
        wave.z = z;
        // Factor 0.55 starts at 0.25, has peak 0.4675 and sinks to 0.15; factor 0.3 starts at 0
        // and would sink to -0.1, which is held at 0.
        wave.peak = kWavePeak * f;
        // A wave never sinks through its own line (below scale 0 it would show upside down).
        wave.sunk = std::max(0.0, f - kWaveSunkBelow);
        _waves.push_back(wave);
    }
}

void S_sink::loadOther() {
    const Model& m = model(_tag);
    _water = addPicture(std::string(kStreamPrefix) + "11.png", m.stream, kStreamZ, {0.5, 0});
    _water->setScale(m.streamScale);
    _water->setVisible(false);
    _waterFlower = addPicture(std::string(kSplashPrefix) + "1.png", m.splash, kSplashZ);
    _waterFlower->setVisible(false);
    _waters = {_water};
    _rim = addPicture(_imgPre + "sink_1.png", m.rim, kRimZ, {0.5, 0});
}

void S_sink::initData() {
    // Walks a copy of the child list, so the loop does not depend on the list staying unchanged.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get()); item && item->isItem())
            common::Tool::cascadeSetIgnoreDetect(*item, true);
    // A tap left on runs the water once more.
    if (auto tap = std::dynamic_pointer_cast<S_tap>(_tap.lock()); tap && tap->isOpen()) waterFlowsOut();
}

// --- water ---

void S_sink::waterFlowsOut(std::optional<int>) {
    // Clears a delayed start still waiting from an earlier call, so that the waves are not loaded
    // twice.
    _water->stopAllActions();
    _water->setVisible(true);
    _isOpen = true;
    _openTag = true;
    playStreamOpen(*_water, kStreamPrefix);
    zk::A::line({{"delay", kStreamStart}, {"fn", [this] {
                     loadWave();
                     playSplash(*_waterFlower, kSplashPrefix);
                 }}})
        .at(_water);
    playWaterSound();
    cupFullWater();
    startAutoStop(kRunTime);
}

void S_sink::stopWater(std::optional<int>) {
    _isOpen = false;
    // Turned off within the first 0.3 seconds, the water never raises its waves, since their start
    // is cancelled here.
    _water->stopAllActions();
    _waterFlower->stopAllActions();
    _waterFlower->setVisible(false);
    _openTag = false;
    // Both open flags are already false when the tap is told, so anything it asks of the sink
    // finds the water off.
    if (auto tap = std::dynamic_pointer_cast<S_tap>(_tap.lock())) tap->openOrClose(2);
    playStreamClose(*_water, kStreamPrefix);
    stopFloat();
    sinkWaves();
    stopWaterSound();
}

bool S_sink::floats(const common::DynamicNode& item) const { return item.isItem(); }

// --- the basin ---

engine::Rect S_sink::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Only the height is replaced; the box keeps its bottom edge and width and reaches up over the
    // basin.
    box.size.height = kDropBoxHeight;
    return box;
}

bool S_sink::staticJudgeNode(common::DynamicNode& node, bool) {
    engine::Rect b = node.getInteractiveBox();
    const engine::Rect cascade = node.getCascadeBoundingBox();
    // The interactive box's bottom middle, with the size of the box with children.
    b = {b.midX() - cascade.size.width / 2, b.minY(), cascade.size.width, cascade.size.height};
    engine::Vec2 p = convertToNodeSpace({b.midX(), b.minY()});
    // The bottom middle must lie above the sink's lower edge. The child count takes in the sink's
    // own parts, such as the tap, not just items.
    if (!node.isItem() || node._canPlaceRole || p.y <= 0 || static_cast<int>(getChildrenCount()) >= kMaxChildren ||
        b.size.height > kMaxItemHeight || b.size.width > kMaxItemWidth)
        return false;
    const Model& m = model(_tag);
    // Half the item's width is kept free at each side: in model 1 an item 40 wide gets x from 30
    // to 110. Its y is held between -15 and -5, so one dropped at 30 comes down to -5.
    common::Tool::limitNodePos(p, m.minX + b.size.width / 2, m.maxX - b.size.width / 2, m.minY, m.maxY);
    placeBottomAt(node, p);
    node.placeToNotStack();
    common::Tool::cascadeSetIgnoreDetect(node, true);
    return true;
}

void S_sink::nodeTouchBegan(common::DynamicNode& node) {
    common::S_baseSink::nodeTouchBegan(node);
    // Takes back what staticJudgeNode set, so that the item can be stacked and detected again once
    // it is picked up.
    node.takeOutoNotStack();
    common::Tool::cascadeSetIgnoreDetect(node, false);
}

void S_sink::setFilpXStatus(bool flag) {
    const double w = getContentSize().width;
    std::vector<engine::Node*> parts;
    if (auto tap = _tap.lock()) parts.push_back(tap.get());
    parts.push_back(_water.get());
    parts.push_back(_waterFlower.get());
    for (engine::Node* part : parts) {
        // Parts that are absent or hang under another parent keep their place. The position is
        // mirrored on each call whatever the flag says (x 16 in width 150 becomes 134, then 16
        // again), so call this once per change.
        if (!part || part->getParent() != this) continue;
        auto* piece = dynamic_cast<common::StaticNode*>(part);
        if (piece) piece->setFilpXStatus(flag);
        // The tap's record keeps its place in the unmirrored sink, as the furniture's
        // records keep theirs: the next visit mirrors it again with its furniture.
        part->setPositionX(w - part->getPositionX());
    }
}

}  // namespace korvel_diyroom
