/*
 * Runs the tub's water, its salts and its occupants. A knob's change arrives through waterFlowsOut
 * or stopWater and meets in updateStatus, which moves _status and starts, widens, narrows or stops
 * the one stream. The first start also makes the two surface pictures in _waves, whose motion
 * makes items float and lets waiting salts melt. A melted salt leads through meltSalt to
 * waterChangeColor, which replaces the pictures held in _waves. Drops enter by staticJudgeNode,
 * which seats or places a node, or sends it to the floor. loadOther has to run before any water
 * change, because the flow methods act on the pictures it makes.
 */
#include "locations/korvel_home/app/home/node/S_bathtub.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/S_sink.h"
#include "zk/actions/A.h"
#include "zk/screen/V.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {

constexpr const char* kPicture = "home/static/bathtub/1.png";
constexpr const char* kSurfacePicture = "home/static/bathtub/water/water.png";
constexpr const char* kSaltCategory = "d_bathsalt";
constexpr const char* kSaltSound = "sfx26113026";
constexpr const char* kSteam = "kaoxiangdakailz";
constexpr const char* kBubbles = "yuganglz";
constexpr int kColorId = 4;

constexpr double kNarrowScaleX = 2;
constexpr double kWideScaleX = 3.5;
constexpr double kStreamScaleY = 6;
constexpr double kFlowTime = 0.5;

const engine::Vec2 kSurfacePos{145.1, 68.1};
constexpr double kSurfaceScaleX = 0.8;
// One surface lies at the back and one at 600. Items are placed at depth 400 - y / 10, which is
// 392 for y 80, so they sit between the two and look sunk in the water.
constexpr double kSurfaceDepth[] = {0, 600};
constexpr double kSurfaceOffY[] = {0.52, 0.3};
constexpr double kColourFadeTime = 2;
// Marks the fades, so that a new colour can stop a fade by this tag while the wave motion on the
// same picture runs on.
constexpr int kColourFadeTag = 7105;
constexpr double kNewColourDepth = 20;

// Indexed by _waterColor: 0 is water no salt has tinted, 1 to 3 are the salt tags. The bubble
// colours below have no entry for 0 and are read at tag - 1.
const engine::Color3 kWaterColours[] = {{60, 216, 255}, {134, 233, 53}, {255, 93, 181}, {255, 196, 0}};
const engine::Color4 kBubbleColours[] = {{202, 233, 93, 255}, {255, 140, 208, 255}, {255, 224, 105, 255}};

// A salt melts at the first swell when it lies right of this x.
constexpr double kMeltLineX = 140;
constexpr double kFloatLineX = 50;
constexpr double kFallHeight = 200;

// 0.3 * 255 is 76.5, which the cast cuts to 76. New surfaces start at this value and colour fades
// end at it, so a tint does not change how see-through the water is.
int surfaceOpacity() { return static_cast<int>(S_bathtub::kSurfaceOpacity); }

}  // namespace

void S_bathtub::ctor(const nlohmann::json& params) {
    common::S_baseSink::ctor(params);
    _categoryName = "s_bathtub";
    _colorId = kColorId;
    _canPlaceRole = true;
    // A record without a colour gives 0, the untinted water. loadWave applies a saved colour at
    // once, without the fade of a fresh salt.
    _waterColor = common::Params::integer(params, "waterColor", 0);
}

void S_bathtub::loadDisplay() {
    _imgName = kPicture;
    common::S_baseSink::loadDisplay();
}

void S_bathtub::loadOther() {
    addPicture("home/static/bathtub/2.png", {154.2, 69.6}, 1000);
    // The anchor at the middle of the bottom edge keeps the stream's foot in place and lets it
    // widen evenly to both sides when both waters run.
    _water = addPicture(std::string(S_sink::kStreamFrames) + "1.png", {209.2, 4.2}, 2, {0.5, 0});
    _water->setScale(kNarrowScaleX, kStreamScaleY);
    _water->setVisible(false);
    _waterFlower = addPicture(std::string(S_sink::kSplashFrames) + "1.png", {91, 87}, 1);
    _waterFlower->setVisible(false);
    addPicture("home/static/bathtub/shadow.png", {156.2, 35.4}, -1);
    _waters = {_water};
}

