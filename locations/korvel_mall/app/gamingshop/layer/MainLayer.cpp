/*
 * Builds the arcade's main layer: world root, backdrop pictures, the pieces from the saved or
 * starting layout, and the guide that points at some of them. onRender drives the building in a
 * fixed order, and onEnterTransitionFinish later opens the door and starts the guide. The backdrop
 * hangs on _bg, and the screen loaders do nothing without it. _isReset silences the enter event
 * and the welcome voice, while everything else runs the same on a reset.
 */
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"

#include <nlohmann/json.hpp>

#include "common/layers/WorldRoot.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/gamingshop/Config.h"
#include "locations/korvel_mall/app/gamingshop/node/S_door.h"
#include "locations/korvel_mall/app/gamingshop/node/S_massage_chair.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {

// The walkable floor: the lower edge runs from the last point back to the first; the
// other points trace the back line up to which things may stand.
const std::vector<engine::Vec2> kFloor = {
    {35, 5},     {125, 308},  {1135, 311}, {1153, 275}, {1298, 273}, {1317, 311}, {1528, 309},
    {1586, 180}, {1786, 174}, {1847, 281}, {1857, 65},  {2181, 65},  {2515, 64},  {3057, 59},
    {3057, 244}, {3267, 244}, {3839, 241}, {3839, 190}, {4311, 190}, {4360, 5}};

struct Backdrop {
    const char* picture;
    engine::Vec2 position;
    engine::Vec2 anchor;
    // Floor pieces take -10 x y, and the walkable floor reaches y 311 at most, so they go down to
    // about -3110. Backdrops placed directly on _bg use -4700 or lower and so stay behind them.
    double z;
    double scaleX = 1;
    double scaleY = 1;
};

// Anchors: kCorner puts a picture's lower left corner at its position, kMiddle its centre, and
// kTop hangs it from the middle of its upper edge.
constexpr engine::Vec2 kCorner{0, 0};
constexpr engine::Vec2 kMiddle{0.5, 0.5};
constexpr engine::Vec2 kTop{0.5, 1};

// Returns the sprite so that a caller can nest further pictures in it; position and z then count
// within that parent.
std::shared_ptr<engine::Sprite> addBackdrop(engine::Node& parent, const Backdrop& b) {
    auto s = engine::Sprite::create(b.picture);
    s->setAnchorPoint(b.anchor);
    s->setPosition(b.position);
    s->setScaleX(b.scaleX);
    s->setScaleY(b.scaleY);
    parent.addChild(s, b.z);
    return s;
}

}  // namespace

// Null when there is no main layer or when it belongs to another scene, so callers must check.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

const std::vector<engine::Vec2>& Main::floorPolygon() { return kFloor; }

void Main::ctor(const nlohmann::json& params) {
    common::BaseMainLayer::ctor(params);
    _sceneId = kSceneId;
    // Gives the list its full length of empty slots before any piece is rendered.
    _ohterGuideNode.assign(kGuideSlots, {});
    _playingMachineNum = 0;
}

std::vector<common::RecordPtr> Main::layoutTable() const {
    // Parsed once, at the first call; the record list is made anew from it on each call. Malformed
    // text makes parse throw.
    static const nlohmann::json table = nlohmann::json::parse(configJson());
    return common::Record::listFromJson(table, "arcade layout");
}

// Null once the door is gone or cleaned up. The returned pointer does not keep the door alive, so
// use it at once and do not store it.
S_door* Main::door() const {
    auto d = _door.lock();
    if (!d || d->isCleanedUp()) return nullptr;
    return d.get();
}

void Main::onRender() {
    common::BaseMainLayer::onRender();
    loadBgNode();
    initData();
    loadBg();
    // The base builds every record under the world root (the pieces register as they
    // render), then runs each piece's initData.
    loadUI();
    // Applies the polygon from loadBgNode again now that the pieces exist.
    setFloorEdgePos(kFloor);
    test();
}

void Main::loadBgNode() {
    if (!_isReset) zk::Analytics::instance().event(kEnterEvent);
    // The world root, its scroll range and the screen-fixed layer with the role bar.
    makeWorldRoot(kStripWidth);
    setFloorEdgePos(kFloor);
}

void Main::loadBg() {
    loadScreen1();
    loadScreen2();
    loadScreen3();
    // The delayed task holds the layer weakly: if the layer is gone when the delay ends, no tiles
    // are added.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _wallTilePlan = plan(
        [weak] {
            if (auto self = std::dynamic_pointer_cast<Main>(weak.lock())) self->loadWallTiles();
        },
        kWallTileDelay);
}

