/*
 * Drives one run of water in a wash stand and decides which dropped items the basin takes. The tag
 * picks a row of positions and pictures, from which loadOther builds a hidden stream and splash
 * and two wave descriptions. waterFlowsOut opens the stream, raises the waves a moment later and
 * sets the automatic stop; stopWater undoes all of it, whether the tap or the timer calls it. Both
 * are built to be called at any point of a run, so each first stops what still runs on the stream.
 */
#include "locations/korvel_nursery/app/nursery/node/S_sink.h"

#include "common/bases/S_tap.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "zk/actions/A.h"

namespace korvel_nursery {
namespace {

constexpr int kBasin = 1, kDeskBasin = 2, kNoWaves = 3;

struct Variant {
    engine::Vec2 streamPos;
    double streamScale;
    engine::Vec2 splashPos;
    const char* wavePicture;
    engine::Vec2 wavePos;
};

const Variant& variant(int tag) {
    static const Variant kVariants[] = {
        {{60, 70}, 3, {65, 78}, "nursery/static/washstand/wave.png", {85, 61}},
        {{17, 16}, 2, {17, 16}, "nursery/static/washstand/2/water.png", {62, 5}},
        {{28, 50}, 2, {28, 50}, "", {0, 0}},
    };
    // Tags start at 1 and rows at 0: tag 2 reads row 1, and a tag out of range reads row 0, the
    // first basin.
    return kVariants[(tag >= kBasin && tag <= kNoWaves ? tag : kBasin) - 1];
}

// The waves' height factors and depths; a new wave starts 0.3 below its factor, rises to
// 0.85 x 2.8 of it and sinks to 0.4 below it before it goes.
constexpr double kWaveFactor[] = {0.5, 0.2};
// Both waves lie below the basin's mask at 999, which therefore covers their lower parts.
constexpr double kWaveZ[] = {998, 800};
constexpr double kStartBelow = 0.3;
constexpr double kPeakShare = 0.85;
constexpr double kSunkBelow = 0.4;
// The stream's opening frames before the waves rise.
constexpr double kOpeningTime = 0.3;

}  // namespace

S_sink::Band S_sink::band(int tag) {
    // The desk basin has a single height, so each item there rests at y 10; the other tags share
    // the second band.
    return tag == kDeskBasin ? Band{10, 110, 10, 10} : Band{24, 140, 75, 80};
}

void S_sink::ctor(const nlohmann::json& params) {
    common::S_baseSink::ctor(params);
    _categoryName = "s_sink";
    if (_imgName.empty()) _imgName = "hospital/2/static/checkcabinet/2.png";
    // Corrected once here, so the later tests of _tag meet only 1, 2 or 3.
    if (_tag < kBasin || _tag > kNoWaves) _tag = kBasin;
    _colorId = 4;
    if (_tag == kNoWaves) _ignoreDetect = true;
}

void S_sink::loadOther() {
    const Variant& v = variant(_tag);
    _water = addPicture(std::string(kStreamFrames) + "1.png", v.streamPos, kStreamZ, {0.5, 0});
    _water->setScale(v.streamScale);
    _water->setVisible(false);
    _waterFlower = addPicture(std::string(kSplashFrames) + "1.png", v.splashPos, kSplashZ);
    _waterFlower->setVisible(false);
    _waters = {_water};
    if (_tag == kBasin) {
        addPicture("nursery/static/washstand/mask.png", {82.3, 73}, 999)->setScaleY(1.1);
        addPicture("nursery/static/washstand/mask2.png", {82.4, 89.8}, 50)->setScale(0.9);
    } else if (_tag == kDeskBasin) {
        addPicture("nursery/static/washstand/2/mask.png", {61.7, 17.5}, 999);
    }
    _wavePicture = v.wavePicture;
    _wavePos = v.wavePos;
    for (int i = 0; i < 2; ++i) {
        Wave wave;
        // The factor 0.5 gives a start of 0.2, a peak of 0.425 and a sunk value of 0.1; the factor
        // 0.2 gives -0.1, 0.17 and -0.2.
        wave._offY = kWaveFactor[i] - kStartBelow;
        wave.z = kWaveZ[i];
        wave.peak = kWaveFactor[i] * kPeakShare;
        wave.sunk = kWaveFactor[i] - kSunkBelow;
        _waves.push_back(wave);
    }
}

void S_sink::waterFlowsOut(std::optional<int>) {
    _water->setVisible(true);
    _isOpen = true;
    _water->stopAllActions();
    _openTag = true;
    playStreamOpen(*_water, kStreamFrames);
    // The delay runs on _water, so a stop within the first 0.3 seconds cancels the waves and the
    // splash along with the stream.
    zk::A::line({{"delay", kOpeningTime}, {"fn", [this] {
                                               loadWave();
                                               playSplash(*_waterFlower, kSplashFrames);
                                           }}})
        .at(_water);
    playWaterSound();
    cupFullWater();
    // A stop left pending from an earlier run would end this one early: every run
    // lasts kRunTime from its own start.
    startAutoStop(kRunTime);
}

void S_sink::stopWater(std::optional<int>) {
    _isOpen = false;
    _water->stopAllActions();
    _waterFlower->stopAllActions();
    _waterFlower->setVisible(false);
    _openTag = false;
    cancelAutoStop();
    // When the timer ends the run nobody has touched the tap, so its look is set to closed from
    // here.
    if (auto tap = std::dynamic_pointer_cast<common::S_tap>(_tap.lock()); tap && tap->getParent())
        tap->openOrClose(common::S_tap::kClosedLook);
    // Must come after stopAllActions above, which would otherwise cut off the closing frames.
    playStreamClose(*_water, kStreamFrames);
    stopFloat();
    sinkWaves();
    stopWaterSound();
}

engine::Rect S_sink::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.height = kDropHeight;
    return box;
}

bool S_sink::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!node.isItem() || node._canPlaceRole) return false;
    const common::DropBox cascade = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    const double w = cascade.width, h = cascade.height;
    // Lines up the full width, children included, with the left edge of the interactive box:
    // bottom at x 80, box 40 wide and cascade 60 wide give 80 - 20 + 30 = 90.
    engine::Vec2 p{box.bottom.x - box.width / 2 + w / 2, box.bottom.y};
    if (p.y <= 0 || static_cast<int>(getChildrenCount()) >= kMaxChildren || h > kMaxItemHeight || w > kMaxItemWidth)
        return false;
    const Band b = band(_tag);
    // An item 60 wide stays between x 54 and 110 in the first basin. At the full 100 the desk
    // basin leaves just x 60, so a larger kMaxItemWidth would make its limits cross.
    common::Tool::limitNodePos(p, b.minX + w / 2, b.maxX - w / 2, b.minY, b.maxY);
    placeBottomAt(node, p);
    node.placeToNotStack();
    return true;
}

void S_sink::nodeTouchBegan(common::DynamicNode& node) {
    common::S_baseSink::nodeTouchBegan(node);
    // Undoes the placeToNotStack of the drop when the item is picked up again.
    node.takeOutoNotStack();
}

}  // namespace korvel_nursery
