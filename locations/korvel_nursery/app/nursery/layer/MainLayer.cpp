/*
 * Builds the nursery's world from four backdrop screens, looks after its balloons and music, and
 * runs the timed star show. The constructor reads the saved music choice and balloon count, and
 * onRender then builds the overlay, the world and its pieces. A show goes from startUfoEffeft
 * through loadStars and beginStarEffect to stopAllEffect, with _effectLock held until the lamp has
 * been released. Stars, lamps and balloons are kept as weak pointers, so code that uses them has
 * to cope with nodes that have gone.
 */
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "common/layers/WorldRoot.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/OvalMove.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_nursery/app/nursery/Config.h"
#include "locations/korvel_nursery/app/nursery/node/D_ballonRope.h"
#include "locations/korvel_nursery/app/nursery/node/S_balloonbase.h"
#include "locations/korvel_nursery/app/nursery/node/S_ufolamp.h"
#include "locations/korvel_nursery/app/nursery/node/ShowLamp.h"
#include "zk/random/N.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace korvel_nursery {
namespace {

// The walkable floor, in world units, in order.
const std::vector<engine::Vec2> kFloor = {
    {25, 0},      {17, 61},     {231, 46},    {294, 74},    {290, 127},   {337, 129},   {372, 132},   {369, 17},
    {614, 13},    {713, 12},    {905, 11},    {905, 41},    {1052, 39},   {1116, 40},   {1114, 109},  {1113, 219},
    {1216, 219},  {1220, 90},   {1340, 89},   {1337, 251},  {1440, 250},  {1443, 108},  {1686, 107},  {1683, 250},
    {1808, 251},  {1830, 149},  {2011, 151},  {2019, 73},   {2169, 72},   {2173, 171},  {2346, 169},  {2342, 230},
    {2570, 227},  {2752, 228},  {2754, 301},  {2943, 296},  {2965, 185},  {3174, 84},   {3355, 93},   {3362, 157},
    {3421, 156},  {3426, 8},    {3590, 8},    {3592, 139},  {3633, 137},  {3635, 10},   {3815, 10},   {3814, 149},
    {3861, 146},  {3866, 7},    {4051, 6},    {4040, 159},  {4110, 175},  {4108, 278},  {4243, 281},  {4273, 198},
    {4367, 200},  {4472, -2}};

const engine::Easing kSine{engine::Easing::Curve::SineInOut};

// Wraps a timed action in the shared sine curve, so the show's fades, swings and moves start and
// stop gently.
engine::ActionPtr sine(engine::ActionIntervalPtr a) { return engine::Ease::create(std::move(a), kSine); }

// A backdrop picture on holder, anchored at its lower-left corner unless told.
std::shared_ptr<engine::Sprite> picture(engine::Node& holder, const std::string& name, engine::Vec2 pos, double z,
                                        double scale = 1, engine::Vec2 anchor = {0, 0}) {
    // Positions are in the holder's own coordinates, which lets the screens hang one picture on
    // another and place it relative to that one.
    auto s = engine::Sprite::create(name);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    s->setScale(scale);
    holder.addChild(s, z);
    return s;
}

// A node without a parent counts as gone even while something still holds a pointer to it.
bool alive(const std::shared_ptr<engine::Node>& n) { return n && n->getParent(); }

// One random step value from lo to hi in steps of step.
double stepped(double lo, double hi, double step) {
    // Rounded because the division can land just under a whole number: (0.6 - 0.2) / 0.1 may come
    // out as 3.9999…, and a plain cast would lose the top value. With n = 4 the results are 0.2,
    // 0.3, 0.4, 0.5 and 0.6.
    const int n = static_cast<int>(std::lround((hi - lo) / step));
    return lo + step * zk::N::random(0, n);
}

// Place, rotation and scale of one fixed star, in the coordinates of _mountNode2.
struct StarEntry {
    engine::Vec2 pos;
    double rotation;
    double scale;
};

// Fixed places for the small dots (picture 1) on _mountNode2. Their scale is not listed because
// loadStars draws it at random for each show.
const std::vector<engine::Vec2> kDots = {
    {32.4, 424.8},  {45.4, 285.7},  {178.5, 377.4}, {165.4, 268.8}, {40.4, 26.2},   {40.4, 105.1},
    {103.1, 60.0},  {267.9, 48.3},  {254.1, 127.7}, {289.9, 337.8}, {548.8, 348.6}, {478.9, 253.6},
    {475.0, 156.3}, {679.4, 357.5}, {697.0, 451.5}, {803.6, 399.4}, {789.9, 228.2}, {167.6, 143.1},
    {736.9, 270.9}, {932.4, 171.5}, {913.9, 95.7},  {736.0, 133.9}, {854.8, 33.9},  {665.8, 208.0}};

// Groups 2 (stars), 3 (saturns) and 4 (moons), in order.
const std::vector<std::pair<int, StarEntry>> kStars = {
    {2, {{98.3, 364.4}, 0, 1}},    {2, {{168.2, 60.1}, 0, 0.5}},  {2, {{344.4, 244.7}, 0, 0.7}},
    {2, {{429.5, 349.3}, 0, 0.65}}, {2, {{561.2, 256.1}, 0, 0.8}}, {2, {{826.2, 172.4}, 0, 0.8}},
    {3, {{55.5, 178.2}, 15, 0.7}},  {3, {{369.0, 475.3}, 20, 0.65}}, {3, {{628.9, 143.1}, 0, 0.8}},
    {3, {{817.2, 325.3}, -30, 0.8}}, {4, {{270.7, 201.7}, 15, 0.7}}, {4, {{412.6, 47.1}, 180, 0.5}},
    {4, {{695.7, 61.2}, 0, 0.8}},   {4, {{747.4, 391.3}, -30, 0.7}}};

constexpr int kRandomDots = 30;
// Marks the mounts' endless swing, so that stopAllEffect can stop it by tag and leave other
// actions on those nodes alone.
constexpr int kSwingTag = 0x4e01;
constexpr const char* kEndSound = "sfx26118031";

std::string starPicture(int group) { return "nursery/static/ufo/star/" + std::to_string(group) + ".png"; }

}  // namespace

