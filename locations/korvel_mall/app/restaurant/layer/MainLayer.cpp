/*
 * Dresses the restaurant's background from constant tables, chooses the plain or the Christmas
 * layout and mixes the music. Several tracks are started together, and each is faded in or out by
 * how many performers are counted on it through voiceIn and voiceOut. Track numbers start at 1
 * throughout. The layer also offers the particle and swell effects that are played on nodes handed
 * to it.
 */
#include "locations/korvel_mall/app/restaurant/layer/MainLayer.h"

#include "common/layers/WorldRoot.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TiledSprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/restaurant/Config.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::restaurant {
namespace {

// The walkable floor, unscaled background units.
const std::vector<engine::Vec2> kFloor = {{20, 0},     {80, 343},  {1197, 343}, {1277.3, 359},
                                          {3038, 359}, {3038, 278}, {4140, 278}, {4265, 0}};

struct Picture {
    const char* path;
    engine::Vec2 position;
    double scale;
    engine::Vec2 anchor;
    double z;
};

constexpr engine::Vec2 kCentre{0.5, 0.5};
constexpr engine::Vec2 kCorner{0, 0};
constexpr engine::Vec2 kTop{0.5, 1};

constexpr const char* kFloorPicture = "restaurant/background/floor.png";
constexpr const char* kPanelPicture = "restaurant/background/2.png";
constexpr double kPanelStep = 118;
constexpr double kPanelScale = 1.02;
// Depths rise from kBack (-10000) through kFront (-9000) and the Christmas dressing (-5000) to the
// ribbons (400); a new picture has to fit into this order.
constexpr double kBack = -10000;
constexpr double kFront = -9000;

const Picture kModules[] = {
    {"restaurant/background/4.png", {1161.7, 557}, 1.67, kCentre, kFront},
    {"restaurant/background/3.png", {1177.1, 160.4}, 1.53, kCentre, kBack},
    {"restaurant/background/1.png", {-20.5, 40}, 3, kCorner, kBack},
    {"restaurant/background/5.png", {3066, -30}, 1.3, kCorner, kBack},
    {"restaurant/background/window.png", {205, 524.7}, 1.06, kCentre, kFront},
    {"restaurant/background/7.png", {39, -4}, 3, kCorner, kFront},
    {"restaurant/background/ad1.png", {827, 520}, 1, kCentre, kFront},
    {"restaurant/background/ad2.png", {1011, 520}, 1, kCentre, kFront},
};

const engine::Vec2 kRibbons[] = {{1423.5, 734.7}, {2638.5, 734.7}};
constexpr double kRibbonZ = 400;

constexpr double kDressingZ = -5000;
struct Garland {
    int kind;
    engine::Vec2 position;
};
const Garland kGarlands[] = {{1, {195, 750}}, {1, {953, 733}}, {3, {2940, 755}}};
const engine::Vec2 kBalls[] = {{1415, 585}, {2655, 585}};

constexpr double kSwellDelay = 0.25;
constexpr double kSwell = 1.1;

void addPicture(engine::Node& parent, const std::string& path, engine::Vec2 pos, double scale, engine::Vec2 anchor,
                double z) {
    auto s = engine::Sprite::create(path);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    s->setScale(scale);
    parent.addChild(s, z);
}

// The swell of a change effect, run on `timer`, acting on `node` while it exists.
void swellLater(engine::Node& timer, engine::Node& node) {
    // The node may be released during the delay, and the timer can be a different node that lives
    // on, so the callback must not own it or assume it exists.
    std::weak_ptr<engine::Node> weak = node.weak_from_this();
    timer.runAction(engine::Sequence::create({engine::DelayTime::create(kSwellDelay), engine::CallFunc::create([weak] {
                                                  auto n = weak.lock();
                                                  // A node taken off its parent in the meantime gets
                                                  // no swell, even if something still holds it.
                                                  if (!n || !n->getParent()) return;
                                                  // Both steps multiply the present scale, so the node
                                                  // returns to its own size: 0.8 grows to 0.88 and
                                                  // goes back to 0.8.
                                                  n->runAction(engine::Sequence::create(
                                                      {engine::ScaleBy::create(0.15, kSwell),
                                                       engine::ScaleBy::create(0.1, 1 / kSwell)}));
                                              })}));
}

}  // namespace

