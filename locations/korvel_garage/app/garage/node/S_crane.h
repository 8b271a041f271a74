#pragma once

#include <array>
#include <memory>

#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// The vehicle hoist: two lifting stages (front and back), each a platform on a column of
// bars seen through a clipping window. It takes one vehicle onto its platform; raised
// (status 2) it carries it up, lowered (1) down, at 120 units a second. Its status is
// saved; on the next visit a raised hoist stands raised with its vehicle at the top and
// a lowered one puts its vehicle on the lowered platform.
class S_crane : public common::StaticNode {
public:
    static constexpr const char* kCategory = "s_crane";
    static constexpr const char* kDownSound = "sfx26119061";
    static constexpr const char* kUpSound = "sfx26119060";
    static constexpr int kDown = 1;
    static constexpr int kUp = 2;
    static constexpr engine::Size kSize{130, 150};
    static constexpr double kSpeed = 120;
    // The landing hop of a thing put on a piece, and the shortest ride after it.
    static constexpr double kPlaceHopTime = 0.2;
    static constexpr double kMinRideTime = 0.05;
    // The front platform's rest and raised heights; a held vehicle's down and up heights.
    static constexpr double kPlatformRest = -5;
    static constexpr double kPlatformRise = 100;
    static constexpr double kColumnRest = -280;
    static constexpr double kColumnRise = 30;
    static constexpr double kCarDownY = -25;
    static constexpr double kCarUpY = 80;
    static constexpr double kExcavatorShift = 140;
    static constexpr double kSidePushX = 237;
    static constexpr int kMoveTag = 7305;

    struct Stage {
        std::shared_ptr<engine::ClippingNode> clip;
        engine::NodePtr spring;
        engine::SpritePtr platform;
        double offset = 0;
    };

    std::string TAG() const override { return "S_crane"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;

    void feedbackEvent(int index);
    // The duration defaults to the way left to the raised place at 120 units a second.
    void upEvent(std::optional<double> time = std::nullopt);
    void downEvent();
    void changeStatus(int status);
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // A thing taken off the hoist leaves its move behind: the move sets a height in the
    // hoist's units and would carry it there wherever it is put.
    void nodeTouchBegan(common::DynamicNode& node) override { stopMove(node); }
    void roleTouchBegan(common::DynamicNode& role) override { stopMove(role); }
    engine::Rect getInteractiveBox() const override;
    // Moves a small item aside from the spot at x 237; true when it moved.
    bool placeJudge(common::DynamicNode& node);

    double platformY() const { return _stages[0].platform ? _stages[0].platform->getPositionY() : kPlatformRest; }
    bool holdsVehicle() const;

    std::array<Stage, 2> _stages;

private:
    void moveChildren(double y, double time);
    static void stopMove(common::DynamicNode& node);
    // A vehicle put on the hoist while it rises or comes down goes on with the platform to
    // the height of the hoist's status, after `after` seconds.
    void rideAlong(common::DynamicNode& node, double after);
    int _sound = 0;
};

}  // namespace korvel_garage
