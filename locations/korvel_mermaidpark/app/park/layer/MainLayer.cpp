/*
 * Builds the park's scenery and then drives what changes in it: falling leaves, swaying grass,
 * songs, the drawing popup and the day and night looks. onRender makes the world root first,
 * because the backdrops are added to _bg. The loaders put clouds, stars and the night pictures
 * into day, dusk and night lists, the dusk and night ones hidden, and a switch of daytime then
 * only fades those lists. Entry work waits for the transition to finish and runs once. Delayed
 * callbacks that touch the layer hold weak references, so they do nothing once it is gone.
 */
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "common/layers/WorldRoot.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/Config.h"
#include "locations/korvel_mermaidpark/app/park/node/RadioControl.h"
#include "locations/korvel_mermaidpark/app/park/node/S_grass1.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPopup.h"
#include "zk/random/N.h"
#include "zk/random/RD.h"
#include "zk/screen/V.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {

// The walkable floor, in world units, in order. Between x 2378.14 and 3010.97 it reaches
// only up to y 65: the pond lies above.
const std::vector<engine::Vec2> kFloor = {{20, 0},          {50.95, 50},      {866.65, 50},  {867.6, 251.4},
                                          {1069, 294},      {1096, 350},      {2373.82, 367.29}, {2378.14, 65},
                                          {3010.97, 65},    {3071.54, 369.56}, {4100, 369},   {4101.3, 256},
                                          {5700, 256},      {5700, 0}};

const engine::Color3 kDaySky{211, 251, 255};
const engine::Color3 kDuskSky{255, 222, 123};
const engine::Color3 kNightSky{57, 69, 127};
const engine::Color3 kDayCloud{238, 253, 255};
const engine::Color3 kDuskCloud{255, 209, 93};
const engine::Color3 kNightCloud{50, 60, 109};
const engine::Color3 kGround{155, 197, 97};
const engine::Color3 kLastTuftNight{149, 194, 255};

constexpr double kSkyHeight = 720;
// The sky is measured in screens, not in strip units: at a screen width of 1280 it is 7680 wide,
// against a strip of 5695.
constexpr int kSkyScreens = 6;
constexpr const char* kDaySound = "sfx26109064";
constexpr const char* kNightSound = "sfx26109063";
constexpr const char* kInsects = "sfx26109065";
constexpr const char* kLeaf = "common/leaf1.png";

const engine::Easing kSineIn{engine::Easing::Curve::SineIn};

// The fade alone would leave a visible node with opacity 0, so Hide follows it.
engine::ActionPtr fadeHide(double t) { return engine::Sequence::create({engine::FadeTo::create(t, 0), engine::Hide::create()}); }
// Show comes first, since a node that is still hidden would fade in unseen.
engine::ActionPtr showFade(double t, int to) { return engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(t, to)}); }

// Replaces whatever the node is running. Without the stop, a fade left over from an earlier switch
// would go on changing the opacity against the new one. A node that no longer exists is skipped.
void run(const std::weak_ptr<engine::Node>& weak, engine::ActionPtr action) {
    if (auto n = weak.lock()) {
        n->stopAllActions();
        n->runAction(std::move(action));
    }
}

}  // namespace

// The cast gives nullptr when another scene's main layer is the current one, so callers have to
// test the result.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

void Main::ctor(const nlohmann::json& params) {
    common::BaseMainLayer::ctor(params);
    _sceneId = kSceneId;
    // The park's layout gives depths only to the pieces that stand apart from the floor
    // order (the foreground grass, the backdrop pieces); the others stand in it.
    _piecesTakeFloorDepth = true;
}

std::vector<common::RecordPtr> Main::layoutTable() const {
    // Parsed on the first call and kept; later calls build their records from the same parsed
    // table. If the parse throws, the static stays unset and the next call tries again.
    static const nlohmann::json table = nlohmann::json::parse(configJson());
    return common::Record::listFromJson(table, "park layout");
}

const std::vector<std::string>& Main::musicFiles() {
    static const std::vector<std::string> files = {"music/bgm26105003.mp3", "music/bgm26144001.mp3",
                                                   "music/bgm26144002.mp3", "music/bgm26144003.mp3"};
    return files;
}

