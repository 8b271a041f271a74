/*
 * Builds the garage's backdrop from tables of pictures, runs its looping light effects and keeps
 * the list of vehicles. onRender lays the pictures out under _bg, so loadBgNode with its
 * makeWorldRoot has to come first. The effects start later, from onEnterTransitionFinish, and
 * reuse nodes built by then, such as _clip for the pulse lights. Vehicles are held by weak
 * references, which the exit step locks to have them photograph their parts.
 */
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "common/layers/WorldRoot.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_garage/app/garage/Config.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

// The walkable floor, in world units; the first and last points lie on the bottom edge.
const std::vector<engine::Vec2> kFloor = {{333.9, 20},  {343.1, 252},    {697, 237},  {1061, 260},
                                          {1187, 260},  {2350, 260},     {2340, 250}, {2525, 250},
                                          {5236.9, 250}, {5540, 20}};

// One picture of the backdrop: {1, 1, nullptr} is garage/background/screen1/ground/1.png in
// kGround and garage/background/screen1/wall/1.png in kWall.
struct Backdrop {
    int screen;
    // A picture number of the screen's folder, or 0 when path names the picture.
    int picture;
    const char* path;
    // For screen 4 the grid x: it is drawn kScreen4Shift further left.
    engine::Vec2 position;
    double z;
    double scale;
};

// Added in this order: among equal depths a later one lies in front.
const Backdrop kGround[] = {
    {1, 1, nullptr, {80, 300}, -10000, 1},
    {1, 2, nullptr, {484, 164}, -9999, 1.37},
    {1, 3, nullptr, {813, 184}, -9998, 1},
    {1, 4, nullptr, {50, 190}, -9998, 1},
    {1, 5, nullptr, {432, 206}, -9995, 1.24},
    {1, 6, nullptr, {1098.44, 185}, -9998, 1.36},
    {1, 7, nullptr, {-157, 150}, -9998, 1.009},
    {1, 8, nullptr, {657.86, 486.59}, -9998, 1},
    {1, 9, nullptr, {272, 356.35}, -9996, 1},
    {2, 1, nullptr, {1534, 160}, -10100, 1.0018},
    {2, 2, nullptr, {2371, 160}, -10100, 1.0018},
    {2, 3, nullptr, {3125, 160}, -10100, 1.0018},
    {2, 4, nullptr, {1825, 150}, -9998, 1},
    {2, 5, nullptr, {1825, 46}, -9998, 1},
    {2, 6, nullptr, {1825, 130}, -9998, 1},
    {2, 7, nullptr, {1825, 129}, -9998, 1},
    {2, 8, nullptr, {1825, 68}, -9998, 1},
    {3, 1, nullptr, {4030, 145}, -9999, 1},
    {3, 2, nullptr, {3530, 70}, -8000, 1},
    {3, 3, nullptr, {4500, 74}, -8000, 1},
    {4, 1, nullptr, {4795, 136}, -9998, 1},
    {4, 2, nullptr, {5403, 136}, -9998, 1},
    {4, 3, nullptr, {5148, 139}, -9998, 1},
    {4, 4, nullptr, {4560, 136}, -9999, 1},
    {4, 5, nullptr, {5498, 206}, -9999, 1},
};

// Added after the whole of kGround, so at a shared depth such as -9998 the wall pictures lie in
// front of the ground's.
const Backdrop kWall[] = {
    {1, 1, nullptr, {53, 531}, -9990, 1},
    {1, 2, nullptr, {680, 567}, -9998, 1},
    {1, 0, "garage/background/screen1/light.png", {-7.83, 664.24}, -9980, 1},
    {1, 0, "garage/background/screen1/wall/border.png", {9.42, 483.23}, -9980, 1},
    {2, 1, nullptr, {1573, 520}, -9998, 1},
    {2, 2, nullptr, {2207, 520}, -9998, 1},
    {2, 3, nullptr, {1328, 680}, -9998, 1},
    // Screen 2's picture 3 repeats twice to its right (see loadBgModule).
    {2, 4, nullptr, {2985, 502}, -9998, 1.025},
    {3, 1, nullptr, {3982, 490}, -9998, 1},
    {3, 2, nullptr, {3952, 515}, -9999, 1},
    {3, 3, nullptr, {4020, 3}, -10, 1},
    {4, 1, nullptr, {5549, 485}, -9998, 1.055},
    {4, 2, nullptr, {5590, 280}, -9998, 1},
    {4, 3, nullptr, {5620, 276}, -10000, 1},
    {4, 4, nullptr, {5100, 671.5}, -9999, 1},
    // In front of everything on the world root below that depth.
    {4, 5, nullptr, {5600, 580}, 9998, 1},
};

