/*
 * Builds a candy in its bubble, sends it along a curve off the screen and plays the effects of
 * popping it. A candy leaves the popup's list in one of two ways: at the end of its flight or when
 * touchEffect pops it. The effects are separate nodes added to the candy's parent, so they play on
 * while the candy is hidden or gone. The popup is held weakly, and each use of it first checks
 * that it still exists.
 */
#include "locations/korvel_mall/app/gamingshop/node/sweet/Sweet.h"

#include <algorithm>

#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ProgressBar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ScoreBar.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop::sweet {
namespace {
// Slightly off the picture's middle. The standing bubble and the bursting one share it, so the
// burst begins where the bubble was seen.
const engine::Vec2 kBubbleAnchor{210.0 / 455, 180.0 / 380};

void particleAt(engine::Node& parent, const char* name, engine::Vec2 at, double z) {
    auto p = common::Tool::createParticle(name, &parent);
    p->setLocalZOrder(z);
    p->setPosition(at);
}
}  // namespace

// The popup is set only after the candy has been built, so ctor cannot use it.
std::shared_ptr<Sweet> Sweet::create(int kind, const std::weak_ptr<SweetGame>& popup) {
    auto s = zk::create<Sweet>({{"imgName", std::string(kPrefix) + std::to_string(kind) + ".png"}, {"kind", kind}});
    s->_popup = popup;
    return s;
}

void Sweet::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    _kind = params.value("kind", 1);
    _imgName = params.value("imgName", std::string(kPrefix) + std::to_string(_kind) + ".png");
}

void Sweet::onRender() {
    zk::Class<engine::Sprite>::onRender();
    setPicture(_imgName);
    const engine::Size s = getContentSize();
    _bubble = common::Tool::addPicture(*this, std::string(kBubble) + "1.png", {s.width / 2, s.height / 2});
    _bubble->setAnchorPoint(kBubbleAnchor);
}

// Of the eight draws from 2 to 9, four lead to the bottom and two to each side.
Sweet::Edge Sweet::edgeOf(int draw) {
    if (draw >= 8) return Edge::Right;
    if (draw >= 6) return Edge::Left;
    return Edge::Bottom;
}

void Sweet::flyAction(double time) {
    zk::soundEffect().play(kLaunchSound);
    const double w = zk::V::w(), h = zk::V::h();
    _edge = edgeOf(zk::N::random(2, 9));
    // Each end lies 100 units beyond its edge, so the candy's centre has left the screen before
    // the flight's last steps remove it.
    engine::Vec2 end;
    switch (_edge) {
    case Edge::Bottom: end = {static_cast<double>(zk::N::random(0, static_cast<int>(w))), -100}; break;
    case Edge::Left: end = {-100, static_cast<double>(zk::N::random(0, static_cast<int>(h - 150)))}; break;
    case Edge::Right: end = {w + 100, static_cast<double>(zk::N::random(0, static_cast<int>(h)))}; break;
    }
    const zk::Globals& g = zk::Globals::instance();
    const engine::Vec2 launch{450 + g.X_OFFSET, 326 + g.Y_OFFSET};
    setPosition(launch);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Curve, turn and growth last equally long and run together; only then is the candy taken from
    // the list and removed from its parent. The second control point lies halfway across: from x
    // 450 to an end at 650 it is at 550.
    zk::A::at(this, {{"union",
                      {"bezierTo", time, engine::Vec2{368.16, 500.13}, engine::Vec2{(launch.x + end.x) / 2, 500.13}, end},
                      {"rotateTo", time, zk::N::random(-360, 360)},
                      {"scaleTo", time, 1.5}},
                     {"fn", [weak] {
                          if (auto self = std::dynamic_pointer_cast<Sweet>(weak.lock())) self->takeOut();
                      }},
                     {"remove"}});
}

void Sweet::floatAction() {
    const double d = zk::N::random(5, 8);
    const double t = zk::N::random(5, 7) / 10.0;
    // The division by 10.0 gives 0.5, 0.6 or 0.7 s. The second move undoes the first, so the candy
    // ends where it began.
    zk::A::at(this, {{"moveBy", t, engine::Vec2{0, d}}, {"moveBy", t, engine::Vec2{0, -d}}});
}