void Main::onRender() {
    common::BaseMainLayer::onRender();
    loadBgNode();
    loadSky();
    loadCloud();
    initData();
    loadBgModule();
    loadMultipleMusic();
    loadUI();
    if (_bg && _bg->_mask) {
        _bg->_mask->setVisible(false);
        _bg->setMaskOpacity(0);
    }
    test();
}

void Main::loadBgNode() {
    makeWorldRoot(kStripWidth);
    setFloorEdgePos();
}

void Main::setFloorEdgePos() { common::BaseMainLayer::setFloorEdgePos(kFloor); }

// A hidden rectangle gets opacity 0 as well as being invisible, so that showFade starts from
// nothing instead of flashing at full strength.
std::shared_ptr<engine::Node> Main::skyRect(const engine::Color3& rgb, bool shown) {
    auto r = common::Tool::loadMask({kSkyScreens * zk::V::w(), kSkyHeight}, rgb, 255);
    r->setAnchorPoint({0, 0});
    r->setPosition(0, 0);
    if (!shown) {
        r->setOpacity(0);
        r->setVisible(false);
    }
    return r;
}

std::shared_ptr<engine::Sprite> Main::backdrop(const std::string& name, engine::Vec2 pos, double z, double scale,
                                               engine::Vec2 anchor) {
    auto s = engine::Sprite::create(name);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    s->setScale(scale);
    _bg->addChild(s, z);
    return s;
}

// The day sky joins no list and is never faded. The dusk and night skies come in at the same depth
// and cover it, and it shows again when they go.
void Main::loadSky() {
    _bg->addChild(skyRect(kDaySky, true), kSkyZ);
    auto dusk = skyRect(kDuskSky, false);
    _bg->addChild(dusk, kSkyZ);
    _duskBgNode.push_back(dusk);
    // A second dusk rectangle, kept out of the dusk list because that list fades to 255. This one
    // stands in front of the backdrops and goes only to kDuskOpacity, as a light tint over them.
    _duskMask = skyRect(kDuskSky, false);
    _bg->addChild(_duskMask, kDuskMaskZ);
    _skyNight = skyRect(kNightSky, false);
    _bg->addChild(_skyNight, kSkyZ);
    _nightBgNode.push_back(_skyNight);
    loadNightSkyNodes();
}

void Main::loadNightSkyNodes() {
    for (int i = 1; i <= 6; ++i) {
        auto star = backdrop("park/background/star.png", {850.0 * (i - 1), 120}, kSkyZ, 1, {0, 0});
        star->setOpacity(0);
        star->setVisible(false);
        _nightBgNode.push_back(star);
    }
}

void Main::loadCloud() {
    // Copies 1 to 6 start at x 0, 1024 and so on to 5120, with 2, 4 and 6 mirrored. Each place
    // gets three copies of one picture in the day, dusk and night tints, so a switch can
    // cross-fade them instead of recolouring one sprite.
    for (int i = 1; i <= 6; ++i) {
        const engine::Vec2 pos{1024.0 * (i - 1), 220};
        const bool mirrored = i % 2 == 0;
        auto make = [&](const engine::Color3& tint, bool shown) {
            auto c = backdrop("park/background/cloud/1.png", pos, kCloudZ, 1, {0, 0});
            c->setFlippedX(mirrored);
            c->setColor(tint);
            if (!shown) {
                c->setOpacity(0);
                c->setVisible(false);
            }
            return c;
        };
        _dayBgNode.push_back(make(kDayCloud, true));
        _duskBgNode.push_back(make(kDuskCloud, false));
        _nightBgNode.push_back(make(kNightCloud, false));
    }
}

