/*
 * Builds the freezer's pictures and runs its two kinds of effect. The doors register in _door1 and
 * _door2 and call loadParticle() from doorEvent(); it reads both _isOpen flags and starts or stops
 * the cold air kept in _particle. A touched item gets vapour, recorded in _vapours until a timer
 * drops it. placeFloor(), reached through toFloor(), sets an item down in front. The timers hold
 * the freezer weakly, so a pending one neither keeps it alive nor touches a destroyed one.
 */
#include "locations/korvel_garage/app/garage/node/S_freezer.h"

#include <algorithm>

#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_garage/app/garage/node/S_freezerdoor.h"
#include "zk/services/Globals.h"

namespace korvel_garage {

// W < 90, H < 70; the item's span between 70 and 400; any P.y -> [50, 55]; laid
// between 70 and 370.
const ShelfRule S_freezer::kRule = [] {
    ShelfRule r;
    r.maxW = 90;
    r.maxH = 70;
    r.lo = 70;
    r.hi = 400;
    r.hiFromWidth = false;
    r.windowHalf = 1;
    r.bands = {{-1e300, false, 50, 55}};
    r.clampLo = 70;
    r.clampHi = 370;
    r.clampFromWidth = false;
    return r;
}();

namespace {

struct Ice {
    engine::Vec2 at;
    double angle;
};
constexpr Ice kIce[] = {{{90, 73}, 10}, {{140, 70}, 0}, {{190, 70}, 45}, {{260, 73}, 45}, {{310, 70}, 0}, {{360, 70}, 10}};
// Indexed by door number minus 1: door 1 blows at x 120, door 2 at x 300.
constexpr double kColdAirX[] = {120, 300};

// Gives null for a null node or one of another type, so callers test the result before they use
// it.
engine::ParticleSystem* asParticles(engine::Node* n) { return dynamic_cast<engine::ParticleSystem*>(n); }

}  // namespace

void S_freezer::ctor(const nlohmann::json& params) {
    GarageShelf::ctor(params);
    _categoryName = "s_freezer";
    // The freezer has no tap of its own, but it is not a tap-through shelf either.
    _ignoreTouch = false;
}

void S_freezer::loadOther() {
    setContentSize({653, 144});
    const std::string dir = "garage/static/freezer/";
    auto body = engine::Sprite::create(dir + "1.png");
    body->setPosition({298, 112.8});
    addChild(body);
    auto front = engine::Sprite::create(dir + "1_1.png");
    front->setPosition({323, 51});
    // The high order draws the front over the ice and over the cold air, which has order 99.
    addChild(front, 9999);
    auto cold = engine::Sprite::create(dir + "2.png");
    cold->setPosition({204, 90});
    cold->setScaleX(0.8);
    addChild(cold);
    for (const Ice& ice : kIce) {
        auto s = engine::Sprite::create(dir + "3.png");
        s->setPosition(ice.at);
        s->setRotation(ice.angle);
        addChild(s);
    }
}

// A door that is gone counts as closed. The index matters only when both doors are closed;
// otherwise the two flags decide. If door 1 closes while door 2 stays open, the air starts at 2
// and stops at 1.
void S_freezer::loadParticle(int index) {
    auto d1 = _door1.lock();
    auto d2 = _door2.lock();
    const bool open1 = d1 && d1->_isOpen;
    const bool open2 = d2 && d2->_isOpen;
    if (open1 && !open2) {
        loadParticle1(1);
        removeParticle(2);
    } else if (!open1 && open2) {
        loadParticle1(2);
        removeParticle(1);
    } else if (open1 && open2) {
        removeParticle(1);
    } else {
        removeParticle(index);
    }
}

void S_freezer::loadParticle1(int index) {
    if (index != 1 && index != 2) return;
    if (!_particle) _particle.emplace();
    auto& entry = (*_particle)[index - 1];
    // One effect per door: a filled slot is left as it is, so repeated calls do not stack effects.
    if (entry) return;
    entry = common::Tool::createParticle(kColdAir, this, false);
    entry->setLocalZOrder(99);
    entry->setScale(0.8);
    // With the height of 144 from loadOther() this gives y = 72 + 20 = 92.
    entry->setPosition({kColdAirX[index - 1], getContentSize().height / 2 + 20});
}

void S_freezer::removeParticle(int index) {
    if (!_particle || (index != 1 && index != 2)) return;
    auto& entry = (*_particle)[index - 1];
    if (!entry) return;
    // The system is stopped first and its slot emptied kStopDelay later.
    if (auto* p = asParticles(entry.get())) p->stopSystem();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan([weak, index] {
        if (auto self = std::dynamic_pointer_cast<S_freezer>(weak.lock()))
            if (self->_particle) (*self->_particle)[index - 1].reset();
    }, kStopDelay);
}

engine::Node* S_freezer::coldAir(int index) const {
    if (!_particle || (index != 1 && index != 2)) return nullptr;
    return (*_particle)[index - 1].get();
}

engine::Node* S_freezer::vapourOn(const common::DynamicNode& node) const {
    for (const auto& v : _vapours)
        if (v.item.lock().get() == &node) return v.effect.get();
    return nullptr;
}

void S_freezer::nodeTouchBegan(common::DynamicNode& node) { loadFreezerParticle(node); }

// An item carries one vapour at a time: a further touch restarts the running one and plans no new
// timer, so the time still counts from the touch that created it.
void S_freezer::loadFreezerParticle(common::DynamicNode& node) {
    if (engine::Node* running = vapourOn(node)) {
        if (auto* p = asParticles(running)) p->resetSystem();
        return;
    }
    auto effect = common::Tool::createParticle(kVapour, &node, true, false);
    effect->setLocalZOrder(100);
    effect->setPosition({node.getContentSize().width / 2, node.getContentSize().height / 2});
    _vapours.push_back({node.weak_from_this(), effect});
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The address is only compared, never followed. It finds the right record even if others were
    // erased in between and the positions in _vapours have shifted.
    engine::Node* key = effect.get();
    plan([weak, key] {
        if (auto self = std::dynamic_pointer_cast<S_freezer>(weak.lock()))
            std::erase_if(self->_vapours, [key](const Vapour& v) { return v.effect.get() == key; });
    }, kVapourTime);
}

void S_freezer::placeFloor(common::DynamicNode& node) {
    // The scale comes first because the box measured next depends on it.
    node.setScale(node._size * zk::Globals::instance().KORVEL_BG_SCALE2);
    const engine::Vec2 r = common::DropBox::of(*this, node.getWorldBoundingBox()).bottom;
    engine::Vec2 q = common::ZimoTool::instance().getFloorPoint(node);
    const bool leftEnd = r.y > 140 && r.y < 200 && r.x < 30;
    const bool highRole = node.isRole() && r.y > 200;
    // Two cases keep the height that getFloorPoint() found: a drop low at the left end, and a role
    // dropped above 200. A bottom point of (20, 160) keeps its own, while (200, 160) goes to the
    // line at 150.
    if (!leftEnd && !highRole) {
        q.y = kFloorLine;
        node.setPositionY(kFloorLine);
    }
    q = q + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    node.placeFloor(q);
}

}  // namespace korvel_garage
