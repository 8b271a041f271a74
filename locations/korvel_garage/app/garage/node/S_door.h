#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// An entrance door of the hall: two leaves that slide apart, or back together, along
// a diagonal of slope k when a leaf is tapped; 0.5 s each way, taps ignored meanwhile.
// Whether it is open is kept in the record (status 1 closed, 2 open).
class S_door : public common::StaticNode {
public:
    static constexpr int kClosed = 1;
    static constexpr int kOpen = 2;
    static constexpr double kSlide = 0.5;
    static constexpr const char* kOpenSound = "sfx26119001";
    static constexpr const char* kCloseSound = "sfx26119002";
    static constexpr engine::Size kSize{310, 520};

    std::string TAG() const override { return "S_door"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    // A door kept open stands open, quietly.
    void initData() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;

    void doorEvent();
    void openDoor();
    void closeDoor();
    // The open point of leaf index (1 or 2) from its start point.
    engine::Vec2 getOpenPos(int index, engine::Vec2 initPos) const;
    // The two leaf start points of a variant.
    static std::array<engine::Vec2, 2> initPosList(int tag);

    std::string _imgNamePre;
    double _openWidth = 50;
    double _k = 0.8;
    std::array<engine::Vec2, 2> _initPosList{};
    std::vector<engine::SpritePtr> _doorList;
    bool _isDoorMove = false;

private:
    void slideTo(bool open);
};

}  // namespace korvel_garage
