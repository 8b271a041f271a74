#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// The equipment library at the right end of the hall: a glass bay that holds one sports
// car at 0.6 of its size, a cabinet of two small shelves, light effects running over the
// bay, and the maze door (S_library_door) sliding behind the library's own clip. The
// door stays the library's in the saved layout while its scene parent is that clip.
class S_equip_library : public common::StaticNode {
public:
    // The _carType of a D_vehicle_sportscar.
    static constexpr const char* kSportsCar = "sportscar";
    static constexpr double kBayScale = 0.6;
    static constexpr engine::Vec2 kBayPoint{425, 100};
    static constexpr const char* kMask = "garage/static/library_door/mask.png";
    static constexpr engine::Vec2 kMaskPoint{550, 208};
    static constexpr engine::Size kDoorWindow{748.5, 377.5};
    static constexpr int kBlocks = 30;
    static constexpr int kBars = 5;

    std::string TAG() const override { return "S_equip_library"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    void roleTouchBegan(common::DynamicNode& node) override;
    bool isPlaceCar() const;

    // The place an item of world box w x h whose bottom centre lies at p (library units)
    // gets on a shelf, as a bottom-centre point; nothing when it fits on neither.
    static std::optional<engine::Vec2> shelfPoint(engine::Vec2 p, double w, double h);
    // Whether a sports car with that box and bottom centre fits in the bay.
    static bool fitsBay(engine::Vec2 p, double w);

    engine::SpritePtr _warehouse;
    engine::SpritePtr _frame;
    engine::ClippingNodePtr _clip;
    // How many science blocks and bars live now.
    int _blockCount = 0;
    int _barCount = 0;

private:
    void createClippingNode();
    void loadEffect();
    void scienceLine();
    void turnLight();
    void lightEffect(engine::Sprite& light, engine::Vec2 start, bool flip);
    void createScienceBlock();
    void createScienceBar();
    void createScienceBar1();
    void createScienceBar2();
    // The two kinds of bar: across the window (picture bar/2, 550 long, 200 to 300 a
    // second) and up and down (bar/1, 200 long, 100 to 150 a second).
    struct BarAxis {
        bool horizontal;
        const char* picture;
        double length;
        int speedMin, speedMax;
    };
    static constexpr BarAxis kAcross{true, "bar/2.png", 550, 200, 300};
    static constexpr BarAxis kUpDown{false, "bar/1.png", 200, 100, 150};
    void createScienceBar(const BarAxis& axis);
    void takeRidersOff(common::DynamicNode& node);
};

}  // namespace korvel_garage