void Main::loadBgModule() {
    auto ground = common::Tool::loadMask({12000, 524}, kGround, 255);
    ground->setAnchorPoint({0, 0});
    // The subtractions turn a centre of (310.3, 160.5) into the bottom left corner, half of 12000
    // by 524 away. The ground so runs from x -5689.7 to 6310.3, past both ends of the strip.
    ground->setPosition(310.3 - 6000, 160.5 - 262);
    _bg->addChild(ground, kBackdropZ);
    const engine::Vec2 meadows[] = {{395, 53.08}, {701, 139}, {1074.12, 213}};
    // Three meadow pictures repeated four times, 1260 units apart: picture 2 in the last round
    // stands at x 701 + 3780 = 4481, y 139.
    for (int k = 0; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j)
            backdrop("park/background/grassland/" + std::to_string(j) + ".png",
                     meadows[j - 1] + engine::Vec2{1260.0 * k, 0}, kBackdropZ, 1.348);
    // Day pictures go in before their night twins at the same depth and places. The day ones stay
    // visible at night under the twins, so only the twins join a list.
    loadTree(false);
    loadTree(true);
    loadShrub(false);
    loadShrub(true);
    loadLand();
    loadGlass();
}

void Main::loadTree(bool isNight) {
    struct Tree {
        engine::Vec2 pos;
        double scale;
    };
    const Tree trees[] = {{{867.4, 429.6}, 1}, {{4625.4, 272.6}, 1.46533203125}, {{5603.4, 272.6}, 1.213}};
    for (int k = 1; k <= 3; ++k) {
        const std::string name = "park/background/tree/" + std::string(isNight ? "n_" : "") + std::to_string(k) + ".png";
        // Anchored at the middle of the bottom edge, so the scale makes a tree grow upwards from
        // its foot and pos stays the point where it stands.
        auto t = backdrop(name, trees[k - 1].pos, kBackdropZ, trees[k - 1].scale, {0.5, 0});
        if (!isNight) continue;
        t->setOpacity(0);
        t->setVisible(false);
        _nightBgNode.push_back(t);
    }
}

void Main::loadShrub(bool isNight) {
    // The picture number is stored with the place because picture 2 is used twice.
    const std::pair<int, engine::Vec2> shrubs[] = {{1, {1086.0, 400.8}}, {2, {2287.4, 409.6}}, {2, {3177.4, 417.6}}};
    for (const auto& [n, pos] : shrubs) {
        const std::string name = "park/background/shrub/" + std::string(isNight ? "n_" : "") + std::to_string(n) + ".png";
        auto s = backdrop(name, pos, kBackdropZ, 1.25, {0.5, 0});
        if (!isNight) continue;
        s->setOpacity(0);
        s->setVisible(false);
        _nightBgNode.push_back(s);
    }
}

void Main::loadLand() {
    const std::pair<engine::Vec2, double> lands[] = {
        {{955.1, 295.9}, 1}, {{2150, 405}, 1}, {{2152, 195}, 1}, {{3622, 125}, 1 / 0.94}};
    for (int k = 1; k <= 4; ++k)
        backdrop("park/background/" + std::to_string(k) + ".png", lands[k - 1].first, kBackdropZ, lands[k - 1].second);
}

void Main::loadGlass() {
    // Adds a day tuft and its hidden night twin, and lists only the twin. The tint is for a twin
    // that has no night picture of its own here.
    auto tuft = [this](const std::string& day, const std::string& night, engine::Vec2 pos, engine::Vec2 nightPos,
                       double scale, std::optional<engine::Color3> tint = std::nullopt) {
        backdrop(day, pos, kBackdropZ, scale);
        auto n = backdrop(night, nightPos, kBackdropZ, scale);
        if (tint) n->setColor(*tint);
        n->setOpacity(0);
        n->setVisible(false);
        _nightBgNode.push_back(n);
    };
    const std::string dir = "park/background/grass/";
    tuft(dir + "1.png", dir + "n_1.png", {2340, 418.5}, {2340, 418.5}, 1);
    for (double x : {598.3, 1167.0, 1340.0, 2340.0, 2900.0, 3460.0, 4020.0, 4580.0, 4950.0})
        for (int i = 2; i <= 3; ++i) {
            // i starts at 2, so the offsets are 253 and 506: the group at 598.3 puts picture 2 at
            // x 851.3 and picture 3 at x 1104.3.
            const engine::Vec2 p{x + 253.0 * (i - 1), 418.5};
            tuft(dir + std::to_string(i) + ".png", dir + "n_" + std::to_string(i) + ".png", p, p, 1.16);
        }
    tuft(dir + "4.png", dir + "n_4.png", {2028, 418.5}, {2029, 418.5}, 1);
    // The day picture serves as its own night twin and is told apart only by the tint.
    tuft(dir + "5.png", dir + "5.png", {5660, 248.5}, {5660, 248.5}, 1, kLastTuftNight);
}

