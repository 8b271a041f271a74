#pragma once

namespace common {

class S_baseSink;

// A cup that a sink or basin with running water fills: cupFullWater asks each cup that
// answers this (other cups are only marked full in their record).
class WaterCup {
public:
    virtual ~WaterCup() = default;
    virtual void canAppearWater(S_baseSink& sink) = 0;
};

}  // namespace common
