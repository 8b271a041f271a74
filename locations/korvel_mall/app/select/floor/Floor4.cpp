/*
 * Builds a floor that can change between day and night while it is on show. The load methods lay
 * the day scenery and store the dusk pictures, night pictures and night masks in weak lists on the
 * current Main; the scene owns the nodes. The day scenery is never faded: dusk and night pictures
 * lie over it, so fading them in or out makes the change. toNight runs duskEffect and then
 * nightEffect after delays, while toDay calls daytime at once. The lists must be filled before
 * dayAndNightNodeInit sets the opening state.
 */
#include "locations/korvel_mall/app/select/floor/Floor4.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "locations/korvel_mall/app/select/floor/FloorPicture.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/node/S_box.h"
#include "zk/actions/A.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

const engine::Color3 kDaySky{211, 251, 255};
const engine::Color3 kDuskSky{255, 222, 123};
const engine::Color3 kNightSky{57, 69, 127};

const std::vector<FloorGarland> kGarlands = {{1, {258.5, 720}, 5000}, {3, {1163, 720}, 5000}, {2, {520, 720}, 5000}};

// Each lawn picture by day, with its night twin laid over it at the same place.
struct LawnPicture {
    const char* day;
    const char* night;
    engine::Vec2 at;
    int z;
    double scale;
};
const LawnPicture kLawn[] = {
    {"select/4/background/2/road1.png", "select/4/background/2/road1_n.png", {1641, 0}, -8000, 1.11},
    {"select/4/background/2/road2.png", "select/4/background/2/road2_n.png", {2492, 0}, -8000, 1.11},
    {"select/4/background/2/grass1.png", "select/4/background/2/grass1_n.png", {1602, 248}, -7999, 1},
    {"select/4/background/2/grass2.png", "select/4/background/2/grass2_n.png", {2324, 248}, -7999, 1},
};

// Drops nodes that are gone and holds strong references to the rest, so a node cannot vanish while
// a caller loops over the result.
std::vector<std::shared_ptr<engine::Node>> alive(const std::vector<std::weak_ptr<engine::Node>>& list) {
    std::vector<std::shared_ptr<engine::Node>> out;
    for (const auto& w : list)
        if (auto n = w.lock()) out.push_back(n);
    return out;
}

// Starts a fresh run of steps on the node: what a member did before gives way to the switch.
void restart(engine::Node& n, std::vector<engine::ActionPtr> steps) {
    // Without this stop, an unfinished fade and the new one would both set the opacity. It ends
    // every action on the node, so a member of these lists cannot also carry a lasting motion of
    // its own.
    n.stopAllActions();
    n.runAction(engine::Sequence::create(std::move(steps)));
}

std::shared_ptr<engine::Node> addSky(const engine::Color3& colour, int opacity, int z) {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return nullptr;
    // The sheet is ten screens wide and starts at x 0, so it stays fixed in the world while
    // covering the length of the floor.
    auto sky = common::Tool::loadMask({10 * zk::V::w(), Floor4::kSkyHeight}, colour, opacity);
    sky->setPosition(0, 0);
    root->addChild(sky, z);
    return sky;
}

// Opacity goes to zero along with visibility so that a later Show followed by a fade starts from
// nothing instead of popping in at full strength.
void hideAtZero(engine::Node& n) {
    n.setOpacity(0);
    n.setVisible(false);
}

}  // namespace

Floor4::Floor4() {
    // This belongs in the constructor because the load methods only append to these two lists;
    // clearing them later in the build would lose nodes already recorded.
    if (Main* m = Main::current()) {
        m->_duskBgNode.clear();
        m->_nightBgNode.clear();
        // The night-aware pieces are built before the builder (the layout comes first),
        // and the layer starts each entry with the list empty: it is kept as they filled it.
    }
}

void Floor4::loadNodes() {
    loadSkies();
    loadCloud();
    loadWall();
    loadBgModule();
    loadMid();
    loadMid_night();
    loadGreenhouse();
    loadNightMaks();
    // Must follow every method that adds night pictures. Those are created visible, and by day
    // this call is what hides them.
    dayAndNightNodeInit();
    if (common::Tool::isChristmas()) addchristmasDecorate();
}