// The water saved in the tub rises again, and the characters saved in it sit there.
void S_bathtub::initData() {
    // Just the surface comes back here. The stream stays hidden until a knob opens, whichever
    // water ran when the record was written.
    if (_status > kNeverFilled) loadWave();
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* role = dynamic_cast<common::RoleNode*>(c.get()); role && role->isRole()) {
            // The scale is set before updateNodeData, so the record is refreshed with the seated
            // size.
            role->setScale(kRoleScale);
            role->sitAction();
            // Restored characters take up places too: with two of them saved in the tub, the next
            // one dropped is sent to the floor.
            ++_roleNum;
            role->updateNodeData();
        }
    if (Main* main = Main::current()) main->_fittingRoom = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_bathtub::onEnterTransitionFinish() {
    common::S_baseSink::onEnterTransitionFinish();
    if (Main* main = Main::current()) main->_bathtub = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// --- water states ---

void S_bathtub::waterFlowsOut(std::optional<int> waterType) { updateStatus(waterType.value_or(kCold), true); }

void S_bathtub::stopWater(std::optional<int> waterType) { updateStatus(waterType, false); }

// Works out the next state from _status and the knob's water. From standing water (1), opening hot
// gives 2 and starts the stream; opening cold as well gives 4 and widens it from 2 to 3.5. Closing
// cold then returns to 2 and narrows it, and closing hot ends at 1 with the surface still there.
void S_bathtub::updateStatus(std::optional<int> t, bool isOpen) {
    if (isOpen) {
        const int type = t.value_or(kCold);
        if (_status == kBoth) {
            decreaseWaterflow();
            _status = type;
        } else if (_status == kHot || _status == kCold) {
            _status = kBoth;
            increaseWaterflow();
        } else {
            _status = type;
        }
        // Steam is made each time the hot water opens, also when it joins cold water that already
        // runs.
        if (type == kHot) loadHotWaterParticle();
        saveStatus();
        // When the second water joins, the stream is already open; it is only widened, and its
        // opening frames and sound do not start over.
        if (!_isOpen) startStream();
        return;
    }
    if (_status == kBoth) {
        // One knob closes: the other water goes on.
        decreaseWaterflow();
        // The water that was not closed goes on. An absent type does not equal kCold, so it leaves
        // the cold water running.
        _status = t == kCold ? kHot : kCold;
        saveStatus();
    } else if (_isOpen) {
        // With a single water running, t is not looked at: the close ends the stream. A close with
        // no open stream changes nothing and writes nothing to the record.
        stopStream();
        _status = kStanding;
        saveStatus();
    }
}

// _status itself keeps the live value. The knobs start closed on every visit, so a saved 2, 3 or 4
// would describe running water with no open knob to match.
void S_bathtub::saveStatus() { setParam("status", kStanding); }

void S_bathtub::increaseWaterflow() {
    // The flag holds the width aimed for, not the width reached, so it changes as the half-second
    // scaling starts. stopStream relies on it to settle the final width.
    if (_hasIncreaseFlow) return;
    _hasIncreaseFlow = true;
    zk::A::one({"scaleTo", kFlowTime, kWideScaleX, kStreamScaleY}).at(_water);
}

void S_bathtub::decreaseWaterflow() {
    if (!_hasIncreaseFlow) return;
    _hasIncreaseFlow = false;
    zk::A::one({"scaleTo", kFlowTime, kNarrowScaleX, kStreamScaleY}).at(_water);
}

void S_bathtub::loadHotWaterParticle() {
    auto steam = common::Tool::createParticle(kSteam, this);
    steam->setPosition({145, 130});
    // Deeper than all other children added here, so the steam is drawn over the tub, the water and
    // whoever sits in it.
    steam->setLocalZOrder(5000);
    steam->setScaleX(1.3);
}

void S_bathtub::startStream() {
    _water->setVisible(true);
    _isOpen = true;
    _openTag = true;
    // Ends whatever action is still running on the stream, such as a closing one, before the
    // opening frames start on the same picture.
    _water->stopAllActions();
    loadWave();
    doWaterFlowsOutAct();
    playWaterSound();
    cupFullWater();
}

void S_bathtub::doWaterFlowsOutAct() {
    playStreamOpen(*_water, S_sink::kStreamFrames);
    playSplash(*_waterFlower, S_sink::kSplashFrames);
}

// The water surface stays; only the stream closes.
void S_bathtub::stopStream() {
    _isOpen = false;
    _openTag = false;
    // This also ends a width change in progress, which is why the width is set outright
    // afterwards.
    _water->stopAllActions();
    // A narrowing still under way is cut short: the stream rests at its width.
    _water->setScale(_hasIncreaseFlow ? kWideScaleX : kNarrowScaleX, kStreamScaleY);
    _waterFlower->stopAllActions();
    _waterFlower->setVisible(false);
    playStreamClose(*_water, S_sink::kStreamFrames);
    stopFloat();
    stopWaterSound();
}

// A running sound stops before the next starts; the home cuts its sound on closing.
void S_bathtub::playWaterSound() {
    stopWaterSound();
    playTubWaterSound();
}

void S_bathtub::stopWaterSound() {
    // The loop is ended before the sound it belongs to. The handle is then emptied, so a later
    // stop does not refer to the old sound.
    endTubWaterLoop();
    zk::sound().stopSound(_waterSound);
    _waterSound = zk::kEmptySoundHandle;
}

// --- the water surface ---

void S_bathtub::loadWave() {
    // Both initData and startStream call this. The guard keeps a second opening from stacking
    // another pair of surfaces on the first and restarting the swell.
    if (_hasLoadWater) return;
    _hasLoadWater = true;
    _waves.clear();
    // Needs one entry for each surface, because waterChangeColor uses the same index for
    // _fadingOut and _waves.
    _fadingOut.assign(2, {});
    for (std::size_t i = 0; i < 2; ++i) {
        auto surface = addPicture(kSurfacePicture, kSurfacePos, kSurfaceDepth[i], {0.5, 0});
        surface->setScale(kSurfaceScaleX, kSurfaceOffY[i]);
        surface->setColor(waterColour(_waterColor));
        surface->setOpacity(surfaceOpacity());
        _waves.push_back({surface, kSurfaceOffY[i], kSurfaceDepth[i], std::nullopt, std::nullopt});
    }
    for (std::size_t i = 0; i < _waves.size(); ++i) doWaveAct(i);
}

// Lets the surface swell for 0.9 seconds, settle for 0.1, and then sway in a cycle of 2.4 seconds.
// For the back surface with offY 0.52 the height scale goes from 0.52 up to 1.456, down to 1.352,
// and then moves between 1.326 and 1.352. The sway ends each round at the scale it began with, so
// the repeat shows no jump.
void S_bathtub::doWaveAct(std::size_t i) {
    const double offY = _waves[i]._offY;
    zk::Step::List steps{{"easing", "sineInOut", {"scaleTo", 0.9, 1.2, offY * 2.8}}};
    // Once for the whole surface, when its first swell ends.
    if (i == 0)
        steps.push_back({"fn", [this] {
                             nodeFloating();
                             bathsaltMelt();
                         }});
    steps.push_back({"scaleTo", 0.1, 1.2, offY * 2.6});
    // Both surfaces run this cycle, so nodeFloating is called by each of them halfway through
    // every round.
    steps.push_back(zk::A::cycle({zk::A::together({{"scaleTo", 1.2, 1.18, offY * 2.55}, {"skewTo", 1.2, -1, -1}}),
                                  {"fn", [this] { nodeFloating(); }},
                                  zk::A::together({{"scaleTo", 1.2, 1.2, offY * 2.6}, {"skewTo", 1.2, 1, 1}})}));
    zk::A::line(steps).at(_waves[i].node.lock());
}

void S_bathtub::bathsaltMelt() {
    // Walks a copy of the child list, since melting a salt and adding its bubbles can change the
    // real list during the loop. The copied pointers also keep each child alive until the loop
    // ends.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* salt = dynamic_cast<common::DynamicNode*>(c.get());
            salt && salt->isItem() && salt->_categoryName == kSaltCategory && salt->getPositionX() > kMeltLineX)
            meltSalt(*salt);
}