// Gives null when the current main layer is of another class, so callers must check the result.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

void Main::ctor(const nlohmann::json& params) {
    common::BaseMainLayer::ctor(params);
    _sceneId = kSceneId;
    _effectNodes.clear();
    _nowMusicIndex = storedMusicIndex();
    // A missing or unusable stored count reads as a full set of kBalloons.
    _ballonCount = zk::ST().getWholeNumber(kBalloonKey, 0, std::numeric_limits<int>::max(), kBalloons).value_or(kBalloons);
}

int Main::storedMusicIndex() {
    // Another number reads as the theme, and the store keeps a copy of it.
    return zk::ST().getWholeNumber(kMusicKey, 1, kSilent, 1).value_or(1);
}

// A stored layout wins as long as it is an array, even an empty one. Anything else falls back to
// the built-in JSON, which is parsed once and kept, while the records are made afresh on each
// call.
std::vector<common::RecordPtr> Main::layoutTable() const {
    std::optional<nlohmann::json> stored = zk::ST().getTable(kLayoutKey);
    if (stored && stored->is_array()) return common::Record::listFromJson(*stored, "nursery layout");
    static const nlohmann::json table = nlohmann::json::parse(configJson());
    return common::Record::listFromJson(table, "nursery layout");
}

// The order matters: loadBgNode makes the world root that loadBg draws on, so it has to run first.
// The music index is read again here, so a value stored since construction is picked up.
void Main::onRender() {
    common::BaseMainLayer::onRender();
    _nowMusicIndex = storedMusicIndex();
    loadUFfoEffect();
    loadBgNode();
    initData();
    loadBg();
    setFloorEdgePos();
    loadUI();
    test();
    // The delayed call holds the layer weakly: if the layer has gone by then, the call does
    // nothing and does not keep it alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan([weak] {
        if (auto self = std::dynamic_pointer_cast<Main>(weak.lock())) self->refillBalloons();
    }, kRefillDelay);
}