// Gives null when the present main layer is of another type, so callers have to check the result.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

// The place in this list is the track number, counted from 1. The names are not in numerical
// order: bgm26102011 is track 6. Sorting them would give performers the wrong music.
const std::vector<std::string>& Main::musicTracks() {
    static const std::vector<std::string> tracks = {
        "music/bgm26102008.mp3", "music/bgm26102009.mp3", "music/bgm26102010.mp3",
        "music/bgm26102012.mp3", "music/bgm26102013.mp3", "music/bgm26102011.mp3",
        "music/bgm26102014.mp3", "music/bgm26102016.mp3", "music/bgm26102015.mp3"};
    return tracks;
}

void Main::ctor(const nlohmann::json& params) {
    common::ZIMO_LAYER::ctor(params);
    _sceneId = kSceneId;
}

std::vector<common::RecordPtr> Main::layoutTable() const {
    const bool christmas = common::Tool::isChristmas();
    // Both layouts are parsed once, at the first call, whichever is wanted. The choice between
    // them is made anew each time. Malformed JSON makes parse throw.
    static const nlohmann::json plain = nlohmann::json::parse(configJson());
    static const nlohmann::json festive = nlohmann::json::parse(configChristmasJson());
    return common::Record::listFromJson(christmas ? festive : plain, "restaurant layout");
}

// The wall and the modules are added to _bg, so the background node is dealt with before them.
void Main::onRender() {
    common::ZIMO_LAYER::onRender();
    loadBgNode();
    initData();
    loadWall();
    loadBgModule();
    loadUI();
    loadMultipleMusic();
    test();
}

void Main::loadBgNode() {
    common::BaseScene* s = scene();
    // The enter event is left out when the scene is marked as reset, so a reset does not count as
    // another visit. Without a scene it is sent.
    if (!(s && s->_isReset)) zk::Analytics::instance().event(kEnterEvent);
    loadShopBgNode(kStripWidth, kFloor);
}

void Main::loadWall() {
    auto near = engine::TiledSprite::create(kFloorPicture, {830, 256});
    near->setPosition({0, -16});
    near->setScale(1.42);
    _bg->addChild(near, kBack);
    auto far = engine::TiledSprite::create(kFloorPicture, {1300, 256});
    far->setPosition({1200, 0});
    far->setScale(1.42);
    _bg->addChild(far, kBack);
    auto wall = engine::LayerColor::create({255, 245, 217, 255}, {3000, 250});
    wall->setAnchorPoint(kCorner);
    wall->setPosition({60, 491});
    _bg->addChild(wall, kBack);
    // Nine panels start at x 60 to 60 + 118 * 8 = 1004; the sixteen of the next loop start at 1200
    // to 1200 + 118 * 15 = 2970 and stand 19 units higher.
    for (int i = 1; i <= 9; ++i)
        addPicture(*_bg, kPanelPicture, {60 + kPanelStep * (i - 1), 343}, kPanelScale, kCorner, kBack);
    for (int i = 10; i <= 25; ++i)
        addPicture(*_bg, kPanelPicture, {1200 + kPanelStep * (i - 10), 362}, kPanelScale, kCorner, kBack);
}

void Main::loadBgModule() {
    for (const Picture& p : kModules) addPicture(*_bg, p.path, p.position, p.scale, p.anchor, p.z);
    for (const engine::Vec2& at : kRibbons) {
        auto ribbon = engine::Sprite::create("restaurant/background/ribbon.png");
        ribbon->setAnchorPoint(kTop);
        ribbon->setPosition(at);
        _bg->addChild(ribbon, kRibbonZ);
        common::Tool::flagAction(*ribbon, -4, 0, 0.8, 1, 0.97);
    }
    // The ribbons hang all year; only this hook depends on the season.
    if (common::Tool::isChristmas()) runFestivalHook(zk::Globals::instance().KORVEL_FESTIVAL_STATE);
}

