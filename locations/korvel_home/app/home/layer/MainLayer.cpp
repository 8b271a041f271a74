/*
 * Builds the home's main layer: the world strip and its floor outline, the backdrops, the layout
 * records and the music. onRender() runs the building steps in a fixed order, since later ones use
 * what earlier ones made. Entering and leaving wrap the base layer's work: entry is delayed a
 * little, and exit stops the music first. The last two methods act on single nodes, placing the
 * owner character on the floor and playing the change effect.
 */
#include "locations/korvel_home/app/home/layer/MainLayer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "common/bars/RoleBar.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_home/app/home/Config.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {

// The home's walkable floor, in world units; the first and last points lie on the
// bottom edge, which closes the polygon.
const std::vector<engine::Vec2> kFloor = {
    {150.66, 9},     {150.66, 126.02}, {235.1, 222.8},   {467.38, 221.97}, {507.97, 222.02}, {582.58, 279.92},
    {630, 275.73},   {630, 146.09},    {1334.12, 136.69}, {1345, 210},     {1965, 210},      {2005.68, 91.79},
    {2421.19, 90.96}, {2589.62, 194.28}, {2589.62, 51.58}, {2999, 49.61},   {2999, 286.5},    {3222, 286.77},
    {3222, 25.61},   {3444.34, 25.61}, {3530.79, 148.31}, {3747.59, 151.09}, {3775.08, 103.88}, {4009.59, 92.77},
    {4415.88, 92.21}, {4445.61, 171.31}, {4508.81, 188.49}, {4896, 189.56}, {4896, 9}};

// The position is that of the picture's lower left corner, because loadBg() sets the anchor to (0,
// 0); z is the depth under _bg.
struct Backdrop {
    const char* picture;
    engine::Vec2 position;
    double z;
    double scale;
};

constexpr double kBackdropScale = 1.03;
// The bathroom light is drawn slightly larger than the other backdrops.
constexpr double kLightScale = 1.03 / 0.96;

// Added in this order: among equal depths a later one lies in front.
const Backdrop kBackdrops[] = {
    {"home/background/back/1.png", {-11, -1}, -10002, kBackdropScale},
    {"home/background/back/2.png", {1043, -1}, -10002, kBackdropScale},
    {"home/background/back/3.png", {2097, -1}, -10002, kBackdropScale},
    {"home/background/back/4.png", {3151.5, -1}, -10002, kBackdropScale},
    {"home/background/back/5.png", {4206.1, -1}, -10002, kBackdropScale},
    {"home/background/back/7.png", {4332.3, 615.1}, -10002, kBackdropScale},
    {"home/background/back/8.png", {4274.3, 600.5}, -10002, kBackdropScale},
    {"home/background/back/6.png", {4280.9, 622.1}, -10002, kBackdropScale},
    {"home/background/fence/1.png", {327.6, 313.7}, -9993, kBackdropScale},
    {"home/background/fence/2.png", {-9.9, 110}, -9993, kBackdropScale},
    {"home/background/fence/3.png", {-72.3, -31}, -5999, kBackdropScale},
    {"home/background/back/ground.png", {4649.5, -30.9}, -10002, kBackdropScale},
    {"home/background/shadow1.png", {3334.5, 121.6}, -10002, kBackdropScale},
    {"home/background/middle/1.png", {876.5, 130.6}, -2399, kBackdropScale},
    {"home/background/middle/2.png", {762.6, -2}, -2399, kBackdropScale},
    {"home/background/middle/3.png", {2154.9, 101.9}, -3000, kBackdropScale},
    {"home/background/middle/4.png", {2112.7, -33.1}, -9988, kBackdropScale},
    {"home/background/back/carpet.png", {2460.3, -9.9}, -9988, kBackdropScale},
    {"home/background/middle/5.png", {3267.9, 103.1}, -9980, kBackdropScale},
    {"home/background/middle/6.png", {3328.5, -7.7}, -9981, kBackdropScale},
    {"home/background/middle/7.png", {4151.8, 117.9}, -9992, kBackdropScale},
    {"home/background/back/window.png", {4940.5, 265.9}, -10002, kBackdropScale},
    {"home/background/back/light.png", {4568.3, 44.4}, -1950, kLightScale},
};

constexpr const char* kChangeSound = "sfx26109004";
constexpr engine::Vec2 kOwnerPlace{2524, 30};
constexpr double kOwnerDepth = -300;
// Goes into the owner's record, while the node itself is placed at kOwnerDepth; the two depths are
// not interchangeable.
constexpr double kOwnerSavedDepth = -2500;
constexpr double kEnterDelay = 1.0 / 30;

}  // namespace

// Gives null when there is no main layer or when the present one belongs to another scene, so
// callers have to test it.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

void Main::ctor(const nlohmann::json& params) {
    common::BaseMainLayer::ctor(params);
    _sceneId = kSceneId;
    _guideAreaNode.clear();
    _soil.clear();
    _duskBgNode.clear();
    _dust_S_node.clear();
    _nightBgNode.clear();
    _night_S_node.clear();
    _nightMaskValue = kNightMaskValue;
    _bed.reset();
    _pictures.clear();
    _pigment.clear();
}