void Main::loadBgNode() { makeWorldRoot(kStripWidth); }

void Main::loadBg() {
    loadScreen1();
    loadScreen2();
    loadScreen3();
    loadScreen4();
}

void Main::loadScreen1() {
    engine::Node& bg = *_bg;
    picture(bg, "nursery/background/screen1/wall1.png", {-43.5, 125.0}, -10002);
    auto wall2 = picture(bg, "nursery/background/screen1/wall2.png", {71.8, 295}, -10002);
    // Wall 3 is a child of wall 2 placed at its full width, so it starts exactly where wall 2 ends
    // and moves with it.
    picture(*wall2, "nursery/background/screen1/wall3.png", {wall2->getContentSize().width, 0}, 0);
    picture(*wall2, "nursery/background/screen1/wall4.png", {0.1, 43.3}, 0);
    auto floor = picture(bg, "nursery/background/screen1/1_1.png", {-49.2, -40}, -10002);
    picture(*floor, "nursery/background/screen1/1_2.png", {floor->getContentSize().width, 0}, 0);
    // The anchor is on the upper edge, a fifth of the way in from the left. The position names
    // that point, and the 1.05 scale grows the picture away from it.
    picture(bg, "nursery/background/screen1/3.png", {53.6, 251.2}, -10002, 1.05, {0.20, 1.00});
    auto star = common::Tool::createParticle("kipo_star", wall2.get(), false);
    star->setPosition({wall2->getContentSize().width / 2, wall2->getContentSize().height / 2});
    star->setLocalZOrder(111);
}

void Main::loadScreen2() {
    engine::Node& bg = *_bg;
    auto floorA = picture(bg, "nursery/background/screen2/floor.png", {1283.9, -51.6}, -10001);
    picture(bg, "nursery/background/screen2/2.png", {1246.9, -24.1}, -10000, 1.3);
    // Each further floor piece is a child of the one before and overlaps it by one unit, so that
    // no gap shows at the joint. With a width of 500 the second piece starts at 499 and the third
    // at 998 from the first one's corner.
    const double w = floorA->getContentSize().width;
    auto floorB = picture(*floorA, "nursery/background/screen2/floor.png", {w - 1, 0}, 0);
    picture(*floorB, "nursery/background/screen2/floor.png", {w - 1, 0}, 0);
    picture(bg, "nursery/background/screen2/1.png", {1234.5, 111.2}, -9997);
}

void Main::loadScreen3() {
    engine::Node& bg = *_bg;
    auto w1 = picture(bg, "nursery/background/screen3/2.png", {2065.6, 215.2}, -10005);
    // The second wall overlaps the first by one unit, as the floors of screen 2 do; the third sits
    // at a fixed 300 from the second.
    auto w2 = picture(*w1, "nursery/background/screen3/2.png", {w1->getContentSize().width - 1, 0}, 0);
    picture(*w2, "nursery/background/screen3/2.png", {300, 0}, 0);
    picture(bg, "nursery/background/screen3/3_2.png", {1966.7, 310.8}, -10002);
    picture(bg, "nursery/background/screen3/3_1.png", {2991.1, 311.9}, -10002);
    picture(bg, "nursery/background/screen3/1_2.png", {2092.3, 601.2}, -10002);
    picture(bg, "nursery/background/screen3/1.png", {2743.9, 639.6}, -9000);
    // The bars stand 160 units apart, at x = 2108, 2268, 2428 and so on.
    for (int i = 1; i <= kBars; ++i) picture(bg, "nursery/background/screen2/bar.png", {2108.0 + 160 * (i - 1), 300}, -9998);
}

