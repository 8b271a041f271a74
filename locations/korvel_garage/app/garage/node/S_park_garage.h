#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

class D_vehicle;

// The carousel car park: a glass tower of four bays on a vertical ring, only the bay in
// its window to be seen and used. Its buttons (S_park_garagebtn) or a vertical drag turn
// the ring one bay; a vehicle dropped on it parks in the bay in view when that bay is
// empty, shrunk to fit; a parked vehicle can be dragged out again. The bay in view and
// the occupancy (curParKIndex, curParkCarInfo) and the parked vehicles last from visit
// to visit. The car park stays the holder of every vehicle it parks, so a pick-up reaches
// it and the vehicle's record stays under its own.
class S_park_garage : public common::StaticNode {
public:
    static constexpr const char* kCategory = "s_park_garage";
    static constexpr const char* kScrollSound = "sfx26119013";
    static constexpr const char* kParkSound = "sfx26119012";
    static constexpr const char* kPlatePicture = "garage/static/park_garage/park_car_base1.png";
    static constexpr engine::Size kSize{450, 415};
    static constexpr int kBays = 4;
    // The plates: x, the y of the one in view, the gap between neighbours, the ring.
    static constexpr double kPlateX = 230.38;
    static constexpr double kViewY = 110.44;
    static constexpr double kPitch = 295;
    static constexpr double kRing = 4 * kPitch;
    // A scroll: 59 steps of 5 units, one every 1/60 s.
    static constexpr int kSteps = 59;
    static constexpr double kStep = 5;
    static constexpr double kStepTime = 1.0 / 60;
    // The band of the window: a plate whose y lies in [70, 340) can be seen and used.
    static constexpr double kBandLow = 70;
    static constexpr double kBandHigh = 340;
    // The fit area of a bay, in layout units, and the share of it a vehicle fills.
    static constexpr double kFitW = 470;
    static constexpr double kFitH = 300;
    static constexpr double kFitShare = 0.9;
    // Where a vehicle's bottom centre comes in its plate: parked now, restored.
    static constexpr double kParkY = 60;
    static constexpr double kRestoreY = 56;
    static constexpr double kRestoreZ = 50;
    // A drag decides its direction after this many screen points.
    static constexpr double kDragDecide = 10;

    // A bay plate inside the window: no scene object, never saved.
    struct Light {
        engine::SpritePtr img;
        engine::SpritePtr effectNode;
    };
    struct Plate {
        engine::SpritePtr node;
        int bay = 0;
        bool canTouch = true;
        std::vector<Light> lights;
        std::vector<engine::NodePtr> lightImgs;
        engine::SpritePtr lightMask;
        engine::ActionPtr lineCycle;
    };

    std::string TAG() const override { return "S_park_garage"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;

    // --- drops ---
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool canPutCar(const common::DynamicNode& node) const;
    // The fit ratio of a vehicle's present world box.
    static double getRatio(double boxW, double boxH, double s);
    double getRatio(const common::DynamicNode& node) const;
    void placeToPark(D_vehicle& car);
    // The car park's floor rule: the item at its own size, then the base floor rule.
    void placeFloor(common::DynamicNode& node, double disy = 0, bool behind = false);
    void nodeTouchBegan(common::DynamicNode& node) override;
    // Whether the vehicle stands in one of the bays.
    bool isParked(const common::SceneObject& node) const;

    // --- the ring ---
    // dir 1 brings the next bay number into view, -1 the previous; false while a scroll runs.
    bool autoScroll(int dir);
    void moveParkCarPart(double dy);
    bool isScrolling() const { return _actionAutoScroll != nullptr; }
    Plate& plate(int bay) { return _parkCarPartList[static_cast<std::size_t>(bay - 1)]; }
    const Plate& plate(int bay) const { return _parkCarPartList[static_cast<std::size_t>(bay - 1)]; }
    int bayEntry(int bay) const;
    void setBayEntry(int bay, int value);
    // The bay number at ring position i (1 = in view) for a bay in view.
    static int bayAt(int inView, int position);

    // --- touches ---
    bool canBeTouch(const engine::Vec2& screenPoint) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;

    // The parking flash on a plate.
    void putOnCarEffect(Plate& p);

    std::array<Plate, kBays> _parkCarPartList;
    bool _canScroll = true;
    int _curParKIndex = 1;
    std::array<bool, kBays> _parkInitStates{};
    engine::ActionPtr _actionAutoScroll;
    std::optional<double> _clickX, _clickY;
    int _dragDir = 0;
    std::shared_ptr<engine::ClippingNode> _clip;
    std::vector<engine::SpritePtr> _lightList;

private:
    void loadBase();
    void loadTopScreen();
    void loadParkCarPart();
    void loadGroundLight(Plate& p);
    void loadLightBg();
    void lightBgPulse();
    void parkCarDealWith(D_vehicle& car, int bay);
    void gateVehicles(Plate& p);
    // The record's occupancy list, made sound when stored data left it broken.
    nlohmann::json& carInfo();
    int _nextGlow = 0;
    double _glowPeak = 1.6;
    double _glowStep = -0.4;
};

}  // namespace korvel_garage
