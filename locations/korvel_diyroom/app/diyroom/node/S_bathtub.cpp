/*
 * Works a bathtub that can hold water, small items and one dropped character at a time.
 * staticJudgeNode sorts a dropped node: into the water area at a set depth, to the floor, or back
 * to the caller with false. loadWave fills the tub once, and the motion of the waves starts the
 * pass that makes items float and fades their dirt. _status above 0 means water, _isRole means the
 * character's place is taken, and a floating item carries its motion in _moveAct so that a touch
 * can stop it.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_bathtub.h"

#include <algorithm>

#include "common/bases/BathChange.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tap.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
namespace {

// A row gives the water area, the wave base and the step per wave: tub 1 has its waves at 70 + 5 =
// 75 and 70 + 10 = 80. The last row has no base and so gets no waves.
const S_bathtub::Model kModels[] = {
    {{53.17, 101.5, 224.99, 108}, 70, 5},
    {{57.03, 86.02, 192, 94.01}, 60, 5},
    {{57.68, 105.72, 200.57, 99.48}, 70, 5},
    {{30, 54.0, 110, 62}, std::nullopt, 0},
};

const engine::Color4 kBubbleColours[] = {{202, 233, 93, 255}, {255, 140, 208, 255}, {255, 224, 105, 255}};
const engine::Vec2 kBubblePoint{284, 80};

// The bath change of this tub: the garment's record is new again, the character shows
// its own change, its hair is reset, a baby keeps its clothes.
constexpr common::BathChangeRules kBathRules{true, true, true, true};

constexpr double kRoleDepth = 400;
constexpr double kItemDepth = 5000;
// Only items right of this (tub units) float.
constexpr double kFloatMinX = 50;

}  // namespace

// Tags 1 to 4 pick their row; any other, such as 0 or 9, gets the first, so the index stays in
// range.
const S_bathtub::Model& S_bathtub::model(int tag) { return kModels[tag >= 1 && tag <= 4 ? tag - 1 : 0]; }

void S_bathtub::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_bathtub";
    _tag = common::Params::integer(params, "tag", 1);
    _imgName = "diyroom/static/s_bathtub/" + std::to_string(_tag) + "/1.png";
    _status = common::Params::integer(params, "status", 0);
    _canPlaceRole = true;
    _isRole = common::Params::boolean(params, "isRole", false);
    _rectTbl = model(_tag).water;
    _waterColor = common::Params::integer(params, "waterColor", 0);
}

void S_bathtub::loadOther() {
    auto front = engine::Sprite::create("diyroom/static/s_bathtub/" + std::to_string(_tag) + "/front.png");
    front->setAnchorPoint({0.5, 0});
    front->setPosition({getContentSize().width / 2, 0});
    addChild(front, kFrontZ);
}

void S_bathtub::initData() {
    if (_status > 0) loadWave();
    for (const auto& c : getChildren())
        if (auto* role = dynamic_cast<common::RoleNode*>(c.get()); role && role->isRole()) {
            _isRole = true;
            if (role->_categoryName == "shark") role->setScale(0.9 * role->_size);
        }
}

void S_bathtub::onExitTransitionStart() {
    common::BaseFurniture::onExitTransitionStart();
    // This replaces the 1 that loadWave recorded with the 2 it keeps in _status; both are above 0,
    // so either one fills the tub again in initData.
    setParam("status", _status);
}

// --- drops ---

bool S_bathtub::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Rect screen = node.getInteractiveBox();
    engine::Vec2 p = convertToNodeSpace({screen.midX(), screen.minY()});
    const engine::Rect b{p.x - screen.size.width / 2, p.y, screen.size.width, screen.size.height};
    const engine::Rect& r = _rectTbl;
    const double width = getContentSize().width;
    if (!b.intersectsRect(r) || p.y <= kFloorLine || p.x < 0 || p.x > width) {
        placeFloor(node, 0, false);
        return true;
    }

    std::optional<double> depth;
    if (node.isItem() && !node._canPlaceRole) {
        const double cw = node.getCascadeBoundingBox().size.width;
        if (cw < kItemWidthShare * getWorldBoundingBox().size.width) {
            // Half the item's width is kept clear of each side. In tub 1 an item 40 wide gets x
            // from 53.17 + 16 + 20 = 89.17 to 278.16 - 20 - 20 = 238.16, and y from 81.5 to 106.5.
            common::Tool::limitNodePos(p, r.minX() + 16 + cw / 2, r.maxX() - 20 - cw / 2, r.minY() - 20, r.minY() + 5);
            depth = kItemDepth - p.y;
        }
        cleanPet(&node);
    }
    double size = node.getScaleX();
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (role && role->isRole() && !_isRole) {
        _isRole = true;
        role->_ignoreDetect = true;
        role->roleNodeFall();
        common::Tool::limitNodePos(p, r.minX() + 16 + b.size.width / 2, r.maxX() - 20 - b.size.width / 2);
        p.y = r.minY() - 10;
        if (role->isBaby()) p.y = r.minY() - 5;
        else if (auto garment = common::BathChange::replace(*this, *role, kBathRules)) _clothesNode = garment;
        if (role->_categoryName == "capsule") p.y += 15;
        else if (role->_categoryName == "bread") p.y += 20;
        else if (role->_categoryName == "shark") {
            p += {-15, 10};
            size = 0.9 * role->_size;
        }
        depth = kRoleDepth;
    }

    if (!depth) {
        // A second character, or a narrow node that found no place, is left to the caller; a wide
        // one goes to the floor.
        if (node.isRole() || b.size.width <= kSmallWidth) return false;
        placeFloor(node, 0, false);
        return true;
    }
    splash();
    node.setScale(size);
    p += common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    common::PlaceParams params;
    params.pos = p;
    // Smaller y gives larger z, so lower nodes of a kind are drawn in front. A character whose y
    // is 91.5 here gets 400 - 9.15 = 390.85, between the back wave at 0 and the front wave at 400;
    // an item at y 100 gets 4900 - 10 = 4890, in front of both.
    params.z = *depth - p.y / 10;
    params.size = size;
    node.placeNode(this, params);
    cleanPet(&node);
    // Salt needs a wave that is already built. _status would not do for this test, as loadWave
    // raises it before delayed waves exist.
    if (node._categoryName == kSaltCategory && p.x > 50 && p.y > 75 && !_waves.empty() && _waves.front()) {
        zk::soundEffect().play(kSaltSound);
        loadBubbleParticle(node._tag);
        _waterColor = node._tag;
    }
    return true;
}

void S_bathtub::splash() {
    if (_status <= 0) return;
    auto effect = common::Tool::createParticle(kSplashParticle, this, false);
    effect->setLocalZOrder(kFrontZ);
    effect->setPosition({getContentSize().width / 2, getContentSize().height - 50});
    effect->setRotation(0);
    _particle = effect;
    zk::soundEffect().play(kSplashSound);
}

void S_bathtub::loadBubbleParticle(int variant) {
    auto effect = common::Tool::createParticle(kBubbleParticle, this);
    effect->setLocalZOrder(kBubbleZ);
    effect->setPosition(kBubblePoint);
    // Variants outside 1 to 3 keep the effect's own colours; the test also guards the array index.
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(effect.get()); p && variant >= 1 && variant <= 3) {
        p->setStartColor(kBubbleColours[variant - 1]);
        p->setEndColor(kBubbleColours[variant - 1]);
    }
}

bool S_bathtub::tapRuns() const {
    auto tap = std::dynamic_pointer_cast<S_tap>(_tap.lock());
    return tap && tap->_status > 1;
}

void S_bathtub::cleanPet(common::DynamicNode* node) {
    if (!tapRuns()) return;
    auto clean = [](common::DynamicNode& d) {
        if (d._categoryName == kPetCategory) d.cleanBlot(0.2);
    };
    // With a node given, only that one is cleaned; with null the tub's children are gone through,
    // over a copy of the list, so a change to it meanwhile does not upset the loop.
    if (node) {
        clean(*node);
        return;
    }
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get())) clean(*d);
}

// --- water ---

void S_bathtub::loadWave(double time) {
    if (_hasLoadWater) return;
    _hasLoadWater = true;
    _status = 2;
    setParam("status", 1);
    if (time <= 0) buildWaves();
    else zk::A::line({{"delay", time}, {"fn", [this] { buildWaves(); }}}).at(this);
}

void S_bathtub::buildWaves() {
    const Model& m = model(_tag);
    // A tub without wave data stays dry.
    if (!m.waveBase) return;
    const double factors[] = {kBackWaveFactor, kFrontWaveFactor};
    for (int i = 1; i <= 2; ++i) {
        auto wave = engine::Sprite::create("diyroom/static/s_bathtub/wave" + std::to_string(i) + ".png");
        wave->setPosition({getContentSize().width / 2, *m.waveBase + i * m.waveStep});
        wave->setScale(1, 0);
        addChild(wave, 400 * (i - 1));
        common::ActionFn::shaderWave(*wave, {});
        _waves.push_back(wave);
        // Every wave built so far starts a motion: the back wave runs two.
        for (std::size_t k = 0; k < _waves.size(); ++k) waveMotion(*_waves[k], factors[k]);
    }
}

// The wave grows past its rest height to 2.8 * f in 0.9 s, settles at 2.6 * f, then sways between
// 2.55 * f and 2.6 * f, 2.4 s a round.
void S_bathtub::waveMotion(engine::Sprite& wave, double f) {
    zk::A::line({zk::A::together({{"easing", "sineInOut", {"scaleTo", 0.9, 1.5, 2.8 * f}},
                                  {"easing", "sineInOut", {"moveBy", 0.9, engine::Vec2{0, kWaveRise}}}}),
                 {"fn", [this] { nodeFloating(); }},
                 {"scaleTo", 0.1, 1.5, 2.6 * f},
                 zk::A::cycle({{"scaleTo", 1.2, 1.5, 2.55 * f}, {"fn", [this] { nodeFloating(); }},
                               {"scaleTo", 1.2, 1.5, 2.6 * f}})})
        .at(&wave);
}

void S_bathtub::nodeFloating() {
    // The wave motions call this again and again; the kept action makes sure that only the first
    // call starts the timer.
    if (_floatAct) return;
    floatingPass();
    _floatAct = zk::A::cycle({{"delay", kFloatPeriod}, {"fn", [this] { floatingPass(); }}}).at(this);
}

void S_bathtub::floatingPass() {
    const auto children = std::vector<engine::NodePtr>(getChildren());
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* item = dynamic_cast<common::DynamicNode*>(children[i].get());
        if (!item || !item->isItem()) continue;
        const engine::Rect box = item->getCascadeBoundingBox();
        if (convertToNodeSpace({box.midX(), box.minY()}).x <= kFloatMinX) continue;
        const int index = static_cast<int>(i) + 1;
        const double d = index % 2 == 1 ? 1 : -1;
        const double a = zk::N::random(20, 40) / 10.0;
        const double t = zk::N::random(50, 60) / 100.0;
        // The second move takes back the first, so the item ends where it began. Child 1 with a =
        // 3 goes by (-3, -1) and back by (3, 1); child 2 sets out the opposite way.
        item->_moveAct = zk::A::line({{"moveBy", t, engine::Vec2{-a * d, -d}}, {"moveBy", t, engine::Vec2{a * d, d}}})
                             .at(item);
        item->dirtyFadeOut();
    }
}

// --- touches ---

bool S_bathtub::furnitureOnTouchBegan(double, double, const engine::TouchEvent&) {
    if (_bathAct) return true;
    _bathAct = true;
    splash();
    zk::soundEffect().play(kTouchSound);
    common::ActionFn::slowAction(*this, std::nullopt, std::nullopt, [this] { _bathAct = false; });
    return true;
}

void S_bathtub::nodeTouchBegan(common::DynamicNode& node) {
    if (node._moveAct) node.stopAction(node._moveAct);
    node._moveAct.reset();
}

// Undoes what staticJudgeNode changed for the bath, such as the shark's 0.9 scale and the ignored
// detection, and frees the place for the next character.
void S_bathtub::roleTouchBegan(common::DynamicNode& node) {
    node.setRotation(0);
    node.setScale(1);
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        role->setIgnoreDetect(false);
        role->recovery();
    }
    node._ignoreDetect = false;
    _isRole = false;
}

}  // namespace korvel_diyroom
