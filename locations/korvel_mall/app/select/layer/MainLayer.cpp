/*
 * Runs one floor of the hub at a time, from the scene's parameters to a playable view. ctor
 * settles the floor index, onRender builds the world root, the floor and its edges, and
 * onEnterTransitionFinish starts the white fade, the music and the guide. The index _nowIndex is
 * shared by these steps and picks the shops, the music and the analytics page. enterNextFloor
 * enters the scene again with the view's x among the parameters, and loadBgNode prefers an x held
 * by the scene to one worked out from the entry table. Popups go through openPopup, behind guards
 * against repeated calls.
 */
#include "locations/korvel_mall/app/select/layer/MainLayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/layers/WorldRoot.h"
#include "common/popups/BasePopup.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "locations/korvel_mall/app/select/Configs.h"
#include "locations/korvel_mall/app/select/floor/Floor1.h"
#include "locations/korvel_mall/app/select/floor/Floor2.h"
#include "locations/korvel_mall/app/select/floor/Floor3.h"
#include "locations/korvel_mall/app/select/floor/Floor4.h"
#include "locations/korvel_mall/app/select/node/S_barbecue_booth.h"
#include "locations/korvel_mall/app/select/popup/PopupElevator.h"
#include "locations/korvel_mall/app/select/popup/PopupPhoto.h"
#include "locations/korvel_mall/app/select/popup/PopupMachine.h"
#include "locations/korvel_mall/app/select/scene/SelectScene.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"
#include "zk/game/GameBase.h"

