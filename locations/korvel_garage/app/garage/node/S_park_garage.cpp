/*
 * Runs a carousel of four bay plates behind a window and parks vehicles on them. The build hangs
 * up the plates from the stored index; initData must come after it, because it moves restored
 * vehicles onto those plates. A drop goes through staticJudgeNode, which parks a vehicle in the
 * bay in view or puts the item on the floor. Buttons and vertical drags meet in autoScroll, whose
 * repeated step shifts the plates and gates their touches. _curParKIndex, the stored occupancy and
 * _actionAutoScroll link these paths: parking needs an empty bay and no running scroll.
 */
#include "locations/korvel_garage/app/garage/node/S_park_garage.h"

#include <algorithm>
#include <cmath>

#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {
namespace {

double bgScale() { return zk::Globals::instance().KORVEL_BG_SCALE2; }

// The item at its own size in the world (its size times the world's scale), whatever
// it stands on now.
void toOwnWorldSize(common::DynamicNode& node) {
    const engine::Node* parent = node.getParent();
    double ps = 1;
    // Ancestor scales multiply, so their product is divided out: with a world scale of 0.5, a
    // _size of 1 and a product of 0.25, the node gets 2. A product of 0 is taken as 1 to avoid
    // dividing by zero.
    for (const engine::Node* p = parent; p; p = p->getParent()) ps *= p->getScaleX();
    if (ps == 0) ps = 1;
    node.setScale(node._size * bgScale() / ps);
}

constexpr double kGroundLightY[6] = {80, 115, 104, 100, 100, 102};
constexpr double kGroundLightTurn[6] = {180, 360, -120, 160, -40, 360};
constexpr double kRiseLineX[10] = {20, 40, 80, 100, 140, 160, 190, 210, 250, 280};

}  // namespace

void S_park_garage::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = kCategory;
    _canPlaceRole = true;
    // An index outside 1 to 4 falls back to 1, since plate() indexes the array without a check.
    const int index = common::Params::integer(params, "curParKIndex", 1);
    _curParKIndex = index >= 1 && index <= kBays ? index : 1;
}

nlohmann::json& S_park_garage::carInfo() {
    static nlohmann::json none = nlohmann::json::array({0, 0, 0, 0});
    if (!_myInfo) return none;
    // This is a reference into the record, so a write through it changes the stored occupancy. A
    // missing key reads as null and is rebuilt like any other broken list.
    nlohmann::json& info = _myInfo->params["curParkCarInfo"];
    bool sound = info.is_array() && info.size() == kBays;
    if (sound)
        for (const auto& e : info)
            if (!e.is_number()) sound = false;
    if (!sound) {
        // Broken stored data: a bay counts as taken where a vehicle record under the car
        // park names it, so the vehicles come back into their bays and no bay takes two.
        info = nlohmann::json::array({0, 0, 0, 0});
        for (const auto& c : _myInfo->child) {
            const int bay = c ? common::Params::integer(c->params, "parkAreaId", 0) : 0;
            if (bay >= 1 && bay <= kBays) info[static_cast<std::size_t>(bay - 1)] = 1;
        }
        common::ZimoTool::instance().markDirty(this);
    }
    return info;
}

// An empty bay and a number outside 1 to 4 both read as 0. The const_cast is needed because
// carInfo() may repair the record during a read.
int S_park_garage::bayEntry(int bay) const {
    if (bay < 1 || bay > kBays) return 0;
    const nlohmann::json& info = const_cast<S_park_garage*>(this)->carInfo();
    const double v = info[static_cast<std::size_t>(bay - 1)].get<double>();
    return v == 0 ? 0 : (v == 1 ? 1 : static_cast<int>(v));
}

void S_park_garage::setBayEntry(int bay, int value) {
    if (bay < 1 || bay > kBays) return;
    carInfo()[static_cast<std::size_t>(bay - 1)] = value;
    common::ZimoTool::instance().markDirty(this);
}

int S_park_garage::bayAt(int inView, int position) {
    // For arguments from 1 to 4 one subtraction is enough: bay 3 in view and position 3 give 5,
    // which wraps to 1.
    int bay = inView + position - 1;
    return bay > kBays ? bay - kBays : bay;
}

// --- build ---

void S_park_garage::loadOther() {
    setContentSize(kSize);
    loadBase();
    loadTopScreen();
    loadParkCarPart();
}

