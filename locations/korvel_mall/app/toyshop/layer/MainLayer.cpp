/*
 * Builds the toy shop and ties its desks to their popups. Rendering makes the world root, then the
 * pieces, then the painted backdrop, whose low z values keep it behind although it is added last.
 * Pieces are reached through weak pointers, which have to be locked and checked before use because
 * a piece can go while the layer stays. After the entering transition come music, welcome and, on
 * a first visit, a camera trip to the ball pit. The clock refreshes itself on a schedule that runs
 * beside all this.
 */
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"

#include <algorithm>
#include <cmath>

#include "common/bars/RoleBar.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/GuideDriver.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/toyshop/Config.h"
#include "locations/korvel_mall/app/toyshop/node/BlockGrid.h"
#include "locations/korvel_mall/app/toyshop/node/D_figure.h"
#include "locations/korvel_mall/app/toyshop/node/S_blocks.h"
#include "locations/korvel_mall/app/toyshop/popup/PopupBlocks.h"
#include "locations/korvel_mall/app/toyshop/popup/PopupFigure.h"
#include "zk/actions/A.h"
#include "zk/services/Analytics.h"
#include "zk/services/DeviceClock.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {
namespace {

// The walkable floor, unscaled background units.
const std::vector<engine::Vec2> kFloor = {{0, 0}, {70, 350}, {600, 350}, {3640, 350}, {4288.0, 350}, {4335, 0}};

// Anchors are fractions of a picture's own size: the middle, the lower left corner and the middle
// of the bottom edge.
constexpr engine::Vec2 kCentre{0.5, 0.5};
constexpr engine::Vec2 kCorner{0, 0};
constexpr engine::Vec2 kFoot{0.5, 0};
constexpr double kBack = -10000;
// Above kBack, so the tunnel backs and the track draw over floor and walls.
constexpr double kTrack = -8000;

struct Picture {
    const char* path;
    engine::Vec2 position;
    engine::Vec2 scale;
    engine::Vec2 anchor;
    double z;
    // The default lets the table's rows leave this out; only the right tunnel sets it.
    bool mirrored = false;
};

const Picture kModules[] = {
    {"toyshop/background/left.png", {36.6, 445.4}, {1.1, 1.1}, kCentre, kBack},
    {"toyshop/background/right.png", {4323.6, 445.4}, {1.1, 1.1}, kCentre, kBack},
    {"toyshop/background/pillar.png", {1082.5, 535.5}, {1, 1}, kCentre, kBack},
    {"toyshop/background/pillar.png", {2515, 535.5}, {1, 1}, kCentre, kBack},
    {"toyshop/background/hole1.png", {2794.4, 57.2}, {1.35, 1.35}, kCentre, kTrack},
    {"toyshop/background/hole1.png", {4322.9, 57.2}, {1.35, 1.35}, kCentre, kTrack, true},
    {"toyshop/background/view1.png", {3135.7, 693}, {1.22, 1.22}, kCentre, kBack},
    {"toyshop/background/view1.png", {3772.4, 693}, {1.22, 1.22}, kCentre, kBack},
    {"toyshop/background/view2.png", {4257.9, 692}, {1.04, 1.04}, kCentre, kBack},
    {"toyshop/background/view2.png", {2679.5, 692}, {1.04, 1.04}, kCentre, kBack},
};

const engine::Vec2 kClockPosition{2511.7, 555};
// The cap and both hands share this point, in the clock picture's own units, so the hands turn
// about the cap's centre.
const engine::Vec2 kHandPivot{42.2, 34.7};
const engine::Vec2 kCarpetPosition{1111, 0};
const engine::Vec2 kDollPosition{96.6, 80};
const engine::Vec2 kChangeParticlePosition{105, 100};

std::shared_ptr<engine::Sprite> addPicture(engine::Node& parent, const std::string& path, engine::Vec2 pos,
                                           engine::Vec2 scale, engine::Vec2 anchor, double z) {
    auto s = engine::Sprite::create(path);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    s->setScale(scale.x, scale.y);
    parent.addChild(s, z);
    return s;
}

// Holding a pointer is not enough: a node may be cleaned up or taken off its parent while
// something still owns it. Null is accepted and counts as not alive.
bool alive(const engine::Node* n) { return n && !n->isCleanedUp() && n->getParent(); }

}  // namespace

