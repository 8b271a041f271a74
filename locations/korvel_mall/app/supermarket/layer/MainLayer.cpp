/*
 * Builds the supermarket strip in a fixed sequence as the layer renders: the world root comes
 * first because the pictures and layout pieces hang under it, then the backdrop, the decoration,
 * the configured pieces and, near the end, the floor polygon. The Christmas check decides both
 * which layout table is read and whether flags are hung. Music and the welcome wait for the end of
 * the entering transition, so they don't start while the layer is still being built.
 */
#include "locations/korvel_mall/app/supermarket/layer/MainLayer.h"

#include "common/layers/WorldRoot.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/supermarket/Config.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::supermarket {
namespace {

// A trapezoid: the floor runs from x 234.1 to 4360 at the front edge (y 0) and narrows to 303 to
// 4282 at the back (y 333).
const std::vector<engine::Vec2> kFloor = {{234.1, 0}, {303, 333}, {4282, 333}, {4360, 0}};

constexpr double kBack = -10000;

struct Garland {
    int kind;
    engine::Vec2 position;
};
const Garland kGarlands[] = {{1, {199.2, 750}}, {1, {1010, 733}}, {2, {1245, 760}}, {1, {1491.4, 733}}, {3, {3702.5, 748}}};
const engine::Vec2 kFlags[] = {{2553.8, 759}, {2764.7, 759}};

std::shared_ptr<engine::Sprite> addPicture(engine::Node& parent, const std::string& path, engine::Vec2 pos,
                                           engine::Vec2 anchor, double z) {
    auto s = engine::Sprite::create(path);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    parent.addChild(s, z);
    return s;
}

}  // namespace

// Null whenever the current main layer is of another class, so callers have to check the result.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

void Main::ctor(const nlohmann::json& params) {
    common::BaseMainLayer::ctor(params);
    _sceneId = kSceneId;
}

// Both tables are parsed on the first call and kept, while the Christmas choice is made again on
// each call.
std::vector<common::RecordPtr> Main::layoutTable() const {
    static const nlohmann::json plain = nlohmann::json::parse(configJson());
    static const nlohmann::json festive = nlohmann::json::parse(configChristmasJson());
    return common::Record::listFromJson(common::Tool::isChristmas() ? festive : plain, "supermarket layout");
}

void Main::onRender() {
    common::BaseMainLayer::onRender();
    loadBgNode();
    initData();
    loadBg();
    loadDecorate();
    loadBody();
    loadPeopleUI();
    setFloorEdgePos();
    test();
}

void Main::loadBgNode() {
    // The world root takes the touches that scroll the shop.
    makeWorldRoot(kStripWidth);
}

void Main::loadBg() {
    // Tile centres lie 340 apart, from 1067 to 1067 + 340 * 8 = 3787.
    for (int i = 1; i <= 9; ++i) {
        auto tile = addPicture(*_bg, "supermarket/bg/floor.png", {1067 + 340.0 * (i - 1), 183}, {0.5, 0.5}, kBack);
        tile->setScale(1.44, 1.43);
    }
    auto wall = addPicture(*_bg, "supermarket/bg/wall.png", {900, 351}, {0, 0}, kBack);
    wall->setScale(8.3, 1);
    for (double x : {867.8, 3538.0}) addPicture(*_bg, "supermarket/bg/pillar.png", {x, 333.4}, {0.5, 0}, -9000);
    addPicture(*_bg, "supermarket/bg/leftbg.png", {0, 0}, {0, 0}, kBack);
    // One step above kBack, so it covers the wall where the two overlap.
    addPicture(*_bg, "supermarket/bg/rightbg.png", {3957, 0}, {0, 0}, -9999);
}

void Main::loadDecorate() {
    addPicture(*_bg, "supermarket/bg/decorate/1.png", {3661.6, 406}, {0.5, 0.5}, kBack);
    // The picture above hangs all year; what follows is for Christmas only.
    if (!common::Tool::isChristmas()) return;
    for (std::size_t i = 0; i < 2; ++i) {
        auto flag = addPicture(*_bg, _prefixName + "supermarket/bg/decorate/2.png", kFlags[i], {0.5, 1}, -999);
        if (i == 1) flag->setFlippedX(true);
    }
    runFestivalHook(common::Tool::getNowFestival());
}

void Main::addchristmasDecorate() {
    // The anchor is the middle of the top edge, so each position is the point a garland hangs
    // from. At -5000 they draw over the pillars (-9000) and under the flags (-999).
    for (const Garland& g : kGarlands) {
        auto garland = common::Tool::loadChristmasDecorate(g.kind, false);
        garland->setAnchorPoint({0.5, 1});
        garland->setPosition(g.position);
        _bg->addChild(garland, -5000);
    }
}

void Main::loadBody() {
    // Without the background's record there is nothing to build from, and the characters are
    // skipped too.
    if (!_bg || !_bg->_myInfo) return;
    common::ZimoTool::instance().loadUIByConfig(_bg->_myInfo->child, _bg.get());
    // loadUIByConfig builds only the layout's records: the characters that stand in the
    // supermarket are built as well, so a character brought here is not left unseen.
    loadRoles();
}

// The screen-fixed layer with the role bar is made with the world root.
void Main::loadPeopleUI() {}

// This version without arguments hides the base's, so the base call has to be qualified.
void Main::setFloorEdgePos() { common::BaseMainLayer::setFloorEdgePos(kFloor); }

void Main::onEnterTransitionFinish() {
    common::BaseMainLayer::onEnterTransitionFinish();
    zk::sound().playMusicBackground(kMusic, true);
    welcomeAndOpenDoor();
}

}  // namespace korvel_mall::supermarket
