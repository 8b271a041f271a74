/*
 * Runs the water effects its members share: sheets that rise and sink, items that bob, streams,
 * splashes, sounds and a timed stop. loadWave starts the floating cycle once a sheet has risen,
 * and each pass gives the floating items one bob. The cycle, each bob, the timed stop and the
 * current sound are kept in fields, so a later call can replace or stop them. Clothes changes go
 * to BathChange, and the garment made last is remembered here.
 */
#include "common/bases/S_baseSink.h"

#include <algorithm>
#include <cmath>

#include "common/bases/BathChange.h"
#include "common/bases/WaterCup.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace common {
namespace {

constexpr double kBobHeight = 3;
constexpr double kBobStagger = 0.1;
constexpr double kMeltTime = 1.0;
constexpr double kWaveRiseTime = 0.9;
constexpr double kWaveSettleTime = 0.1;
constexpr double kWaveSinkTime = 0.6;

}  // namespace

S_baseSink::S_baseSink() = default;

// --- floating ---

void S_baseSink::nodeFloating() {
    // Several wave sheets may call this as they finish rising; the check keeps them on one cycle
    // instead of stacking passes.
    if (_floatAct && _floatAct->isRunning()) return;
    floatingPass();
    _floatAct = zk::A::cycle({{"delay", kFloatPeriod}, {"fn", [this] { floatingPass(); }}}).at(this);
}

void S_baseSink::stopFloat() {
    if (_floatAct) stopAction(_floatAct);
    _floatAct.reset();
}

void S_baseSink::floatingPass() {
    const auto children = getChildren();  // a bob never changes the list, but stay safe
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* item = dynamic_cast<DynamicNode*>(children[i].get());
        if (item && item->isItem() && floats(*item)) nodeFloatingAct(static_cast<int>(i), *item);
    }
}

void S_baseSink::nodeFloatingAct(int index, DynamicNode& item) {
    if (item._moveAct && item._moveAct->isRunning()) return;
    if (item._placeNodeAction && item._placeNodeAction->isRunning()) return;
    // Neighbours bob a little out of step; the bob ends where it began.
    const double delay = kBobStagger * (index % 3);
    // Half is (1.1 - 0.2) / 2 = 0.45 s, so indexes 0, 1 and 2 finish at 0.9, 1.0 and 1.1 s. Even
    // the last ends before the next pass at 1.2 s, which would otherwise skip the item as still
    // bobbing.
    const double half = (kBobTime - 2 * kBobStagger) / 2;
    item._moveAct = zk::A::line({{"delay", delay},
                                 {"easing", "sineInOut", {"moveBy", half, engine::Vec2{0, kBobHeight}}},
                                 {"easing", "sineInOut", {"moveBy", half, engine::Vec2{0, -kBobHeight}}}})
                        .at(&item);
}

void S_baseSink::nodeTouchBegan(DynamicNode& node) {
    if (node._moveAct) node.stopAction(node._moveAct);
    node._moveAct.reset();
}

// --- waves ---

void S_baseSink::loadWave() {
    if (_wavePicture.empty()) return;
    for (Wave& wave : _waves) {
        auto node = wave.node.lock();
        // A sheet still sinking has a remove step pending; stopping its actions drops that step,
        // and the sheet rises again from its present height.
        if (node) node->stopAllActions();
        else {
            node = addPicture(_wavePicture, _wavePos, wave.z.value_or(0), {0.5, 0});
            node->setScale(1, wave._offY);
            ActionFn::shaderWave(*node);
            wave.node = node;
        }
        const double peak = wave.peak.value_or(wave._offY);
        // With _offY 0.1 and no peak, the sheet grows to 0.28, lets the items float, then settles
        // at 0.27.
        zk::A::line({{"easing", "sineInOut", {"scaleTo", kWaveRiseTime, 1, peak * 2.8}},
                     {"fn", [this] { nodeFloating(); }},
                     {"scaleTo", kWaveSettleTime, 1, peak * 2.7}})
            .at(node);
    }
}

void S_baseSink::sinkWaves() {
    for (const Wave& wave : _waves)
        if (auto node = wave.node.lock()) {
            // This also ends a rise under way; one cut before it is complete does not get to start
            // the floating.
            node->stopAllActions();
            zk::A::line({{"easing", "sineIn", {"scaleTo", kWaveSinkTime, 1, wave.sunk.value_or(wave._offY)}}, {"remove"}}).at(node);
        }
}

// --- sound and cups ---

void S_baseSink::startAutoStop(double seconds) {
    cancelAutoStop();
    _autoAct = zk::A::line({{"delay", seconds}, {"fn", [this] {
                                // Cleared before stopWater, so a member whose stopWater calls
                                // cancelAutoStop does not try to stop the action now running.
                                _autoAct.reset();
                                stopWater();
                            }}})
                   .at(this);
}

void S_baseSink::cancelAutoStop() {
    if (_autoAct) stopAction(_autoAct);
    _autoAct.reset();
}