constexpr const char* kPartition = "garage/background/wall.png";
constexpr double kPartitionY = 493;
constexpr double kPartitionX[] = {2426, 3530, 4450};
constexpr double kPartitionZ = -3000;
// One below kPartitionZ, so the partitions cover the repeated wall where the two overlap.
constexpr double kWallRepeatZ = -3001;

constexpr engine::Vec2 kGridPictures[] = {{594, 286}, {1619.6, 277}, {2599.5, 239.27}, {3350.2, 189}};
constexpr engine::Vec2 kStencilAt{591, 295};
constexpr engine::Vec2 kStencilChildren[] = {{1554, 236}, {2543, 237}, {3197, 126}};
constexpr double kGridZ = 9990;

// The streaks' legs: offset and time; then a rest, the trail cleared, the jump back.
struct Leg {
    engine::Vec2 by;
    double seconds;
};
// From kStreakStart the corners are (2380, 306), (2380, 256), (2475, 256) and (2475, 271), and the
// end is (3525, 271). The legs take 2.6 seconds, a whole round with the rest 3.6.
constexpr Leg kStreakLegs[] = {{{1255, 0}, 1}, {{0, -50}, 0.2}, {{95, 0}, 0.2}, {{0, 15}, 0.2}, {{1050, 0}, 1}};
constexpr double kStreakRest = 1;
constexpr engine::Vec2 kWallBars[] = {{1662, 309.5}, {2645, 282.5}, {3269, 144.5}};

constexpr engine::Vec2 kPulseAt[] = {{655, 260}, {1500, 260}, {2400, 250}, {3050, 250}};

// A row of moving bars. With 900.5 units to cross, the top lane runs at about 346 units a second
// and the bottom one at about 500.
struct Lane {
    double y;
    double seconds;
};
constexpr Lane kLanes[] = {{200, 2.6}, {160, 2.4}, {120, 2.2}, {80, 2.0}, {40, 1.8}};

std::string folder(const char* kind, int screen) {
    return "garage/background/screen" + std::to_string(screen) + "/" + kind + "/";
}

engine::Vec2 laidOut(const Backdrop& b) {
    return b.screen == 4 ? engine::Vec2{b.position.x - Main::kScreen4Shift, b.position.y} : b.position;
}

engine::SpritePtr addPicture(engine::Node& parent, const std::string& path, engine::Vec2 at, double z,
                             double scale = 1) {
    auto s = engine::Sprite::create(path);
    s->setPosition(at);
    s->setScale(scale);
    parent.addChild(s, z);
    return s;
}

std::string barPicture() { return "garage/background/screen4/screen/" + std::to_string(zk::N::random(1, 2)) + ".png"; }
double barScaleX() { return zk::N::random(2, 15) / 10.0; }

}  // namespace

// The cast gives nullptr both when there is no main layer and when it is of another class, so
// callers have to test the result.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

void Main::ctor(const nlohmann::json& params) {
    common::BaseMainLayer::ctor(params);
    _sceneId = kSceneId;
    _guideAreaNode.clear();
    _switchNode.clear();
    _carTab.clear();
    _crane = std::weak_ptr<common::StaticNode>();
    // The flag is global and outlives the layer. Clearing it here lets this layer's exit take
    // photographs again after an earlier layer set it.
    zk::Globals::instance().GARAGE_SAVE_PHOTO_LOCK = false;
}

