#pragma once

#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_home {

// A hinged cupboard door (the kitchen counter's, the wardrobe's, the basin cabinet's; the
// safe's outer door derives from it). A tap swings it open or shut; the closed door sends
// whatever is dropped on it to the floor, the open one is no drop target, so drops reach
// what lies behind it.
//
// Status 1 closed, 2 open, saved in the record's status. Its picture is the folder
// _imgNamePre + status + ".png". The record's position is the closed place and stays so
// while the door is open: the door is stored with its closed place, so it opens and closes
// at the same two places on every visit.
//
// For a subclass: ctor sets every field (a subclass sets its own category after it);
// doorEvent marks the door busy and sets the new status before calling openDoor or
// closeDoor, which may be replaced: a replacement clears _isDoorMove when it is done and
// decides itself whether the open door stays a drop target.
class S_cabinet_door : public common::StaticNode {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr const char* kOpenSound = "sfx26109032";
    static constexpr const char* kCloseSound = "sfx26109033";
    static constexpr double kSquash = 0.95;
    static constexpr double kSquashTime = 0.1;
    static constexpr double kBackTime = 0.05;

    std::string TAG() const override { return "S_cabinet_door"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;

    void doorEvent();
    virtual void openDoor();
    virtual void closeDoor();

    std::string _imgNamePre;
    bool _isFilpX = false;
    engine::Vec2 _closePos;
    engine::Vec2 _openPos;
    bool _isDoorMove = false;

protected:
    std::string picture(int status) const { return _imgNamePre + std::to_string(status) + ".png"; }
};

}  // namespace korvel_home