void S_bathtub::meltSalt(common::DynamicNode& salt) {
    // The tag is read before melting starts, and the salt is not used again after that call.
    // Bubbles rise for any tag, but only tags 1 to 3 go on to change the water.
    const int tag = salt._tag;
    meltBathsalt(salt);
    loadBubbleParticle(tag);
    if (tag < 1 || tag > 3) {
        engine::Log::warning("bath salt of tag " + std::to_string(tag) + " has no colour: the water keeps its own");
        return;
    }
    _waterColor = tag;
    waterChangeColor();
}

void S_bathtub::loadBubbleParticle(int tag) {
    auto bubbles = common::Tool::createParticle(kBubbles, this);
    bubbles->setPosition({145, 80});
    bubbles->setLocalZOrder(500);
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(bubbles.get())) {
        // Start and end colour are equal, so a bubble keeps its tint for its whole life.
        p->setStartColor(bubbleColour(tag));
        p->setEndColor(bubbleColour(tag));
    }
}

// The new colour fades in over the old one on each surface picture; the new picture,
// a child of the old one, follows its motion from then on.
void S_bathtub::waterChangeColor() {
    // The colour goes into the record before any fade starts, so leaving halfway through still
    // brings back the new colour.
    setParam("waterColor", _waterColor);
    updateNodeData();
    for (std::size_t i = 0; i < _waves.size(); ++i) {
        auto old = _waves[i].node.lock();
        if (!old) continue;
        // A change still under way ends at once: its old picture is gone from view.
        if (auto gone = _fadingOut[i].lock()) {
            gone->stopActionByTag(kColourFadeTag);
            gone->setOpacity(0);
        }
        // The picture may still be fading in from the last change. Without this stop, that fade
        // and the new fade to 0 would both drive its opacity.
        old->stopActionByTag(kColourFadeTag);
        auto fresh = engine::Sprite::create(kSurfacePicture);
        fresh->setAnchorPoint({0.5, 0});
        // The middle of the old picture's bottom edge is also its anchor point, so the two
        // pictures lie exactly on each other.
        fresh->setPosition({old->getContentSize().width / 2, 0});
        fresh->setOpacity(0);
        fresh->setColor(waterColour(_waterColor));
        // The old picture has to stay in the tree at opacity 0, because removing it would take the
        // new one along. Each colour change therefore nests one level deeper.
        old->addChild(fresh, kNewColourDepth);
        zk::A::one({"fadeTo", kColourFadeTime, surfaceOpacity()}).at(fresh)->setTag(kColourFadeTag);
        zk::A::one({"fadeTo", kColourFadeTime, 0}).at(old)->setTag(kColourFadeTag);
        _fadingOut[i] = old;
        // From here the new picture is the one the next change fades out. The wave action stays on
        // the first picture and moves the nested ones with it.
        _waves[i].node = fresh;
    }
}

