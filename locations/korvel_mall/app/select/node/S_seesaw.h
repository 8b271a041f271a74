#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"

namespace korvel_mall {

// The sky garden's seesaw: a board with a seat at each end. Characters dropped on a half
// sit on its seat, items lie on it; the board tips towards the heavier side (weight is
// the area of a thing's unscaled picture), rocks when both weigh the same and wobbles to
// rest at 5 degrees when the empty board is tapped. Alone a sitter looks amazed, two look
// happy. Angles are rotations in degrees, positive clockwise (a negative tilt lowers the
// left end).
class S_seesaw : public common::StaticNode {
public:
    static constexpr const char* kBoard = "select/4/static/seesaw/3.png";
    static constexpr double kTilt = 8;
    static constexpr double kRestAngle = 5;
    static constexpr double kRock = 6;
    static constexpr double kRoleSeatY = 50, kItemSeatY = 40;
    static constexpr double kSeatX[2] = {50, 293};
    static constexpr const char* kOneSound = "sfx26109077";
    static constexpr const char* kTwoSound = "sfx26109079";
    static constexpr const char* kPickSound = "sfx26109076";
    static constexpr const char* kTapSound = "sfx26109078";

    std::string TAG() const override { return "S_seesaw"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    // The board's box moved down by 100 and 200 high.
    engine::Rect getInteractiveBox() const override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchBegan(common::DynamicNode& role) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    // The tilt of the seats' things (the thing being picked up left out), then the move.
    void judgeBalance(const common::DynamicNode* leaving = nullptr);
    void work(double tilt);
    // The tilt the seats' things call for: -8, 0 or 8.
    double balanceTilt() const;
    int takenSeats() const;
    common::DynamicNode* seat(int i) const { return _seats[static_cast<std::size_t>(i)].lock().get(); }

    std::array<std::weak_ptr<common::DynamicNode>, 2> _seats;
    double _lastAngle = 0.001;
    std::optional<int> _state;
    bool _isTouch = false;
    engine::ActionPtr _rotateAct;

private:
    // Turns a thing being picked up off the board so that it leaves the board's tilt behind.
    void leaveTilt(common::DynamicNode& node) const;
    // The half a point of the board's units lies in: 0 left, 1 right.
    int halfOf(const engine::Vec2& p) const { return p.x < getContentSize().width / 2 ? 0 : 1; }
    void freeMovedSeats();
    void rock();
    void afterLevel();
    void faces();
};

}  // namespace korvel_mall
