#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "locations/korvel_garage/app/garage/node/GarageShelf.h"

namespace korvel_garage {

class S_freezerdoor;

// The drinks freezer: small items lie inside on its one shelf; cold air shows at a
// door while exactly that door is open; an item taken out steams with cold vapour for a
// while; what it does not take falls to the floor line in front of it.
class S_freezer : public GarageShelf {
public:
    static constexpr const char* kColdAir = "bingguilengqilz";
    static constexpr const char* kVapour = "wupinlengqilz";
    static constexpr double kStopDelay = 0.3;
    static constexpr double kVapourTime = 5;
    static constexpr double kFloorLine = 150;
    static const ShelfRule kRule;

    std::string TAG() const override { return "S_freezer"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void nodeTouchBegan(common::DynamicNode& node) override;

    // After a door has opened or closed (index 1 or 2).
    void loadParticle(int index);
    void loadParticle1(int index);
    void removeParticle(int index);
    void loadFreezerParticle(common::DynamicNode& node);
    // The freezer's floor rule for what it does not take.
    using common::StaticNode::placeFloor;
    void placeFloor(common::DynamicNode& node);

    // The running cold-air effect of a door (1 or 2), or nullptr.
    engine::Node* coldAir(int index) const;
    // The vapour on an item, or nullptr.
    engine::Node* vapourOn(const common::DynamicNode& node) const;

    std::weak_ptr<S_freezerdoor> _door1, _door2;
    // Per door the running cold air; made at its first use.
    std::optional<std::array<std::shared_ptr<engine::Node>, 2>> _particle;

protected:
    const ShelfRule& rule() const override { return kRule; }
    void toFloor(common::DynamicNode& node) override { placeFloor(node); }

private:
    struct Vapour {
        std::weak_ptr<engine::Node> item;
        std::shared_ptr<engine::Node> effect;
    };
    std::vector<Vapour> _vapours;
};

}  // namespace korvel_garage