// A value outside 0 to 3, as a record might hold, gives the untinted colour instead of reading
// past the table.
engine::Color3 S_bathtub::waterColour(int waterColor) {
    if (waterColor < 0 || waterColor > 3) return kWaterColours[0];
    return kWaterColours[waterColor];
}

engine::Color4 S_bathtub::bubbleColour(int tag) {
    if (tag < 1 || tag > 3) return kBubbleColours[0];
    return kBubbleColours[tag - 1];
}

// --- drops ---

engine::Rect S_bathtub::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.width += 200;
    box.size.height += 30;
    return box;
}

// Takes a node in three steps: refuse it, find a point for it, then place it there. A node left
// without a point, such as an item 230 wide or a third character, goes to the floor and still
// counts as handled.
bool S_bathtub::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node, true);
    // Over the back of the tub's left part.
    if (p.x < 160 && p.y > 170) return false;
    double w = localBox(node.getCascadeBoundingBox()).size.width;
    std::optional<engine::Vec2> point;
    if (node.isItem()) {
        point = judgeDynamicNode(p, w);
    } else if (auto* role = dynamic_cast<common::RoleNode*>(&node); role && role->isRole() && _roleNum < kMaxRoles) {
        // Scaled before the width is measured again, because the seat limits below depend on the
        // seated width. A baby keeps its own scale.
        if (role->_categoryName != "baby") role->setScale(kRoleScale);
        w = localBox(role->getCascadeBoundingBox()).size.width;
        partNodeFall(*role);
        replace(*role);
        ++_roleNum;
        role->sitAction();
        engine::Vec2 q = p;
        // Characters sit lower than items, at y 50 to 60. One that is 80 wide is kept between x 80
        // and 160, so its sides stay within 40 to 200.
        common::Tool::limitNodePos(q, 40 + w / 2, 200 - w / 2, 50, 60);
        point = q;
    }
    if (!point) {
        placeFixPos(node);
        return true;
    }
    const engine::Vec2 at = *point + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    common::PlaceParams params;
    params.z = 400 - at.y / 10;
    params.size = node.getScaleX();
    placeBottomAt(node, *point, params);
    // A salt melts on landing only if the surface exists already. In a dry tub it lies there until
    // the first swell calls bathsaltMelt.
    if (node.isItem() && node._categoryName == kSaltCategory && at.x > 50 && at.y > 75 && !_waves.empty()) {
        zk::soundEffect().play(kSaltSound);
        meltSalt(node);
    }
    return true;
}

