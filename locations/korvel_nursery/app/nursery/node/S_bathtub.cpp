/*
 * Runs a bathtub: it draws the water, moves the stream between its states and decides whether a
 * dropped node is kept, refused or sent to the floor. The tag settled in ctor picks the pictures,
 * positions and drop box used later. Water calls change _status and go through loadWave, which
 * creates the two wave pictures once a visit; those waves then drive the floating and decide
 * whether bath salt can bubble. _isRole ties drops to pick-ups: staticJudgeNode sets it when a
 * character is kept, and roleTouchBegan clears it for the next one.
 */
#include "locations/korvel_nursery/app/nursery/node/S_bathtub.h"

#include "common/bases/BathChange.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_nursery {
namespace {

constexpr const char* kFolder = "nursery/static/bathtub/";
constexpr const char* kFixedSurface = "nursery/static/bathtub/wave.png";
constexpr const char* kWavePicture = "nursery/static/bathtub/wave2.png";
constexpr double kWaveScaleX = 0.8;
// Start height of each wave in the dry tub; in both tubs it is also the factor doWaveAct builds
// the swell from.
constexpr double kWaveOffY[] = {0.52, 0.3};
constexpr double kWaveZ[] = {4930, 4920};
constexpr double kFlowTime = 0.5;
constexpr double kFrontZ = 99999;
// Where bath salt gives bubbles: only right of this x and above this y.
constexpr double kSaltMinX = 50;
constexpr double kSaltMinY = 75;
// A drop this low in the tub goes to the floor.
constexpr double kMinDropY = 20;

const engine::Color4 kBubbleColours[] = {{202, 233, 93, 255}, {255, 140, 208, 255}, {255, 224, 105, 255}};

// The nursery's bath change: the garment's record says isNew again, the character shows
// its own change smoke and its hair is reset.
constexpr common::BathChangeRules kBathRules{true, true, true, true};

std::string picture(int tag, const char* suffix) { return kFolder + std::to_string(tag) + suffix; }

}  // namespace

engine::Rect S_bathtub::dropBox(int tag) {
    return tag == kDry ? engine::Rect{8.5, 64.9, 167, 76} : engine::Rect{25.3, 55.7, 137, 82};
}

engine::Color4 S_bathtub::bubbleColour(int tag) {
    // Colours belong to tags 1 to 3, so tag 3 reads index 2; a tag outside that range gets the
    // first colour instead of reading past the array.
    if (tag < 1 || tag > 3) return kBubbleColours[0];
    return kBubbleColours[tag - 1];
}

void S_bathtub::ctor(const nlohmann::json& params) {
    common::S_baseSink::ctor(params);
    _categoryName = "s_bathtub";
    _canPlaceRole = true;
    _colorId = kColorId;
    // Every tag but 2 becomes 1, because picture names are built from the tag and the code knows
    // just these two layouts. A _status outside 0 to 4 likewise falls back to 0.
    if (_tag != kDry) _tag = kFull;
    if (_status < kNeverFilled || _status > kBoth) _status = kNeverFilled;
}

void S_bathtub::loadDisplay() {
    _imgName = picture(_tag, "_1.png");
    common::S_baseSink::loadDisplay();
}

void S_bathtub::loadOther() {
    const double w = getContentSize().width;
    const bool dry = _tag == kDry;
    addPicture(picture(_tag, "_2.png"), dry ? engine::Vec2{92.4, 48.5} : engine::Vec2{94.0, 48.8}, kFrontZ);
    addPicture(std::string(kFolder) + "shadow" + std::to_string(_tag) + ".png", {w / 2, dry ? 25.0 : 37.0}, -1);
    if (dry) {
        _baseWave = addPicture(kFixedSurface, {93.3, 40}, 0, {0.5, 0});
        // Starts the dry tub's surface low and narrow; doWaveAct later grows it to full scale,
        // which looks like the tub filling up.
        _baseWave->setScale(0.8, 0.35);
        if (Main* main = Main::current()) main->_bathtub = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    } else {
        addPicture(kFixedSurface, {93.3, 75}, 0);
        _status = kStanding;
        loadWave();
    }
}