void Main::loadScreen4() {
    engine::Node& bg = *_bg;
    picture(bg, "nursery/background/screen4/2.png", {3355.0, 277.5}, -9000);
    picture(bg, "nursery/background/screen2/2.png", {3356.2, -4.8}, -9999, 2);
    picture(bg, "nursery/background/screen4/3.png", {4352.1, -40.5}, -9000, 1.1);
    picture(bg, "nursery/background/screen4/mask.png", {4355.7, 546.6}, -7888);
    // This picture has the lowest z of the screen and lies behind the rest, while the mask above
    // has the highest, -7888, and lies in front of them.
    picture(bg, "nursery/background/screen4/4.png", {4256.9, -56.5}, -12000);
    picture(bg, "nursery/background/screen4/1.png", {3421.5, -49.5}, -10000);
    picture(bg, "nursery/background/screen4/1_1.png", {4444, -49.8}, -10000);
    picture(bg, "nursery/background/screen4/6.png", {3417.2, 311.8}, -10002);
}

// Gives the base class the nursery's outline. The points form a path, so a new one must be
// inserted between its neighbours.
void Main::setFloorEdgePos() { common::BaseMainLayer::setFloorEdgePos(kFloor); }

// The tracks start once the entry transition is over and are stopped as soon as the exit
// transition begins, so the nursery's music does not run into another scene.
void Main::onEnterTransitionFinish() {
    common::BaseMainLayer::onEnterTransitionFinish();
    loadMultipleMusic();
}

void Main::onExitTransitionStart() {
    common::BaseMainLayer::onExitTransitionStart();
    zk::sound().stopMultipleMusic();
}

// --- balloons ---

int Main::balloonCount() const {
    // Counts the ropes that are still in the scene. The length of _ballons can be larger, because
    // entries of ropes that have gone stay in the list until they are erased.
    int n = 0;
    for (const auto& w : _ballons)
        if (alive(std::static_pointer_cast<engine::Node>(w.lock()))) ++n;
    return n;
}

void Main::refillBalloons() {
    // The size is read once, so each call carries the same `time`; judgeAddBalloon checks the room
    // again on every pass.
    const int n = static_cast<int>(_ballons.size());
    for (int i = n; i <= kBalloons; ++i) judgeAddBalloon(n);
}

// Saves the current list length first, whether or not a balloon follows, and then asks the base
// for one if there is room. The stored number is therefore the count before this addition. Without
// a living base only the count is updated.
void Main::judgeAddBalloon(int time, std::optional<engine::Vec2> pos) {
    const int c = static_cast<int>(_ballons.size());
    _ballonCount = c;
    zk::ST().setNumber(kBalloonKey, c);
    auto base = _ballonBase.lock();
    if (c < kBalloons && alive(base)) base->addBalloon(time, pos);
}

// Drops at most one entry per call, the front one, once the list is longer than kBalloons.
void Main::updateBallonNum() {
    if (_ballons.size() <= static_cast<std::size_t>(kBalloons)) return;
    std::shared_ptr<D_ballonRope> oldest = _ballons.front().lock();
    // Erased before the check for life, so an entry whose rope has already gone still leaves the
    // list.
    _ballons.erase(_ballons.begin());
    if (!alive(oldest)) return;
    // The record goes while the rope is still whole; its balloon is then removed in a step of its
    // own, and the rope last.
    common::ZimoTool::instance().removeData(*oldest);
    if (auto balloon = oldest->_balloon.lock()) {
        balloon->removeFromParent();
        oldest->_balloon.reset();
    }
    oldest->removeFromParent();
}

// --- music ---

const std::vector<std::string>& Main::musicFiles() {
    // The order is the numbering used by the music indexes: index 1 is the first file and index 4,
    // which the star show asks for, is the last.
    static const std::vector<std::string> files = {"music/bgm26108001.mp3", "music/bgm26108004.mp3",
                                                   "music/bgm26108005.mp3", "music/bgm26108006.mp3"};
    return files;
}