std::vector<common::RecordPtr> Main::layoutTable() const {
    static const nlohmann::json table = nlohmann::json::parse(configJson());
    return common::Record::listFromJson(table, "garage layout");
}

void Main::onRender() {
    common::BaseMainLayer::onRender();
    loadBgNode();
    loadBgModule();
    initData();
    loadUI();
}

void Main::loadBgNode() {
    makeWorldRoot(kStripWidth);
    setFloorEdgePos(kFloor);
}

void Main::loadBgModule() {
    for (const Backdrop& b : kGround) {
        addPicture(*_bg, folder("ground", b.screen) + std::to_string(b.picture) + ".png", laidOut(b), b.z, b.scale);
        // This row is also the cue for the light grid, which takes its place in the adding order
        // here. Without the row _clip would stay null and loadLightBg would dereference it.
        if (b.screen == 2 && b.picture == 8) loadLightGrid();
    }
    for (const Backdrop& b : kWall) {
        const std::string path = b.path ? b.path : folder("wall", b.screen) + std::to_string(b.picture) + ".png";
        auto s = addPicture(*_bg, path, laidOut(b), b.z, b.scale);
        if (b.screen == 2 && b.picture == 3) {
            // The copies stand one and two picture widths to the right: a width of 400 would put
            // them at x 1728 and 2128. The unscaled width fits because this row's scale is 1.
            const double w = s->getContentSize().width;
            for (int k = 1; k <= 2; ++k)
                addPicture(*_bg, path, {b.position.x + k * w, b.position.y}, kWallRepeatZ);
        }
    }
    for (double x : kPartitionX) addPicture(*_bg, kPartition, {x, kPartitionY}, kPartitionZ);
}

// The grid as a whole lies at -9999 in the world; the depths given to its children only order them
// among themselves. The clipped lights at 100 therefore lie behind the four grid pictures at 9990.
void Main::loadLightGrid() {
    _gridLater = engine::Node::create();
    _gridLater->setContentSize({0.1, 0.1});
    _gridLater->setPosition({0, 0});
    _bg->addChild(_gridLater, -9999);
    for (int i = 0; i < 4; ++i)
        addPicture(*_gridLater, "garage/background/screen2/grid_ground/" + std::to_string(i + 1) + ".png",
                   kGridPictures[i], kGridZ);
    createClippingNode();
}

void Main::createClippingNode() {
    const std::string lines = "garage/background/screen2/grid_ground/grid_line/";
    auto stencil = engine::Sprite::create(lines + "1.png");
    stencil->setPosition(kStencilAt);
    for (int i = 0; i < 3; ++i) addPicture(*stencil, lines + std::to_string(i + 2) + ".png", kStencilChildren[i], kGridZ);
    // The lights added to this node later show only where the line pictures are opaque enough to
    // pass the 0.5 threshold, so a growing light runs along the lines.
    _clip = engine::ClippingNode::create(stencil);
    _clip->setAlphaThreshold(0.5);
    _clip->setInverted(false);
    _gridLater->addChild(_clip, 100);
}

// Spreads the entry over about two frames: the music after 1/30 second, the base step and the
// effects after 2/30. The last step holds the layer weakly and does nothing if it is gone by then.
void Main::onEnterTransitionFinish() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<Main>(weak.lock()); };
    zk::A::line({{"delay", kFrame},
                 {"fn", [] { zk::sound().playMusicBackground(kMusic); }},
                 {"delay", kFrame},
                 {"fn",
                  [self] {
                      if (auto m = self()) {
                          // The qualified name matters: a plain virtual call would land in this
                          // method again and queue the whole sequence anew.
                          m->common::BaseMainLayer::onEnterTransitionFinish();
                          m->loadBgEffect();
                      }
                  }}})
        .at(this);
}

void Main::loadBgEffect() {
    loadWaterLight();
    loadLightBg();
    loadScreen();
}