void S_bathtub::initData() {
    // For the full tub loadOther has already drawn the water, and _hasLoadWater makes this second
    // call do nothing.
    if (_status > kNeverFilled) loadWave();
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* role = dynamic_cast<common::RoleNode*>(c.get()); role && role->isRole()) {
            // The occupied flag is rebuilt from the children actually present, not read from the
            // isRole parameter. A shark gets the same scale a drop would give it: size 1 gives
            // 0.9.
            _isRole = true;
            if (role->_categoryName == "shark") role->setScale(kSharkScale * role->_size);
        }
}

// A stream running when the nursery is left is not running on the next visit: the
// record keeps standing water (1) for every state with water, as loadWave writes it.
void S_bathtub::onExitTransitionStart() {
    setParam("status", _status > kNeverFilled ? kStanding : kNeverFilled);
    common::S_baseSink::onExitTransitionStart();
}

// --- the water ---

void S_bathtub::loadWave(double time) {
    if (_hasLoadWater) return;
    // Raised before the delay, so a second call while the first is still waiting cannot schedule
    // another pair of waves.
    _hasLoadWater = true;
    // With the tap closed the state drops to standing water; while the stream runs, the hot or
    // cold state must survive, so it is left alone.
    if (!_isOpen) _status = kStanding;
    saveStanding();
    if (time <= 0) {
        makeWaves();
        return;
    }
    zk::A::line({{"delay", time}, {"fn", [this] { makeWaves(); }}}).at(this);
}

void S_bathtub::makeWaves() {
    const bool dry = _tag == kDry;
    const engine::Vec2 at[2] = {dry ? engine::Vec2{90, 50} : engine::Vec2{90, 65},
                                dry ? engine::Vec2{90, 65} : engine::Vec2{90, 80}};
    _waves.clear();
    for (int i = 0; i < 2; ++i) {
        auto wave = addPicture(kWavePicture, at[i], kWaveZ[i], dry ? engine::Vec2{0.5, 0} : engine::Vec2{0.5, 0.5});
        wave->setScale(kWaveScaleX, dry ? kWaveOffY[i] : 1);
        common::ActionFn::shaderWave(*wave);
        // The tub's child list holds the pictures; users of _waves lock the node first and must
        // expect it to be gone.
        _waves.push_back({wave, kWaveOffY[i], kWaveZ[i], std::nullopt, std::nullopt});
    }
    doWaveAct();
}

void S_bathtub::doWaveAct() {
    if (_baseWave) zk::A::one({"scaleTo", 0.6, 1, 1}).at(_baseWave);
    // Each wave swells to 2.8 times its factor, settles at 2.6, then breathes between 2.55 and 2.6
    // in a 2.4 second cycle. For 0.52 that is 1.456, 1.352 and 1.326. nodeFloating runs at the
    // first peak and then at each low point.
    for (const Wave& wave : _waves) {
        const double f = wave._offY;
        zk::A::line({{"easing", "sineInOut", {"scaleTo", 0.9, 1, f * 2.8}},
                     {"fn", [this] { nodeFloating(); }},
                     {"scaleTo", 0.1, 1, f * 2.6},
                     zk::A::cycle({{"scaleTo", 1.2, 1, f * 2.55},
                                   {"fn", [this] { nodeFloating(); }},
                                   {"scaleTo", 1.2, 1, f * 2.6}})})
            .at(wave.node.lock());
    }
}

