/*
 * Plays the newcomer's walk out of the mall gate on top of the ordinary hub layer.
 * onEnterTransitionFinish either starts play at once or locks touch and sets the scene: view on
 * the gate, zoom, and the bar's roles moved inside the door. enterGuide then opens the gate, sends
 * the roles along walkPath and brings the view back. Both its normal end and its early exit reach
 * workGuideOver, which unlocks touch. Delayed steps hold the layer weakly and look the gate up
 * again, since either may be gone by then.
 */
#include "locations/korvel_mall/app/select/layer/MainbLayer.h"

#include <cmath>
#include <limits>

#include "common/bars/EmojiBar.h"
#include "common/bars/RoleBar.h"
#include "common/layers/FixedLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "locations/korvel_mall/app/select/node/S_door1.h"
#include "zk/actions/A.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace korvel_mall::hubguide {

// The store is switched to its common part for this one read and back again before returning, so
// the switch does not leak into the caller's later reads. A missing value counts as stage 1.
int Main::storedStage() {
    zk::ST().setCommon(true);
    const int stage = zk::ST()
                          .getWholeNumber(kStageKey, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1)
                          .value_or(1);
    zk::ST().setCommon(false);
    return stage;
}

bool Main::guidePending() { return zk::Globals::instance().KORVEL_NEWUSER_GUIDE_STAGE <= kLastGuideStage; }

// The result is borrowed: the lock lasts only for this call, so use it at once and look it up
// again in later callbacks. It is null when the gate is unset, gone or not an S_door1.
S_door1* Main::gate() const { return dynamic_cast<S_door1*>(_mallGate.lock().get()); }

bool Main::guideHere() const { return guidePending() && gate(); }

void Main::onEnterTransitionFinish() {
    // The base goes first, so the white fade, the music and the hub's own guide driver start
    // whether or not the walk follows.
    korvel_mall::Main::onEnterTransitionFinish();
    // Play waits for the end of the guide.
    if (guideHere())
        _noTouch = true;
    else
        gameStart();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<Main>(weak.lock()); };
    zk::A::at(this, {{"fn", [self] {
                          auto m = self();
                          if (!m) return;
                          // Asked again inside the step, as the stage or the gate may have changed
                          // since it was queued. Without a guide the edges are set here and the
                          // entry is finished.
                          if (!m->guideHere()) {
                              m->setFloorEdgePos();
                              m->test();
                              m->fnEnterFinish();
                              return;
                          }
                          if (m->_bg && m->_bg->_fixedNode && m->_bg->_fixedNode->_emojiBar) m->_bg->_fixedNode->_emojiBar->hide();
                          if (m->_bg) {
                              const double half = engine::Director::instance().getWinSize().width / 2;
                              // Centres kViewX on the screen: the scaled x is taken to the left
                              // edge, then half a window is added back.
                              m->_bg->setPosition(-kViewX * zk::Globals::instance().KORVEL_BG_SCALE2 + half, 0);
                          }
                          m->setScale(kZoom);
                          m->addGuideRole();
                          m->_isFirstEnter = 1;
                      }},
                     {"delay", kStageAfter},
                     {"fn", [self] {
                          auto m = self();
                          if (!m || !m->guideHere()) return;
                          // The running value and the stored one are written together, before the
                          // walk starts. The common switch again encloses only the write.
                          zk::Globals::instance().KORVEL_NEWUSER_GUIDE_STAGE = kGuideBegunStage;
                          zk::ST().setCommon(true);
                          zk::ST().setNumber(kStageKey, kGuideBegunStage);
                          zk::ST().setCommon(false);
                          zk::Analytics::instance().event("guide_begin", {{"stage", kGuideBegunStage}});
                          m->enterGuide();
                          zk::soundVoice().play(kVoice);
                      }}});
}

// Picks at most one role for either walker name, so a second role of the same name is left in the
// bar. The order is that of the bar, not of kWalkerNames, and it decides who becomes walker 1.
std::vector<std::shared_ptr<common::RoleNode>> Main::getGuideRoleId() const {
    std::vector<std::shared_ptr<common::RoleNode>> found;
    if (!_bg || !_bg->_fixedNode || !_bg->_fixedNode->_bar) return found;
    bool taken[2] = {false, false};
    for (const auto& role : _bg->_fixedNode->_bar->_items) {
        if (!role) continue;
        for (int i = 0; i < 2; ++i)
            if (!taken[i] && role->_name == kWalkerNames[i]) {
                taken[i] = true;
                found.push_back(role);
            }
    }
    return found;
}

void Main::addGuideRole() {
    S_door1* door = gate();
    if (!door) return;
    const std::vector<std::shared_ptr<common::RoleNode>> walkers = getGuideRoleId();
    const double width = door->getContentSize().width;
    int k = 0;
    for (const auto& role : walkers) {
        ++k;
        role->changeParent(door, S_door1::kInsideZ);
        // The roles stand on both sides of the door's middle: k = 1 gives 50 to the left, k = 2
        // gives 50 to the right.
        role->setPosition(width / 2 - 150 + 100 * k, 120);
        role->setVisible(true);
        role->setScale(role->getScaleX() * 0.8);
        _guideRole.push_back(role);
        _roles.push_back(role);
    }
    // Leaving the bar is a separate pass over the copied list, so the bar's own items are not
    // being iterated while itemOut works on them.
    if (_bg && _bg->_fixedNode && _bg->_fixedNode->_bar)
        for (const auto& role : walkers) _bg->_fixedNode->_bar->itemOut(*role);
}