void Main::loadMultipleMusic() { _musicTable = zk::sound().playMultipleMusic(musicFiles()); }

RadioControl* Main::radio() const {
    // The shared pointer taken here ends with the call, so the raw pointer returned is for use at
    // once and must not be stored.
    auto r = _radio.lock();
    return r ? dynamic_cast<RadioControl*>(r.get()) : nullptr;
}

void Main::onEnterTransitionFinish() { common::BaseMainLayer::onEnterTransitionFinish(); }

void Main::onEnterTransitionDidFinish() {
    common::BaseMainLayer::onEnterTransitionDidFinish();
    // The flag is set before the work starts, so a repeated hook cannot enter the park twice. A
    // second entry would add another leaf loop and another grass driver, doubling the speed of the
    // sway.
    if (_parkEntered) return;
    _parkEntered = true;
    engine::Director::instance().runGuarded(engine::DispatchKind::Other, this, [this] { enterPark(); });
}

void Main::enterPark() {
    zk::Analytics::instance().beginPage(kPage);
    // The radio lands with the stage; a park without one starts without music.
    if (RadioControl* r = radio()) r->initSound();
    littleFlow();
    loadOther();
    doGrassAct();
}

void Main::onExitTransitionStart() {
    zk::sound().stopMultipleMusic();
    common::BaseMainLayer::onExitTransitionStart();
}

void Main::onDestructor() {
    common::BaseMainLayer::onDestructor();
    zk::Analytics::instance().endPage(kPage);
}

void Main::loadOther() {
    // The flag lives in the globals and outlasts the layer, so a park entered at night goes
    // straight to the night look without the dusk step.
    if (zk::Globals::instance().IS_KORVEL_NIGHT) nightEffect();
}

// --- ambience ---

void Main::littleFlow() {
    // Every 0.52 s (0.22 before the drop and 0.3 after it) one to three leaves start just above
    // the top edge of the screen.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto fall = engine::CallFunc::create([weak] {
        auto self = std::dynamic_pointer_cast<Main>(weak.lock());
        if (!self || !self->_bg) return;
        const int n = zk::RD::number(1, 3);
        for (int i = 0; i < n; ++i) {
            const engine::Vec2 screen{static_cast<double>(zk::N::random(-20, static_cast<int>(zk::V::w()))),
                                      static_cast<double>(zk::N::random(static_cast<int>(zk::V::h()),
                                                                        static_cast<int>(zk::V::h()) + 20))};
            // The start point is chosen on the screen but the leaf is a child of _bg, so it has to
            // be converted; otherwise leaves would fall in the wrong place once the world is
            // scrolled or scaled.
            const engine::Vec2 at = self->_bg->convertToNodeSpace(screen);
            std::shared_ptr<engine::Sprite> leaf;
            // A pooled leaf is still a child of _bg with opacity 0, so it needs only a new place
            // and opacity. Its rotation goes on from where the last fall left it. A new sprite is
            // made only when the pool is empty.
            if (!self->_leafPool.empty()) {
                leaf = self->_leafPool.front();
                self->_leafPool.erase(self->_leafPool.begin());
                leaf->setPosition(at);
            } else {
                leaf = self->backdrop(kLeaf, at, kLeafZ);
                ++self->_leavesMade;
            }
            leaf->setOpacity(kLeafOpacity);
            self->flowAction(leaf);
        }
    });
    runAction(engine::Repeat::forever(engine::Sequence::create(
        {engine::DelayTime::create(kLeafWait), fall, engine::DelayTime::create(kLeafPause)})));
}