void S_park_garage::loadBase() {
    struct Pic {
        const char* name;
        engine::Vec2 pos;
        double z;
        bool flip;
    };
    const Pic pics[] = {{"garage/static/park_garage/bg.png", {226.81, 238.75}, -20, false},
                        {"garage/static/park_garage/glass_wall.png", {-34.79, 271.74}, 50, false},
                        {"garage/static/park_garage/glass_wall.png", {495.83, 271.81}, 50, true},
                        {"garage/static/park_garage/base_bottom.png", {207.97, 62.06}, 10, false},
                        {"garage/static/park_garage/btn_base.png", {571.52, 266.44}, -50, false}};
    for (const Pic& p : pics) {
        auto s = engine::Sprite::create(p.name);
        s->setPosition(p.pos);
        if (p.flip) s->setFlippedX(true);
        addChild(s, p.z);
    }
}

void S_park_garage::loadTopScreen() {
    auto top = engine::Sprite::create("garage/static/park_garage/top_screen.png");
    top->setPosition({231.01, 400.95});
    addChild(top, 1000);
    auto light = engine::Sprite::create("garage/static/park_garage/light.png");
    light->setPosition({236.24, 77.05});
    light->setScale(0.7);
    top->addChild(light, 50);
}

void S_park_garage::loadParkCarPart() {
    auto stencil = engine::Sprite::create("garage/static/park_garage/mask.png");
    stencil->setPosition({230.38, 195});
    _clip = engine::ClippingNode::create(stencil);
    _clip->setAlphaThreshold(0);
    _clip->setInverted(false);
    addChild(_clip, -5);
    for (int i = 1; i <= kBays; ++i) {
        // The plate in view comes first and the rest hang below it: with bay 3 in view, bays 3, 4,
        // 1 and 2 stand at y 110.44, -184.56, -479.56 and -774.56.
        const int bay = bayAt(_curParKIndex, i);
        Plate& p = plate(bay);
        p.bay = bay;
        p.canTouch = true;
        p.node = engine::Sprite::create(kPlatePicture);
        const double y = kViewY - (i - 1) * kPitch;
        p.node->setPosition({kPlateX, y});
        _clip->addChild(p.node, y);
        loadGroundLight(p);
    }
}

void S_park_garage::loadGroundLight(Plate& p) {
    for (int i = 1; i <= 6; ++i) {
        auto holder = engine::Node::create();
        holder->setContentSize({0.1, 0.1});
        holder->setAnchorPoint({0.5, 0.5});
        holder->setPosition({303, kGroundLightY[i - 1]});
        // The holder stretches whatever turns inside it, so the spin looks like a flat ellipse on
        // the ground. Scaling the picture itself would turn the stretch along with it.
        holder->setScale(4, 0.7);
        p.node->addChild(holder, 50);
        const std::string name = "garage/static/park_garage/ground_light/" + std::to_string(i) + ".png";
        auto img = engine::Sprite::create(name);
        img->setPosition({0.05, 0.05});
        img->setScale(0.3);
        img->setOpacity(i % 2 == 1 ? 190 : 255);
        holder->addChild(img, 50);
        auto effect = engine::Sprite::create(name);
        const engine::Size is = img->getContentSize();
        effect->setPosition({is.width / 2, is.height / 2});
        effect->setVisible(false);
        img->addChild(effect, 200);
        if (i == 5)
            for (double s : {0.8, 0.6, 0.4, 0.2}) {
                auto copy = engine::Sprite::create(name);
                copy->setPosition({is.width / 2, is.height / 2});
                copy->setScale(s);
                img->addChild(copy, 50);
            }
        zk::A::cycle({{"rotateBy", 0.9, kGroundLightTurn[i - 1]}}).at(img);
        p.lights.push_back({img, effect});
        p.lightImgs.push_back(img);
    }
    p.lightMask = engine::Sprite::create("garage/static/park_garage/ground_light/7.png");
    p.lightMask->setAnchorPoint({0.5, 0});
    p.lightMask->setPosition({p.node->getContentSize().width / 2, 50});
    p.lightMask->setVisible(false);
    p.lightMask->setOpacity(110);
    // putOnCarEffect adds its rising lines as children of the mask; cascading opacity makes them
    // fade with it.
    common::Tool::setCascadeOpacity(*p.lightMask, true);
    p.node->addChild(p.lightMask, 500);
}