// Null while another shop's layer is the current one.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

void Main::ctor(const nlohmann::json& params) {
    common::ZIMO_LAYER::ctor(params);
    _sceneId = kSceneId;
    // The balloon pump adds to this list: it exists before any piece is built.
    _ballons.clear();
}

std::vector<common::RecordPtr> Main::layoutTable() const {
    static const nlohmann::json table = nlohmann::json::parse(configJson());
    return common::Record::listFromJson(table, "toy shop layout");
}

void Main::onRender() {
    common::ZIMO_LAYER::onRender();
    loadBgNode();
    initData();
    loadUI();
    // The figure desk is the guide's sixth target and the doll's holder.
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->_categoryName == kFigureParentId) {
            // Index 5 needs at least six entries; a shorter list is filled up with empty weak
            // pointers, which lock to null.
            if (_guideAreaNode.size() <= kFigureDeskGuide) _guideAreaNode.resize(kFigureDeskGuide + 1);
            _guideAreaNode[kFigureDeskGuide] = o;
            break;
        }
    loadWall();
    loadBgModule();
    test();
}

void Main::loadBgNode() {
    common::BaseScene* s = scene();
    // A reset builds the shop again without a new visit, so it isn't counted. With no scene the
    // entry is counted.
    if (!(s && s->_isReset)) zk::Analytics::instance().event(kEnterEvent);
    loadShopBgNode(kStripWidth, kFloor);
}

void Main::loadWall() {
    addPicture(*_bg, "toyshop/background/floor.png", {0, -5}, {69, 1.46}, kCorner, kBack);
    // Foot points run from 221 to 221 + 281 * 8 = 2469; the second wall picture takes over at 2673
    // and ends at 2673 + 247 * 6 = 4155.
    for (int i = 1; i <= 9; ++i)
        addPicture(*_bg, "toyshop/background/wall1.png", {221 + 281.0 * (i - 1), 363}, {1.42, 1.42}, kFoot, kBack);
    for (int i = 1; i <= 7; ++i)
        addPicture(*_bg, "toyshop/background/wall2.png", {2673 + 247.0 * (i - 1), 363}, {1.47, 1.47}, kFoot, kBack);
}

void Main::loadBgModule() {
    for (const Picture& p : kModules) {
        auto s = addPicture(*_bg, p.path, p.position, p.scale, p.anchor, p.z);
        if (p.mirrored) s->setFlippedX(true);
    }
    // Left edges run from 2934 to 4104, which lays the track between the two tunnel backs.
    for (int i = 1; i <= 11; ++i)
        addPicture(*_bg, "toyshop/background/track.png", {2934 + 117.0 * (i - 1), -20.8}, {1, 1}, kCorner, kTrack);
    loadClock(kClockPosition);
    auto carpet = addPicture(*_bg, "toyshop/background/carpet1.png", kCarpetPosition, {1.4, 1.4}, kCorner, kBack);
    // These are children of the carpet, so their places are in its units and grow with its scale
    // of 1.4: a step of 120 covers 168 on the strip.
    for (int i = 1; i <= 6; ++i)
        addPicture(*carpet, "toyshop/background/carpet2.png", {133 + 120.0 * (i - 1), 0}, {1, 1}, kCorner, 0);
    addPicture(*carpet, "toyshop/background/carpet3.png", {852, 0}, {1, 1}, kCorner, 0);
}