void Main::addchristmasDecorate() {
    for (const Garland& g : kGarlands) {
        auto garland = common::Tool::loadChristmasDecorate(g.kind);
        garland->setAnchorPoint(kTop);
        garland->setPosition(g.position);
        _bg->addChild(garland, kDressingZ);
    }
    for (const engine::Vec2& at : kBalls)
        addPicture(*_bg, "christmas/restaurant/background/ball.png", at, 1, kCentre, kDressingZ);
    addPicture(*_bg, "christmas/restaurant/1.png", {1187.3, 767}, 1, kTop, kDressingZ);
}

void Main::loadMultipleMusic() { _musicTable = zk::sound().playMultipleMusic(musicTracks()); }

void Main::fadeTrack(std::size_t track, double volume) {
    // Track 0 and numbers past the table are ignored, as is every track while the table is still
    // empty. Track 1 is entry 0.
    if (track < 1 || track > _musicTable.size()) return;
    zk::sound().voiceFadeTo(_musicTable[track - 1], volume, kVoiceFade);
}

void Main::voiceIn(std::size_t track) {
    // A new track starts at a count of 0, so the first performer fades it in and later ones are
    // only counted. If two join and one leaves, the count is 1 and the music stays; it fades out
    // when the second leaves.
    if (++_performers[track] == 1) fadeTrack(track, 1);
}

void Main::voiceOut(std::size_t track) {
    auto it = _performers.find(track);
    // A voiceOut without a matching voiceIn is dropped. A count of -1 would make the next voiceIn
    // reach 0 instead of 1, and the track would stay silent.
    if (it == _performers.end() || it->second <= 0) return;
    if (--it->second == 0) fadeTrack(track, 0);
}

int Main::performers(std::size_t track) const {
    // Looking up with find adds no entry for a track nobody has played, which the [] operator
    // would do.
    auto it = _performers.find(track);
    return it == _performers.end() ? 0 : it->second;
}

void Main::onExitTransitionStart() {
    zk::sound().stopMultipleMusic();
    common::ZIMO_LAYER::onExitTransitionStart();
}

namespace {

// The particles are children of the node, placed at the middle of its content, so they move along
// with it.
void changeParticles(engine::Node& node) {
    zk::soundEffect().play(Main::kChangeSound);
    const engine::Size& s = node.getContentSize();
    for (const char* name : {"huanzhuang1", "shicaibianshen"}) {
        auto p = common::Tool::createParticle(name, &node);
        p->setPosition({s.width / 2, s.height / 2});
        p->setLocalZOrder(500);
        p->setScale(0.6);
    }
}

}  // namespace

void Main::loadChangeParticle(engine::Node& node) {
    changeParticles(node);
    // The delay runs on the layer, so stopping the node's own actions does not cancel the swell.
    swellLater(*this, node);
}

void Main::loadChangeParticleB(engine::Node& node1, engine::Node* node2) {
    changeParticles(node1);
    // Here the delay runs on node2 itself and is lost if its actions are stopped. Without a node2
    // only the particles and the sound on node1 remain.
    if (node2) swellLater(*node2, *node2);
}

void Main::loadInstrumentsParticle(engine::Node& node, const std::string& particleName, const engine::Vec2& pos) {
    for (int i = 1; i <= 3; ++i) {
        // Each of the three systems is known by its own tag. One that is already there is
        // restarted instead of being added again; it keeps its first position and picture, so a
        // new pos or particleName has no effect on it.
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(node.getChildByTag(kNoteTag + i).get())) {
            p->resetSystem();
            continue;
        }
        auto p = engine::ParticleSystem::create(particleName);
        // A finished system must stay on the node, or the search by tag could not find it for the
        // next restart.
        p->setAutoRemoveOnFinish(false);
        // The first system keeps the picture of its own particle file; the second and third take
        // 2.png and 3.png.
        if (i > 1) p->setTexture("particles/note/" + std::to_string(i) + ".png");
        p->setPosition(pos);
        p->setTag(kNoteTag + i);
        node.addChild(p, 50);
    }
}

void Main::stopInstrumentsParticle(engine::Node& node) {
    // The systems are stopped but stay attached for loadInstrumentsParticle to restart. A missing
    // child gives a null cast and is skipped, so stopping a node that never played is harmless.
    for (int i = 1; i <= 3; ++i)
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(node.getChildByTag(kNoteTag + i).get())) p->stopSystem();
}

}  // namespace korvel_mall::restaurant
