#pragma once

#include <memory>
#include <vector>

namespace korvel_garage {

class D_vehicle;

// A wash tool's list of the vehicles near its working point, found through the scene
// tool's x index (never a scan of the whole hall) and kept between ticks: the cells from
// five below the point's cell (and no lower than cell 1) up to `after` cells above it.
class NearbyVehicles {
public:
    explicit NearbyVehicles(int after) : _after(after) {}
    // Rebuilds the list around a screen x.
    void update(double screenX);
    bool empty() const { return _cars.empty(); }
    const std::vector<std::weak_ptr<D_vehicle>>& cars() const { return _cars; }
    std::vector<std::weak_ptr<D_vehicle>>& cars() { return _cars; }
    // The cell of a screen x.
    static long cellOf(double screenX);

private:
    int _after;
    std::vector<std::weak_ptr<D_vehicle>> _cars;
};

}  // namespace korvel_garage
