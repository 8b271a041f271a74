/*
 * Finds a resting place for an item dropped on the sink, and runs the water. staticJudgeNode
 * measures the item and asks judgeDynamicNode for a point, with the floor as fallback.
 * waterFlowsOut and stopWater switch the open flags, stream, waves and sound together. Both use
 * the stream sprite made in loadOther, so that has to run first.
 */
#include "locations/korvel_mall/app/restaurant/node/S_sink.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::restaurant {
namespace {

const engine::Vec2 kStreamPos{41.0, 90};
constexpr double kStreamZ = 410;
constexpr double kFrameTime = 0.1;
const engine::Vec2 kWavePos{106, 84};
constexpr double kWaveOffY[] = {0.4, 0.22};
constexpr double kFrontWaveZ = 423;

}  // namespace

void S_sink::ctor(const nlohmann::json& params) {
    common::S_baseSink::ctor(params);
    _categoryName = "s_sink";
    _imgName = "restaurant/static/sink.png";
    _colorId = kColorId;
}

void S_sink::loadOther() {
    // The mask's depth, 500 - 76 = 424, is just above the front wave's 423 and the stream's 410.
    addPicture("restaurant/static/sink_mask.png", {107.3, 93}, 500 - 76);
    _water = addPicture(std::string(kStreamFrames) + "1.png", kStreamPos, kStreamZ, {0.5, 0});
    _water->setVisible(false);
    _waters = {_water};
    _wavePicture = "common/wave.png";
    _wavePos = kWavePos;
    _waves.assign(2, {});
    _waves[0]._offY = kWaveOffY[0];
    _waves[1]._offY = kWaveOffY[1];
    _waves[1].z = kFrontWaveZ;
}

engine::Rect S_sink::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Only the height is replaced; origin and width still follow the sink's box in the world.
    box.size.height = kDropBoxHeight;
    return box;
}

bool S_sink::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node, true);
    const bool considered = node.isItem() && p.x > 0 && p.x <= getContentSize().width && p.y > 0 &&
                            getChildrenCount() < static_cast<std::size_t>(kMaxChildren);
    if (considered) {
        // The whole box, children included, sets the limits, so an item carrying others is kept in
        // by its full width and height.
        const engine::Rect whole = node.getCascadeBoundingBox();
        if (auto point = judgeDynamicNode(node, p, whole.size.width, whole.size.height)) {
            placeBottomAt(node, *point);
            return true;
        }
    }
    common::StaticNode::placeFloor(node);
    // True in both cases: the node has already been put somewhere, if only on the floor.
    return true;
}

std::optional<engine::Vec2> S_sink::judgeDynamicNode(const common::DynamicNode& item, engine::Vec2 p, double w,
                                                     double h) const {
    // The ledge. For w = 50 the x range is 25 + 25 = 50 to 205 - 10 = 195, and y ends up near 155
    // whatever the drop height. A pot let go up here goes on to the basin case, since its y is
    // also above 75.
    if (p.y > 150 && item._categoryName != "d_pot") {
        common::Tool::limitNodePos(p, 25 + w / 2, 205 - w / 5);
        p.y = zk::N::random(154, 156);
        return p;
    }
    if (p.y > 75) {
        // Half the height lowers the item's y range, but an item over 80 high is lowered by 20
        // only: h = 60 gives y from 72 to 98, h = 100 gives 82 to 108.
        const double d = h / 2 > 40 ? 20 : h / 2;
        common::Tool::limitNodePos(p, 33 + w / 2, 182 - w / 2, 102 - d, 128 - d);
        return p;
    }
    if (h <= 90) {
        common::Tool::limitNodePos(p, 14 + w / 2, 200 - w / 2, 17, 45 - h / 2);
        // Above h = 60 the upper limit 45 - h / 2 is under 15, below the lower limit 17, so y is
        // fixed instead.
        if (h > 60) p.y = 18;
        return p;
    }
    // Too tall for the cupboard: the caller puts it on the floor.
    return std::nullopt;
}

void S_sink::waterFlowsOut(std::optional<int>) {
    _water->setVisible(true);
    _isOpen = true;
    _openTag = true;
    loadWave();
    // Ends a frame cycle still running from an earlier call, so that two never change the picture
    // at once.
    _water->stopAllActions();
    zk::A::cycle({{"imagerange", kStreamFrames, 1, 4, kFrameTime}}).at(_water);
    playWaterSound();
    cupFullWater();
}

void S_sink::stopWater(std::optional<int>) {
    _isOpen = false;
    _openTag = false;
    _water->stopAllActions();
    _water->setVisible(false);
    stopFloat();
    sinkWaves();
    stopWaterSound();
}

bool S_sink::floats(const common::DynamicNode& item) const {
    const engine::Rect box = item.getCascadeBoundingBox();
    const double y = convertToNodeSpace({box.midX(), box.minY()}).y;
    // The item's bottom centre in sink units has to lie in the basin's band; ledge items, placed
    // at 154 to 156, stay out of it.
    return y > 75 && y < 150;
}

void S_sink::playWaterSound() {
    // The old loop is stopped before its handle is overwritten; afterwards nothing here could stop
    // it.
    zk::sound().stopSound(_waterSound);
    _waterSound = zk::soundEffect().play(kRunSound, true);
}

void S_sink::stopWaterSound() {
    // With no water sound running there is nothing to close, so a repeated stop plays no second
    // closing sound.
    if (_waterSound == zk::kEmptySoundHandle) return;
    zk::sound().stopSound(_waterSound);
    _waterSound = zk::kEmptySoundHandle;
    const zk::SoundHandle closing = zk::soundEffect().play(kCloseSound, false);
    // The handle is captured by value because the callback runs after this method has returned.
    zk::A::line({{"delay", kCloseDelay}, {"fn", [closing] {
                                              zk::sound().setCurrentTime(closing, kCloseSeek);
                                              zk::sound().clearTimeCallback(closing);
                                          }}})
        .at(this);
}

}  // namespace korvel_mall::restaurant
