#pragma once

#include <optional>
#include <string>

#include "common/objects/DynamicNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_garage {

// A spot of a vehicle's body where the wash works: it carries foam (0 to kMaxFoam) and,
// when its record has a dirtyInfo (and no hasDirty false), dirt (1 at first, 0 when
// clean). The foam shows as a white cloud growing with it, the dirt as the dirtyInfo's
// mark (picture of its kinds, at its pos on the vehicle, its size and angle) fading with
// it. The dirt is saved (params dirt), so a washed vehicle comes back as clean as it was
// left; foam is not saved: every visit starts with none.
class D_bubbleEmptyNode : public common::DynamicNode {
public:
    static constexpr const char* kFoamPicture = "garage/dynamic/bubble/foam.png";
    static constexpr int kMaxFoam = 120;
    static constexpr int kRinse = 30;
    static constexpr int kBrushFoam = 10;
    static constexpr double kScrub = 0.25;

    std::string TAG() const override { return "D_bubbleEmptyNode"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;

    // Water at a point: rinses foam away; true when there was foam to rinse.
    bool randomBubbleDieOut(const engine::Vec2& point);
    // Foam from the shower: true when foam was added (false when the spot is full).
    bool createBubble(int count);
    // Scrubbing (a point of the gun's water or a brush movement): clears dirt, faster
    // under foam, and raises a little foam while dirt is left.
    void brushBubble(const engine::Vec2& pointOrMovement);

    int _foam = 0;
    double _dirt = 0;
    int _dirtKind = 1;
    double _dirtSize = 1;
    double _dirtAngle = 0;
    std::optional<engine::Vec2> _dirtPos;

    engine::SpritePtr _foamImg;
    engine::SpritePtr _dirtImg;

private:
    void show();
};

}  // namespace korvel_garage