void Main::flowAction(const std::shared_ptr<engine::Sprite>& leaf) {
    // Tenths of a second: a draw of 35 gives a fall of 3.5 s. The drop is at least 400 units and
    // at most the screen height plus 200, so up to 920 on a screen 720 high.
    const double t = zk::RD::number(20, 60) / 10.0;
    const engine::Vec2 by{static_cast<double>(zk::RD::number(-700, 0)),
                          static_cast<double>(zk::RD::number(-static_cast<int>(zk::V::h()) - 200, -400))};
    const double turn = zk::RD::number(-180, 180);
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    // The leaf owns the action and the action owns the callback, so a strong pointer here would be
    // a cycle that keeps the leaf alive.
    std::weak_ptr<engine::Sprite> weakLeaf = leaf;
    leaf->stopAllActions();
    leaf->runAction(engine::Sequence::create({
        engine::FadeTo::create(0.12, 255),
        engine::Spawn::create({engine::MoveBy::create(t, by), engine::RotateBy::create(t, turn), engine::FadeTo::create(t, 0)}),
        engine::CallFunc::create([weakSelf, weakLeaf] {
            // This is the only place that fills the pool, and it runs after the fall has ended, so
            // a leaf taken from the pool is never still moving.
            auto self = std::dynamic_pointer_cast<Main>(weakSelf.lock());
            auto l = weakLeaf.lock();
            if (self && l) self->_leafPool.push_back(l);
        }),
    }));
}

void Main::doGrassAct() {
    // One node carries the timer for all the tufts. The leaf loop runs on the layer itself, so
    // stopping the driver's actions ends the sway and leaves the leaves falling.
    _grassDriver = engine::Node::create();
    _grassDriver->setContentSize({0.1, 0.1});
    addChild(_grassDriver, kSwayDriverZ);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _grassDriver->runAction(engine::Repeat::forever(engine::Sequence::create({
        engine::DelayTime::create(kSwayStep),
        engine::CallFunc::create([weak] {
            if (auto self = std::dynamic_pointer_cast<Main>(weak.lock())) self->swayGrass();
        }),
    })));
}

void Main::swayGrass() {
    for (const auto& weak : _grassList) {
        auto g = weak.lock();
        if (!g) continue;
        // The skew swings between -1 and 1. At 0.95 with a step of 0.1 it reaches 1.05, is set
        // back to 1 and the step turns to -0.1, so the next tick gives 0.9. Setting it to the
        // limit matters: a value left outside could still be outside after the next step and turn
        // the step round again.
        g->_curSkewX += g->_onceSkewX;
        if (g->_curSkewX > 1) {
            g->_curSkewX = 1;
            g->_onceSkewX = -g->_onceSkewX;
        } else if (g->_curSkewX < -1) {
            g->_curSkewX = -1;
            g->_onceSkewX = -g->_onceSkewX;
        }
        g->setSkewX(g->_curSkewX);
    }
}

// --- songs ---

std::string Main::songId(int soundIndex, int status) {
    // Each row holds song 1 and song 2 of a voice kind, so songId(3, 2) is "5011".
    static const std::map<int, std::pair<const char*, const char*>> songs = {
        {1, {"5005", "5010"}}, {2, {"5004", "5009"}}, {3, {"5006", "5011"}}, {4, {"5008", "5013"}}, {5, {"5007", "5012"}}};
    auto it = songs.find(soundIndex);
    // Status is checked here, which lets the return below treat anything but 1 as 2.
    if (it == songs.end() || (status != 1 && status != 2)) return "";
    return status == 1 ? it->second.first : it->second.second;
}

void Main::playSing(common::RoleNode& role, int status) {
    // Both early returns come before the radio is touched, so a role without a song does not leave
    // the park silent.
    if (role.isDiyRole()) return;
    const std::string id = songId(role._soundIndex, status);
    if (id.empty()) return;
    if (RadioControl* r = radio()) {
        r->controlVoice(false);
        r->_isSing = true;
    }
    _singEff = zk::sound().playMusicBackground(id);
}