// Finds the candy by address and does nothing if it is no longer listed, so a second call does no
// harm. The list's share of the candy is dropped here, so the caller must rely on another owner if
// it goes on using it.
void Sweet::takeOut() {
    auto popup = _popup.lock();
    if (!popup) return;
    auto& list = popup->_sweet;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const std::shared_ptr<Sweet>& s) { return s.get() == this; }),
               list.end());
}

// The candy is only hidden here, not removed from its parent. If it was in flight, the flight runs
// on unseen and its last step removes it; the takeOut at that point finds nothing. The effects
// come before takeOut because they still read the candy's position, scale and parent.
void Sweet::touchEffect() {
    setVisible(false);
    bubbleEffect();
    scaleEffect();
    takeOut();
}

void Sweet::bubbleEffect() {
    engine::Node* parent = getParent();
    if (!parent) return;
    const engine::Vec2 at = getPosition();
    auto burst = common::Tool::addPicture(*parent, std::string(kBubble) + "1.png", at, getLocalZOrder());
    burst->setAnchorPoint(kBubbleAnchor);
    // The candy grows during its flight, so the burst takes over the size it has reached.
    burst->setScale(getScaleX());
    zk::A::at(burst, {{"image", std::string(kBubble), 7, 0.05}, {"remove"}});
    particleAt(*parent, "game_xiaomie", at, 1000);
    particleAt(*parent, "game_xiaomie2", at, 1000);

    auto trail = common::Tool::createParticle("game_feituowei", parent, false);
    trail->setLocalZOrder(5000);
    trail->setPosition(at);
    auto popup = _popup.lock();
    // The bar's position is used as it is in the parent's units, so the candy's parent and the
    // score bar's parent must share one coordinate space. Without a bar the trail jumps on the
    // spot.
    const engine::Vec2 target = popup && popup->_scoreBar ? popup->_scoreBar->getPosition() : at;
    std::weak_ptr<SweetGame> weakPopup = _popup;
    std::weak_ptr<engine::Node> weakParent = parent->weak_from_this();
    zk::A::at(trail, {{"jumpTo", kTrailTime, target, 50, 1},
                      {"fn", [weakPopup, weakParent] {
                           auto p = weakPopup.lock();
                           auto host = weakParent.lock();
                           // The score burst only while the popup and its score bar are there.
                           if (!p || !p->_scoreBar || !host || !p->_scoreBar->getParent()) return;
                           particleAt(*host, "game_fenshu", p->_scoreBar->getPosition(), 5000);
                       }},
                      {"remove"}});
    zk::soundEffect().play(kBurstSound);
}

void Sweet::scaleEffect() {
    engine::Node* parent = getParent();
    if (!parent) return;
    // A copy swells and fades because touchEffect has already hidden the candy itself.
    auto ghost = common::Tool::addPicture(*parent, _imgName, getPosition(), getLocalZOrder());
    ghost->setScale(getScaleX());
    ghost->setOpacity(200);
    zk::A::at(ghost, {{"union", {"scaleTo", 0.2, 2}, {"fadeTo", 0.2, 0}}, {"remove"}});
}

void Sweet::changeCountEffect() {
    engine::Node* parent = getParent();
    if (!parent) return;
    auto copy = common::Tool::addPicture(*parent, _imgName, getPosition(), 2001);
    copy->setOpacity(200);
    auto popup = _popup.lock();
    // Without a clock there is nowhere to fly, and the copy must go at once: its removal is
    // otherwise the last step of the action that is not started here.
    if (!popup || !popup->_progressBar || !popup->_progressBar->_roll) {
        copy->removeFromParent();
        return;
    }
    const engine::Node& roll = *popup->_progressBar->_roll;
    // The clock is a child of the countdown bar, so its position goes through world space into the
    // units of the candy's parent. The target is fixed at this moment and does not follow the
    // clock.
    const engine::Vec2 target = parent->convertToNodeSpace(roll.getParent()->convertToWorldSpace(roll.getPosition()));
    std::weak_ptr<engine::Node> weakParent = parent->weak_from_this();
    zk::A::at(copy, {{"union", {"jumpTo", kTimeCopyTime, target, 50, 1}, {"scaleTo", kTimeCopyTime, 0.5}},
                     {"fn", [weakParent, target] {
                          if (auto host = weakParent.lock()) particleAt(*host, "game_naozhong", target, 5000);
                      }},
                     {"remove"}});
}

}  // namespace korvel_mall::gamingshop::sweet