void Main::loadScreen1() {
    if (!_bg) return;
    engine::Node& bg = *_bg;
    addBackdrop(bg, {"gamingshop/background/1/floor/1.png", {0, -16}, kCorner, -9990});
    addBackdrop(bg, {"gamingshop/background/1/floor/2.png", {756.8, -16}, kCorner, -9990});
    addBackdrop(bg, {"gamingshop/background/1/wall_left.png", {0, 45}, kCorner, -9998});
    auto glowA = addBackdrop(bg, {"gamingshop/background/1/light_bg/1.png", {387.97, 550}, kMiddle, -9990});
    // Placed in glowA's own units, so moving glowA moves this light and the one nested in it.
    auto glowB = addBackdrop(*glowA, {"gamingshop/background/1/light_bg/3.png", {1470.6, 137}, kMiddle, -1});
    addBackdrop(*glowB, {"gamingshop/background/1/light_bg/2.png", {1038, 285.9}, kMiddle, -1, 0.8});
    // Depth -9996.5 lies between the wall pictures at -9997 and the lights at -9990.
    addBackdrop(bg, {"gamingshop/background/1/light_bg/2.png", {1839, 471}, kMiddle, -9996.5, 0.4});
    addBackdrop(*glowA, {"gamingshop/background/1/light_bg/2.png", {910, 52.77}, kMiddle, 0});
    addBackdrop(bg, {"gamingshop/background/1/juice_light.png", {869, 625}, kMiddle, -4700});
}

void Main::loadWallTiles() {
    if (!_bg) return;
    // Tiles step by 72.5 from x = 84: the second stands at 156.5, the third at 229. Although added
    // late, their depth of -9998 keeps them behind the floor and lights.
    for (int i = 1; i <= kWallTiles; ++i)
        addBackdrop(*_bg, {"gamingshop/background/1/wall.png", {84 + 72.5 * (i - 1), 334}, kCorner, -9998});
}

void Main::loadScreen2() {
    if (!_bg) return;
    engine::Node& bg = *_bg;
    // The light tube that joins screen 1.
    addBackdrop(bg, {"gamingshop/background/1/left_wall_light/3_1.png", {1531, 243}, kCorner, -9000});
    addBackdrop(bg, {"gamingshop/background/bg2.png", {1550, 258}, kCorner, -9997});
    addBackdrop(bg, {"gamingshop/background/bg3.png", {2564, 258}, kCorner, -9997});
    addBackdrop(bg, {"gamingshop/background/bg4.png", {3578, 258}, kCorner, -9997});
    addBackdrop(bg, {"gamingshop/background/lightbase/1.png", {2022.27, 604.16}, kMiddle, -9990});
    addBackdrop(bg, {"gamingshop/background/lightbase/2.png", {3119.27, 647.16}, kMiddle, -9000});
    // The left edges are 345 apart, starting at 1554 for i = 1 and 1899 for i = 2.
    for (int i = 1; i <= 10; ++i)
        addBackdrop(bg, {"gamingshop/background/floor.png", {1209 + 345.0 * i, -104}, kCorner, -9997});
    // scaleX is spelled out as 1 only to reach scaleY, which stretches the pillar by 2% in height.
    addBackdrop(bg, {"gamingshop/background/pillar.png", {2539, 266}, kCorner, -9000, 1, 1.02});
    addBackdrop(bg, {"gamingshop/background/pipeline.png", {3106, 792}, kTop, -9000});
    addBackdrop(bg, {"gamingshop/background/stand.png", {2049, 690}, kTop, -9990});
    addBackdrop(bg, {"gamingshop/background/wire.png", {2329, 664}, kMiddle, -9990});
    addBackdrop(bg, {"gamingshop/background/wire.png", {3665, 683}, kMiddle, -9990});
}

void Main::loadScreen3() {
    if (!_bg) return;
    engine::Node& bg = *_bg;
    addBackdrop(bg, {"gamingshop/background/bg5.png", {3800, -23}, kCorner, -9997});
    // At -9000 the pillar stands just in front of the partition at -9001.
    addBackdrop(bg, {"gamingshop/background/pillar.png", {3767, 266}, kCorner, -9000, 1, 1.02});
    // The partition.
    addBackdrop(bg, {"gamingshop/background/floor1.png", {3771, -60}, kCorner, -9001});
    // The bunting.
    addBackdrop(bg, {"gamingshop/background/flag.png", {4100, 740}, kTop, -9997});
}

void Main::onEnterTransitionFinish() {
    common::BaseMainLayer::onEnterTransitionFinish();
    if (!_isReset) zk::soundVoice().play(kWelcomeVoice);
    // A damaged saved layout may have lost the door: the arcade is entered without one.
    if (S_door* d = door()) d->openDoor();
    // The driver gets a function instead of a finished list, so each call of it reads the pieces
    // as they are then.
    _guideDriver.start(*this, [this] { return guideTargets(); });
}

// Order: cashier, first massage chair, _atm, then one target for each slot, filled or not. Without
// a massage chair the list is one shorter and _atm follows the cashier directly.
std::vector<common::GuideDriver::Target> Main::guideTargets() const {
    std::vector<common::GuideDriver::Target> targets{{_cashier}};
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (auto chair = std::dynamic_pointer_cast<S_massage_chair>(o)) {
            targets.push_back({chair});
            // Only the first chair in built order becomes a target.
            break;
        }
    targets.push_back({_atm});
    for (const auto& machine : _ohterGuideNode) targets.push_back({machine, false});
    return targets;
}

// Relies on the target function handed over in onEnterTransitionFinish.
void Main::selectGuide() { _guideDriver.restart(); }

}  // namespace korvel_mall::gamingshop