// From no water or standing water the state becomes the given type; a second call while one type
// runs makes it 4 and widens the stream. For example 1 with hot gives 2, and then cold gives 4.
void S_bathtub::waterFlowsOut(std::optional<int> waterType) {
    const int t = waterType.value_or(kCold);
    if (_status == kBoth) {
        _status = t;
        decreaseWaterflow();
    } else if (_status == kHot || _status == kCold) {
        _status = kBoth;
        increaseWaterflow();
    } else {
        _status = t;
    }
    saveStanding();
    // A stream that is already open needs just the new state and width; everything below starts it
    // from closed.
    if (_isOpen) return;
    // Must be set before loadWave, which would otherwise take the tap for closed and overwrite the
    // hot or cold state with standing water.
    _isOpen = true;
    _openTag = true;
    if (_water) {
        _water->setVisible(true);
        // Ends a closing animation that may still be playing before the opening one starts on the
        // same sprite.
        _water->stopAllActions();
    }
    loadWave();
    doWaterFlowsOutAct();
    playWaterSound();
    cupFullWater();
}

void S_bathtub::stopWater(std::optional<int> waterType) {
    // While both types run, one call ends one of them and the stream stays open, just narrower:
    // type 3 takes the state from 4 to 2, type 2 takes it to 3.
    if (_status == kBoth) {
        _status = waterType == kCold ? kHot : kCold;
        decreaseWaterflow();
        return;
    }
    if (!_isOpen) return;
    _status = kStanding;
    _isOpen = false;
    _openTag = false;
    if (_water) {
        _water->stopAllActions();
        playStreamClose(*_water, kStreamFrames);
    }
    if (_waterFlower) {
        _waterFlower->stopAllActions();
        _waterFlower->setVisible(false);
    }
    stopFloat();
    stopWaterSound();
}

void S_bathtub::increaseWaterflow() {
    if (_hasIncreaseFlow) return;
    // The flag stops repeated calls from restarting the half-second scaling. Only the width
    // changes, from 2 to 3.5; the height scale stays 6.
    _hasIncreaseFlow = true;
    if (_water) zk::A::one({"scaleTo", kFlowTime, kWideScaleX, kStreamScaleY}).at(_water);
}

void S_bathtub::decreaseWaterflow() {
    if (!_hasIncreaseFlow) return;
    _hasIncreaseFlow = false;
    if (_water) zk::A::one({"scaleTo", kFlowTime, kNarrowScaleX, kStreamScaleY}).at(_water);
}

void S_bathtub::doWaterFlowsOutAct() {
    if (_water) playStreamOpen(*_water, kStreamFrames);
    if (_waterFlower) playSplash(*_waterFlower, kSplashFrames);
}

// --- drops ---

