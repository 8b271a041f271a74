#pragma once

#include <memory>
#include <vector>

#include "engine/nodes/Sprite.h"

namespace korvel_mall {

class Barbecue;

// One bamboo skewer of the barbecue popup: its picture, and the foods on it from the
// bottom up, at most kMaxFoods.
class BarbecueStick : public engine::Sprite {
public:
    static constexpr std::size_t kMaxFoods = 3;
    static constexpr const char* kPicture = "select/4/static/machine/popup/stick.png";

    static std::shared_ptr<BarbecueStick> create();
    std::string typeName() const override { return "BarbecueStick"; }

    // The foods still on it, bottom first.
    std::vector<std::shared_ptr<Barbecue>> foods() const;
    bool isFull() const { return foods().size() >= kMaxFoods; }
    bool hasFood() const { return !foods().empty(); }

    std::vector<std::weak_ptr<Barbecue>> _foodList;
};

}  // namespace korvel_mall