void Main::loadClock(const engine::Vec2& position) {
    _clock = addPicture(*_bg, "toyshop/static/clock/1.png", position, {1, 1}, kCentre, kBack);
    // Drawn behind the clock's body by z -1 and anchored at its top edge, so that it swings from
    // there.
    auto tail = addPicture(*_clock, "toyshop/static/clock/2.png", {41.6, 15.7}, {1, 1}, {0.14, 1}, -1);
    // Swings without end between -17 and 5 degrees, half a second each way.
    zk::A::cycle({{"easing", "sineinout", {"rotateTo", 0.5, -17}}, {"easing", "sineinout", {"rotateTo", 0.5, 5}}}).at(tail);
    addPicture(*_clock, "toyshop/static/clock/3.png", kHandPivot, {1, 1}, kCentre, 10);
    // Both hands are anchored at the foot, so a rotation turns them about the pivot. The minute
    // hand lies over the hour hand, and the cap at z 10 covers both ends.
    _hourHand = addPicture(*_clock, "toyshop/static/clock/4.png", kHandPivot, {1, 1}, kFoot, 1);
    _minuteHand = addPicture(*_clock, "toyshop/static/clock/5.png", kHandPivot, {1.3, 1.3}, kFoot, 2);
    // Set at once, or the hands would point straight up until the first scheduled refresh.
    updateClock();
    // Refreshed every second for as long as the layer lives.
    schedule([this](double) { updateClock(); }, kClockSchedule, 1);
}

std::pair<double, double> Main::handAngles(int hour, int minute) {
    // At 15:20 the hour hand stands at 30 * 3 + 10 = 100 degrees and the minute hand at 120. The
    // remainder brings 12 and 0 o'clock to the same angle, and dividing by 2.0 keeps the half
    // degree of odd minutes.
    return {30.0 * (hour % 12) + minute / 2.0, 6.0 * minute};
}

void Main::updateClock() {
    if (!_hourHand || !_minuteHand) return;
    const zk::DeviceClock::Time now = zk::DeviceClock::now();
    const auto [hour, minute] = handAngles(now.hour, now.minute);
    _hourHand->setRotation(hour);
    _minuteHand->setRotation(minute);
}

// The shop frame's steps with the music between the base's hook and the welcome.
void Main::onEnterTransitionFinish() {
    common::BaseMainLayer::onEnterTransitionFinish();
    zk::sound().playMusicBackground(kMusic, true);
    welcomeAndOpenDoor();
    shopGuide();
}

void Main::loadBlockPopup() {
    zk::Analytics::instance().event(kBlocksEvent);
    zk::Analytics::instance().beginPage(kBlocksPage);
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    auto popup = zk::create<PopupBlocks>({{"frameName", PopupBlocks::kFrame}, {"size", 1.2 * scale}});
    if (!popup) return;
    popup->setAnchorPoint({0, 0});
    addChild(popup, 50);
    popup->enter();
}

// Makes sure a doll stands on the desk before the popup opens. A living one is kept; otherwise a
// new one is built from a record under the desk, and if the desk is gone the popup opens without
// that step. touchDesk is only handed on to the popup.
void Main::loadFigurePopup(bool touchDesk) {
    zk::Analytics::instance().event(kFigureEvent);
    zk::Analytics::instance().beginPage(kFigurePage);
    auto doll = _figure.lock();
    if (!alive(doll.get())) {
        zk::Globals::instance().FIGURE_PARENT_ID = kFigureParentId;
        std::shared_ptr<engine::Node> desk =
            _guideAreaNode.size() > kFigureDeskGuide ? _guideAreaNode[kFigureDeskGuide].lock() : nullptr;
        if (desk) {
            auto record = common::Record::make("D_figure", {{"position", common::Params::fromPoint(kDollPosition)}});
            auto made = std::dynamic_pointer_cast<D_figure>(common::ZimoTool::instance().loadUI(record, desk.get()));
            if (made) {
                // Not in the saved layout until the popup has dressed it.
                made->clearNodeData();
                made->setVisible(false);
                made->_isNew = true;
                // The new doll was hidden just above and appears after 0.3 seconds.
                zk::A::line({{"delay", 0.3}, {"show"}}).at(made);
            }
        }
    }
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    // The lower limit matters on small scales: 0.7 would give 0.77 and is raised to 0.9, while 1
    // gives 1.1.
    auto popup = zk::create<PopupFigure>(
        {{"frameName", PopupFigure::kFrame}, {"size", std::max(kMinFigureSize, 1.1 * scale)}, {"touchDesk", touchDesk}});
    if (!popup) return;
    popup->setAnchorPoint({0, 0});
    addChild(popup, 50);
    popup->enter();
}

