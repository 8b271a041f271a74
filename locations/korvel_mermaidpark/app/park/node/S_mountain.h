#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_mermaidpark {

class D_box;
class S_groove;
class S_stoneDoor;

// The puzzle mountain at the park's west end: a waterfall with its mist and sound, three
// slots on its face, a cave at its foot closed by the stone door, and a ledge on its right
// shoulder. A flower, a sand castle and a diamond in their slots solve it for the whole
// game (IS_ACTIVE_MOUNTAIN in the store namespace all packages share: 1 unsolved, 2
// solved): the slots vanish and the door rises. From then on the door opens on a tap and
// the open cave takes items and characters.
class S_mountain : public common::StaticNode {
public:
    static constexpr double kWidth = 892.5;
    static constexpr double kHeight = 676.5;
    static constexpr const char* kActiveKey = "IS_ACTIVE_MOUNTAIN";
    static constexpr int kUnsolved = 1;
    static constexpr int kSolved = 2;

    // The cave: drops with the anchor inside these bounds (mountain units) while the door
    // is open go in, at the cave's floor, behind the door.
    static constexpr double kCaveLeft = 550;
    static constexpr double kCaveRight = 650;
    static constexpr double kCaveBottom = 140;
    static constexpr double kCaveX = 598.8;
    static constexpr double kCaveY = 140.3;
    static constexpr double kCaveZ = -2;
    static constexpr double kCaveScale = 0.85;
    // What lies below this y is in the cave (the restored scale, the box's light).
    static constexpr double kRestoreCaveY = 200;
    static constexpr double kBoxCaveY = 300;
    // The ledge on the right shoulder.
    static constexpr double kLedgeAbove = 350;
    static constexpr double kLedgeLeft = 650;
    static constexpr double kLedgeRight = 850;
    static constexpr double kLedgeClampRight = 830;
    static constexpr double kLedgeLow = 400;
    static constexpr double kLedgeHigh = 410;
    // The slots leave the scene this long after the third match.
    static constexpr double kSlotsGoneDelay = 2;

    static constexpr const char* kWaterfallSound = "sfx26112001";
    static constexpr const char* kSlotsGoneSound = "sfx26109004";
    static constexpr const char* kSlotsGoneParticle = "huanzhuang1";
    static constexpr const char* kSolveEvent = "park_mountain_solved";

    // The flag, read and written in the shared namespace.
    static int activeFlag();
    static void setActiveFlag(int value);

    std::string TAG() const override { return "S_mountain"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    void onDestructor() override;

    // The cave, else placeToMountain.
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The ledge or the floor; false refuses a drop far to the right.
    bool placeToMountain(common::DynamicNode& node);
    // The solve: stores the flag, takes the slots away after 2 s and raises the door.
    void openDoor();
    // The tremble while the door moves, and its end.
    void openDoorFeedback();
    void stopFeedback();
    void nodeTouchBegan(common::DynamicNode& node) override;
    // What lies in the cave (the box and its mermaid among it) stays behind the stone door
    // while the door is shut: before the solve, and after it whenever the door is closed.
    bool canTakeOut(const common::DynamicNode& node) const override;
    void waterfallSound();

    S_stoneDoor* stoneDoor() const;
    D_box* box() const;

    int _isActive = kUnsolved;
    std::vector<std::weak_ptr<common::DynamicNode>> _activeNode;
    std::vector<std::weak_ptr<S_groove>> _grooveTab;
    std::weak_ptr<S_stoneDoor> _stoneDoor;
    std::weak_ptr<D_box> _box;
    engine::ActionPtr _feedbackAct;
    zk::SoundHandle _soundEffect = zk::kEmptySoundHandle;
    std::shared_ptr<engine::Sprite> _waterfall;
    std::shared_ptr<engine::Sprite> _mist;

private:
    std::shared_ptr<engine::Sprite> picture(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                                            engine::Vec2 anchor, double z, double scale);
};

}  // namespace korvel_mermaidpark