void Main::stopSing() {
    // The radio comes back even when no song is playing. The flag is cleared first, so
    // controlVoice already finds the singing over.
    if (RadioControl* r = radio()) {
        r->_isSing = false;
        r->controlVoice(true);
    }
    if (!_singEff) return;
    // The handle is copied and the member emptied at once. A song that starts during the fade then
    // has its own handle in _singEff, and the delayed stop reaches only the old one.
    const zk::SoundHandle song = *_singEff;
    _singEff.reset();
    zk::sound().voiceFadeTo(song, 0, kSongFade);
    // The stop comes a sixtieth of a second after the fade's 0.5 s, at about 0.517 s, so that it
    // does not cut the fade short.
    plan([song] { zk::sound().stopSound(song); }, 1.0 / 60 + kSongFade);
}

// --- the drawing popup ---

bool Main::loadDrawPopup(std::optional<int> index) {
    // A scale that is zero or negative counts as 1, which keeps the divisions below valid.
    const double s = zk::Globals::instance().KORVEL_BG_SCALE2 > 0 ? zk::Globals::instance().KORVEL_BG_SCALE2 : 1;
    // The mask is sized for the scaled view plus a margin: with s = 0.5 and a screen width of 1280
    // it is 2560 + 400 = 2960 wide. It starts fully transparent and is handed to the popup.
    auto mask = common::Tool::loadMask({zk::V::w() / s + kDrawMaskMargin, zk::V::h() / s + kDrawMaskMargin}, {0, 0, 0}, 0);
    mask->setAnchorPoint({0.5, 0.5});
    mask->setPosition(zk::V::cw(), zk::V::ch());
    addChild(mask, kDrawPopupZ);
    nlohmann::json params = {{"frameName", DrawPopup::kFrame}};
    // Without the index the key is left out altogether, which stands for a blank sheet.
    if (index) params["inComingIndex"] = *index;
    auto popup = DrawPopup::create(params, *this, mask);
    if (!popup) {
        // The mask is already on the layer by now, so a failed popup has to take it off again.
        mask->removeFromParent(true);
        return false;
    }
    popup->setAnchorPoint({0, 0});
    addChild(popup, kDrawPopupZ);
    popup->enter();
    return true;
}

// --- smoke ---

void Main::loadChangeParticle(engine::Node& node, std::optional<engine::Vec2> pos) {
    zk::soundEffect().play("sfx26109004");
    const engine::Size& s = node.getContentSize();
    // The position is in the node's own space. Without one the smoke rises from the middle: (100,
    // 50) for a node of 200 by 100.
    const engine::Vec2 at = pos.value_or(engine::Vec2{s.width / 2, s.height / 2});
    for (const char* name : {"huanzhuang1", "shicaibianshen"}) {
        auto p = common::Tool::createParticle(name, &node);
        p->setPosition(at);
        p->setLocalZOrder(1000);
        p->setScale(0.7);
    }
}

void Main::loadChangeParticleB(engine::Node& node1, engine::Node* node2) {
    zk::soundEffect().play("sfx26105020");
    const engine::Size& s = node1.getContentSize();
    for (const char* name : {"huanzhuang1", "shicaibianshen"}) {
        auto p = common::Tool::createParticle(name, &node1);
        p->setPosition(s.width / 2, s.height / 2);
        p->setLocalZOrder(500);
        p->setScale(0.6);
    }
    if (!node2) return;
    // The second factor is the exact inverse of the first, so node2 ends at the scale it had: 1.1
    // times 1/1.1 is 1. A rounded 0.9 would leave 0.99 and shrink the node a little with each
    // change.
    node2->runAction(engine::Sequence::create({engine::DelayTime::create(0.25), engine::ScaleBy::create(0.15, 1.1),
                                               engine::ScaleBy::create(0.1, 1 / 1.1)}));
}

// --- day and night ---

void Main::toNight() {
    RadioControl* r = radio();
    // The radio is switched off under the old value of the night flag and on again under the new
    // one, so the flag must change between the two calls.
    if (r) r->controlVoice(false);
    zk::Globals::instance().IS_KORVEL_NIGHT = true;
    if (r) r->controlVoice(true);
    zk::soundEffect().play(kNightSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kDuskDelay),
        engine::CallFunc::create([weak] {
            if (auto self = std::dynamic_pointer_cast<Main>(weak.lock())) self->duskEffect();
        }),
        engine::DelayTime::create(kNightDelay),
        engine::CallFunc::create([weak] {
            if (auto self = std::dynamic_pointer_cast<Main>(weak.lock())) self->nightEffect();
        }),
    }));
}