// Starts the tracks and brings up the chosen one with a fade of length 0. The index counts from 1
// and the table from 0, hence the i - 1. With kSilent, or when the table is shorter than the
// index, no track is raised.
void Main::loadMultipleMusic(std::optional<int> index) {
    zk::SoundService& s = zk::sound();
    _musicTable = s.playMultipleMusic(musicFiles());
    const int i = index.value_or(_nowMusicIndex);
    if (i >= 1 && i < kSilent && static_cast<std::size_t>(i) <= _musicTable.size())
        s.voiceFadeTo(_musicTable[static_cast<std::size_t>(i - 1)], 1, 0);
}

// Works in two ways. Without a target it moves the visitor's choice on by one, going from kSilent
// back to 1. With a target it changes only what is heard and leaves _nowMusicIndex as it was,
// which is how the show can borrow a track and give it back.
void Main::changeMultipleBgm(std::optional<int> targetIndex) {
    int index = 0;
    if (targetIndex) {
        index = *targetIndex;
    } else {
        _nowMusicIndex = _nowMusicIndex + 1 > kSilent ? 1 : _nowMusicIndex + 1;
        index = _nowMusicIndex;
    }
    zk::SoundService& s = zk::sound();
    for (std::size_t k = 0; k < _musicTable.size(); ++k) {
        // With index 2, the second track fades to 1 and the others to 0; with kSilent every track
        // fades to 0.
        const int track = static_cast<int>(k) + 1;
        s.voiceFadeTo(_musicTable[k], track == index && index < kSilent ? 1 : 0, kMusicFade);
    }
    // The visitor's own choice is stored, not the target, so leaving during a show does not save
    // the show's track.
    zk::ST().setNumber(kMusicKey, _nowMusicIndex);
}

// --- the star-night show ---

void Main::loadUFfoEffect() {
    const engine::Size screen{zk::V::w(), zk::V::h()};
    _mountNode = engine::LayerColor::create({255, 255, 255, 0}, screen);
    // Lying on the screen exactly: the main layer does not scroll with the world.
    _mountNode->setAnchorPoint({0, 0});
    _mountNode->setPosition({0, 0});
    addChild(_mountNode, kOverlayZ);
    // Two separate mounts are needed because beginStarEffect swings them in opposite directions.
    for (auto* mount : {&_mountNode2, &_mountNode3}) {
        *mount = engine::LayerColor::create({255, 255, 255, 0}, screen);
        _mountNode->addChild(*mount, 50);
    }
    _effectMask = engine::Sprite::create("nursery/background/mask.png");
    _effectMask->setPosition({zk::V::w_2(), zk::V::h_2()});
    _effectMask->setScale(1.35);
    // Invisible until startUfoEffeft fades it in.
    _effectMask->setOpacity(0);
    _mountNode->addChild(_effectMask, -1);
    auto make = [&](const char* name) {
        auto p = std::dynamic_pointer_cast<engine::ParticleSystem>(
            common::Tool::createParticle(name, _mountNode.get(), false));
        // A null result is kept as it is, and the code that starts and stops the particles checks
        // for it.
        if (!p) return p;
        p->setPosition({zk::V::w_2(), zk::V::h_2()});
        p->setLocalZOrder(9999999);
        // Halted at once, so the particles wait for resetSystem at the start of a show.
        p->stopSystem();
        return p;
    };
    _particle = make("kipo_guangban");
    _particle2 = make("kipo_deng");
}

// The music and the particles restart on every call, but the lock then turns back a call made
// during a show, so a second set of stars and a second timer are not added.
void Main::startUfoEffeft() {
    changeMultipleBgm(4);
    for (auto& p : {_particle, _particle2})
        if (p) p->resetSystem();
    if (_effectLock) return;
    _effectLock = true;
    // A fade-out left over from the last show would work against the new fade-in, so it is stopped
    // and the mask starts from 0.
    _effectMask->stopAllActions();
    _effectMask->setOpacity(0);
    _effectMask->runAction(sine(engine::FadeTo::create(0.3, 255)));
    loadStars();
    for (const auto& w : _effectNodes)
        if (auto lamp = w.lock()) lamp->startLampEffect();
}