void Main::updateBlocks(const BlockGrid& info) {
    auto pile = _blocks.lock();
    // With no living pile on the desk there is nothing to redraw, so sound and sparkle are skipped
    // as well.
    if (!alive(pile.get())) return;
    pile->updateBlocks(info);
    zk::soundEffect().play(kChangeSound);
    // The particles hang under the pile's parent, so their position is in that node's units, and z
    // 500 keeps them in front of its lower children.
    for (const char* name : {"huanzhuang1", "huanzhuang2"}) {
        auto p = common::Tool::createParticle(name, pile->getParent());
        p->setPosition(kChangeParticlePosition);
        p->setLocalZOrder(500);
    }
}

// The two moves of previewOcean take 2.8 and 2 seconds, which with the shortest hold of 0.5 makes
// 5.3. A longer voice stretches the hold so that both end together: 6 seconds gives 1.2, and 2.8 +
// 1.2 + 2 = 6.
double Main::previewHold(double voice) { return voice > 5.3 ? 0.5 + (voice - 5.3) : 0.5; }

void Main::previewOcean() {
    if (!_bg) return;
    // Remembered before the move starts, so that the view returns to where the player was.
    const double fromX = _bg->getPositionX();
    zk::soundVoice().play(kPreviewVoice);
    const double hold = previewHold(zk::sound().soundDuration(zk::SoundKind::Voice, kPreviewVoice, 0));
    // The actions run on the background, not on this layer, so the last step may come after the
    // layer has gone. It checks this weak pointer before it touches any member.
    std::weak_ptr<engine::Node> self = weak_from_this();
    zk::A::line({{"easing", "sineinout", {"moveTo", 2.8, engine::Vec2{_bg->minX, 0}}},
                 {"delay", hold},
                 {"easing", "sinein", {"moveTo", 2, engine::Vec2{fromX, 0}}},
                 {"fn",
                  [this, self] {
                      if (self.expired()) return;
                      // Ends the guide before looking for the character, so a shop with no free
                      // character still leaves guide mode.
                      workGuideOver();
                      auto it = _guideRole.find(1);
                      if (it == _guideRole.end()) return;
                      if (auto role = it->second.lock(); alive(role.get())) role->play_happy();
                  }}})
        .at(_bg);
    // The ball pit's own guide ripple, a second into the preview.
    common::GuideDriver::runSteps(*this, {{kPitRippleAt, _oceanUnder}});
}

void Main::shopGuide() {
    // On later visits nothing below runs, so neither flag is set.
    if (!common::GuideDriver::firstVisit(kFirstEnterKey)) return;
    _isGuide = true;
    _noTouch = true;
    common::RoleBar* bar = roleBar();
    for (const auto& o : common::ZimoTool::instance().builtObjects()) {
        auto role = std::dynamic_pointer_cast<common::RoleNode>(o);
        // Characters held in the role bar are passed over, as are dead ones. The first one left is
        // stored under key 1, where the end of the preview looks for it to make it cheer.
        if (!role || !alive(role.get()) || (bar && bar->holds(*role))) continue;
        _guideRole[1] = role;
        break;
    }
    // Runs whether or not a character was found.
    previewOcean();
}

}  // namespace korvel_mall::toyshop