// The text is parsed on the first call and the table is kept, while the records are made from it
// on each call. Bad JSON makes the parse throw, and the next call then tries again.
std::vector<common::RecordPtr> Main::layoutTable() const {
    static const nlohmann::json table = nlohmann::json::parse(configJson());
    return common::Record::listFromJson(table, "home layout");
}

// loadBg() uses _bg without testing it, so loadBgNode(), which makes the world root, has to stay
// ahead of it.
void Main::onRender() {
    common::BaseMainLayer::onRender();
    loadBgNode();
    initData();
    loadBg();
    loadUI();
    loadMultipleMusic();
    test();
}

void Main::loadBgNode() {
    makeWorldRoot(kStripWidth);
    setFloorEdgePos(kFloor);
}

void Main::loadBg() {
    for (const Backdrop& b : kBackdrops) {
        auto s = engine::Sprite::create(b.picture);
        s->setAnchorPoint({0, 0});
        s->setPosition(b.position);
        s->setScale(b.scale);
        _bg->addChild(s, b.z);
    }
}

// The order matters: loadMultipleMusic() takes slot 0 by day and slot 1 at night. At Christmas
// both hold the same track, so the choice is not heard.
std::vector<std::string> Main::musicSlots(bool christmas) {
    const std::string day = christmas ? "music/bgm26102022.mp3" : "music/bgm26105001.mp3";
    const std::string night = christmas ? "music/bgm26102022.mp3" : "music/bgm26102040.mp3";
    return {day, night, "", "music/bgm26102012.mp3"};
}

void Main::loadMultipleMusic() {
    zk::SoundService& s = zk::sound();
    _musicTable = s.playMultipleMusic(musicSlots(common::Tool::isChristmas()));
    const std::size_t up = zk::Globals::instance().IS_KORVEL_NIGHT ? 1 : 0;
    // The size test covers a service that returns fewer voices than were asked for; then no voice
    // is faded.
    if (_musicTable.size() > up) s.voiceFadeTo(_musicTable[up], 1, 0);
}

void Main::onEnterTransitionFinish() {
    // The base's work (touches on, the root's schedule) starts 1/30 s after the
    // transition has finished.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The layer may be gone before the delay ends, so the callback holds a weak pointer and does
    // nothing in that case. The call names the base class on purpose: a plain virtual call would
    // enter this override again and plan itself without end.
    plan([weak] {
        if (auto self = std::dynamic_pointer_cast<Main>(weak.lock())) self->common::BaseMainLayer::onEnterTransitionFinish();
    }, kEnterDelay);
}

void Main::onExitTransitionStart() {
    zk::sound().stopMultipleMusic();
    common::BaseMainLayer::onExitTransitionStart();
}

// Moves the owner out of the role bar and onto the floor, then writes the same place into its
// record. Without a floor node, touch is still enabled and slot 1 of _roleStaticNode is emptied,
// but the role stays where it is and its record is unchanged.
void Main::ownerRoleStaticNode(common::DynamicNode& role) {
    role._ignoreTouch = false;
    engine::Node* floor = getFloorNode();
    _roleStaticNode[1] = floor ? floor->weak_from_this() : std::weak_ptr<engine::Node>();
    if (!floor) return;
    if (common::RoleBar* bar = roleBar()) bar->itemOut(role);
    // The new parent comes before the position, because a position is read in the parent's units.
    role.changeParent(floor, kOwnerDepth);
    role.setPosition(kOwnerPlace);
    role.setScale(1);
    // A role without a record is still moved; there is just nothing to write.
    if (role._myInfo) {
        role._myInfo->params["position"] = common::Params::fromPoint(kOwnerPlace);
        role._myInfo->params["z"] = kOwnerSavedDepth;
        // The owner's location is written where characters keep it (the top level of
        // the record, which is what is read) and in params, where the owner's own
        // rule also puts it.
        role._myInfo->params["sceneId"] = _sceneId;
        role._myInfo->setSceneId(_sceneId);
    }
}

// Plays the change sound and puts two particle effects at one point of the node. The point is in
// the node's own units.
void Main::loadChangeParticle(engine::Node& node, std::optional<engine::Vec2> pos) {
    zk::soundEffect().play(kChangeSound);
    const engine::Size& s = node.getContentSize();
    // Without a given point the middle is used: a node of 200 by 100 gets its effects at (100,
    // 50).
    engine::Vec2 at = pos.value_or(engine::Vec2{s.width / 2, s.height / 2});
    for (const char* name : {"huanzhuang1", "shicaibianshen"}) {
        auto p = common::Tool::createParticle(name, &node);
        p->setPosition(at);
        p->setLocalZOrder(1000);
        p->setScale(0.7);
    }
}

}  // namespace korvel_home