void Main::loadStars() {
    // The lists hold weak pointers and the mounts own the sprites, so clearing a list does not
    // remove anything from the screen.
    _stars.clear();
    _dots.clear();
    for (const engine::Vec2& p : kDots) {
        auto s = engine::Sprite::create(starPicture(1));
        s->setPosition(p);
        s->setScale(stepped(0.2, 0.6, 0.1));
        _mountNode2->addChild(s);
        // Fixed and random dots share one list, 24 + 30 = 54 in all, so they twinkle and fade away
        // through the same code.
        _dots.push_back(s);
    }
    for (const auto& [group, e] : kStars) {
        auto s = engine::Sprite::create(starPicture(group));
        s->setPosition(e.pos);
        s->setRotation(e.rotation);
        s->setScale(e.scale);
        _mountNode2->addChild(s);
        _stars.push_back(s);
    }
    for (int i = 0; i < kRandomDots; ++i) {
        auto s = engine::Sprite::create(starPicture(1));
        // These dots are spread over the whole screen on the second mount, in new places for each
        // show.
        s->setPosition({zk::N::random(0.0, zk::V::w()), zk::N::random(0.0, zk::V::h())});
        s->setScale(stepped(0.2, 0.6, 0.1));
        _mountNode3->addChild(s);
        _dots.push_back(s);
    }
    beginStarEffect();
}

// Sets the stars moving and starts the timer that ends the show. It must follow loadStars, which
// fills the two lists used here.
void Main::beginStarEffect() {
    auto swing = [](double first) {
        // Each swing turns by the given angle in 2 seconds and back in another 2, so the mount
        // returns to its starting angle every 4 seconds.
        auto a = engine::Repeat::forever(engine::Sequence::create(
            {sine(engine::RotateBy::create(2, first)), sine(engine::RotateBy::create(2, -first))}));
        a->setTag(kSwingTag);
        return a;
    };
    _mountNode2->runAction(swing(-20));
    _mountNode3->runAction(swing(20));
    for (const auto& w : _dots) {
        auto dot = w.lock();
        if (!dot) continue;
        // The delay stands outside the endless repeat, so it applies once and puts the dots out of
        // step. After it, a dot's full cycle is twice `half`, from 1.6 to 3 seconds.
        const double delay = stepped(0.1, 1.0, 0.1);
        // The cast drops the fraction: 14.7 becomes an opacity of 14.
        const int lowest = static_cast<int>(stepped(10.0, 20.0, 0.1));
        const double half = stepped(0.8, 1.5, 0.1);
        dot->runAction(engine::Sequence::create(
            {engine::DelayTime::create(delay),
             engine::Repeat::forever(engine::Sequence::create(
                 {sine(engine::FadeTo::create(half, lowest)), sine(engine::FadeTo::create(half, 255))}))}));
    }
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        auto star = _stars[i].lock();
        if (!star) continue;
        // The margins keep the centres off the screen's edges: on a screen of 1136 by 640, x lies
        // between 100 and 1036 and y between 50 and 440. The ranges need a screen at least 200
        // wide and 250 high.
        const engine::Vec2 centre{static_cast<double>(zk::N::random(100, static_cast<int>(zk::V::w()) - 100)),
                                  static_cast<double>(zk::N::random(50, static_cast<int>(zk::V::h()) - 200))};
        const double rx = zk::N::random(100, static_cast<int>(zk::V::cw()));
        const double ry = zk::N::random(100, 200);
        star->runAction(engine::Repeat::forever(
            engine::Sequence::create({sine(engine::FadeTo::create(2, 200)), sine(engine::FadeTo::create(2, 255))})));
        // Runs alongside the fade above. The last argument grows by 72 per star, 72, 144, 216,
        // 288, 360, so it completes a full turn after five stars.
        star->runAction(engine::Repeat::forever(
            engine::OvalMove::create(20, centre, rx, ry, true, 72.0 * static_cast<double>(i + 1))));
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The timer runs on _mountNode, so the stopAllActions call in stopAllEffect also cancels it
    // when the show is ended early.
    _mountNode->runAction(engine::Sequence::create({engine::DelayTime::create(kShowSeconds), engine::CallFunc::create([weak] {
        if (auto self = std::dynamic_pointer_cast<Main>(weak.lock())) self->stopAllEffect();
    })}));
}