void Floor4::loadSkies() {
    Main* m = Main::current();
    if (!m) return;
    // The day, dusk and night skies share one depth and are added in that order, so the later ones
    // are meant to cover the earlier. The day sky is in no list because it simply stays
    // underneath.
    addSky(kDaySky, 255, -10002);
    if (auto dusk = addSky(kDuskSky, 0, -10002)) {
        dusk->setVisible(false);
        m->_duskBgNode.push_back(dusk);
    }
    // The tint lies over every piece and picture of the floor below depth 1.
    _duskMask = addSky(kDuskSky, 0, 1);
    if (_duskMask) _duskMask->setVisible(false);
    if (auto night = addSky(kNightSky, 255, -10002)) m->_nightBgNode.push_back(night);
}

void Floor4::loadCloud() {
    Main* m = Main::current();
    if (!m) return;
    for (int i = 1; i <= 3; ++i) {
        // Centres fall at 1752, 2776 and 3800. The day, dusk and night versions share each spot,
        // so a cloud changes colour in place.
        const engine::Vec2 at{1752.0 + 1024 * (i - 1), 164};
        addFloorPicture({"select/4/background/cloud.png", {0.5, 0}, at, -10001});
        if (auto dusk = addFloorPicture({"select/4/background/cloud_d.png", {0.5, 0}, at, -10001})) {
            hideAtZero(*dusk);
            m->_duskBgNode.push_back(dusk);
        }
        if (auto night = addFloorPicture({"select/4/background/cloud_n.png", {0.5, 0}, at, -10001, 1, 1.005}))
            m->_nightBgNode.push_back(night);
    }
}

void Floor4::loadWall() {
    addFloorPicture({"select/1_1.png", {0, 0}, {0, 0}, -8000, 1.408, 1.408});
    for (int i = 1; i <= 10; ++i)
        addFloorPicture({"select/4/background/1/floor1.png", {0, 0}, {50.0 + 125 * (i - 1), 0}, -10000, 1.3, 1.05});
    // The café's last tile carries its own mirror image beside it.
    if (auto last = addFloorPicture({"select/4/background/1/floor2.png", {0, 0}, {1099, 0}, -10000, 1.2, 1.05})) {
        auto mirror = engine::Sprite::create("select/4/background/1/floor2.png");
        mirror->setAnchorPoint({0, 0});
        // The child uses its parent's unscaled coordinates, so the plain content width is right
        // here: for a picture 100 wide, the mirror starts at 1099 + 100 * 1.2 = 1219 in the world,
        // exactly where the tile ends.
        mirror->setPosition(last->getContentSize().width, 0);
        mirror->setFlippedX(true);
        last->addChild(mirror);
    }
    for (int i = 1; i <= 11; ++i)
        addFloorPicture({"select/4/background/1/top1.png", {0, 1}, {126.0 * (i - 1) - 190, 720}, -2000});
    addFloorPicture({"select/4/background/1/top2.png", {0, 1}, {1190, 720}, -1999});
}

void Floor4::loadBgModule() {
    addFloorObject({{"node", "S_signboard"},
                    {"params",
                     {{"imgName", "select/4/background/signboard.png"}, {"position", {869, 526.52}}, {"anchor", {0.5, 0}},
                      {"z", -5000}}}});
    addFloorPicture({"select/4/background/1.png", {0, 0}, {467.59, 232.38}, -7999});
    addFloorPicture({"select/4/background/1_2.png", {0, 0}, {467.1, 231.31}, -7001});
    if (auto ribbon = addFloorPicture({"select/4/background/ribbion.png", {0.5, 1}, {90, 700}, -2100}))
        common::Tool::flagAction(*ribbon, -4, 0, 0.8, 1, 0.97);
}

void Floor4::loadMid() {
    for (const LawnPicture& p : kLawn) addFloorPicture({p.day, {0.5, 0}, p.at, p.z, p.scale, p.scale});
}

void Floor4::loadMid_night() {
    Main* m = Main::current();
    if (!m) return;
    auto keep = [m](const std::shared_ptr<engine::Sprite>& s) {
        if (s) m->_nightBgNode.push_back(s);
    };
    // Each twin has the same depth as its day picture, so this method has to run after loadMid for
    // the night version to be added on top.
    for (const LawnPicture& p : kLawn) keep(addFloorPicture({p.night, {0.5, 0}, p.at, p.z, p.scale, p.scale}));
    keep(addFloorPicture({"select/4/background/star.png", {0.5, 0}, {1755.5, 112}, -7999}));
    keep(addFloorPicture({"select/4/background/star.png", {0.5, 0}, {2567.5, 134}, -7999}));
    keep(addFloorPicture({"select/4/background/1mask/night2.png", {0.5, 0}, {1365, 134}, -7999}));
}

