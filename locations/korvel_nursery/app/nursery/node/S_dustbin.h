#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/bases/S_baseDustbin.h"
#include "engine/nodes/Sprite.h"

namespace korvel_nursery {

// A bin of the nursery: tag 1 the crocodile with a lid, tag 2 the frog, tag 3 the
// hamster. An open bin swallows a movable item whose bottom centre is over it (not left
// of its left edge, above its bottom) and that is not too wide; a swallowed item is gone
// for good. A book dropped on an open bin is closed first, whatever follows.
//
// A tap squashes the frog and the hamster, and opens or closes the crocodile's lid; a
// closed crocodile swallows nothing. The lid's state is written into the bin's record
// when the nursery is left. Every bin is 100 units high.
class S_dustbin : public common::S_baseDustbin {
public:
    static constexpr int kCrocodile = 1, kFrog = 2, kHamster = 3;
    static constexpr double kHeight = 100;
    // An item goes in while this share of its width (by KORVEL_BG_SCALE2) is less than
    // the bin's width.
    static constexpr double kWidthShare = 0.3;
    static constexpr int kClosedBook = 2;
    static constexpr const char* kDropSound = "sfx26102061";
    static constexpr const char* kTapSound = "sfx26102052";
    static constexpr const char* kOpenSound = "sfx26102009";
    static constexpr const char* kCloseSound = "sfx26102010";
    static constexpr const char* kClosedLid = "nursery/static/dustbin/close.png";
    static constexpr const char* kOpenLid = "nursery/static/dustbin/open.png";
    static constexpr const char* kShadow = "nursery/static/dustbin/shadow.png";

    std::string TAG() const override { return "S_dustbin"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    bool drop(common::DynamicNode& node) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void openLid();
    void closeLid();
    void createParticle() override;
    void onExitTransitionStart() override;

    bool _isOpen = true;
    bool _isTouch = false;
    bool _opening = false;
    std::shared_ptr<engine::Sprite> _lid1;
    std::shared_ptr<engine::Sprite> _lid2;

private:
    std::shared_ptr<engine::Sprite> picture(const char* name, engine::Vec2 pos, double z);
    double restScale() const { return _size / holderSize(); }
};

}  // namespace korvel_nursery
