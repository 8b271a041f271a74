#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "engine/actions/Action.h"

namespace common {
class StaticNode;
}

namespace korvel_garage {

class D_bubbleEmptyNode;

// The garage's six vehicles (D_vehicle_karting, _excavator, _moto, _truck, _suvs,
// _sportscar): one class, category "d_vehicleNode". A vehicle can be carried by its
// body picture, holds characters (it gets a table index and stands in the main layer's
// _roleStaticNode), and is one of the main layer's _carTab from when it is built until
// it goes. The machines work on it through the operations below.
class D_vehicle : public common::DynamicNode {
public:
    static constexpr const char* kCategory = "d_vehicleNode";
    static constexpr const char* kPrefix = "D_vehicle_";
    static constexpr const char* kExcavator = "excavator";
    // The one shake that charging keeps going, and the jolt of a plug-in.
    static constexpr int kShakeTag = 7301;
    static constexpr int kJoltTag = 7302;

    std::string TAG() const override { return "D_vehicle"; }

    // Reads sizeX (the facing: 1 as drawn, -1 mirrored) and parkAreaId.
    void ctor(const nlohmann::json& params) override;
    // The body picture, mirrored when sizeX is -1; then joins _carTab.
    void loadDisplay() override;
    // Finds its filler and its bubble nodes among its children.
    void initData() override;
    // A finger on the fuel filler takes the vehicle, also where the filler stands out of
    // the body.
    bool takesTouchBeyondBox(const engine::Vec2& screenPoint) const override;
    void onDestructor() override;

    // Photographs the vehicle's parts; here it counts the calls.
    void shotAllPart() { ++_shotCount; }

    bool isExcavator() const { return _carType == kExcavator; }
    // The body picture: the vehicle's own.
    common::SceneObject* baseCar() { return this; }
    // True when a screen point falls on the body's opaque pixels (a placeholder counts
    // as opaque).
    bool isTouchNotAlpha(double x, double y) const;
    // The fuel filler (its D_oilFiller child), or nullptr.
    common::DynamicNode* oilFiller();
    // The live bubble nodes among its children.
    std::vector<D_bubbleEmptyNode*> bubbleList();

    // --- the fuel nozzle ---
    // The filler opens (once per plug-in).
    void openOilFiller();
    // The jolt at the end of each insert.
    void beInterpositionAct();
    // Shakes while fuel flows: one shake, however often it is called. Neither shakes a
    // vehicle that is being put somewhere: a shake is a move by, and one that runs beside
    // the landing would leave the vehicle off the place its record keeps.
    void beChargingAct();
    bool isCharging() const;
    // A vehicle put somewhere stops its shake and its jolt first, for the same reason.
    void placeNode(engine::Node* parent, const common::PlaceParams& params) override;
    std::optional<double> placeFloor(std::optional<engine::Vec2> point = std::nullopt) override;

    // --- the wash ---
    // The water splash under the shower at screen x: false when the shower is not over
    // the body.
    bool playWaterParticle(double x);
    void stopWaterParticle();
    bool hasWaterParticle() const { return _water != nullptr; }

    // Pieces the vehicle carries (the plugged-in nozzle) hear of its moves and release.
    void carryMoved() override;
    void carryEnded() override;

    // The lower-case type name without the prefix ("karting", "excavator" ...).
    std::string _carType;
    double _sizeX = 1;
    int _parkAreaId = 0;
    int _shotCount = 0;
    std::optional<double> _upValue;
    std::optional<engine::Vec2> _parkOffset;
    std::vector<std::weak_ptr<common::StaticNode>> _takeNodeTab;
    engine::ActionPtr _craneAct;
    std::weak_ptr<common::DynamicNode> _oilFiller;
    // What shows of the machines' work: the filler open, the plug-in jolts seen.
    bool _fillerOpen = false;
    int _interpositions = 0;

private:
    bool isBeingPlaced() const;
    void stopShakes();

    std::shared_ptr<engine::Node> _water;
};

}  // namespace korvel_garage
