#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "common/tool/DropBox.h"

namespace korvel_home {

// The three-seat sofa of the living room. A standing character dropped on a free seat
// (the left, middle or right third) sits down there; items are laid on the cushions.
// Who sits where is kept in the record as seatConfig, a table from seat number to the
// character's name that holds only the taken seats ({"1": "21", "3": "22"}).
class S_sofa : public common::StaticNode {
public:
    // A sofa with this many child nodes takes nothing more.
    static constexpr std::size_t kMaxChildren = 10;
    static constexpr double kRoleDepth = 500;
    // Items are laid up to this much lower at random.
    static constexpr int kItemJitter = 5;

    std::string TAG() const override { return "S_sofa"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void roleTouchBegan(common::DynamicNode& role) override;

    // Seats the role on the seat and writes seatConfig.
    void setSeatConfig(int index, common::RoleNode& role);
    // Frees every seat whose character is no longer on the sofa; writes seatConfig when
    // one was freed.
    void updateSeatStatus();
    // The seat a drop at x (sofa units) asks for; 0 for none.
    virtual int seatAt(double x) const;
    virtual engine::Vec2 seatPoint(int index) const;
    virtual int seatCount() const { return 3; }

    // Seat number to the character seated there (rebuilt on restore, not saved).
    std::map<int, std::weak_ptr<common::RoleNode>> _seats;
    // Seat number to that character's name; free seats are absent.
    std::map<int, std::string> _seatConfig;

    // The numbers in which the two sofas differ.
    struct Rules {
        const char* category;
        const char* picture;
        double windowMinY, windowMaxY;  // drop window, bottom centre y
        double itemAbove;               // items lie on the sofa when their bottom is above this
        double itemMinX, itemMaxX;      // less and more half the item's width
        double itemMinY, itemMaxY;      // the top less the random jitter
    };
    virtual const Rules& rules() const;

protected:
    // What the sofa does with a drop it does not take (true: handled, false: refused).
    virtual bool notTaken(common::DynamicNode& node, const common::DropBox& box, bool behind);

private:
    void writeSeatConfig();
    void readSeatConfig(const nlohmann::json& params);
};

}  // namespace korvel_home
