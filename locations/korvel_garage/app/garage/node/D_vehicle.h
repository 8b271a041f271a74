#pragma once

#include <string>

#include "common/objects/DynamicNode.h"

namespace korvel_garage {

// The garage's six vehicles (D_vehicle_karting, _excavator, _moto, _truck, _suvs,
// _sportscar): one class, category "d_vehicleNode". A vehicle can be carried by its
// body picture, holds characters (it gets a table index and stands in the main layer's
// _roleStaticNode), and is one of the main layer's _carTab from when it is built until
// it goes. The machines add the rest of what a vehicle does.
class D_vehicle : public common::DynamicNode {
public:
    static constexpr const char* kCategory = "d_vehicleNode";
    static constexpr const char* kPrefix = "D_vehicle_";

    std::string TAG() const override { return "D_vehicle"; }

    // Reads sizeX (the facing: 1 as drawn, -1 mirrored) and parkAreaId.
    void ctor(const nlohmann::json& params) override;
    // The body picture, mirrored when sizeX is -1; then joins _carTab.
    void loadDisplay() override;
    void onDestructor() override;

    // Photographs the vehicle's parts; here it counts the calls.
    void shotAllPart() { ++_shotCount; }

    // The lower-case type name without the prefix ("karting", "excavator" ...).
    std::string _carType;
    double _sizeX = 1;
    int _parkAreaId = 0;
    int _shotCount = 0;
};

}  // namespace korvel_garage