void Main::loadWaterLight() {
    waterLight();
    for (int k = 0; k < 3; ++k)
        addPicture(*_bg, "garage/background/screen2/water_light/" + std::to_string(k + 1) + ".png", kWallBars[k], -9998);
}

void Main::waterLight() {
    Main* self = this;  // the action belongs to this layer and dies with it
    // The four rounds start streaks at 0.5, 1, 1.5 and 2 seconds. Each then loops by itself, so
    // they follow one another half a second apart on the same track.
    zk::A::cycle({{"delay", kStreakGap}, {"fn", [self] { self->createWaterLight(); }}}, kStreakCount).at(this);
}

std::shared_ptr<engine::MotionStreak> Main::loadLight(engine::Node* parent, engine::Vec2 point) {
    // The engine draws the trail with its texture's alpha over what lies behind (source
    // one, destination one minus source alpha, for its premultiplied pictures).
    auto streak = engine::MotionStreak::create(3, 10, 20, engine::Color3{178, 87, 207},
                                               "garage/background/screen2/water_light/streak.png");
    streak->setPosition(point);
    // One below the bars at -9998, so the streaks pass behind them.
    parent->addChild(streak, -9999);
    return streak;
}

void Main::createWaterLight() {
    auto streak = loadLight(_bg.get(), kStreakStart);
    _streaks.push_back(streak);
    // A plain pointer will do, since the action runs on the streak itself; a shared one would make
    // the streak keep itself alive.
    engine::MotionStreak* s = streak.get();
    zk::Step::List steps;
    for (const Leg& leg : kStreakLegs) steps.push_back({"moveBy", leg.seconds, leg.by});
    steps.push_back({"delay", kStreakRest});
    // The trail is cleared before the jump, or it would be drawn back across the track. The jump
    // is needed because the legs are relative and would carry the next round on from x 3525.
    steps.push_back({"fn", [s] { s->reset(); }});
    steps.push_back({"place", kStreakStart});
    zk::A::cycle(std::move(steps)).at(streak);
}

// Makes eight hidden lights, two for each place, since i % 4 runs 1, 2, 3, 0 twice. The first four
// start after 1 second; the round then waits 1.5 and the next one 1 more, so the second four start
// at 3.5, kPulseGroupGap later.
void Main::loadLightBg() {
    _lightList.clear();
    for (int i = 1; i <= 8; ++i) {
        auto s = addPicture(*_clip, "garage/background/screen2/grid_ground/light_bg.png", kPulseAt[i % 4], 200);
        s->setVisible(false);
        _lightList.push_back(s);
    }
    auto pass = std::make_shared<int>(0);
    Main* self = this;
    zk::A::cycle({{"delay", kPulseFirst},
                  {"fn",
                   [self, pass] {
                       const int first = 4 * (*pass)++;
                       for (int i = first; i < first + 4 && i < static_cast<int>(self->_lightList.size()); ++i)
                           self->lightBgAct(*self->_lightList[i]);
                   }},
                  {"delay", kPulseGroupGap - kPulseFirst}},
                 2)
        .at(this);
}

// One pulse lasts 3.5 seconds: 2 to grow to a third of the full scale, then 1.5 to reach 8 while
// turning once and fading out. It ends huge and transparent, so the next round resets both, hidden
// meanwhile.
void Main::lightBgAct(engine::Sprite& light) {
    engine::Sprite* s = &light;
    zk::A::cycle({{"hide"},
                  {"fn",
                   [s] {
                       s->setScale(0.01);
                       s->setOpacity(255);
                   }},
                  {"show"},
                  {"scaleTo", 2, 8.0 / 3},
                  {"union", zk::Step::List{{"scaleTo", 1.5, 8}, {"rotateBy", 1.5, 360}, {"fadeTo", 1.5, 0}}}})
        .at(s);
}