void S_park_garage::loadLightBg() {
    // Eight sprites take turns. One pulse lasts 6.3 s and a sprite's turn comes back after 8 * 1.3
    // = 10.4 s, so a glow has finished before it is reused.
    for (int i = 0; i < 8; ++i) {
        auto s = engine::Sprite::create("garage/static/park_garage/light_bg.png");
        s->setVisible(false);
        addChild(s, -20);
        _lightList.push_back(s);
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::cycle({{"fn",
                   [weak] {
                       if (auto self = std::dynamic_pointer_cast<S_park_garage>(weak.lock())) self->lightBgPulse();
                   }},
                  {"delay", 1.3}})
        .at(this);
}

void S_park_garage::lightBgPulse() {
    if (_lightList.empty()) return;
    _glowPeak += _glowStep;
    // From 1.6 with a step of -0.4 the peaks run 1.2, 0.8, 1.2, 1.6 and repeat. The 1e-9 margin
    // absorbs rounding; without it a sum just under 1.6 would climb on to 2.0.
    if (_glowPeak <= 0.95 + 1e-9 || _glowPeak >= 1.6 - 1e-9) _glowStep = -_glowStep;
    const double peak = _glowPeak;
    engine::Sprite& s = *_lightList[static_cast<std::size_t>(_nextGlow)];
    _nextGlow = (_nextGlow + 1) % static_cast<int>(_lightList.size());
    s.stopAllActions();
    s.setPosition({236, 240});
    s.setScale(zk::N::random(1, 10) * 0.01);
    s.setOpacity(230);
    s.setVisible(true);
    zk::A::at(&s, {{"union", {{"fadeTo", 1.6, 160.0}, {"scaleTo", 1.6, peak / 2}}},
                   {"union", {{"fadeTo", 1.4, 0.0}, {"scaleTo", 1.4, peak}}},
                   {"union", {{"fadeTo", 1.6, 140.0}, {"scaleTo", 1.6, zk::N::random(1, 10) * 0.001}}},
                   {"scaleTo", 0.5, 0.05},
                   {"scaleTo", 1.2, zk::N::random(5, 8) * 0.1},
                   {"hide"}});
}

void S_park_garage::initData() {
    loadLightBg();
    // The loop needs a copy of the child list, because parkCarDealWith moves vehicles out of the
    // real one.
    for (const auto& child : std::vector<engine::NodePtr>(getChildren())) {
        auto car = std::dynamic_pointer_cast<D_vehicle>(child);
        if (!car || car->_categoryName != D_vehicle::kCategory) continue;
        const int bay = car->_parkAreaId;
        // A vehicle whose bay is out of range, marked empty or already filled in this pass stays a
        // child of the car park.
        if (bay < 1 || bay > kBays || bayEntry(bay) == 0 || _parkInitStates[static_cast<std::size_t>(bay - 1)])
            continue;
        _parkInitStates[static_cast<std::size_t>(bay - 1)] = true;
        parkCarDealWith(*car, bay);
    }
    // The plate in view stands at 110.44, above this limit of 110, so its lights keep turning; the
    // plates below it are paused until a scroll brings them into the band.
    for (Plate& p : _parkCarPartList)
        if (p.node && p.node->getPositionY() < kViewY - 0.44) zk::A::pauseTargets(p.lightImgs);
}

void S_park_garage::parkCarDealWith(D_vehicle& car, int bay) {
    Plate& p = plate(bay);
    // The ratio has to be measured before the scale and the parent change, since both alter the
    // world box.
    const double r = getRatio(car);
    car.setScale(car._size * r);
    // setScale gives both axes one value, so a mirrored vehicle, marked by a negative _sizeX, is
    // flipped again afterwards.
    if (car._sizeX < 0) car.setScaleX(-car.getScaleX());
    engine::Vec2 pos = engine::Vec2{p.node->getContentSize().width / 2, kRestoreY} +
                       common::Tool::getChangeAnchorOffset(car, {0.5, 0});
    if (car._parkOffset) pos = pos + *car._parkOffset;
    car.changeParent(p.node.get(), kRestoreZ);
    car.setPosition(pos);
    car.updateNodeData();
    car._ignoreDetect = true;
    car._ignoreTouch = !p.canTouch;
}

void S_park_garage::onEnterTransitionFinish() {
    if (Main* m = Main::current()) m->_parkGarage = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// --- drops ---

double S_park_garage::getRatio(double w, double h, double s) {
    // The ratio shrinks but never enlarges. For a box of 600 by 200 at s = 1 the width decides:
    // min(300 / 200, 470 / 600) = 0.783, times 0.9 gives 0.705. An empty box gives 1, which avoids
    // a division by zero.
    if (w <= 0 || h <= 0) return 1;
    const double r = kFitShare * std::min(kFitH * s / h, kFitW * s / w);
    return r > 1 ? 1 : r;
}

double S_park_garage::getRatio(const common::DynamicNode& node) const {
    // The box is in world units, so the world's scale goes along to bring the fit area to the same
    // units.
    const engine::Rect box = node.getWorldBoundingBox();
    return getRatio(box.size.width, box.size.height, bgScale());
}

bool S_park_garage::canPutCar(const common::DynamicNode& node) const {
    // A scroll changes _curParKIndex at its start, so parking is refused until the plate has
    // arrived.
    if (_actionAutoScroll) return false;
    if (bayEntry(_curParKIndex) != 0) return false;
    const engine::Vec2 p = referencePoint(node);
    if (!(p.x > 0 && p.x < 500)) return false;
    if (p.y > 10) return true;
    const auto* car = dynamic_cast<const D_vehicle*>(&node);
    // At a y of 10 or less, a vehicle still passes if it stands high enough against its _upValue:
    // with 100, its position must be above 60.
    return car && car->_upValue && node.getPositionY() > *car->_upValue - 40;
}

bool S_park_garage::staticJudgeNode(common::DynamicNode& node, bool) {
    // The size is reset before anything else, because placeToPark derives the ratio from the world
    // box and a leftover scale would falsify it.
    toOwnWorldSize(node);
    auto* car = dynamic_cast<D_vehicle*>(&node);
    if (car && node._categoryName == D_vehicle::kCategory && canPutCar(node)) {
        placeToPark(*car);
        zk::Analytics::instance().event("garage_car_parked");
        return true;
    }
    if (node._categoryName == D_vehicle::kCategory || node.isRole()) placeFloor(node);
    else placeFloor(node, 0, true);
    return true;
}

void S_park_garage::placeToPark(D_vehicle& car) {
    // Expects that canPutCar has accepted the vehicle; the bay's entry is overwritten here without
    // a test.
    const int bay = _curParKIndex;
    Plate& p = plate(bay);
    setBayEntry(bay, 1);
    const double r = getRatio(car);
    setParam("ratio", r);
    setParam("isPlace", true);
    engine::Vec2 pos = engine::Vec2{p.node->getContentSize().width / 2, kParkY} +
                       common::Tool::getChangeAnchorOffset(car, {0.5, 0});
    if (car._parkOffset) pos = pos + *car._parkOffset;
    // The vehicle is a child of the car park while it is saved, and moves on to the plate through
    // placeNode with noSave, so that the plate never enters the saved data.
    car.changeParent(this, 1);
    car.setPosition({getContentSize().width / 2, 10});
    car.setScale(car._size * r);
    car._parkAreaId = bay;
    common::ZimoTool& zt = common::ZimoTool::instance();
    zt.saveData(car, std::nullopt, this);
    // carInfo() rebuilds a broken occupancy list from this stored number.
    zt.saveNodeInfo(car, "parkAreaId", bay);
    car.updateNodeData();
    common::PlaceParams params;
    params.pos = pos;
    params.high = 5;
    params.size = car._size * r;
    params.noSave = true;
    car.placeNode(p.node.get(), params);
    if (car._sizeX < 0) car.setScaleX(-car.getScaleX());
    // The record keeps the place and depth the next visit restores the vehicle to, so
    // that entering again finds the record as it was stored.
    if (car._myInfo) {
        engine::Vec2 restore = engine::Vec2{p.node->getContentSize().width / 2, kRestoreY} +
                               common::Tool::getChangeAnchorOffset(car, {0.5, 0});
        if (car._parkOffset) restore = restore + *car._parkOffset;
        car._myInfo->params["position"] = common::Params::fromPoint(restore);
        car._myInfo->params["z"] = kRestoreZ;
    }
    // The plate is no scene object: the car park stays the vehicle's holder.
    car.setHolder(std::static_pointer_cast<common::SceneObject>(shared_from_this()));
    putOnCarEffect(p);
    zk::soundEffect().play(kParkSound);
    car._ignoreDetect = true;
}

void S_park_garage::placeFloor(common::DynamicNode& node, double disy, bool behind) {
    toOwnWorldSize(node);
    common::StaticNode::placeFloor(node, disy, behind);
}

void S_park_garage::nodeTouchBegan(common::DynamicNode& node) {
    auto* car = dynamic_cast<D_vehicle*>(&node);
    if (!car) return;
    // Emptying the entry at pick-up lets the vehicle be dropped into the same bay again.
    // setBayEntry ignores a _parkAreaId outside 1 to 4.
    setBayEntry(car->_parkAreaId, 0);
    car->_ignoreDetect = false;
    zk::Analytics::instance().event("garage_car_taken_out");
}

bool S_park_garage::isParked(const common::SceneObject& node) const {
    for (const Plate& p : _parkCarPartList)
        if (p.node && node.getParent() == p.node.get()) return true;
    return false;
}

// --- the ring ---

bool S_park_garage::autoScroll(int dir) {
    if (_actionAutoScroll) return false;
    dir = dir >= 0 ? 1 : -1;
    zk::soundEffect().play(kScrollSound);
    int next = _curParKIndex + dir;
    // The ring closes here: 4 + 1 becomes 1, and 1 - 1 becomes 4. The index is saved before the
    // plates move, so the record already names the arriving bay while the scroll runs.
    if (next == 0) next = kBays;
    if (next == kBays + 1) next = 1;
    _curParKIndex = next;
    common::ZimoTool::instance().saveNodeInfo(*this, "curParKIndex", next);
    engine::SpritePtr arriving = plate(next).node;
    // The arriving plate lags and then catches up: -40, +10 and, after the last step, +30 units
    // times dir add up to 0, so the extra motion leaves no offset.
    if (arriving) zk::A::at(arriving, {{"moveBy", 0.1, engine::Vec2{0, -40.0 * dir}}, {"moveBy", 0.8, engine::Vec2{0, 10.0 * dir}}});
    _canScroll = false;
    auto steps = std::make_shared<int>(0);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    std::weak_ptr<engine::Node> weakPlate = arriving;
    _actionAutoScroll = zk::A::cycle({{"fn",
                                       [weak, weakPlate, steps, dir] {
                                           auto self = std::dynamic_pointer_cast<S_park_garage>(weak.lock());
                                           if (!self) return;
                                           self->moveParkCarPart(kStep * dir);
                                           // The steps add up to 59 * 5 = 295, one pitch. Only the
                                           // last one gets past this line; it starts the settling
                                           // and then opens scrolling and parking again.
                                           if (++*steps < kSteps) return;
                                           if (auto pl = weakPlate.lock())
                                               zk::A::at(pl, {{"easing", "backOut", {"moveBy", 0.4, engine::Vec2{0, 30.0 * dir}}}});
                                           self->_actionAutoScroll = nullptr;
                                           self->_canScroll = true;
                                       }},
                                      {"delay", kStepTime}},
                                     kSteps)
                            .at(this);
    return true;
}

void S_park_garage::moveParkCarPart(double dy) {
    for (Plate& p : _parkCarPartList) {
        if (!p.node) continue;
        double y = p.node->getPositionY() + dy;
        p.node->setPositionY(y);
        p.node->setLocalZOrder(y);
        // On an upward scroll the plate in view goes from 110.44 to 340.44 in 46 steps and so
        // leaves the band: its lights pause and its vehicle stops taking touches.
        const bool inBand = y >= kBandLow && y < kBandHigh;
        if (inBand) zk::A::resumeTargets(p.lightImgs);
        else zk::A::pauseTargets(p.lightImgs);
        p.canTouch = inBand;
        gateVehicles(p);
        // A plate more than two pitches from the view position jumps one ring length, 1180. On an
        // upward scroll the lowest plate moves from -774.56 to -769.56, is under the limit of
        // -479.56 and jumps to 410.44; both places lie outside the band.
        if (y < kViewY - 2 * kPitch) p.node->setPositionY(y + kRing);
        else if (y > kViewY + 2 * kPitch) p.node->setPositionY(y - kRing);
    }
}

// The world root's touch walk reaches what a plate holds; a plate outside the band
// keeps its vehicle from being lifted where it cannot be seen.
void S_park_garage::gateVehicles(Plate& p) {
    for (const auto& c : p.node->getChildren())
        if (auto* car = dynamic_cast<common::DynamicNode*>(c.get())) car->_ignoreTouch = !p.canTouch;
}

// --- touches ---

bool S_park_garage::canBeTouch(const engine::Vec2& point) {
    // A touch on the vehicle of the bay in view goes on to the vehicle, which the walk
    // offers the touch after the car park.
    const Plate& p = plate(_curParKIndex);
    if (p.node)
        for (const auto& c : p.node->getChildren()) {
            auto* car = dynamic_cast<common::DynamicNode*>(c.get());
            if (!car || car->_ignoreTouch || !car->hitTest(point)) continue;
            // With a real picture the vehicle claims the touch only where it is opaque; without
            // one, or with a placeholder, its whole hit area counts.
            if (!car->hasPicture() || car->isPlaceholder() || car->isOpaqueAt(point)) return false;
        }
    return true;
}

bool S_park_garage::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    if (common::ZimoTool::instance().fingerNum() > 1) return false;
    _clickX = x;
    _clickY = y;
    _dragDir = 0;
    // The main layer gets the start of the touch while the direction is still open, so a drag that
    // turns out horizontal has its beginning there.
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_park_garage::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer();
    if (_dragDir == 0) {
        if (!_clickX || !_clickY) {
            _clickX = x;
            _clickY = y;
        }
        // Horizontal is tested first, so a move of 10 both ways goes to the main layer. The choice
        // holds for the rest of the touch.
        if (std::fabs(*_clickX - x) >= kDragDecide) _dragDir = 1;
        else if (std::fabs(*_clickY - y) >= kDragDecide) _dragDir = 2;
        return;
    }
    if (_dragDir == 1) {
        if (m) m->touchSuperRootNodeMove(x, y, touches, this);
        return;
    }
    // A finger that went from y 200 to 215 gives 1. During a scroll _clickY follows the finger, so
    // a drag that goes on afterwards is measured from there and can turn the ring again.
    if (_canScroll) autoScroll(y - _clickY.value_or(y) > 0 ? 1 : -1);
    else _clickY = y;
}

void S_park_garage::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeEnd(x, y, touches, this);
}

