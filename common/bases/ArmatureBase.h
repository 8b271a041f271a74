#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/skeleton/Armature.h"

namespace common {

// A piece shown by a skeleton: the armature of the skeleton file `file` named
// `armatureName` (engine::ArmatureDataCache), laid on the piece so that the piece's box
// is the skeleton's box. Taps hit the piece where a shown bone draws its picture (what
// lies behind the piece gets the others) and go to onTouchBegan2; ordinary node actions
// (hops) on the piece move the whole skeleton; isFlipX mirrors the skeleton inside its
// box. Made in code (no saved record) by the piece that owns it.
//
// Movements play by name with a speed (1 = as the data says); the armature's start,
// complete and loop-complete events reach movementHandler with the kinds 0, 1 and 2.
class ArmatureBase : public StaticNode {
public:
    static constexpr int kMovementStart = 0;
    static constexpr int kMovementComplete = 1;
    static constexpr int kMovementLoopComplete = 2;

    std::string TAG() const override { return "ArmatureBase"; }
    // Reads `file` and `armatureName` besides the common params.
    void ctor(const nlohmann::json& params) override;
    // The armature, then the common display (anchor, position, scale).
    void loadDisplay() override;

    // False for an unknown movement (logged by the armature).
    bool play(const std::string& movement, double speed = 1);
    void stop();
    // The whole skeleton, timing kept.
    void pauseAnimation();
    void resumeAnimation();
    // The movement that runs or last completed ("" when none).
    std::string currentMovement() const;
    bool isPlaying() const;
    // A bone by name, or nullptr.
    engine::BonePtr getBone(const std::string& name) const;
    // Shows or hides a bone; shown bones take the given opacity.
    void setBoneVisible(const std::string& name, bool visible, int opacity = 255);

    // On a shown bone's picture only.
    bool hitTest(const engine::Vec2& worldPoint) const override;

    // A movement event: kind 0 start, 1 complete, 2 loop complete.
    virtual void movementHandler(int kind, const std::string& movement) {}

    const engine::ArmaturePtr& armature() const { return _armature; }

    std::string _file;
    std::string _armatureName;

protected:
    engine::Vec2 defaultAnchor() const override { return {0.5, 0.5}; }

private:
    engine::ArmaturePtr _armature;
};

}  // namespace common
