/*
 * Builds the beauty salon's strip and keeps what its pieces share. onRender sets the floor and
 * photo area, builds the saved pieces, then paints the backdrop into _bg. Pieces reach the layer
 * through Main::current() and leave weak references in its lists as they are built. The nail popup
 * is the exception: the layer owns it and makes it only when first asked for.
 */
#include "locations/korvel_mall/app/beautyroom/layer/MainLayer.h"

#include "common/layers/WorldRoot.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/TiledSprite.h"
#include "locations/korvel_mall/app/beautyroom/Config.h"
#include "locations/korvel_mall/app/beautyroom/popup/PopupNail.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::beautyroom {
namespace {

// The walkable floor, unscaled background units.
const std::vector<engine::Vec2> kFloor = {
    {0, 0},       {80, 210},    {315, 210},  {315, 300},  {780, 300},  {780, 350},  {1156, 347}, {1245, 249},
    {1551, 250},  {1868, 250},  {1868, 175}, {1970, 175}, {1970, 250}, {2119, 250}, {2119, 280}, {2830, 280},
    {2866, 279},  {2899, 279},  {2899, 164}, {3721, 162}, {3757, 350}, {4470, 350}, {4560, 0}};

// The photo area: the part of the floor in which the photo pieces shoot the wall.
const std::vector<engine::Vec2> kShotArea = {{245, 0}, {245, 300}, {730, 300}, {730, 0}};

constexpr engine::Vec2 kCentre{0.5, 0.5};
constexpr engine::Vec2 kCorner{0, 0};

// One backdrop picture. Rows are brace-initialised in field order, and the two scales have the
// same type, so swapping them compiles without complaint.
struct Picture {
    const char* path;
    engine::Vec2 position;
    double scaleX;
    double scaleY;
    engine::Vec2 anchor;
    double z;
};

// A narrow wall strip repeated side by side at a fixed step. loadWall anchors it at its bottom
// middle, so the 1.2 vertical scale grows it upwards from y 358 and leaves its foot in place.
constexpr const char* kWallStrip = "beautyroom/background/wall/1.png";
constexpr double kWallStripStep = 72;
constexpr double kWallStripY = 358;
constexpr double kWallStripScaleY = 1.2;
constexpr double kWallStripZ = -10003;

constexpr const char* kWallPiece = "beautyroom/background/wall/b4_8.png";
constexpr double kWallPieceStep = 979.1;

// Pictures with equal z are drawn in the order they are added, so the row order matters as well as
// the depth. For example, wall/2.png and wall/3.png share -10000, and the later row lies on top
// where they overlap.
const Picture kModules[] = {
    {"beautyroom/background/wall/left.png", {64, 352.6}, 1.1, 1.1, kCentre, -10001},
    {"beautyroom/background/wall/2.png", {361.1, 348}, 1.1, 1.1, kCentre, -10000},
    {"beautyroom/background/wall/3.png", {1190, 555.7}, 1.1, 1.1, kCentre, -10000},
    {"beautyroom/background/wall/4.png", {1638.6, 559.7}, 1.1, 1.1, kCentre, -10001},
    {"beautyroom/background/wall/b2_0.png", {1700, 496}, 1, 1, kCentre, -9999},
    {"beautyroom/background/wall/b2_1.png", {2260, 560}, 1.1, 1.1, kCentre, -10003},
    {"beautyroom/background/wall/b2_2.png", {2305, 532}, 1.25, 1.25, kCentre, -10001},
    {"beautyroom/background/wall/b2_3.png", {2877, 562}, 1, 1, kCentre, -9988},
    {"beautyroom/background/wall/b3_1.png", {3298, 558}, 1.1, 1.1, kCentre, -9989},
    {"beautyroom/background/wall/b3_3.png", {3892, 372}, 1.1, 1.1, kCentre, -10000},
    {"beautyroom/background/wall/b4_3.png", {4149.4, 395.3}, 1.1, 1.1, kCentre, -10001},
    {"beautyroom/background/wall/b4_4.png", {4140.9, 140}, 1.08, 1.03, kCentre, -10003},
    {"beautyroom/background/wall/b4_2.png", {4044, 555}, 1.1, 1.1, kCentre, -10003},
    {"beautyroom/background/wall/b4_7.png", {4269.5, 579}, 1.1, 1.1, kCentre, -10001},
    {"beautyroom/background/wall/b4_1.png", {3810, 714}, 1.1, 1.1, kCentre, -9990},
    {"beautyroom/background/wall/b4_1.png", {4255, 714}, 1.1, 1.1, kCentre, -9990},
    {"beautyroom/background/wall/b4_6.png", {4206, 194}, 1.1, 1.1, kCentre, -10003},
    {"beautyroom/background/wall/billboard.png", {1360, 641.2}, 1, 1, kCentre, -10000},
    {"beautyroom/static/door/bg.png", {946.3, 500.7}, 1.1, 1.1, kCentre, -9999},
    {"beautyroom/background/carpet.png", {611, -104.7}, 1, 1, kCorner, -10000},
};

// The colour field above the door backdrop.
constexpr engine::Size kColourFieldSize{500, 200};
constexpr engine::Vec2 kColourFieldAt{946.3, 745};
// The lowest depth of the backdrop (the floor goes down to -10005), so the colour shows only where
// no picture covers it.
constexpr double kColourFieldZ = -10009;

// The parent keeps the sprite; the returned pointer is for callers that go on to adjust or measure
// it, as loadWall does with the second and third floor pictures.
std::shared_ptr<engine::Sprite> addPicture(engine::Node& parent, const Picture& p) {
    auto s = engine::Sprite::create(p.path);
    s->setAnchorPoint(p.anchor);
    s->setPosition(p.position);
    s->setScale(p.scaleX, p.scaleY);
    parent.addChild(s, p.z);
    return s;
}

}  // namespace

