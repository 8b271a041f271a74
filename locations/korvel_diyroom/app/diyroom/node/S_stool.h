#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/bases/BaseFurniture.h"
#include "common/bases/ToiletFlush.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_diyroom {

// The DIY room's toilet, in three models. A tap opens and closes its lid (a tap high on
// the cistern of a model with a switch flushes instead); one character sits on the open
// toilet (never a baby) and a flush follows; toilet paper thrown in is flushed away and
// is gone for good; everything else goes to the floor. It holds characters, so it
// carries a table index. The lid state is saved when the room is left.
//
// _status: 1 lid open, 2 lid closed.
class S_stool : public common::BaseFurniture {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr const char* kOpenSound = "sfx26104105";
    static constexpr const char* kCloseSound = "sfx26104106";
    static constexpr const char* kFlushSound = common::ToiletFlush::kSound;
    static constexpr const char* kPaperSound = "sfx26102061";
    static constexpr const char* kSplashParticle = "matongshuihua";
    static constexpr const char* kPaperCategory = "d_paper";
    // A character sits on the toilet scaled to this.
    static constexpr double kSitSize = 0.85;
    // Seconds from seating to the flush; the earlier flush sound fades over kFadeTime.
    static constexpr double kSeatFlushDelay = 1.5;
    static constexpr double kFadeTime = common::ToiletFlush::kFadeTime;
    // Paper at least this wide or high (screen) does not go in.
    static constexpr double kPaperMaxWidth = 210;
    static constexpr double kPaperMaxHeight = 248;

    std::string TAG() const override { return "S_stool"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;

    // Shows the lid state of _status (with its sound unless noSnd).
    void setNodeStatus(bool noSnd);

    bool furnitureOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void furnitureOnTouchEnded(double x, double y, const engine::TouchEvent& touches) override;
    bool renovationOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void renovationOnTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void renovationOnTouchEnded(double x, double y, const engine::TouchEvent& touches) override;
    void closeRenovation() override;

    std::optional<bool> forwardLogic(common::DynamicNode& node, bool fromOther = false) override;
    void roleTouchBegan(common::DynamicNode& role) override;

    // A flush after time seconds (nothing while one runs).
    void pumping(double time = 0);
    void stopPumpAct();
    bool isFlushing() const { return _flush.running(); }
    // The flush sound after time seconds (1 when none is given).
    void playStoolSnd(std::optional<double> time = std::nullopt);
    // The wobble.
    void feedback();
    // Paper thrown in at p (toilet units): it hops into the bowl, is flushed and goes.
    void drop(common::DynamicNode& paper, const engine::Vec2& p);
    void loadWaterParticle(double w, double h);

    std::string _imgPath;
    bool _canTouch = true;
    bool _isTouchLid = false;
    bool _hasSwitch = false;
    std::shared_ptr<engine::Sprite> _openLid;
    std::shared_ptr<engine::Sprite> _closedLid;
    std::shared_ptr<engine::Sprite> _tank;
    std::shared_ptr<engine::Sprite> _switch;
    common::ToiletFlush _flush{*this};

protected:
    void loadOther() override;

private:
    bool holdsRole() const;
    void standUp(common::DynamicNode& role);
    double restScale() const;
};

}  // namespace korvel_diyroom