void Main::toDay() {
    zk::soundEffect().play(kDaySound);
    RadioControl* r = radio();
    if (r) r->controlVoice(false);
    zk::Globals::instance().IS_KORVEL_NIGHT = false;
    if (r) r->controlVoice(true);
    daytimeEffect();
}

void Main::duskEffect() {
    for (const auto& n : _duskBgNode) run(n, showFade(0.5, 255));
    run(_duskMask, showFade(0.5, kDuskOpacity));
}

void Main::nightEffect() {
    zk::SoundService& snd = zk::sound();
    // The handle is kept because daytimeEffect only fades the insects to 0. The next night raises
    // the same sound again instead of starting a second one over it.
    if (!_sfx26109065) _sfx26109065 = zk::soundEffect().play(kInsects);
    snd.voiceFadeTo(*_sfx26109065, 1, 1);
    if (_bg && _bg->_mask) {
        const int o = _bg->maskOpacity();
        _bg->setMaskOpacity(0);
        _bg->_mask->setVisible(true);
        _bg->_mask->stopAllActions();
        _bg->_mask->runAction(engine::Ease::create(engine::FadeTo::create(0.5, o), kSineIn));
    }
    // Day and dusk nodes hold for 0.5 s and then fade for 0.5 s, while the night nodes come in
    // over the full second, so the scene is not left bare in between. Counted from toNight, which
    // gets here after 0.6 s, the change ends at about 1.6 s.
    for (const auto& n : _dayBgNode)
        run(n, engine::Sequence::create({engine::DelayTime::create(0.5), engine::FadeTo::create(0.5, 0), engine::Hide::create()}));
    for (const auto& n : _duskBgNode)
        run(n, engine::Sequence::create({engine::DelayTime::create(0.5), engine::FadeTo::create(0.5, 0)}));
    for (const auto& n : _nightBgNode) run(n, showFade(1, 255));
    for (const auto& piece : nightPieces()) piece->night();
}

void Main::daytimeEffect() {
    if (_sfx26109065) zk::sound().voiceFadeTo(*_sfx26109065, 0, 1);
    if (_bg && _bg->_mask) {
        // Read before the fade and written back once the mask is hidden. Otherwise the fade would
        // leave 0 behind for the next nightEffect, which fades up to the opacity it finds.
        const int o = _bg->maskOpacity();
        std::weak_ptr<common::WorldRoot> root = _bg;
        _bg->_mask->stopAllActions();
        _bg->_mask->runAction(engine::Sequence::create({
            engine::Ease::create(engine::FadeTo::create(0.5, 0), kSineIn),
            engine::Hide::create(),
            engine::CallFunc::create([root, o] {
                if (auto r = root.lock()) r->setMaskOpacity(o);
            }),
        }));
    }
    for (const auto& n : _nightBgNode) run(n, fadeHide(0.5));
    for (const auto& n : _dayBgNode) run(n, showFade(0.5, 255));
    for (const auto& piece : nightPieces()) piece->daytime();
    // Dusk passes once on the way to day: half a second to kDuskOpacity, half a second out, then
    // hidden. Show is needed because a park entered at night never ran duskEffect and still has
    // this mask hidden.
    run(_duskMask, engine::Sequence::create({engine::Show::create(), engine::FadeTo::create(0.5, kDuskOpacity),
                                             engine::FadeTo::create(0.5, 0), engine::Hide::create()}));
}

std::vector<std::shared_ptr<common::StaticNode>> Main::nightPieces() const {
    // Callers loop over this list of strong pointers, not over the registry, so the pieces stay
    // alive through the loop and one that joins or leaves the registry meanwhile does not upset
    // it.
    std::vector<std::shared_ptr<common::StaticNode>> out;
    for (const auto& w : _night_S_node)
        if (auto p = w.lock()) out.push_back(p);
    return out;
}

}  // namespace korvel_mermaidpark
