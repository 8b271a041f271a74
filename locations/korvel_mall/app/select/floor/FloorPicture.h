#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include <nlohmann/json.hpp>

#include "engine/nodes/Sprite.h"

namespace korvel_mall {

// One plain picture of a floor's scenery, as the floor builders list them.
struct FloorPicture {
    const char* picture;
    engine::Vec2 anchor;
    engine::Vec2 position;
    int z;
    double scaleX = 1;
    double scaleY = 1;
};

// One Christmas garland of a floor: its kind, its point (it hangs from its top middle)
// and its depth.
struct FloorGarland {
    int kind;
    engine::Vec2 at;
    int z;
};

// Adds the picture to the world root and returns it (nullptr without a world root).
std::shared_ptr<engine::Sprite> addFloorPicture(const FloorPicture& p);
// Builds a record on the world root; the object keeps no record and is never saved.
void addFloorObject(const nlohmann::json& record);

// Hangs the garlands on the world root.
void addFloorGarlands(const std::vector<FloorGarland>& garlands);
// Puts a balloon bunch (ChildrenDayBalloon params) on the world root at pos and z.
void addBalloonBunch(const engine::Vec2& pos, int z, const nlohmann::json& params);

}  // namespace korvel_mall