void Floor4::loadGreenhouse() {
    addFloorPicture({"select/4/background/3/1.png", {0.5, 0}, {3220, 0}, -8000, 1.15, 1.15});
    addFloorPicture({"select/4/background/3/2.png", {0.5, 0}, {3220, 0}, -8000, 1.15, 1.15});
    // Depth 0 brings this layer in front of pieces at -8000, while the first two layers stay at
    // their level.
    addFloorPicture({"select/4/background/3/3.png", {0.5, 0}, {3220, 0}, 0, 1.15, 1.15});
    addFloorPicture({"select/4/background/3/vine1.png", {0.5, 0.5}, {2977, 682}, -8000});
    addFloorPicture({"select/4/background/3/vine2.png", {0.5, 0.5}, {3271, 706}, -8000});
    addFloorPicture({"select/4/background/3/vine2.png", {0.5, 0.5}, {3549, 711}, -8000});
}

void Floor4::loadNightMaks() {
    Main* m = Main::current();
    if (!m) return;
    // The constructor leaves this list alone, so it is emptied here before the new masks go in.
    m->_nightMask.clear();
    auto mask1 = addFloorPicture({"select/4/background/night/mask1.png", {0.5, 0.5}, {1992.4, 360}, 0, 1.15, 1.15});
    auto mask2 = addFloorPicture({"select/4/background/night/mask2.png", {0.5, 0.5}, {3170, 360}, 0, 1.15, 1.15});
    for (const auto& mask : {mask1, mask2}) {
        if (!mask) continue;
        // Masks start hidden whatever the hour; nightEffect shows them, which is why the daytime
        // branch of dayAndNightNodeInit need not touch them.
        mask->setVisible(false);
        m->_nightMask.push_back(mask);
    }
    m->_nightMask1 = mask1;
    m->_nightMask2 = mask2;
}

void Floor4::addchristmasDecorate() { addFloorGarlands(kGarlands); }

void Floor4::dayAndNightNodeInit() {
    if (zk::Globals::instance().IS_KORVEL_NIGHT) {
        // Reuses the full night switch for an opening at night. The night pictures are already
        // visible at full opacity and so do not change, while the masks still fade in from zero.
        nightEffect();
        return;
    }
    if (Main* m = Main::current())
        for (const auto& n : alive(m->_nightBgNode)) hideAtZero(*n);
}

// Both switches set the night flag before calling this, so the speaker is told only once the new
// state is in place.
void Floor4::switchSpeaker(Main& m) {
    // Every 3F layout holds a speaker; a saved layout that lost it switches without music.
    if (auto box = std::dynamic_pointer_cast<S_box>(m._musicBox.lock())) box->switchMusic();
}

void Floor4::toNight() {
    Main* m = Main::current();
    if (!m) return;
    // The flag turns at once, ahead of the delayed effects, so whatever reads it during the dusk
    // already gets night.
    zk::Globals::instance().IS_KORVEL_NIGHT = true;
    zk::soundEffect().play(kToNightSound);
    switchSpeaker(*m);
    std::weak_ptr<engine::Node> weak = m->weak_from_this();
    // Wraps an effect as a delayed step. When the step is due it finds the layer through a weak
    // pointer and asks it for its current builder; if the layer is gone or now shows another
    // floor, nothing happens. Capturing this builder instead could leave a dangling pointer.
    auto step = [weak](void (Floor4::*effect)()) {
        return [weak, effect] {
            auto layer = std::dynamic_pointer_cast<Main>(weak.lock());
            if (!layer) return;
            if (auto* f = dynamic_cast<Floor4*>(layer->floorBuilder())) (f->*effect)();
        };
    };
    zk::A::at(m, {{"delay", kDuskDelay}, {"fn", step(&Floor4::duskEffect)}, {"delay", kDuskToNight},
                  {"fn", step(&Floor4::nightEffect)}});
}

void Floor4::toDay() {
    Main* m = Main::current();
    if (!m) return;
    zk::Globals::instance().IS_KORVEL_NIGHT = false;
    zk::soundEffect().play(kToDaySound);
    switchSpeaker(*m);
    daytime();
}