namespace korvel_mall {
namespace {

// The unscaled x the view is centred on, by the scene the player comes from.
const std::map<std::string, double> kEntryTable = {
    {"Gameplay", 1829.5}, {"couture", 1154},   {"supermarket", 1350}, {"restaurant", 1391},
    {"toyshop", 2693},    {"garden", 2000},    {"gamingshop", 3000},  {"beautyroom", 2500},
};

constexpr const char* kMusic = "005";
constexpr const char* kChristmasMusic = "02022";
constexpr double kMaskFade = 0.2;
constexpr int kWhiteMaskZ = 9990000;

std::string floorPage(int floor) { return "select_floor" + std::to_string(floor); }

}  // namespace

Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

void Main::ctor(const nlohmann::json& params) {
    common::MultiFloorLayer::ctor(params);
    zk::Globals& g = zk::Globals::instance();
    _sceneId = kSceneId;
    _minFloorNum = 1;
    // With the fourth floor hidden the range ends at 3, and the clamp below then turns a requested
    // floor 4 into 3.
    _maxFloorNum = g.HIDE_FLOOR4 ? 3 : 4;
    auto* s = dynamic_cast<SelectScene*>(scene());
    _nowIndex = std::clamp(s ? s->_nowIndex : SelectScene::kDefaultFloor, _minFloorNum, _maxFloorNum);
    // The key carries the version string, so a value is looked up per version. With nothing
    // stored, _isFirstEnter stays empty, which differs from a stored 0.
    std::optional<double> first = zk::ST().getNumber("KORVEL_FIRSET_ENTER_SCENE1_" + g.KORVEL_VERSION);
    if (first) _isFirstEnter = static_cast<int>(*first);
    _noTouch = false;
    _floors.clear();
    _guideAreaNode.clear();
}

std::unique_ptr<common::FloorBuilder> Main::makeFloorBuilder(int floor) {
    switch (floor) {
        case 1: return std::make_unique<Floor1>();
        case 2: return std::make_unique<Floor2>();
        case 3: return std::make_unique<Floor3>();
        case 4: return std::make_unique<Floor4>();
        default: return nullptr;
    }
}

std::vector<common::RecordPtr> Main::floorTable(int floor, bool christmas) const { return Configs::table(floor, christmas); }

std::string Main::bufferPicture(bool left) const {
    return left ? "select/buffer/left.png" : "select/buffer/right.png";
}

// The order matters: loadBgNode makes _bg, which the entry position and the false floors read, and
// the edges are asked of the floor's builder only after loadFloor.
void Main::onRender() {
    common::MultiFloorLayer::onRender();
    zk::Analytics::instance().beginPage(floorPage(_nowIndex));
    loadBgNode();
    initData();
    loadUI();
    loadFloor();
    setFloorEdgePos();
    auto* s = dynamic_cast<SelectScene*>(scene());
    if (s && s->_isFadeWhite) loadWhiteMask();
    test();
}

void Main::loadBgNode() {
    makeWorldRoot(kFloorWidth);
    _bg->setScrollRange(_bg->minX, 0, 0, 0);
    auto* s = dynamic_cast<SelectScene*>(scene());
    // A point held by the scene wins over the entry table, so a change of floor can keep the view
    // where it was.
    const double x = s && s->_hasNowBgPoint ? s->_nowBgPoint.x : getBgXByPreScene();
    _bg->setPosition(x, 0);
}

const std::vector<std::string>& Main::shopsOfFloor(int floor) {
    static const std::vector<std::vector<std::string>> shops = {
        {"supermarket", "gamingshop"}, {"couture", "toyshop"}, {"restaurant", "beautyroom"}, {}};
    static const std::vector<std::string> none;
    // The sky garden's entry is an empty list, and a floor outside 1 to 4 gets the same answer, so
    // callers have to test for empty before they index.
    return floor >= 1 && floor <= 4 ? shops[static_cast<std::size_t>(floor - 1)] : none;
}

double Main::entryPlace(const std::string& scene) {
    auto it = kEntryTable.find(scene);
    return it == kEntryTable.end() ? -1 : it->second;
}

int Main::floorOfShop(const std::string& shop) {
    for (int f = 1; f <= 4; ++f) {
        const auto& shops = shopsOfFloor(f);
        if (std::find(shops.begin(), shops.end(), shop) != shops.end()) return f;
    }
    return 0;
}

std::string Main::getMarkShopName(const std::string& preScene, int floor) {
    const auto& shops = shopsOfFloor(floor);
    if (shops.empty()) return preScene;
    if (std::find(shops.begin(), shops.end(), preScene) != shops.end()) return preScene;
    // Both bounds of integer() can come up, hence size minus one; the empty list has already
    // returned above, so the upper bound is never -1.
    return shops[static_cast<std::size_t>(engine::Random::instance().integer(0, static_cast<long long>(shops.size()) - 1))];
}

double Main::entryX(const std::string& name, double scale, double screenWidth, double minX, double maxX,
                    double defaultX) {
    auto it = kEntryTable.find(name);
    // The root moves left by the scaled entry x and back by half a screen. For "couture" at scale
    // 1 on a screen 1280 wide this gives -1154 + 640 = -514. At scale 0.5 it gives -577 + 640 =
    // 63, which is cut back to maxX if that is 0. The default x passes through the same limits.
    double x = it != kEntryTable.end() ? -it->second * scale + screenWidth / 2 : defaultX;
    // Held inside the floor at both ends: a wide screen would otherwise show past the
    // left end when the entry x lies near it.
    return std::min(std::max(x, minX), maxX);
}

double Main::getBgXByPreScene() const {
    const std::string pre = zk::GameBase::current() ? zk::GameBase::current()->getPreSceneName()
                                                    : engine::Director::instance().getPreviousSceneName();
    const double w = engine::Director::instance().getWinSize().width;
    // On floors 1 to 3 the name handed over is one of the floor's shops, even if the player comes
    // from elsewhere. On the sky garden the previous scene's own name is looked up, so "garden"
    // finds its entry and an unlisted name takes the default x.
    return entryX(getMarkShopName(pre, _nowIndex), zk::Globals::instance().KORVEL_BG_SCALE2, w, _bg->minX, _bg->maxX,
                  getDefaultBgX());
}

// The mask hangs on the scene and not on this layer, so moving or scaling the layer leaves it
// covering the window. It stays fully opaque until onEnterTransitionFinish fades it.
void Main::loadWhiteMask() {
    engine::Scene* s = getScene();
    if (!s) return;
    const engine::Size win = engine::Director::instance().getWinSize();
    auto mask = engine::LayerColor::create({255, 255, 255, 255}, win);
    mask->setAnchorPoint({0.5, 0.5});
    mask->setPosition(win.width / 2, win.height / 2);
    s->addChild(mask, kWhiteMaskZ);
    _whiteMask = mask;
}

void Main::setFloorEdgePos() {
    if (common::FloorBuilder* b = floorBuilder()) common::BaseMainLayer::setFloorEdgePos(b->getFloorEdgePos());
}

void Main::onEnterTransitionFinish() {
    common::MultiFloorLayer::onEnterTransitionFinish();
    if (_whiteMask) {
        // The actions take the mask off the scene after the fade. Only the field is dropped here;
        // the scene still holds the node while it fades, and an empty field keeps a second call
        // from fading it again.
        _whiteMask->runAction(engine::Sequence::create({engine::FadeOut::create(kMaskFade), engine::RemoveSelf::create()}));
        _whiteMask.reset();
    }
    // Floor 4 starts no music at this point; only the three indoor floors share this track.
    if (_nowIndex >= 1 && _nowIndex <= 3)
        zk::sound().playMusicBackground(common::Tool::isChristmas() ? kChristmasMusic : kMusic);
    if (!_isReset) zk::Analytics::instance().event("enter_" + floorPage(_nowIndex));
    // The floor's guide gives its targets (the barbecue booth on the sky garden) their
    // turns; the turns run on this layer and end with it.
    _guideDriver.start(*this, [this] { return common::GuideDriver::withOwnHooks(_guideAreaNode); });
}

void Main::selectGuide() { _guideDriver.restart(); }

std::string Main::falseFloorPrefix() {
    // The New Year test is needed because both festivals can hold at once, and then the plain
    // pictures are used.
    if (common::Tool::isChristmas() && !common::Tool::isNewYear()) return common::Tool::getNowFestival() + "/";
    return "";
}

// Later choices override earlier ones: plain, then night, then international, each only if its
// file exists. Floor 4, tile 2 with prefix "christmas/" starts as "christmas/select/init/4_2.png"
// and at night becomes "christmas/select/init/4_night_2.png". The plain name is returned without a
// test of its file.
std::string Main::falseFloorPicture(int floor, int tile, const std::string& prefix, bool night, bool hideFloor4,
                                    const std::function<bool(const std::string&)>& exists) {
    const std::string base = prefix + "select/init/" + std::to_string(floor) + "_";
    std::string picture = base + std::to_string(tile) + ".png";
    const std::string nightPicture = base + "night_" + std::to_string(tile) + ".png";
    const std::string international = base + std::to_string(tile) + "_international.png";
    if (night && exists(nightPicture)) picture = nightPicture;
    if (hideFloor4 && exists(international)) picture = international;
    return picture;
}

void Main::loadFalseFloor(bool isAll) {
    if (!_bg) return;
    zk::Globals& g = zk::Globals::instance();
    // The tile sums below divide by the scale, so a scale of 0 counts as 1.
    const double scale = g.KORVEL_BG_SCALE2 == 0 ? 1 : g.KORVEL_BG_SCALE2;
    const double x = _bg->getPositionX();
    const double w = engine::Director::instance().getWinSize().width;
    // Tiles count from 1. With x at -1500, scale 1 and a window 1280 wide, the left edge gives
    // floor(1.46) + 1 = 2 and the right edge floor(2780 / 1024) + 1 = 3, so tiles 2 and 3 are
    // laid.
    const int first = static_cast<int>(std::floor(-x / kTileWidth / scale)) + 1;
    const int last = static_cast<int>(std::floor((-x + w) / kTileWidth / scale)) + 1;
    const std::string prefix = falseFloorPrefix();
    auto exists = [](const std::string& p) { return engine::FileUtils::instance().isFileExist(p); };
    for (int i = _minFloorNum; i <= _maxFloorNum; ++i) {
        // The current floor is real and gets no pictures. From floor 2 the neighbours are 1 and 3;
        // floor 4 is filled only with isAll.
        if (i == _nowIndex || (!isAll && std::abs(i - _nowIndex) != 1)) continue;
        engine::Node* holder = floorHolder(i);
        if (!holder) continue;
        // Emptied first, so that a repeated call for another view does not stack new tiles on the
        // old ones.
        holder->removeAllChildren();
        for (int j = first; j <= last; ++j) {
            auto s = engine::Sprite::create(falseFloorPicture(i, j, prefix, g.IS_KORVEL_NIGHT, g.HIDE_FLOOR4, exists));
            s->setAnchorPoint({0, 0});
            // Tile j starts at 1024 * (j - 1) in the holder's unscaled space, so tile 1 lies at 0.
            s->setPosition(kTileWidth * (j - 1), 0);
            holder->addChild(s, 0);
        }
    }
}

void Main::enterNextFloor(int index, bool arriveFloor, bool isMulChange) {
    // Closes the page that onRender began, while _nowIndex still names the floor being left.
    zk::Analytics::instance().endPage(floorPage(_nowIndex));
    // An equal index counts as down too: only a higher floor clears the tag.
    const bool downTag = !(index > _nowIndex);
    const double x = _bg ? _bg->getPositionX() : 0;
    common::Tool::enterSceneWithLoading(SelectScene::kName,
                                        {{"nowIndex", index},
                                         {"arriveFloor", arriveFloor},
                                         {"nowBgPoint", {x, 0}},
                                         {"isFadeWhite", true},
                                         {"isMulChange", isMulChange},
                                         {"downTag", downTag}},
                                        "fade", 0.6, {255, 255, 255});
}

// The popup joins the layer before enter() is called on it, and a null popup is ignored, so
// callers can pass the result of create straight in.
void Main::openPopup(const std::shared_ptr<common::BasePopup>& popup) {
    if (!popup) return;
    popup->setAnchorPoint({0, 0});
    addChild(popup, kPopupZ);
    popup->enter();
}

void Main::loadElevatorPopup() {
    // The flag blocks further calls for kElevatorGuard seconds, half a second, and not for as long
    // as the popup is open.
    if (_isAppear) return;
    _isAppear = true;
    if (auto elevator = _elevator.lock(); elevator && !elevator->_isOpen) elevator->openDoor();
    // The frame grows with the background but never falls below its own size: scale 1 gives 1.2,
    // while scale 0.7 gives 0.84 and is raised to 1.
    const double size = std::max(1.0, 1.2 * zk::Globals::instance().KORVEL_BG_SCALE2);
    openPopup(zk::create<PopupElevator>({{"frameName", "common/elevator/s_frame.png"}, {"size", size}}));
    if (_emptyPopup) _emptyPopup->removeFromParent();
    // The guard's delay runs on a tiny node of its own, apart from the layer's other actions. The
    // callback holds the layer weakly, so it neither keeps the layer alive nor touches it once it
    // is gone.
    _emptyPopup = engine::Node::create();
    _emptyPopup->setContentSize({0.1, 0.1});
    addChild(_emptyPopup, 0);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _emptyPopup->runAction(engine::Sequence::create({engine::DelayTime::create(kElevatorGuard), engine::CallFunc::create([weak] {
        if (auto self = std::dynamic_pointer_cast<Main>(weak.lock())) self->_isAppear = false;
    })}));
}

void Main::loadDollMachinePopup(bool hasCoin) {
    // One modal popup at a time: a second call while one is open would leave it orphaned.
    if (_popup.lock()) return;
    zk::Analytics::instance().event("module_begin", {{"module", "doll_machine"}});
    openPopup(zk::create<PopupMachine>({{"frameName", PopupMachine::kFrame}, {"hasCoin", hasCoin}, {"newIndex", _nowIndex}}));
}

void Main::loadPhotoMachinePopup() {
    if (_popup.lock()) return;
    zk::Analytics::instance().event("module_begin", {{"module", "photo_machine"}});
    openPopup(zk::create<PopupPhoto>({{"frameName", "select/3/static/machine/popup/frame.png"}}));
}

void Main::pictureItemBuilt(common::DynamicNode& item) {
    auto skewer = std::dynamic_pointer_cast<common::D_food2>(item.shared_from_this());
    // Pictures other than skewers need nothing from this layer and drop out here.
    if (!skewer || !skewer->isSkewer()) return;
    // The cast fails both when no booth is registered and when the registered node is of another
    // type; in either case the skewer is queued, held weakly.
    if (auto booth = std::dynamic_pointer_cast<S_barbecue_booth>(_barbecueMachine.lock())) booth->addBarbecue(skewer);
    else _restoredBarbecues.push_back(skewer);
}

}  // namespace korvel_mall
