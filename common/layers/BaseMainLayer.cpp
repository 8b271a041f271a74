#include "common/layers/BaseMainLayer.h"

#include <cmath>

#include "common/bars/RoleBar.h"
#include "common/layers/FixedLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "common/objects/EntranceDoor.h"
#include "zk/sound/SoundService.h"
#include "engine/Director.h"
#include "zk/actions/A.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace common {
namespace {

engine::Touch touchAt(double x, double y, const engine::TouchEvent& t) {
    for (const auto& touch : t.touches)
        if (touch.location.x == x && touch.location.y == y) return touch;
    engine::Touch fallback;
    fallback.location = {x, y};
    if (!t.touches.empty()) fallback.id = t.touches.front().id;
    return fallback;
}

}  // namespace

BaseMainLayer::BaseMainLayer() : _sounds(zk::sound()) { setAnchorPoint({0, 0}); }

void BaseMainLayer::ctor(const nlohmann::json& params) {
    zk::Class<engine::Node>::ctor(params);
    _prefixName = Tool::isChristmas() ? "christmas/" : "";
}

void BaseMainLayer::onRender() {
    zk::Class<engine::Node>::onRender();
    SavedLayouts::flushEveryFrame();
}

BaseScene* BaseMainLayer::scene() const { return dynamic_cast<BaseScene*>(getScene()); }

double BaseMainLayer::getDefaultBgX() const {
    if (BaseScene* s = scene()) return s->_nowBgPoint.x;
    return 0;
}

std::shared_ptr<WorldRoot> BaseMainLayer::makeWorldRoot(double worldWidth) {
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    const engine::Size win = engine::Director::instance().getWinSize();
    auto root = std::make_shared<WorldRoot>();
    root->setScale(scale);
    root->myWidth = std::floor(worldWidth * scale);
    root->setScrollRange(win.width - root->myWidth, 0);
    addChild(root, 0);
    // The strip never shows past its ends: a start point outside its range is brought to
    // the nearest end.
    root->scrollTo(getDefaultBgX(), 0);
    ZimoTool::instance().init(root);
    root->loadFixedNode();
    bool night = zk::Globals::instance().IS_KORVEL_NIGHT && _nightMaskValue > 0;
    root->loadMask(worldWidth, win.height / (scale == 0 ? 1 : scale), night ? _nightMaskValue : 0);
    _bg = root;
    return root;
}

void BaseMainLayer::initData() {
    if (!_bg) return;
    RecordPtr root = SavedLayouts::instance().open(
        layoutKey(), std::function<std::vector<RecordPtr>()>([this] { return layoutTable(); }), _isReset);
    _bg->_myInfo = root;
    ZimoTool::instance().setLayout(layoutKey(), root);
}

void BaseMainLayer::loadUI() {
    if (!_bg || !_bg->_myInfo) return;
    ZimoTool& zt = ZimoTool::instance();
    std::vector<SceneObjectPtr> built;
    for (const RecordPtr& r : std::vector<RecordPtr>(_bg->_myInfo->child)) zt.loadUI(r, _bg.get(), &built);
    loadRoleRecords(built);
    finishBuild(built);
}

void BaseMainLayer::loadRoles() {
    if (!_bg) return;
    std::vector<SceneObjectPtr> built;
    loadRoleRecords(built);
    finishBuild(built);
}

void BaseMainLayer::finishBuild(std::vector<SceneObjectPtr>& built) {
    _restoringPieces = true;
    for (auto& o : built) engine::Director::instance().runGuarded(engine::DispatchKind::Other, o.get(), [&] { o->initData(); });
    _restoringPieces = false;
    if (RoleBar* bar = roleBar()) handOutOwnerRoles(*bar);
}

void BaseMainLayer::loadRoleRecords(std::vector<SceneObjectPtr>& built) {
    ZimoTool& zt = ZimoTool::instance();
    // The characters of the shared table that stand in this location.
    for (const RecordPtr& r : std::vector<RecordPtr>(SavedLayouts::instance().roles())) {
        if (!r || !showsRole(*r)) continue;
        engine::Node* parent = _bg.get();
        if (r->hasParentId()) {
            auto it = _roleStaticNode.find(r->parentId());
            auto holder = it != _roleStaticNode.end() ? it->second.lock() : nullptr;
            if (holder) {
                parent = holder.get();
            } else {
                // Its holder is gone (a reset took away a hole dug later): the character
                // stands on the world root now, and its record says so, so that a holder
                // made later under the same table index does not claim it. Without the
                // holder that posed it, it stands.
                r->clearParentId();
                if (r->params.contains("status")) r->params["status"] = 1;
                r->params.erase("liePose");
                r->params.erase("raisedLeg");
                SavedLayouts::instance().markRolesDirty();
            }
        }
        zt.loadUI(r, parent, &built);
    }
    // The characters that stand in no location wait in the role bar.
    if (RoleBar* bar = roleBar()) bar->loadRoles(&built);
}

