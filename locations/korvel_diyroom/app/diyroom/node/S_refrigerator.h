#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bases/BaseFurniture.h"
#include "engine/math/Rect.h"

namespace korvel_diyroom {

class S_refrigerator_door;

// A refrigerator of the DIY room (models 1 to 4), furniture of the decoration mode, with
// one or two doors (S_refrigerator_door) that open and close on a tap.
//
// Its shelves decide where dropped items stand: an item goes onto the shelf it is dropped
// on when it fits there (up to 1.15 times the shelf's width and height; an item at least
// as large as the shelf is shrunk by 1.15, a garment keeps its size) and no closed door
// covers it; anything else falls to the floor in front. An opening door starts a cold-air
// effect with a burst and a cold sound; closing stops the effect.
//
// Each refrigerator keeps its own copy of its model's shelves, mirrored while it is.
// Positions are its own units, origin at its lower left corner.
class S_refrigerator : public common::BaseFurniture {
public:
    static constexpr double kFit = 1.15;
    static constexpr double kShelfLift = 15;
    static constexpr double kTiltedFrom = 10;
    static constexpr const char* kColdParticle = "bingxianglz";
    static constexpr const char* kBurstParticle = "bingxiangdakailz";
    static constexpr const char* kColdSound = "sfx26105040";
    static constexpr double kParticleZ = 500;

    // The shelves of a model (x, y the lower left corner), in list order.
    static std::vector<engine::Rect> shelves(int model);

    std::string TAG() const override { return "S_refrigerator"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;

    std::optional<bool> forwardLogic(common::DynamicNode& node, bool fromOther = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    // The shelf (its index in _rectTbl) an item dropped as it is would go to, if any.
    std::optional<std::size_t> judgeRect(const common::DynamicNode& node) const;
    // Whether a closed door covers the item.
    bool judgeDoor(const common::DynamicNode& node) const;
    void loadColdParticle(int door);
    void stopColdParticle(int door);
    void updateFlipPos(bool flag) override;

    std::string _imgPre;
    std::vector<engine::Rect> _rectTbl;
    std::map<int, std::shared_ptr<engine::Node>> _particles;

private:
    // A screen box in the refrigerator's units.
    engine::Rect inUnits(const engine::Rect& screen) const;
    // The kept cold-air point and the burst point of a door, if the model has them.
    std::optional<std::pair<engine::Vec2, engine::Vec2>> coldPoints(int door) const;
};

}  // namespace korvel_diyroom