// Ends the show in two stages: sound, particles, swings, stars and lamps are dealt with at once,
// while the lamp's return and the clearing of _effectLock wait about half a second in `release`.
void Main::stopAllEffect() {
    zk::soundEffect().play(kEndSound, false);
    // Passing the index explicitly returns to the visitor's track; a call without it would step to
    // the next one.
    changeMultipleBgm(_nowMusicIndex);
    _mountNode->stopAllActions();
    for (auto& p : {_particle, _particle2})
        if (p) p->stopSystem();
    // The mounts' swings end with the show, so they do not pile up over a visit.
    _mountNode2->stopActionByTag(kSwingTag);
    _mountNode3->stopActionByTag(kSwingTag);
    // A swing may be stopped halfway, so the angle is set back to 0 and the next show starts
    // level.
    _mountNode2->setRotation(0);
    _mountNode3->setRotation(0);
    auto fadeAway = [](const std::vector<std::weak_ptr<engine::Node>>& list) {
        for (const auto& w : list) {
            auto n = w.lock();
            if (!n) continue;
            // The endless fades have to stop first, or they would go on changing the opacity
            // during the fade-out. RemoveSelf then takes the sprite off its mount.
            n->stopAllActions();
            n->runAction(engine::Sequence::create({engine::FadeTo::create(0.3, 0), engine::RemoveSelf::create()}));
        }
    };
    fadeAway(_stars);
    fadeAway(_dots);
    for (const auto& w : _effectNodes)
        if (auto lamp = w.lock()) lamp->stopEffect();
    // The lamp and its line are handed back only where they still exist; the lock is
    // cleared in every case, so a lamp gone mid-show leaves the music box usable.
    std::shared_ptr<S_ufolamp> ufo = _ufo.lock();
    if (ufo) ufo->stopShowLight();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Looks the layer and the lamp up again when it runs, since either may have gone during the
    // wait.
    auto release = [weak] {
        auto self = std::dynamic_pointer_cast<Main>(weak.lock());
        if (!self) return;
        if (auto u = self->_ufo.lock()) {
            // Small random amounts vary the lamp's return: it waits 0.01 to 0.05 seconds and then
            // moves for 0.31 to 0.35.
            const double lag = stepped(0.01, 0.05, 0.01);
            const double extra = stepped(0.01, 0.05, 0.01);
            u->runAction(engine::Sequence::create(
                {engine::DelayTime::create(lag), engine::Show::create(),
                 sine(engine::MoveBy::create(0.3 + extra, {0, -zk::V::ch()}))}));
            u->hideHead();
            u->_isTouch = false;
        }
        // The local pointer keeps the line alive until the last statement. This matters because
        // `release` can be running from the line's own action, and the members are already reset
        // when the line is removed.
        auto line = self->_ufoLine.lock();
        self->_ufoLine.reset();
        self->_effectLock = false;
        if (line) line->removeFromParent();
    };
    if (auto line = _ufoLine.lock(); alive(line)) {
        line->stopAllActions();
        // The move takes 0.5 seconds and the rotation 0.3, so the spawn lasts 0.5 and `release`
        // follows it. The stars need 0.3 to fade, so they are gone before the lock opens for
        // another show.
        line->runAction(engine::Sequence::create(
            {engine::Spawn::create({sine(engine::MoveBy::create(0.5, {0, 500})), engine::RotateTo::create(0.3, 0)}),
             engine::CallFunc::create(release)}));
    } else {
        // Without its line the lamp is released after the same half second.
        plan(release, 0.5);
    }
    _effectMask->stopAllActions();
    _effectMask->runAction(engine::FadeTo::create(0.2, 0));
    // The fading sprites still belong to their mounts and remove themselves, so the lists can be
    // emptied now.
    _stars.clear();
    _dots.clear();
}

}  // namespace korvel_nursery