RoleBar* BaseMainLayer::roleBar() const { return _bg && _bg->_fixedNode ? _bg->_fixedNode->_bar.get() : nullptr; }

void BaseMainLayer::handOutOwnerRoles(RoleBar& bar) {
    for (const auto& role : std::vector<std::shared_ptr<RoleNode>>(bar._items)) {
        if (!role || !isOwnerRole(role->_roleIndex)) continue;
        engine::Director::instance().runGuarded(engine::DispatchKind::Other, role.get(), [&] { ownerRoleStaticNode(*role); });
        // The layer wrote the owner's place into its record; the table is stored.
        if (!bar.holds(*role)) ZimoTool::instance().markDirty(role.get());
    }
}

engine::Node* BaseMainLayer::getFloorNode(const SceneObject*, const StaticNode*) { return _bg.get(); }

void BaseMainLayer::onEnterTransitionFinish() {
    zk::Class<engine::Node>::onEnterTransitionFinish();
    gameInitFinish();
}

void BaseMainLayer::gameInitFinish() {
    if (_bg) _bg->openSchedule();
    _noTouch = false;
}

void BaseMainLayer::onExitTransitionStart() { zk::Class<engine::Node>::onExitTransitionStart(); }

void BaseMainLayer::onExit() {
    // Every exit hook has run by now (pieces that only write params rely on it): the
    // records are stored as they stand.
    recordUiConfig();
    zk::Class<engine::Node>::onExit();
}

// Cleanup runs the pieces' onDestructor before this one, so every exit hook of the
// location has had its chance to stop its own sounds. No location asks for a looping
// sound to carry on into the next one.
void BaseMainLayer::onDestructor() {
    zk::Class<engine::Node>::onDestructor();
    _sounds.close(_sceneName.empty() ? TAG() : _sceneName);
}

void BaseMainLayer::recordUiConfig() {
    if (_bg && _bg->_myInfo) SavedLayouts::instance().store(layoutKey());
}

void BaseMainLayer::welcomeAndOpenDoor() {
    BaseScene* s = scene();
    const bool reset = s ? s->_isReset : _isReset;
    if (!reset) zk::soundVoice().play(kWelcomeVoice);
    if (auto door = _door.lock())
        if (auto* d = dynamic_cast<EntranceDoor*>(door.get())) d->openDoor();
}

void BaseMainLayer::runFestivalHook(const std::string& festival) {
    static const std::map<std::string, void (BaseMainLayer::*)()> hooks = {
        {"christmas", &BaseMainLayer::addchristmasDecorate}};
    auto it = hooks.find(festival);
    if (it != hooks.end()) (this->*(it->second))();
}

void BaseMainLayer::touchSuperRootNodeBegin(double x, double y, const engine::TouchEvent& t, StaticNode*) {
    if (_bg) _bg->scrollTouchBegan(touchAt(x, y, t));
}

void BaseMainLayer::touchSuperRootNodeMove(double x, double y, const engine::TouchEvent& t, StaticNode*) {
    if (_bg) _bg->scrollTouchMoved(touchAt(x, y, t));
}

void BaseMainLayer::touchSuperRootNodeEnd(double x, double y, const engine::TouchEvent& t, StaticNode*) {}

void BaseMainLayer::lightAction(engine::Node& light) {
    light.stopActionByTag(kLightTag);
    engine::ActionPtr pulse = zk::A::at(&light, {{"cycle", {"fadeTo", kLightPulse, kLightLow}, {"fadeTo", kLightPulse, 255}}});
    if (pulse) pulse->setTag(kLightTag);
}

void BaseMainLayer::instrumentsStop() {
    zk::SoundService& sound = zk::sound();
    for (const zk::SoundService::MusicPlay& play : sound.musicPlaysSince(_sounds.first())) {
        // A play on its way out, or one already turned down, is left as it is.
        if (play.target <= 0 || _instrumentsVolume.count(play.handle)) continue;
        _instrumentsVolume[play.handle] = play.target;
        sound.voiceFadeTo(play.handle, play.target * kInstrumentsLow, kInstrumentsFade);
    }
}

void BaseMainLayer::instrumentsRe() {
    zk::SoundService& sound = zk::sound();
    for (const auto& [handle, volume] : _instrumentsVolume)
        if (sound.isPlaying(handle)) sound.voiceFadeTo(handle, volume, kInstrumentsFade);
    _instrumentsVolume.clear();
}

}  // namespace common
