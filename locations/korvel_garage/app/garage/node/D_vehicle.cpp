/*
 * Runs a vehicle's life in the garage: it joins the main layer's registry when its display loads
 * and leaves it on destruction. In between it finds its filler and wash spots among its children,
 * plays short shakes and the water effect, and passes its carry movements on to the oiling guns in
 * _takeNodeTab. The shakes are told apart by action tags and are stopped before any placing.
 */
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"

#include <cctype>

#include "common/objects/StaticNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "engine/Director.h"
#include "engine/actions/ActionManager.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "locations/korvel_garage/app/garage/node/D_bubbleEmptyNode.h"
#include "locations/korvel_garage/app/garage/node/S_oiling_gun.h"
#include "zk/actions/A.h"

namespace korvel_garage {

void D_vehicle::ctor(const nlohmann::json& params) {
    common::DynamicNode::ctor(params);
    const std::string type = typeName();
    const std::string prefix = kPrefix;
    // Only a prefix at the very start is cut off; a name without it is kept whole. The result is
    // lower-cased because loadDisplay uses it as a folder name.
    _carType = type.rfind(prefix, 0) == 0 ? type.substr(prefix.size()) : type;
    for (char& c : _carType) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    _categoryName = kCategory;
    _sizeX = common::Params::number(params, "sizeX", 1);
    _parkAreaId = common::Params::integer(params, "parkAreaId", 0);
    _canPlaceRole = true;
}

void D_vehicle::loadDisplay() {
    if (_imgName.empty()) _imgName = "garage/dynamic/vehicle/" + _carType + "/body.png";
    common::DynamicNode::loadDisplay();
    // Mirrors whatever scale the base display left: 0.8 becomes -0.8. Only the sign of _sizeX
    // counts here.
    if (_sizeX < 0) setScaleX(-getScaleX());
    if (Main* m = Main::current())
        m->addCar(std::static_pointer_cast<D_vehicle>(shared_from_this()));
}

void D_vehicle::initData() {
    // The filler is part of the vehicle, not a thing of its own: a finger on it takes
    // the vehicle (takesTouchBeyondBox), and the nozzle finds it on the vehicle.
    if (common::DynamicNode* f = oilFiller()) f->_ignoreTouch = true;
}

// Reads the reference cached by oilFiller(), which initData calls, because that search is not
// const.
bool D_vehicle::takesTouchBeyondBox(const engine::Vec2& p) const {
    auto f = _oilFiller.lock();
    return f && f->getParent() == this && f->isVisible() && f->getWorldBoundingBox().containsPoint(p);
}

void D_vehicle::onDestructor() {
    if (Main* m = Main::current()) m->removeCar(this);
    common::DynamicNode::onDestructor();
}

// A transparent pixel inside the box does not count as a touch. Without a real picture there is no
// alpha to ask, so the whole hit area counts.
bool D_vehicle::isTouchNotAlpha(double x, double y) const {
    const engine::Vec2 p{x, y};
    if (!hitTest(p)) return false;
    return !hasPicture() || isPlaceholder() || isOpaqueAt(p);
}

// The cached filler is used only while it is still a child of this vehicle; otherwise the children
// are searched again and the find is cached.
common::DynamicNode* D_vehicle::oilFiller() {
    if (auto f = _oilFiller.lock(); f && f->getParent() == this) return f.get();
    _oilFiller.reset();
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::DynamicNode*>(c.get()); o && o->typeName() == "D_oilFiller") {
            _oilFiller = std::static_pointer_cast<common::DynamicNode>(o->shared_from_this());
            return o;
        }
    return nullptr;
}

std::vector<D_bubbleEmptyNode*> D_vehicle::bubbleList() {
    std::vector<D_bubbleEmptyNode*> out;
    for (const auto& c : getChildren())
        if (auto* b = dynamic_cast<D_bubbleEmptyNode*>(c.get()); b && b->isRunning()) out.push_back(b);
    return out;
}

void D_vehicle::openOilFiller() {
    _fillerOpen = true;
    if (auto* f = oilFiller()) f->setOpacity(255);
}

bool D_vehicle::isBeingPlaced() const {
    return _placeNodeAction && engine::Director::instance().actionManager().isActionRunning(_placeNodeAction);
}

void D_vehicle::stopShakes() {
    stopActionByTag(kShakeTag);
    stopActionByTag(kJoltTag);
}

// The shakes are relative moves and would add to the placing movement, so they end before it
// begins.
void D_vehicle::placeNode(engine::Node* parent, const common::PlaceParams& params) {
    stopShakes();
    common::DynamicNode::placeNode(parent, params);
}

std::optional<double> D_vehicle::placeFloor(std::optional<engine::Vec2> point) {
    stopShakes();
    return common::DynamicNode::placeFloor(point);
}

// The hit is counted even when the jolt is left out during placing. An earlier jolt is stopped
// first, so quick hits do not stack.
void D_vehicle::beInterpositionAct() {
    ++_interpositions;
    if (isBeingPlaced()) return;
    stopActionByTag(kJoltTag);
    auto a = zk::A::at(this, {{"moveBy", 0.05, engine::Vec2{0, -3}}, {"moveBy", 0.05, engine::Vec2{0, 3}}});
    if (a) a->setTag(kJoltTag);
}

// Repeated calls do nothing until the running shake is over, so this can be called continually.
// The two moves cancel out after 0.1 second.
void D_vehicle::beChargingAct() {
    if (isCharging() || isBeingPlaced()) return;
    auto a = zk::A::at(this, {{"moveBy", 0.05, engine::Vec2{0, 2}}, {"moveBy", 0.05, engine::Vec2{0, -2}}});
    if (a) a->setTag(kShakeTag);
}

bool D_vehicle::isCharging() const { return getActionByTag(kShakeTag) != nullptr; }

// Takes a world x. For a box from 100 to 300, an x of 350 stops the water and returns false; 200
// moves the one existing effect to that x on the box's top edge, creating it if needed.
bool D_vehicle::playWaterParticle(double x) {
    const engine::Rect box = getWorldBoundingBox();
    if (x < box.minX() || x > box.maxX()) {
        stopWaterParticle();
        return false;
    }
    if (!_water) _water = common::Tool::createParticle("car_water", this);
    if (_water) _water->setPosition(convertToNodeSpace({x, box.maxY()}));
    return true;
}

void D_vehicle::stopWaterParticle() {
    if (!_water) return;
    _water->removeFromParent(true);
    _water.reset();
}

void D_vehicle::carryMoved() {
    auto self = std::static_pointer_cast<D_vehicle>(shared_from_this());
    // Loops over a copy, because a gun's reaction may change _takeNodeTab, and self keeps the
    // vehicle alive meanwhile.
    for (const auto& w : std::vector<std::weak_ptr<common::StaticNode>>(_takeNodeTab))
        if (auto gun = std::dynamic_pointer_cast<S_oiling_gun>(w.lock())) gun->nodeTakeMoveDetect(self.get());
}

void D_vehicle::carryEnded() {
    auto self = std::static_pointer_cast<D_vehicle>(shared_from_this());
    for (const auto& w : std::vector<std::weak_ptr<common::StaticNode>>(_takeNodeTab))
        if (auto gun = std::dynamic_pointer_cast<S_oiling_gun>(w.lock())) gun->nodeTakeEndedDetect(self.get());
}

}  // namespace korvel_garage
