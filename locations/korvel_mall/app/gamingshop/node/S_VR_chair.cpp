/*
 * Moves the chair between empty and occupied, held in _status as 0 and 1. A dropped character
 * passes through staticJudgeNode, which seats it, fits the glasses and starts the show;
 * onEnterTransitionFinish does the last two for a character already among the children. The show's
 * pictures hang under _lightParent, itself a child of the glasses, so they follow the glasses and
 * go in one removal. roleTouchBegan returns the chair to empty through stopWork, which has to undo
 * what glassesPos and loadEffect set going.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_VR_chair.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/bases/SeatPlaces.h"
#include "common/objects/RoleNode.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/random/T.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
const engine::Vec2 kBandAt{74, 71};
const engine::Vec2 kHolderAt{74, 77};
const engine::Vec2 kStarMainAt{103, 93};
const engine::Vec2 kLens{108, 4};
constexpr double kNear = 100, kFar = 200;
constexpr double kShadowRise = 30;
const std::array<engine::Vec2, 6> kStars = {
    engine::Vec2{167, 95}, {130, 47}, {43, 86}, {142, 71}, {149, 127}, {46, 112}};
// Picture number of each star, matched by index: loadEffect loops over kStars and reads this array
// alongside, so both must keep the same length.
constexpr int kStarPictures[6] = {1, 2, 3, 4, 4, 4};
const std::vector<engine::Vec2> kDotTargets = {
    {96, 44}, {111, 16}, {120, 19}, {121, 31}, {74, 42},  {120, 52}, {112, 8},  {106, 5}, {86, 38},
    {135, 38}, {94, 31}, {108, 39}, {83, 26},  {129, 45}, {109, 24}, {99, 23},  {147, 49}, {107, 54},
    {61, 52}, {91, 59}, {127, 59}, {138, 53}, {151, 61}, {96, 61},  {73, 56}};
const std::vector<engine::Vec2> kBeamPoints = {{96, 45}, {111, 87}, {126, 58}, {142, 67}, {75, 73}};

double tenths(int from, int to) { return zk::N::random(from, to) / 10.0; }
double hundredths(int from, int to) { return zk::N::random(from, to) / 100.0; }
}  // namespace

void S_VR_chair::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_VR_chair";
    _imgName = std::string(kFolder) + "chair.png";
    _canPlaceRole = true;
    // glassesPos needs the sitter's height again for a restored character, for which sitAction is
    // not called, so it comes back from the value onExitTransitionStart stored.
    _disy = common::Params::number(params, "disy", kDefaultDisy);
}

void S_VR_chair::loadOther() {
    _glasses = common::Tool::addPicture(*this, std::string(kFolder) + "glasses.png", _initPos, 1000);
    _glasses->setScale(kGlassesRestScale);
    _band = common::Tool::addPicture(*_glasses, std::string(kFolder) + "band1.png", kBandAt, -1);
}

void S_VR_chair::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    // A sitter saved on the chair watches the show again, the glasses at the saved height.
    for (const auto& child : std::vector<engine::NodePtr>(getChildren())) {
        auto* role = dynamic_cast<common::RoleNode*>(child.get());
        if (!role) continue;
        _status = 1;
        role->setScale(kSitScale * role->_size);
        glassesPos(*role);
        loadEffect();
    }
    if (engine::Node* parent = getParent()) {
        auto shadow = engine::Sprite::create(std::string(kFolder) + "shadow.png");
        shadow->setPosition(getPosition() + engine::Vec2{0, kShadowRise});
        parent->addChild(shadow, getLocalZOrder() - 1);
    }
}

void S_VR_chair::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    setParam("disy", _disy);
}

// The drop is used up either way: true is returned for a seated character and for a node sent to
// the floor. The sitting scale comes first so that partNodeFall measures the character at that
// size.
bool S_VR_chair::staticJudgeNode(common::DynamicNode& node, bool behind) {
    node.setScale(kSitScale * node._size);
    common::RoleNode* role = common::SeatPlaces::singleSitter(*this, node, _status == 0, getContentSize().width);
    if (!role) {
        placeFloor(node, 0, behind);
        return true;
    }
    _status = 1;
    // This has to precede the seat point and the glasses, since both use the returned height. With
    // 20 the seat point is (67, 69 - 20) = (67, 49) and the glasses go to (68, 146 + 20) = (68,
    // 166).
    _disy = role->sitAction();
    partNodeFall(*role);
    role->stopAndLockEmoji();
    common::PlaceParams params;
    params.pos = common::SeatPlaces::anchored(*role, {kSeatX, kSeatY - _disy});
    params.size = kSitScale * role->_size;
    role->placeNode(this, params);
    glassesPos(*role);
    loadEffect();
    return true;
}

// The cascade box takes in whatever the character wears or holds, and dividing by the background
// scale makes it comparable with kFallHeight. At a scale of 0.5 a box 160 high counts as 320, over
// 310, so roleNodeFall is called. A scale of zero is taken as 1.
void S_VR_chair::partNodeFall(common::RoleNode& role) {
    const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
    const double height = role.getCascadeBoundingBox().size.height / (scale == 0 ? 1 : scale);
    if (height > kFallHeight) role.roleNodeFall();
    else role.setIgnoreDetect(true);
}

void S_VR_chair::glassesPos(const common::RoleNode& role) {
    _glasses->stopAllActions();
    engine::Vec2 at{kEyesX, kEyesY + _disy};
    if (role._vrChairPosOffset) at = at + *role._vrChairPosOffset;
    _glasses->setPosition(at);
    _glasses->setScale(kGlassesOnScale);
    zk::A::at(_glasses, {{"jumpBy", 0.2, engine::Vec2{0, 0}, 20, 1}});
    _band->setVisible(false);
}

// Can be called while a show is running: the old sound, light holder and burst cycle are each
// dropped before their successors are made, so nothing plays twice.
void S_VR_chair::loadEffect() {
    zk::soundEffect().play(kShowSound);
    changeSoundByState();
    if (_lightParent) _lightParent->removeFromParent();
    _lightParent = engine::Sprite::create(std::string(kFolder) + "light_main.png");
    _lightParent->setOpacity(0);
    _lightParent->setAnchorPoint({0.5, 0});
    _lightParent->setPosition(kHolderAt);
    _glasses->addChild(_lightParent, 1100);
    engine::Sprite& holder = *_lightParent;
    const engine::Size hs = holder.getContentSize();

    auto cone = engine::Sprite::create(std::string(kFolder) + "light_main.png");
    cone->setAnchorPoint({0.5, 0});
    cone->setPosition({hs.width / 2, 0});
    cone->setScale(0);
    holder.addChild(cone, 0);
    zk::A::at(cone, {{"scaleTo", 0.2, 1}, {"cycle", {"scaleTo", 0.5, 0.9}, {"scaleTo", 0.5, 1}}});

    auto star = common::Tool::addPicture(holder, std::string(kFolder) + "star_main.png", kStarMainAt, 0);
    zk::A::cycle({{"rotateTo", 2, 20}, {"rotateTo", 1, 0}}).at(star);

    for (std::size_t i = 0; i < kStars.size(); ++i) {
        auto s = common::Tool::addPicture(holder, std::string(kFolder) + "star_" + std::to_string(kStarPictures[i]) + ".png",
                                          kStars[i], 100);
        s->setOpacity(0);
        const double t = tenths(4, 8);
        // Star i waits 0.05 * (i + 1) s, from 0.05 to 0.3, so the six come up one after another.
        // Scale and fade share t, so they turn round together.
        zk::A::at(s, {{"delay", 0.05 * static_cast<double>(i + 1)},
                      {"fadeIn", 1},
                      {"cycle", {"union", {"scaleTo", t, 1.1}, {"fadeTo", t, 200}},
                       {"union", {"scaleTo", t, 1}, {"fadeTo", t, 255}}}});
    }

    if (_workAct) stopAction(_workAct);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The chair runs this action itself, so the callback holds a weak pointer; a shared one would
    // let the chair keep itself alive. The first burst comes at once, later ones kBurstGap apart.
    _workAct = zk::A::cycle({{"fn", [weak] {
                                  if (auto self = std::dynamic_pointer_cast<S_VR_chair>(weak.lock())) self->burst();
                              }},
                             {"delay", kBurstGap}})
                   .at(this);

    const std::pair<const char*, double> effects[] = {{"game_vr1", -10}, {"game_vr2", -60}};
    for (const auto& [name, dy] : effects) {
        auto p = common::Tool::createParticle(name, &holder);
        p->setPosition({hs.width / 2, hs.height / 2 + dy});
        p->setLocalZOrder(1000);
    }
}

void S_VR_chair::burst() {
    if (!_lightParent) return;
    dotBurst();
    beams();
}

// Each burst shuffles its own copy of the 25 targets and uses the first 20, so no entry serves two
// dots. The list must not become shorter than kDotsPerBurst.
void S_VR_chair::dotBurst() {
    std::vector<engine::Vec2> targets = kDotTargets;
    zk::T::shuffle(targets);
    for (int n = 1; n <= kDotsPerBurst; ++n) {
        const engine::Vec2 target = targets[static_cast<std::size_t>(n - 1)] +
                                    engine::Vec2{static_cast<double>(zk::N::random(-5, 5)),
                                                 static_cast<double>(zk::N::random(-5, 5))};
        auto dot = common::Tool::addPicture(*_lightParent, std::string(kFolder) + "point.png", kLens, 100);
        dot->setScale(tenths(10, 14));
        dot->setVisible(false);
        // Dot 20 waits 0.05 * 20 = 1 s, so the tail of one burst overlaps the start of the next.
        // Past its target a dot rises 4 * 10 = 40 while its sideways range widens from 5 to 20,
        // then it removes itself.
        zk::Step::List steps = {{"delay", 0.05 * n}, {"show"}, {"moveTo", hundredths(20, 30), target}};
        for (int spread : {5, 10, 15, 20})
            steps.push_back({"moveBy", 0.1, engine::Vec2{static_cast<double>(zk::N::random(-spread, spread)), 10}});
        steps.push_back({"remove"});
        zk::A::at(dot, std::move(steps));
        zk::A::at(dot, {{"fadeTo", 0.6, 200}});
    }
}

void S_VR_chair::beams() {
    std::vector<engine::Vec2> points = kBeamPoints;
    zk::T::shuffle(points);
    const int count = zk::N::random(3, 4);
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 at = points[static_cast<std::size_t>(i)] +
                                engine::Vec2{static_cast<double>(zk::N::random(-20, 20)),
                                             static_cast<double>(zk::N::random(-5, 5))};
        auto beam = common::Tool::addPicture(*_lightParent, std::string(kFolder) + "line.png", at, 100);
        beam->setScale(tenths(10, 14));
        beam->setOpacity(0);
        // The two fades take 0.25 + 0.75 = 1 s, as long as the rise, so a beam is fully
        // transparent when it is removed.
        zk::A::at(beam, {{"delay", hundredths(20, 30)},
                         {"union", {"easing", "sineOut", {"moveBy", 1, engine::Vec2{0, 50}}},
                          {"line", {"fadeTo", 0.25, 155}, {"fadeTo", 0.75, 0}}},
                         {"remove"}});
    }
}

// Plans its own next call, which forms the repeat. Closing the old sound and cancelling the old
// plan first keeps one sound and one chain, also when loadEffect calls this while a plan is
// pending.
void S_VR_chair::changeSoundByState() {
    closeSound();
    _sfx26110026 = zk::soundEffect().play(kProjectionSound);
    common::Tool::setEffect(_sfx26110026, {_position.x, 0}, kNear, kFar);
    _soundPlan.cancel();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _soundPlan = plan(
        [weak] {
            if (auto self = std::dynamic_pointer_cast<S_VR_chair>(weak.lock())) self->changeSoundByState();
        },
        kSoundRepeat);
}

void S_VR_chair::closeSound() {
    if (_sfx26110026 == zk::kEmptySoundHandle) return;
    zk::sound().stopSound(_sfx26110026);
    _sfx26110026 = zk::kEmptySoundHandle;
}

// Stopping the sound alone would not be enough: with the plan left pending, changeSoundByState
// would start it again within kSoundRepeat s. The reset _lightParent also makes burst return
// early.
void S_VR_chair::stopWork() {
    _glasses->stopAllActions();
    _glasses->setPosition(_initPos);
    _glasses->setScale(kGlassesRestScale);
    _band->setVisible(true);
    if (_workAct) stopAction(_workAct);
    _workAct.reset();
    if (_lightParent) _lightParent->removeFromParent();
    _lightParent.reset();
    closeSound();
    _soundPlan.cancel();
}

void S_VR_chair::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role) return;
    _status = 0;
    role->setRotation(0);
    if (engine::Node* head = role->partOf(common::RoleNode::kHeadPart)) {
        head->stopAllActions();
        head->setRotation(0);
    }
    role->setIgnoreDetect();
    role->recovery();
    stopWork();
}

// The touch is claimed even when nothing will jiggle; _jiggling, decided once here, tells the
// later handlers whether to act.
bool S_VR_chair::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    _jiggling = _status == 0 && !_touchLock;
    if (_jiggling) _beganPos = {x, y};
    return true;
}

void S_VR_chair::onTouchMoved2(double x, double y, const engine::TouchEvent&) {
    if (!_jiggling) return;
    // The offset is taken from the touch's start and added to _initPos, so moves do not
    // accumulate. A drag of (7, -3) shifts the glasses by (2, -3).
    const engine::Vec2 off{std::clamp(x - _beganPos.x, -2.0, 2.0), std::clamp(y - _beganPos.y, -5.0, 5.0)};
    _glasses->setPosition(_initPos + off);
}

void S_VR_chair::onTouchEnded2(double, double, const engine::TouchEvent&) {
    if (!_jiggling) return;
    _jiggling = false;
    // Held until the last step of the shake, 4 * 0.1 = 0.4 s later, so a new touch cannot drag
    // glasses that the actions are still moving.
    _touchLock = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    const engine::Vec2 p = _initPos;
    _glasses->stopAllActions();
    zk::A::at(_glasses, {{"place", p},
                         {"moveTo", 0.1, p + engine::Vec2{2, 0}},
                         {"moveTo", 0.1, p + engine::Vec2{-2, 0}},
                         {"moveTo", 0.1, p + engine::Vec2{1, 0}},
                         {"moveTo", 0.1, p + engine::Vec2{-1, 0}},
                         {"place", p},
                         {"fn", [weak] {
                              if (auto self = std::dynamic_pointer_cast<S_VR_chair>(weak.lock())) self->_touchLock = false;
                          }}});
}

}  // namespace korvel_mall::gamingshop