std::optional<engine::Vec2> S_bathtub::judgeDynamicNode(const engine::Vec2& p, double w) {
    if (w >= 230) return std::nullopt;
    engine::Vec2 q = p;
    // Half the width is taken off each end so that the item's sides stay inside 90 to 200. An item
    // 60 wide dropped at (100, 40) lands at (120, 75).
    common::Tool::limitNodePos(q, 90 + w / 2, 200 - w / 2, 75, 85);
    return q;
}

// The stand-in characters hold nothing in their hands; a character that carries a
// hand item lets it fall here once the character contract offers it.
void S_bathtub::partNodeFall(common::RoleNode&) {}

void S_bathtub::placeFixPos(common::DynamicNode& node) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (root && node.getParent()) {
        // A root scale of 0 would wipe out the height term below, so 1 stands in for it.
        const double scale = root->getScaleX() == 0 ? 1 : root->getScaleX();
        const engine::Vec2 offset = common::Tool::getChangeAnchorOffset(node, {0.5, 0});
        const engine::Vec2 anchor = node.getParent()->convertToWorldSpace(node.getPosition());
        // Keeps the node's x and starts its bottom edge, not its anchor, 200 above the root. With
        // the root at y 10, scale 0.5 and an anchor 40 above the bottom, the start is 10 + 240 *
        // 0.5 = 130.
        const engine::Vec2 start{anchor.x, root->getPositionY() + (kFallHeight + offset.y) * scale};
        node.setPosition(node.getParent()->convertToNodeSpace(start));
    }
    node._judgeNode = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    node.placeFloor();
}

bool S_bathtub::floats(const common::DynamicNode& item) const {
    return localBox(item.getCascadeBoundingBox()).midX() > kFloatLineX;
}

void S_bathtub::roleTouchBegan(common::DynamicNode& node) {
    node.setRotation(0);
    node.setScale(1);
    // Frees the place for the next character. The lower limit of 0 keeps the count from going
    // negative and letting in more than kMaxRoles later.
    _roleNum = std::max(0, _roleNum - 1);
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        role->setIgnoreDetect();
        role->recovery();
    }
}

}  // namespace korvel_home
