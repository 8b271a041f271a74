/*
 * Creates a skewer with its picture and reports which foods are still on it.
 */
#include "locations/korvel_mall/app/select/machine/BarbecueStick.h"

#include "locations/korvel_mall/app/select/machine/Barbecue.h"

namespace korvel_mall {

std::shared_ptr<BarbecueStick> BarbecueStick::create() {
    auto stick = std::make_shared<BarbecueStick>();
    stick->setPicture(kPicture);
    return stick;
}

// Skips foods destroyed or moved to another parent; _foodList itself keeps their stale entries.
std::vector<std::shared_ptr<Barbecue>> BarbecueStick::foods() const {
    std::vector<std::shared_ptr<Barbecue>> out;
    for (const auto& w : _foodList)
        if (auto food = w.lock(); food && food->getParent() == this) out.push_back(food);
    return out;
}

}  // namespace korvel_mall
