#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/bases/BaseFurniture.h"
#include "engine/math/Rect.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_diyroom {

class S_table;

// A television from the item bar, plain (tag 1) or pumpkin-shaped (tag 2). In play mode
// every tap moves its screen on: 0 (never switched on, the screen cover only), then 1 (a
// cartoon of the mascot pair catching and eating food), 2 (a panning picture strip with
// ribbons), 3 (off, with a click) and round to 1 again. The running screen plays inside
// the screen's shape. In decoration mode it is dragged like other furniture and stands
// on a table that takes it, hangs on the wall rectangle it was dragged into, or stands on
// the floor. The screen state is saved as status when the room is left.
//
// Its record stays in the layout while it is dragged and is filed again where the set is
// let go, so that a set dragged when the game ends is still there.
class S_tv : public common::BaseFurniture {
public:
    static constexpr const char* kOffSound = "sfx26116054";
    static constexpr int kMaxNum = 3;
    static constexpr double kDragZ = 9999;
    static constexpr double kPlacedZ = 8000;
    static constexpr double kClipZ = 900;
    static constexpr double kWallLift = 120;

    std::string TAG() const override { return "S_tv"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;

    std::optional<bool> forwardLogic(common::DynamicNode& node, bool fromOther = false) override { return false; }
    bool furnitureOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    bool renovationOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void renovationOnTouchMoved(double x, double y, const engine::TouchEvent& touches) override;
    void closeRenovation() override;

    // Placement after a decoration drag: a table that takes it, else the wall or the floor.
    bool judgePosEvent() override;
    bool judgePosEventForWall() override;
    // Chooses the wall rectangle for a drag at the screen point touch.
    using common::BaseFurniture::autoAdapterFloorForWall;
    void autoAdapterFloorForWall(const engine::Vec2& touch);
    void updateZOrder(engine::Vec2 pos, bool force = false, std::optional<double> limit = std::nullopt) override;
    // Whether the set's box, in the world root's units, lies inside the rectangle.
    bool isInsideRoot(const engine::Rect& rect) const;
    // The set's box size in the world root's units.
    engine::Size rootSize() const;

    // Moves the screen on (unless noChange) and shows it.
    void updateStatus(bool noChange = false);
    // The table's answer for the set.
    bool s_table(S_table& table);

    engine::Vec2 _offsetP;
    int _maxNum = kMaxNum;
    std::shared_ptr<engine::ClippingNode> _clip;
    std::shared_ptr<engine::Sprite> _bg;
    std::shared_ptr<engine::Sprite> _mask;
    std::optional<engine::Rect> _placeRect;
    bool _joinDetect = true;
    bool _canTouch = true;

protected:
    void loadOther() override;

private:
    std::string folder() const;
    void newClip();
    void removeClip();
    void screen1();
    void screen2();
    void kzAni();
    void ribbon(int i);
    void switchOff();
};

}  // namespace korvel_diyroom