void Main::loadScreen() {
    _screen = engine::Sprite::create();
    _screen->setContentSize({kScreenWidth, 240.5});
    _screen->setPosition({5145 - kScreen4Shift, 137});
    _bg->addChild(_screen, -10001);
    const std::string dir = "garage/background/screen4/screen/";
    for (int i = 0; i < 4; ++i) addPicture(*_screen, dir + "13.png", {135.0 + 205 * i, 100}, 0);
    const engine::Vec2 mid{kScreenWidth / 2, 240.5 / 2};
    for (int i = 1; i <= 2; ++i) addPicture(*_screen, dir + "1_" + std::to_string(i) + ".png", mid, 99);
    Main* self = this;
    for (const Lane& lane : kLanes) {
        auto first = createBar({0, lane.y}, _screen.get());
        cyclic(*first, lane.seconds, kScreenWidth);
        // The second bar starts half a crossing after the first, 1.3 seconds in the top lane, and
        // at the same speed stays half the holder's width behind it.
        plan([self, lane] {
            auto second = self->createBar({0, lane.y}, self->_screen.get());
            self->cyclic(*second, lane.seconds, kScreenWidth);
        }, lane.seconds / 2);
    }
}

engine::SpritePtr Main::createBar(engine::Vec2 point, engine::Node* parent) {
    auto bar = engine::Sprite::create(barPicture());
    bar->setPosition({0, point.y});
    bar->setScaleX(barScaleX());
    parent->addChild(bar);
    return bar;
}

// One sprite serves as an endless row of bars, with a fresh picture and stretch for each crossing.
// moveBy is relative, so without the return to x 0 the bar would run on to the right.
void Main::cyclic(engine::Sprite& bar, double time, double width) {
    engine::Sprite* b = &bar;
    zk::A::cycle({{"moveBy", time, engine::Vec2{width, 0}},
                  {"fn",
                   [b] {
                       b->setPicture(barPicture());
                       b->setPositionX(0);
                       b->setScaleX(barScaleX());
                   }}})
        .at(b);
}

// The shared pointers keep the vehicles alive while the caller works through the list, even if one
// leaves the registry meanwhile.
std::vector<std::shared_ptr<D_vehicle>> Main::cars() const {
    std::vector<std::shared_ptr<D_vehicle>> out;
    for (const auto& w : _carTab)
        if (auto c = w.lock()) out.push_back(c);
    return out;
}

void Main::addCar(const std::shared_ptr<D_vehicle>& car) {
    for (const auto& w : _carTab)
        if (w.lock() == car) return;
    _carTab.push_back(car);
}

// Sweeps out expired entries along with the given vehicle. Only addresses are compared, so car is
// not dereferenced.
void Main::removeCar(const D_vehicle* car) {
    std::erase_if(_carTab, [car](const std::weak_ptr<D_vehicle>& w) {
        auto c = w.lock();
        return !c || c.get() == car;
    });
}

void Main::onExitTransitionStart() {
    bool& lock = zk::Globals::instance().GARAGE_SAVE_PHOTO_LOCK;
    if (!lock) {
        // Set before the photographs, so a repeated call on this layer skips them.
        lock = true;
        // A vehicle that is gone by now is skipped.
        for (const auto& car : cars()) car->shotAllPart();
    }
    common::BaseMainLayer::onExitTransitionStart();
}

// The sound comes before the parent is checked, so it plays even when there is no world root. A
// parent of 200 by 100 without a pos gets both effects at (100, 50).
void Main::loadChangeParticle(engine::Node*, engine::Node* parent, int isSound, std::optional<engine::Vec2> pos) {
    if (isSound == 1) zk::soundEffect().play(kChangeSound);
    if (!parent) parent = _bg.get();
    if (!parent) return;
    const engine::Size& s = parent->getContentSize();
    const engine::Vec2 at = pos.value_or(engine::Vec2{s.width / 2, s.height / 2});
    for (const char* name : {"huanzhuang1", "huanzhuang2"}) {
        auto p = common::Tool::createParticle(name, parent);
        p->setPosition(at);
        p->setLocalZOrder(9999);
    }
}

}  // namespace korvel_garage