// --- the parking flash ---

void S_park_garage::putOnCarEffect(Plate& p) {
    for (std::size_t i = 0; i < p.lights.size(); ++i) {
        engine::Sprite& e = *p.lights[i].effectNode;
        const double n = static_cast<double>(i + 1);
        e.stopAllActions();
        e.setVisible(true);
        e.setScale(1);
        // Light n waits 0.6 - 0.1 * n s, so the flashes go out from the sixth back to the first:
        // 0.5 s for light 1, 0.1 s for light 5. For light 6 rounding can push the result just
        // below 0, which max catches.
        zk::A::at(&e, {{"union", {{"easing", "sineInOut", {"scaleTo", 0.3, 1.2}}, {"fadeTo", 0.4, 120.0}}},
                       {"delay", std::max(0.0, 0.6 - 0.1 * n)},
                       {"easing", "sineOut", {"scaleTo", 0.1, 1.0}},
                       {"hide"}});
    }
    engine::Sprite& mask = *p.lightMask;
    // This also ends the line cycle of an earlier parking, which runs on the mask; otherwise two
    // cycles would add lines at once.
    mask.stopAllActions();
    mask.setVisible(true);
    mask.setOpacity(110);
    mask.setScale(1);
    zk::A::at(&mask, {{"union",
                       {{"line", {{"easing", "sineInOut", {"scaleTo", 0.3, 1.5}}, {"easing", "sineOut", {"scaleTo", 0.2, 1.37}}}},
                        {"fadeIn", 0.6}}},
                      {"fadeOut", 2.0},
                      {"hide"}});
    std::weak_ptr<engine::Node> weakMask = p.lightMask;
    // A line rises for 1 s and is then removed, and a new one comes every 0.1 s, so about ten are
    // under way at a time.
    zk::A::cycle({{"fn",
                   [weakMask] {
                       auto m = weakMask.lock();
                       if (!m) return;
                       auto line = engine::Sprite::create("garage/static/park_garage/ground_light/line.png");
                       line->setAnchorPoint({0.5, 0});
                       line->setPosition({kRiseLineX[zk::N::random(0, 9)], 10});
                       line->setScale(0.6, zk::N::random(5, 10) * 0.1);
                       m->addChild(line, -1);
                       zk::A::at(line, {{"moveBy", 1.0, engine::Vec2{0, 300}}, {"remove"}});
                   }},
                  {"delay", 0.1}})
        .at(p.lightMask);
}

}  // namespace korvel_garage