bool S_bathtub::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    const engine::Rect drop = dropBox(_tag);
    engine::Vec2 p = box.bottom;
    const double w = box.width, h = box.height;
    const engine::Rect nodeBox{p.x - w / 2, p.y, w, h};
    if (!nodeBox.intersectsRect(drop) || p.y <= kMinDropY || p.x < 0 || p.x > getContentSize().width) {
        placeFloor(node);
        return true;
    }
    const double bx = drop.minX(), by = drop.minY(), bw = drop.size.width;
    std::optional<double> depth;
    std::optional<double> size;
    if (node.isItem() && !node._canPlaceRole) {
        const double c = common::DropBox::of(*this, node.getCascadeBoundingBox()).width;
        if (c < kMaxItemWidth) {
            // Keeps the whole width inside the rim. In the dry tub an item 40 wide gets x from
            // 44.5 to 135.5 and y from 44.9 to 69.9.
            common::Tool::limitNodePos(p, 16 + bx + c / 2, bx + bw - 20 - c / 2, by - 20, by + 5);
            // Lower items come out in front. With no anchor offset, y 50 ends at z 4945, before
            // both waves, while y 69 ends near 4924, between the waves at 4930 and 4920.
            depth = kItemDepth - p.y;
            size = node.getScaleX();
        }
        cleanPet(&node);
    } else if (auto* role = dynamic_cast<common::RoleNode*>(&node); role && role->isRole() && !_isRole) {
        // Set at once so that a second character skips this branch and is refused further down.
        _isRole = true;
        role->roleNodeFall();
        common::Tool::limitNodePos(p, 16 + bx + w / 2, bx + bw - 20 - w / 2);
        p.y = by - 10;
        // A baby sits at a fixed height and keeps its clothes; for other characters the garment
        // from the change is remembered in _clothesNode.
        if (role->isBaby()) {
            p.y = kBabyY;
        } else if (auto garment = common::BathChange::replace(*this, *role, kBathRules)) {
            _clothesNode = garment;
        }
        setParam("isRole", true);
        size = role->getScaleX();
        if (role->_categoryName == "capsule") p.y += 15;
        else if (role->_categoryName == "bread") p.y += 20;
        else if (role->_categoryName == "shark") {
            p.x -= 15;
            p.y += 10;
            size = kSharkScale * role->_size;
        }
        depth = kRoleDepth;
    }
    if (!depth) {
        // Characters are refused whatever their width; for other nodes the width decides. An item
        // 60 wide whose children stretch it to 115 is refused, one 120 wide goes to the floor.
        if (node.isRole() || w <= kRefusedWidth) return false;
        placeFloor(node);
        return true;
    }
    loadParticle();
    const engine::Vec2 at = p + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    common::PlaceParams params;
    params.z = *depth - at.y / 10;
    params.size = size;
    placeBottomAt(node, p, params);
    // Salt bubbles only when a wave picture really exists, so neither a dry tub nor one still
    // waiting in loadWave's delay reacts.
    if (node.isItem() && node._categoryName == kSaltCategory && at.x > kSaltMinX && at.y > kSaltMinY &&
        !_waves.empty() && _waves.front().node.lock()) {
        zk::soundEffect().play(kSaltSound);
        loadBubbleParticle(node._tag);
    }
    return true;
}

void S_bathtub::cleanPet(common::DynamicNode* node) {
    auto tap = _tap.lock();
    // A _status above 1 on the tap means water is running; a missing or detached tap cleans
    // nothing.
    if (!tap || !tap->getParent() || tap->_status <= 1) return;
    auto clean = [](common::DynamicNode& item) {
        if (item.isItem() && item._categoryName == kPetCategory) item.cleanBlot(kPetCleanTime);
    };
    if (node) {
        clean(*node);
        return;
    }
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get())) clean(*item);
}

void S_bathtub::loadParticle() {
    if (_status <= kNeverFilled) return;
    auto splash = common::Tool::createParticle(kSplash, this, false);
    splash->setLocalZOrder(kFrontZ);
    splash->setPosition({getContentSize().width / 2, getContentSize().height - 50});
    splash->setRotation(0);
    // The previous splash is removed so that quick drops or taps do not pile up particle nodes;
    // the weak pointer is empty if it has already gone.
    if (auto old = _particle.lock()) old->removeFromParent();
    _particle = splash;
    zk::soundEffect().play(kSplashSound);
}

void S_bathtub::loadBubbleParticle(int tag) {
    auto bubbles = common::Tool::createParticle(kBubbles, this);
    bubbles->setPosition({284, 80});
    bubbles->setLocalZOrder(500);
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(bubbles.get())) {
        p->setStartColor(bubbleColour(tag));
        p->setEndColor(bubbleColour(tag));
    }
}

// --- pick-up and taps ---

void S_bathtub::roleTouchBegan(common::DynamicNode& node) {
    node.setRotation(0);
    // Undoes the scale given in the tub, such as the shark's 0.9.
    node.setScale(1);
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        role->setIgnoreDetect();
        role->recovery();
    }
    _isRole = false;
    setParam("isRole", false);
}

bool S_bathtub::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // Taps during the squash animation are still taken but start nothing; the animation's callback
    // opens the gate again.
    if (_bathAct) return true;
    _bathAct = true;
    loadParticle();
    zk::soundEffect().play(kTapSound);
    common::ActionFn::slowAction(*this, std::nullopt, std::nullopt, [this] { _bathAct = false; });
    return true;
}

}  // namespace korvel_nursery