// The cast gives nullptr both when there is no main layer and when another scene's layer is
// running, so callers test the result before using it.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

// The scene id is set after the base ctor, so 7 stands whatever the base put there. The lists are
// emptied here because the pieces add themselves later, during the build.
void Main::ctor(const nlohmann::json& params) {
    common::ZIMO_LAYER::ctor(params);
    _sceneId = kSceneId;
    _shampooCurtains.clear();
    _photos.clear();
}

// The JSON is parsed once, at the first call, while the records are made from it at every call.
// Malformed JSON makes parse throw, and the static then stays unset, so the next call parses
// again.
std::vector<common::RecordPtr> Main::layoutTable() const {
    static const nlohmann::json table = nlohmann::json::parse(configJson());
    return common::Record::listFromJson(table, "beautyroom layout");
}

// loadBgNode goes first so that _shotPoly is filled before any piece exists.
void Main::onRender() {
    common::ZIMO_LAYER::onRender();
    loadBgNode();
    initData();
    loadUI();
    // Unlike the other shops, the backdrop is laid after the layout's pieces are built.
    loadWall();
    loadBgModule();
    test();
}

void Main::loadBgNode() {
    common::BaseScene* s = scene();
    // The entry event is skipped only for a scene that is being reset; with no scene at all it is
    // still sent.
    if (!(s && s->_isReset)) zk::Analytics::instance().event(kEnterEvent);
    loadShopBgNode(kStripWidth, kFloor);
    _shotPoly = kShotArea;
}

void Main::loadWall() {
    addPicture(*_bg, {"beautyroom/background/floor/1.png", {-20, -4.8}, 1.1, 1, kCorner, -10004});
    // Depth -10005 puts this picture and its mirror under the neighbouring floor at -10004. Its
    // scale of 1 makes the content width equal the drawn width, which is why the mirror can start
    // at 293 plus that width without a gap.
    auto second = addPicture(*_bg, {"beautyroom/background/floor/2.png", {293, -8}, 1, 1, kCorner, -10005});
    // The same picture mirrored, right next to the second.
    auto third = addPicture(*_bg, {"beautyroom/background/floor/2.png",
                                   {293 + second->getContentSize().width, -8}, 1, 1, kCorner, -10005});
    third->setFlippedX(true);
    addPicture(*_bg, {"beautyroom/background/floor/3.png", {1185, -70}, 1, 1, kCorner, -10004});
    // Centred on (2052, -16.8), the 1800 x 450 tile at vertical scale 0.86 is 387 high, so it
    // covers x 1152 to 2952 and y -210.3 to 176.7.
    auto right = engine::TiledSprite::create("beautyroom/background/floor/4.png", {1800, 450});
    right->setAnchorPoint(kCentre);
    right->setPosition({2052, -16.8});
    right->setScale(1, 0.86);
    _bg->addChild(right, -10004);
    // The strips' middles run from x 195 to 195 + 72 * 7 = 699 here, and from 1200 to 1560 in the
    // second run.
    for (int i = 1; i <= 8; ++i)
        addPicture(*_bg, {kWallStrip, {195 + kWallStripStep * (i - 1), kWallStripY}, 1, kWallStripScaleY, {0.5, 0},
                          kWallStripZ});
    for (int i = 1; i <= 6; ++i)
        addPicture(*_bg, {kWallStrip, {1200 + kWallStripStep * (i - 1), kWallStripY}, 1, kWallStripScaleY, {0.5, 0},
                          kWallStripZ});
}

void Main::loadBgModule() {
    for (const Picture& p : kModules) addPicture(*_bg, p);
    // The middles fall at x 418, 1397.1, 2376.2 and 3355.3. Added after the strips and the
    // modules, these pieces lie over those that share depth -10003.
    for (int i = 1; i <= 4; ++i)
        addPicture(*_bg, {kWallPiece, {418 + kWallPieceStep * (i - 1), 366}, 1.1, 1.1, kCentre, -10003});
    auto field = engine::LayerColor::create({247, 240, 177, 255}, kColourFieldSize);
    field->setPosition(kColourFieldAt);
    _bg->addChild(field, kColourFieldZ);
}

void Main::onEnterTransitionFinish() {
    // The qualified call runs BaseMainLayer's version, so an override in a class between it and
    // Main would not run here.
    common::BaseMainLayer::onEnterTransitionFinish();
    zk::sound().playMusicBackground(kMusic);
    welcomeAndOpenDoor();
}

// Any other kind of item fails the cast and is passed over, and so is a photo that is not a booth
// photo. Entries are weak, so a photo removed from the salon leaves an expired entry that readers
// must lock and test.
void Main::pictureItemBuilt(common::DynamicNode& item) {
    auto photo = std::dynamic_pointer_cast<common::D_photo>(item.shared_from_this());
    if (photo && photo->isBoothPhoto()) _photos.push_back(photo);
}

void Main::loadNailPopup() {
    if (!_nailPopup) {
        _nailPopup = zk::create<PopupNail>({{"frameName", kNailFrame}, {"size", 1}});
        // Without a popup no event is sent, so a time measure never starts for painting that did
        // not open. The member stays null, and the next tap tries again.
        if (!_nailPopup) return;
        _nailPopup->setAnchorPoint({0, 0});
        // The popup is a child of the layer itself, not of _bg where the backdrop lies.
        addChild(_nailPopup, 50);
    }
    zk::Analytics::instance().event(kNailOpenEvent);
    zk::Analytics::instance().event(kMeasureBegin, {{"module", kNailModule}});
    _nailPopup->enter();
    _nailPopup->loadButton();
}

}  // namespace korvel_mall::beautyroom
