#pragma once

#include <optional>
#include <string>

#include "common/objects/StaticNode.h"

namespace korvel_diyroom {

// A hinged door of the DIY room's storage furniture (door cabinets and wardrobes, kitchen
// cupboards, the bookcase and dressing cabinet, the first washstand). A tap swings it open
// or shut: it swaps its picture and jumps between its open and its closed point, given in
// its holder's units by the record's doorInfo or, without one, by the door table of the
// door cabinets' models.
//
// Status 1 open, 2 closed, saved in the record's status and restored silently on the next
// visit; while the holder is in decoration mode the door is built shut-looking at its
// closed point. An open door is no drop target, so drops reach what lies behind it; a
// closed one hands them to its holder, and what the holder leaves falls to the floor in
// front of it.
class S_cabinet_door : public common::StaticNode {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr const char* kOpenSound = "sfx26104040";
    static constexpr const char* kCloseSound = "sfx26104041";
    static constexpr double kSquash = 0.92;
    static constexpr double kSquashTime = 0.1;
    static constexpr double kBackTime = 0.05;

    struct Points {
        engine::Vec2 open;
        engine::Vec2 close;
    };
    // The door table: the door's points in a door cabinet of that model (1 to 5); any
    // other model is model 1's.
    static Points tablePoints(int parentModel, int door);

    std::string TAG() const override { return "S_cabinet_door"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // Mirrors the picture to flag, and the hinge and both points across the holder's width
    // once more; the door stands at the mirrored place of what it shows.
    void setFilpXStatus(bool flag) override;

    // Toggles the door; with noSnd set, shows the present status again without a sound.
    void doorEvent(bool noSnd = false);
    void openDoor(bool noSnd = false);
    void closeDoor(bool noSnd = false);

    int _parentTag = 1;
    std::string _imgPre;
    nlohmann::json _doorInfo;
    Points _points;
    std::optional<engine::Size> _rect;
    bool _isDoorMove = false;
    // Whether the open picture shows (a door built in decoration mode shows shut whatever
    // its status).
    bool _shownOpen = false;

protected:
    void loadOther() override;

private:
    std::string picture(int status) const;
};

}  // namespace korvel_diyroom
