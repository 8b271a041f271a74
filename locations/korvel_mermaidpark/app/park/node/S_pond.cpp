/*
 * Runs the pond: it sorts dropped items into resting places under water, answers taps with
 * ripples, throws catches onto the bank and switches a dream effect with the number of seated
 * mermaids. The pictures from loadOther must exist before initData, the dream or the night calls
 * use them. onEnterTransitionFinish publishes the pond in Main, where the pedestals find it to
 * call updateMermaid. The count is stored, so initData can show the dream again on a later load.
 * Insect arrivals and departures share _plans, so each switch first cancels what the last one left
 * waiting.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_pond.h"

#include <algorithm>
#include <cmath>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/records/Record.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/D_mermaid.h"
#include "locations/korvel_mermaidpark/app/park/node/FlyInsect.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/random/T.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {

// Order matters where regions overlap, because restPoint takes the first that fits. At (280, 100)
// the third and fourth both match by position: a 60 by 60 item rests in the third, while an 80 by
// 80 one is too big for it and goes to the fourth.
const std::array<S_pond::Region, 5> S_pond::kRegions{{
    {540, 720, 60, 240, 115, 115, 540, 700, 90, 230},
    {400, 520, 10, 90, 65, 50, 420, 500, 30, 65},
    {260, 400, 20, 150, 75, 70, 270, 330, 25, 120},
    {150, 300, 80, 180, 96, 99, 150, 240, 100, 190},
    {20, 170, 130, 220, 96, 99, 45, 130, 130, 195},
}};

namespace {
constexpr const char* kFolder = "park/static/pond/";
constexpr engine::Vec2 kShadowPoints[] = {{620.8, 160.0}, {640.1, 135.3}, {610.1, 120.3}, {662.1, 155.3}};

std::shared_ptr<engine::Sprite> picture(engine::Node& on, const std::string& name, engine::Vec2 pos, double z,
                                        double scale, engine::Vec2 anchor = {0, 0}) {
    auto s = engine::Sprite::create(std::string(kFolder) + name);
    s->setAnchorPoint(anchor);
    s->setPosition(pos);
    s->setScale(scale);
    on.addChild(s, z);
    return s;
}

template <class T>
std::shared_ptr<T> lockAs(const std::weak_ptr<engine::Node>& w) {
    return std::dynamic_pointer_cast<T>(w.lock());
}
}  // namespace

// Takes an item's bottom centre and size and pulls the whole item into the region's clamp box. For
// (560, 70) and a size of 80 by 50 the first region lets x run from 580 to 660 and the bottom from
// 90 to 180, so the item rests at (580, 90). Positions on a region's border do not count as
// inside. With no fit the result is empty and the caller uses the floor.
std::optional<S_pond::Rest> S_pond::restPoint(engine::Vec2 b, double w, double h) {
    for (std::size_t i = 0; i < kRegions.size(); ++i) {
        const Region& r = kRegions[i];
        if (!(b.x > r.x0 && b.x < r.x1 && b.y > r.y0 && b.y < r.y1 && h < r.maxH && w < r.maxW)) continue;
        double right = r.clampX1;
        // The index is zero-based, so this is the third region: its right limit changes for drops
        // above kRegion3HighFrom.
        if (i == 2 && b.y > kRegion3HighFrom) right = kRegion3HighRight;
        engine::Vec2 p = b;
        common::Tool::limitNodePos(p, r.clampX0 + w / 2, right - w / 2, r.clampY0, r.clampY1 - h);
        return Rest{static_cast<int>(i) + 1, p};
    }
    return std::nullopt;
}

void S_pond::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_pond";
    _imgName.clear();
    // Two pedestals: a stored count outside 0 to 2 cannot come from them.
    _mermaidNum = std::clamp(common::Params::integer(params, "mermaidNum", 1), 0, kDreamCount);
    _eggAppearIndex = zk::N::random(1, 3);
}

void S_pond::loadOther() {
    // The pond's own box is almost nothing, as its pictures are children with offsets of their
    // own. That is why hitTest and getInteractiveBox ask the lake pictures instead.
    setContentSize({0.1, 0.1});
    _lake = picture(*this, "2.png", {0, 0}, kLakeZ, kLakeScale);
    _surface = picture(*this, "2_1.png", kSurfacePos, 0, kLakeScale);
    auto shade = picture(*this, "2_3.png", kShadePos, 0, 1, {0.5, 0.5});
    shade->setOpacity(kShadeOpacity);
    _colourLake = picture(*this, "2_2.png", kColourLakePos, 0, kColourLakeScale);
    // Hidden as well as transparent, because onWater consults this picture whenever it is visible.
    _colourLake->setVisible(false);
    _colourLake->setOpacity(0);
    _stone = picture(*this, "1.png", kRimPos, kRimZ, 1);
    // The night rim has the same place and z as the day rim and is added after it, so it covers
    // the day rim as it fades in.
    _store_n = picture(*this, "n_1.png", kNightRimPos, kRimZ, 1);
    _store_n->setVisible(false);
    _store_n->setOpacity(0);
    picture(*this, "1_1.png", kFrontStonesPos, kFrontStonesZ, kFrontStonesScale);
    loadWaterLights(kSparkleCount);
}

void S_pond::initData() {
    // A restored dream appears in its final state at once; the fade, the sound, the event and the
    // new insects belong to openEffect alone.
    if (_mermaidNum == kDreamCount) {
        _colourLake->setVisible(true);
        _colourLake->setOpacity(255);
        startDreamParticles();
    }
    // Gives restored items the depth a fresh drop gets, so that lower ones cover higher ones
    // again.
    for (const auto& child : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(child.get()); item && item->isItem())
            item->setLocalZOrder(underwaterZ(*item));
    // The endless ticker runs on a child of its own, so stopping the pond's actions would not stop
    // the sparkles.
    _sparkleDriver = engine::Node::create();
    _sparkleDriver->setContentSize({0.1, 0.1});
    addChild(_sparkleDriver, kSparkleDriverZ);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _sparkleDriver->runAction(engine::Repeat::forever(engine::Sequence::create({
        engine::DelayTime::create(kTwinkleStep),
        engine::CallFunc::create([weak] {
            if (auto self = lockAs<S_pond>(weak)) self->twinkle();
        }),
    })));
    loadFishShadow();
}

void S_pond::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    Main* m = Main::current();
    if (!m) return;
    auto self = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    m->_pond = self;
    m->_night_S_node.push_back(self);
}

// --- touches and drops ---

bool S_pond::hitTest(const engine::Vec2& worldPoint) const {
    return (_lake && _lake->hitTest(worldPoint)) || (_surface && _surface->hitTest(worldPoint));
}

engine::Rect S_pond::getInteractiveBox() const {
    return _lake ? _lake->getWorldBoundingBox() : common::StaticNode::getInteractiveBox();
}

// Works on opaque pixels, not boxes, and the stone rim wins over any water picture beneath it.
bool S_pond::onWater(const engine::Vec2& p) const {
    const bool water = (_lake && _lake->isOpaqueAt(p)) || (_surface && _surface->isOpaqueAt(p)) ||
                       (_colourLake && _colourLake->isVisible() && _colourLake->isOpaqueAt(p));
    return water && !(_stone && _stone->isOpaqueAt(p));
}

// The lower an item lies, the further in front it is drawn: of two equally tall items, the one at
// y 60 gets a z 40 higher than the one at y 100. staticJudgeNode repeats this formula with the
// resting point, so the two must be changed together.
double S_pond::underwaterZ(const common::DynamicNode& node) const {
    return -node.getPositionY() + getAnchorPoint().y * node.getContentSize().height;
}

bool S_pond::staticJudgeNode(common::DynamicNode& node, bool) {
    if (node.isItem()) {
        const engine::Size box = node.getWorldBoundingBox().size;
        if (auto rest = restPoint(referencePoint(node), box.width, box.height)) {
            // The resting point is a bottom centre, but a node is positioned by its own anchor;
            // the offset converts one into the other.
            const engine::Vec2 p = rest->point + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
            loadWave(p);
            common::PlaceParams params;
            params.pos = p;
            params.high = kDropHop;
            // The depth of where it comes to rest, whatever its hop is doing meanwhile.
            params.z = -p.y + getAnchorPoint().y * node.getContentSize().height;
            node.placeNode(this, params);
            node.fillWater();
            node.setLocalZOrder(params.z);
            return true;
        }
    }
    // Reached by nodes that are not items and by items that fit no region. The drop still counts
    // as accepted.
    placeFloor(node, kFloorDrop);
    return true;
}

// A tap on the water goes to the big tree first; else the pond ripples and hands the
// finger to the item lying under it, which the world root then carries.
bool S_pond::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    const engine::Vec2 p{x, y};
    if (!onWater(p)) return false;
    // While a ripple from an earlier tap is playing, the tap is swallowed without a new one.
    if (_isTouch) return true;
    Main* m = Main::current();
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (auto tree = m ? m->_tree.lock() : nullptr; tree && tree.get() != this) {
        // The tree is asked before _isTouch is set, so a tap it takes does not lock the pond.
        const bool shook = root ? root->handTouchBegan(*tree, x, y, touches) : tree->onTouchBegan2(x, y, touches);
        if (shook) return true;
    }
    _isTouch = true;
    if (m && m->_sceneId == Main::kSceneId && root) {
        auto* item = dynamic_cast<common::DynamicNode*>(
            common::ZimoTool::instance().getTouchNodeByPoint(p, {"DynamicNode"}));
        // Items that ignore touches or that canLift refuses stay where they are, and the pond only
        // ripples.
        if (item && !item->_ignoreTouch && common::WorldRoot::canLift(*item)) root->handFingerTo(*item);
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The touch comes in world coordinates, while the ripple is a child of the pond. Its callback
    // is what unlocks the pond for the next tap.
    loadWave(convertToNodeSpace(p), [weak] {
        if (auto self = lockAs<S_pond>(weak)) self->_isTouch = false;
    });
    return true;
}

// --- ripples ---

void S_pond::loadWave(engine::Vec2 pos, std::function<void()> callback) {
    zk::soundEffect().play(kRippleSound);
    auto wave = engine::Sprite::create(std::string(kFolder) + "wave/1_1.png");
    wave->setPosition(pos);
    addChild(wave, kRippleZ);
    // The callback is queued behind the frames and the removal, so a tap's lock lasts as long as
    // the ripple.
    zk::Step::List steps{{"image", std::string(kFolder) + "wave/1_", kRippleFrames, kRippleFrame}, {"remove"}};
    if (callback) steps.push_back({"fn", std::move(callback)});
    zk::A::at(wave, std::move(steps));
    auto splash = common::Tool::createParticle(kSplashParticle, this);
    splash->setPosition(pos);
    splash->setLocalZOrder(kRippleZ);
}

void S_pond::waveAni(engine::Vec2 pos) {
    auto wave = engine::Sprite::create(std::string(kFolder) + "wave/1.png");
    wave->setPosition(pos);
    wave->setScale(kSplashScale);
    addChild(wave);
    // d is the distance from the splash's anchor down to its bottom edge. Adding it to -pos.y
    // sorts the splash by that edge rather than by its anchor: with pos.y 100 and d 20 the z is
    // kSplashBaseZ - 80.
    const double d = wave->convertToWorldSpaceAR({0, 0}).y - wave->getWorldBoundingBox().minY();
    wave->setLocalZOrder(kSplashBaseZ - pos.y + d);
    zk::A::at(wave, {{"image", std::string(kFolder) + "wave/", kSplashFrames, kSplashFrame}, {"remove"}});
}

// --- catches ---

std::shared_ptr<common::DynamicNode> S_pond::loadFish(engine::Vec2 pos) {
    bool egg = false;
    // The count moves on only at Easter. With _eggAppearIndex at 2, a count of 2 or 6 gives an
    // egg; as the index is drawn from 1 to 3, a count divisible by four gives a fish.
    if (common::Tool::isEaster()) {
        const int c = ++_appearFishNum;
        if (c % 4 == _eggAppearIndex) {
            if (c == 3) _eggAppearIndex = zk::N::random(1, 3);
            egg = true;
        } else if (c % 3 == 0) {
            _eggAppearIndex = zk::N::random(1, 3);
        }
    }
    const nlohmann::json at = common::Params::fromPoint(pos);
    common::RecordPtr rec = egg ? common::Record::make("D_easterEgg", {{"position", at}, {"eggType", kEasterEggType}})
                                : common::Record::make("D_fish", {{"position", at}, {"tag", zk::N::random(4, 6)}});
    auto node = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, this));
    if (!node) return nullptr;
    node->setLocalZOrder(kCatchZ);
    if (!egg) {
        // Poses the fish as just caught. Stopping its actions ends whatever loading started, so
        // the pose holds until createFish moves it; an egg keeps its own look.
        node->setFlippedX(true);
        node->setScale(kCatchScale);
        node->setRotation(kCatchAngle);
        node->stopAllActions();
    }
    common::ZimoTool::instance().saveData(*node);
    return node;
}

std::shared_ptr<common::DynamicNode> S_pond::createFish(engine::Vec2 pos) {
    const engine::Vec2 p = pos + kThrowOffset;
    auto fish = loadFish(p);
    // Nothing is played or shown when the catch could not be loaded.
    if (!fish) return nullptr;
    loadWave(p);
    zk::soundEffect().play(kRippleSound);
    waveAni(fish->getPosition() + kThrowSplashOffset);
    zk::soundEffect().play(kThrowSound);
    fish->setLocalZOrder(kThrowZ);
    const engine::Vec2 bank{kBankX + zk::N::random(-10, 10), kBankY - zk::N::random(0, 5)};
    std::weak_ptr<engine::Node> weak = fish->weak_from_this();
    // The three run together and undo the pose from loadFish: the fish grows to its own _size and
    // turns upright while it jumps to a slightly random spot on the bank. placeFloor follows only
    // after the landing.
    fish->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::ScaleTo::create(kThrowScaleTime, fish->_size),
            engine::RotateTo::create(kThrowTime, 0),
            engine::JumpTo::create(kThrowTime, bank, kThrowHeight, 1),
        }),
        engine::CallFunc::create([weak] {
            if (auto f = lockAs<common::DynamicNode>(weak)) f->placeFloor();
        }),
    }));
    return fish;
}

// --- the mermaids' dream ---

void S_pond::updateMermaid(bool isAdd) {
    // Going from 1 to 2 opens the dream and from 2 to 1 closes it; steps between 0 and 1 only
    // store the number. _mermaidNum must keep the old count until both comparisons are done.
    const int n = _mermaidNum + (isAdd ? 1 : -1);
    if (n == kDreamCount && _mermaidNum != kDreamCount) openEffect();
    else if (n == 1 && _mermaidNum == kDreamCount) closeEffect();
    _mermaidNum = n;
    setParam("mermaidNum", n);
}

void S_pond::cancelPlans() {
    for (zk::PlanHandle& h : _plans) h.cancel();
    _plans.clear();
}

void S_pond::startDreamParticles() {
    engine::Node* parent = getParent();
    if (!parent) return;
    // Drops the entries of particles that are already gone, so the list does not grow with every
    // dream. The new ones hang on the pond's parent, hence the position relative to the pond's
    // own.
    std::erase_if(_particleTab, [](const std::weak_ptr<engine::Node>& w) { return w.expired(); });
    for (int i = 1; i <= 2; ++i) {
        auto p = common::Tool::createParticle("menghuanlz" + std::to_string(i), parent);
        p->setPosition(getPosition() + kDreamOffset);
        p->setLocalZOrder(kDreamZ);
        _particleTab.push_back(p);
    }
}

void S_pond::openEffect() {
    zk::Analytics::instance().event(kDreamEvent);
    Main* m = Main::current();
    if (m)
        for (const auto& w : m->_mermaidTab)
            if (auto mermaid = std::dynamic_pointer_cast<D_mermaid>(w.lock())) mermaid->activationEvent();
    // Insects still waiting to leave from an earlier closeEffect must not be sent off during the
    // new dream.
    cancelPlans();
    zk::soundEffect().play(kDreamSound);
    startDreamParticles();
    // A fade-out still running would end in Hide and make the coloured lake vanish again, so it is
    // stopped before the fade-in.
    _colourLake->stopAllActions();
    _colourLake->setVisible(true);
    _colourLake->runAction(engine::FadeTo::create(kColourFade, 255));
    // Shuffling a fixed list varies the order but not the mix of five and five. kInsectCount must
    // not exceed its ten entries, since the index is not checked.
    std::vector<int> kinds{1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    zk::T::shuffle(kinds);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (int k = 1; k <= kInsectCount; ++k) {
        const int kind = kinds[static_cast<std::size_t>(k - 1)];
        _plans.push_back(plan([weak, kind] {
            if (auto self = lockAs<S_pond>(weak)) self->loadflyInsect(kind);
        }, kInsectFirst + k * kInsectStep));
    }
}

void S_pond::loadflyInsect(int kind) {
    // Insects are children of the world root, not of the pond, so kInsectStart is in the root's
    // units.
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    nlohmann::json params{{"tag", zk::N::random(1, 6)},
                          {"anchor", {0.5, 0.5}},
                          {"z", 0},
                          {"size", kInsectSize},
                          {"position", common::Params::fromPoint(kInsectStart)}};
    auto rec = common::Record::make(kind == 1 ? "D_butterfly" : "D_glowworm", std::move(params));
    auto insect = common::ZimoTool::instance().loadUI(rec, root);
    if (!insect) return;
    insect->setOpacity(0);
    insect->setScale(kInsectStartScale);
    // Fades and grows together, ending at the insect's own _size.
    insect->runAction(engine::Spawn::create(
        {engine::FadeTo::create(kInsectFadeIn, 255), engine::ScaleTo::create(kInsectFadeIn, insect->_size)}));
    // The insect lists itself among the flying insects when it is built.
    common::ZimoTool::instance().saveData(*insect);
}

void S_pond::closeEffect() {
    Main* m = Main::current();
    if (m)
        for (const auto& w : m->_mermaidTab)
            if (auto mermaid = std::dynamic_pointer_cast<D_mermaid>(w.lock())) mermaid->petrifaction();
    // Stopping a system ends new particles, while those already in the air live out their time.
    for (const auto& w : _particleTab)
        if (auto p = lockAs<engine::ParticleSystem>(w)) p->stopSystem();
    cancelPlans();
    if (m) {
        // The list is emptied at once, although the insects leave one by one. The plans hold weak
        // pointers, so an insect that is gone by its turn is skipped.
        const auto insects = std::move(m->_flyInsects);
        m->_flyInsects.clear();
        for (std::size_t k = 1; k <= insects.size(); ++k) {
            std::weak_ptr<common::DynamicNode> insect = insects[k - 1];
            _plans.push_back(plan([insect] {
                if (auto i = std::dynamic_pointer_cast<FlyInsect>(insect.lock())) i->leaveAction();
            }, kInsectFirst + static_cast<double>(k) * kInsectStep));
        }
    }
    _colourLake->stopAllActions();
    // Hide comes after the fade, so onWater stops consulting the coloured lake only once it is
    // fully transparent.
    _colourLake->runAction(engine::Sequence::create({engine::FadeTo::create(kColourFade, 0), engine::Hide::create()}));
}

// --- night ---

void S_pond::night() { common::ActionFn::nightPictureFade(*_store_n, true); }

void S_pond::daytime() { common::ActionFn::nightPictureFade(*_store_n, false); }

// --- sparkles and fish shadows ---

void S_pond::loadWaterLights(int n) {
    for (int i = 0; i < n; ++i) {
        const double s = zk::N::random(5, 15) / 10.0;
        auto sprite = picture(*this, "2_4.png", {static_cast<double>(zk::N::random(65, 700)),
                                                 static_cast<double>(zk::N::random(50, 250))},
                              0, s, {0.5, 0.5});
        sprite->setOpacity(0);
        // The step depends on the scale, so bigger sparkles pulse more slowly: at scale 0.5 it is
        // 17 a tick, from dark to full in 15 ticks, and at scale 1 it is 8.5, which takes 30.
        _waterLights.push_back({sprite, 255 / s / 30, 0});
    }
}

// Each sparkle swings between 0 and 255: passing a limit puts it back on the limit and turns its
// step round. The sum stays a double and is rounded only for the sprite, so steps such as 8.5 lose
// nothing.
void S_pond::twinkle() {
    for (Sparkle& l : _waterLights) {
        l._curOpacity += l._fadeOnceOpa;
        if (l._curOpacity > 255) {
            l._curOpacity = 255;
            l._fadeOnceOpa = -l._fadeOnceOpa;
        } else if (l._curOpacity < 0) {
            l._curOpacity = 0;
            l._fadeOnceOpa = -l._fadeOnceOpa;
        }
        l.sprite->setOpacity(static_cast<int>(std::lround(l._curOpacity)));
    }
}

// The shadows come in one after another, growing from nothing as they drift. The callbacks keep an
// index rather than a reference, because _fishShadow may move its entries while it is being
// filled.
void S_pond::loadFishShadow() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (std::size_t i = 0; i < std::size(kShadowPoints); ++i) {
        auto shadow = picture(*this, "3.png", kShadowPoints[i], 0, 0, {0.5, 0.5});
        shadow->setOpacity(0);
        _fishShadow.push_back({shadow, kShadowPoints[i]});
        shadow->runAction(engine::Sequence::create({
            engine::DelayTime::create(static_cast<double>(i + 1) * kShadowDelay),
            engine::Spawn::create({engine::ScaleTo::create(kShadowComeIn, 1), engine::FadeTo::create(kShadowComeIn, 255),
                                   engine::MoveBy::create(kShadowComeIn, kShadowComeBy)}),
            engine::CallFunc::create([weak, i] {
                auto self = lockAs<S_pond>(weak);
                if (!self) return;
                // The place reached after drifting in replaces the starting point and becomes the
                // home that wander returns to.
                self->_fishShadow[i]._pondPos = self->_fishShadow[i].sprite->getPosition();
                self->wander(i);
            }),
        }));
    }
}

// Two small moves away and one back to its place, again and again.
void S_pond::wander(std::size_t i) {
    auto move = [] {
        return engine::MoveBy::create(zk::N::random(1, 2), {static_cast<double>(zk::N::random(-kShadowWander, kShadowWander)),
                                                            static_cast<double>(zk::N::random(-kShadowWander, kShadowWander))});
    };
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Ending on _pondPos keeps the random moves from adding up and carrying the shadow away. The
    // callback starts the next round with newly drawn moves and times.
    _fishShadow[i].sprite->runAction(engine::Sequence::create({
        move(),
        move(),
        engine::MoveTo::create(zk::N::random(1, 2), _fishShadow[i]._pondPos),
        engine::CallFunc::create([weak, i] {
            if (auto self = lockAs<S_pond>(weak)) self->wander(i);
        }),
    }));
}

}  // namespace korvel_mermaidpark