void Main::enterGuide() {
    S_door1* door = gate();
    std::vector<std::shared_ptr<common::RoleNode>> walkers;
    for (const auto& w : _guideRole)
        if (auto r = w.lock()) walkers.push_back(r);
    // This exit still has to undo the zoom and end the guide, otherwise the touch lock set on
    // entry would stay.
    if (!door || walkers.empty()) {
        // Nothing can walk out: play starts at once.
        setScale(1);
        workGuideOver();
        zk::Globals::instance().KORVEL_FIRST_TIME_ENTER_SELECT = false;
        return;
    }
    // The gate opens now, the roles start after 1 second, and the gate closes after 2, once the
    // zoom has run its second. Play resumes only after the pan that follows.
    door->openDoor(false);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<Main>(weak.lock()); };
    int k = 0;
    for (const auto& role : walkers) {
        ++k;
        std::weak_ptr<common::RoleNode> weakRole = role;
        const int walker = k;
        zk::A::at(this, {{"delay", 1}, {"fn", [self, weakRole, walker] {
                              auto m = self();
                              auto r = weakRole.lock();
                              if (!m || !r) return;
                              m->guideWalk(*r, walker);
                          }}});
    }
    // The view zooms back out; when it is done the gate closes and the view pans on.
    zk::A::at(this, {{"delay", 1}, {"scaleTo", 1, 1}, {"fn", [self] {
                          auto m = self();
                          if (!m) return;
                          if (S_door1* g = m->gate()) g->closeDoor();
                          if (!m->_bg) {
                              m->workGuideOver();
                              return;
                          }
                          std::weak_ptr<engine::Node> weakLayer = m->weak_from_this();
                          zk::A::at(m->_bg, {{"easing", "sineout", {"moveBy", kPanTime, engine::Vec2{kPan, 0}}},
                                             {"fn", [weakLayer] {
                                                  auto layer = std::dynamic_pointer_cast<Main>(weakLayer.lock());
                                                  if (!layer) return;
                                                  layer->workGuideOver();
                                                  zk::Globals::instance().KORVEL_FIRST_TIME_ENTER_SELECT = false;
                                              }}});
                      }}});
}

// Offsets from the walker's start, with d = 0 for the first and 1 for the second. Their first
// steps part to x = -35 and 35; they end at -460 and -410, so the two stop with their offsets 50
// apart.
std::vector<engine::Vec2> Main::walkPath(int k) {
    const double d = k - 1;
    return {{0, 0},
            {-35 + 70 * d, -120},
            {-170 - 70 * d, -120},
            {-250 - 70 * d, -180},
            {-320 - 70 * d, -250},
            {-460 + 50 * d, -250}};
}

void Main::guideWalk(common::RoleNode& role, int k) {
    S_door1* door = gate();
    if (!door) return;
    // Measured while the role is still the door's child; once it is placed on the floor its
    // position no longer counts from the door.
    const double dx = role.getPositionX() - door->getContentSize().width / 2;
    common::PlaceParams params;
    params.pos = door->getPosition() + engine::Vec2{dx, kWalkOutY};
    common::ZimoTool::instance().placeNodeToFloor(&role, params, true);
    role.walkAction();
    // The second walker gets the higher order, -1998 against -1997's lower neighbour -1999, and so
    // is drawn in front of the first.
    role.setLocalZOrder(-2000 + k);
    const engine::Vec2 start = role.getPosition();
    const double scale = role.getScaleX();
    const std::vector<engine::Vec2> path = walkPath(k);
    zk::Step::List steps;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Time follows length, which keeps the pace even over legs of different size. The first
        // leg is 125 long for both walkers, from 35 across and 120 down, so they finish it
        // together.
        const double time = (path[i] - path[i - 1]).length() / kWalkSpeed;
        zk::Step move{"moveTo", time, start + path[i]};
        if (i == 1) {
            // Only the first leg changes size: the role starts at 0.8 of the scale read after
            // placing and grows to it in the same time as the move.
            role.setScale(0.8 * scale);
            steps.push_back({"union", move, {"scaleTo", time, scale}});
        } else {
            steps.push_back(move);
        }
    }
    std::weak_ptr<engine::Node> weakRole = role.weak_from_this();
    // Data is updated and touch given back only at the end of the path, so the role is recorded
    // where it stops and not on the way.
    steps.push_back({"fn", [weakRole] {
                         auto r = std::dynamic_pointer_cast<common::RoleNode>(weakRole.lock());
                         if (!r) return;
                         r->stopwalkAction();
                         r->updateNodeData();
                         r->_ignoreTouch = false;
                     }});
    zk::A::at(&role, std::move(steps));
}

void Main::workGuideOver() {
    // Makes a second call harmless, so the bar is not updated and play not started twice.
    if (_workGuideOver) return;
    _workGuideOver = true;
    if (_bg && _bg->_fixedNode && _bg->_fixedNode->_emojiBar) _bg->_fixedNode->_emojiBar->show();
    updateRoleBar();
    gameStart();
}

void Main::updateRoleBar() {
    common::RoleBar* bar = _bg && _bg->_fixedNode ? _bg->_fixedNode->_bar.get() : nullptr;
    for (const auto& w : _guideRole) {
        auto role = w.lock();
        if (!role) continue;
        if (bar) bar->itemOut(*role);
        // Saved even when there is no bar; roles that no longer exist are skipped above.
        common::ZimoTool::instance().saveData(*role);
    }
    if (bar) bar->sortRolePosition(false, true);
}

void Main::gameStart() { _noTouch = false; }

}  // namespace korvel_mall::hubguide