void S_baseSink::playWaterSound() {
    stopWaterSound();
    _waterSound = zk::soundEffect().play(kWaterSound, true);
}

void S_baseSink::stopWaterSound() {
    zk::sound().stopSound(_waterSound);
    _waterSound = zk::kEmptySoundHandle;
}

void S_baseSink::playTubWaterSound() {
    const zk::SoundHandle h = zk::soundEffect().play(kTubWaterSound);
    _waterSound = h;
    // The sound is placed in world root units; without a root or a parent the tub's own x is used.
    double x = getPositionX();
    if (WorldRoot* root = ZimoTool::instance().rootNode(); root && getParent())
        x = root->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition())).x;
    Tool::setEffect(h, {x - 200, 0}, zk::V::w_2() + 200, zk::V::w() + 600);
    // The callback holds the handle by value, so it seeks the sound it was set on, whatever
    // _waterSound holds by then. Each jump from 4.9 s back to 0.612 s repeats 4.288 s of water.
    zk::sound().setTimeCallback(h, kTubSoundLoopEnd, [h] { zk::sound().setCurrentTime(h, kTubSoundLoopStart); });
}

// Acts on the sound now in _waterSound, so it must be called before another sound takes that
// field.
void S_baseSink::endTubWaterLoop() { zk::sound().clearTimeCallback(_waterSound); }

void S_baseSink::onExitTransitionStart() {
    StaticNode::onExitTransitionStart();
    stopWaterSound();
}

void S_baseSink::cupFullWater() {
    // A copy of the list is walked, so a cup that adds or removes children while filling does not
    // upset the loop.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* cup = dynamic_cast<DynamicNode*>(c.get()); cup && cup->isItem() && cup->_categoryName == kCupCategory) {
            if (auto* water = dynamic_cast<WaterCup*>(cup)) water->canAppearWater(*this);
            else ZimoTool::instance().saveNodeInfo(*cup, "isFull", true);
        }
}

// --- bath-clothes exchange ---

int S_baseSink::bathGarmentTag(const RoleNode& role) { return BathChange::bathGarmentTag(role); }

DynamicNode* S_baseSink::getClothesNode(const RoleNode& role) { return BathChange::getClothesNode(role); }

void S_baseSink::replace(RoleNode& role) {
    // A null result means no garment was made, and the one remembered before stays.
    if (auto garment = BathChange::replace(*this, role)) _clothesNode = garment;
}

std::shared_ptr<DynamicNode> S_baseSink::getBathCloth(RoleNode& role) {
    auto garment = BathChange::getBathCloth(*this, role);
    if (garment) _clothesNode = garment;
    return garment;
}

void S_baseSink::replaceCloth(RoleNode& role) {
    if (auto garment = BathChange::replaceCloth(*this, role)) _clothesNode = garment;
}

// --- pictures and frame runs ---

void S_baseSink::playStreamOpen(engine::Sprite& stream, const std::string& prefix) {
    zk::A::line({{"imagerange", prefix, 1, 3, kFrameTime},
                 zk::A::cycle({{"imagerange", prefix, 3, 8, kFrameTime}})})
        .at(&stream);
}

void S_baseSink::playStreamClose(engine::Sprite& stream, const std::string& prefix) {
    zk::A::line({{"imagerange", prefix, 10, 3, kFrameTime}, {"hide"}}).at(&stream);
}

void S_baseSink::playSplash(engine::Sprite& splash, const std::string& prefix) {
    splash.stopAllActions();
    splash.setVisible(true);
    zk::A::cycle({{"image", prefix, 7, kFrameTime}}).at(&splash);
}

std::shared_ptr<engine::Sprite> S_baseSink::addPicture(const std::string& path, const engine::Vec2& position, double z,
                                                       const engine::Vec2& anchor) {
    auto s = engine::Sprite::create(path);
    s->setAnchorPoint(anchor);
    s->setPosition(position);
    addChild(s, z);
    return s;
}

engine::Rect S_baseSink::localBox(const engine::Rect& worldBox) const {
    // In a mirrored piece the corners swap sides: local x values 10 and 4 give a box starting at 4
    // and 6 wide. Taking the smaller value and the absolute difference keeps the size positive.
    engine::Vec2 a = convertToNodeSpace({worldBox.minX(), worldBox.minY()});
    engine::Vec2 b = convertToNodeSpace({worldBox.maxX(), worldBox.maxY()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void S_baseSink::meltBathsalt(DynamicNode& salt) {
    ZimoTool::instance().removeData(salt);
    salt.clearNodeData();
    salt._ignoreTouch = true;
    salt._ignoreDetect = true;
    // A bob left running would go on moving the salt while it shrinks.
    if (salt._moveAct) salt.stopAction(salt._moveAct);
    salt._moveAct.reset();
    zk::A::line({zk::A::together({{"scaleTo", kMeltTime, 0.2 * salt.getScaleX()}, {"fadeTo", kMeltTime, 0}}),
                 {"remove"}})
        .at(&salt);
}

}  // namespace common