void Floor4::duskEffect() {
    Main* m = Main::current();
    if (!m) return;
    // Show must come before the fade, since these nodes were hidden when built and a fade alone
    // would run unseen.
    for (const auto& n : alive(m->_duskBgNode)) restart(*n, {engine::Show::create(), engine::FadeTo::create(kFade, 255)});
    if (_duskMask)
        restart(*_duskMask, {engine::Show::create(), engine::FadeTo::create(kFade, kDuskTintOpacity)});
}

void Floor4::nightEffect() {
    Main* m = Main::current();
    if (!m) return;
    for (const auto& n : alive(m->_duskBgNode))
        restart(*n, {engine::DelayTime::create(kHalfFade), engine::FadeTo::create(kHalfFade, 0)});
    for (const auto& n : alive(m->_nightBgNode)) restart(*n, {engine::Show::create(), engine::FadeTo::create(kFade, 255)});
    for (const auto& n : alive(m->_nightMask)) {
        // Forces the fade to begin from nothing even if the mask was last left at some other
        // opacity. It ends at _nightMaskValue, so earlier calls to nightMaskAdd or nightMaskSub
        // still count.
        n->setOpacity(0);
        restart(*n, {engine::Show::create(), engine::FadeTo::create(kFade, _nightMaskValue)});
    }
    // Loops over a copy, so a piece that changes the layer's list from within night() cannot
    // invalidate the iteration.
    const auto pieces = m->_night_S_node;
    for (const auto& w : pieces)
        if (auto p = w.lock()) p->night();
    if (_duskMask) restart(*_duskMask, {engine::FadeTo::create(kHalfFade, 0), engine::Hide::create()});
}

void Floor4::daytime() {
    Main* m = Main::current();
    if (!m) return;
    // Hide comes last, so the pictures stay visible while they fade and uncover the day scenery
    // beneath them.
    for (const auto& n : alive(m->_nightBgNode)) restart(*n, {engine::FadeTo::create(kDayFade, 0), engine::Hide::create()});
    for (const auto& n : alive(m->_nightMask)) restart(*n, {engine::FadeTo::create(kDayFade, 0), engine::Hide::create()});
    const auto pieces = m->_night_S_node;
    for (const auto& w : pieces)
        if (auto p = w.lock()) p->daytime();
    // A short warm flash.
    if (_duskMask)
        restart(*_duskMask, {engine::Show::create(), engine::FadeTo::create(kHalfFade, kDuskTintOpacity),
                             engine::FadeTo::create(kHalfFade, 0), engine::Hide::create()});
}

void Floor4::nightMaskSub() {
    // The stored value stops at 0 and is kept even when no layer or mask exists, so the next
    // nightEffect fades to it. With a value smaller than kMaskStep, the result is 0, not a
    // negative opacity.
    _nightMaskValue = std::max(0, _nightMaskValue - kMaskStep);
    if (Main* m = Main::current())
        for (const auto& n : alive(m->_nightMask)) n->setOpacity(_nightMaskValue);
}

void Floor4::nightMaskAdd() {
    // The upper stop is 255, full opacity: a call at 255 leaves the value unchanged.
    _nightMaskValue = std::min(255, _nightMaskValue + kMaskStep);
    if (Main* m = Main::current())
        for (const auto& n : alive(m->_nightMask)) n->setOpacity(_nightMaskValue);
}

std::vector<engine::Vec2> Floor4::getFloorEdgePos() const {
    return {{20, 5},     {80, 282},   {390, 282},  {440, 226},  {981, 226},  {1212, 226}, {1238, 170},
            {2739, 170}, {3154, 181}, {3180, 221}, {3600, 218}, {3725, 160}, {3737, 5}};
}

std::vector<common::BufferScreen> Floor4::getBufferInfo() {
    // Sets only the right-hand value on the layer and leaves _left as it was.
    if (Main* m = Main::current()) m->_right = 250;
    return {{{78, -16}, 1, -8000}, {{-80, 10}, 1.05, -10000}};
}

// Stops the music as the exit begins, so the speaker's tune does not carry on into the next scene.
void Floor4::onExitTransitionStart() { zk::sound().stopMusic(); }

}  // namespace korvel_mall
