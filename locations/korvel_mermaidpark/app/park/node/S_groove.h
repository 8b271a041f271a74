#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

class S_mountain;

// A slot on the puzzle mountain's face (tag 1 flower, 2 sand castle, 3 diamond). It takes
// any item that fits, clipped to its shape in a clipping holder, and lights up when the
// item matches; a non-matching item lies in it unlit and keeps other items out until it
// is taken away. What it does not take goes to the mountain. isPlace and ratio last; the
// slotted item's record is a child of the slot's.
class S_groove : public common::StaticNode {
public:
    static constexpr int kFlower = 1;
    static constexpr int kCastle = 2;
    static constexpr int kDiamond = 3;
    // An item fits when it is at most 2.5 times the slot in height and width.
    static constexpr double kFitRatio = 0.4;
    static constexpr double kMinRatio = 0.58;
    static constexpr double kMaxRatio = 1;
    static constexpr double kScaleBase = 0.75;
    // The slotted item's bottom rests this high above the slot's bottom.
    static constexpr double kRestY = 8;
    static constexpr double kClipZ = 9999;
    static constexpr double kLightMaskZ = 999;
    static constexpr const char* kClipStencil = "park/static/groove/1.png";
    static constexpr const char* kFramePicture = "park/static/groove/1_0.png";
    static constexpr const char* kLightMaskPicture = "park/static/groove/mask.png";

    std::string TAG() const override { return "S_groove"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;

    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    // The scale factor an item gets in the slot.
    double getRatio(const common::DynamicNode& node) const;
    void placeToGroove(common::DynamicNode& node, std::optional<double> ratio = std::nullopt, bool noSound = false);
    // Lights the slot when the item matches it.
    void activation(common::DynamicNode& node, bool noSound);
    void nodeTouchBegan(common::DynamicNode& node) override;

    // Whether an item of this category and tag matches the slot.
    bool matches(const common::DynamicNode& node) const;
    // The smaller of slot height / item height and slot width / item width (world boxes).
    double fitRatio(const common::DynamicNode& node) const;
    static std::string matchSound(int tag) { return "sfx2611000" + std::to_string(tag); }
    S_mountain* mountain() const;

    bool _isPlace = false;
    std::optional<double> _ratio;
    bool _isActive = false;
    // The slot took itself out of the scene at its build (the puzzle was solved).
    bool _absent = false;
    std::shared_ptr<engine::ClippingNode> _clip;
    std::shared_ptr<engine::Sprite> _logoMask;
    std::shared_ptr<engine::Sprite> _frame;
    std::shared_ptr<engine::Sprite> _lightMask;

private:
    void lightOn();
    void lightOff();
};

}  // namespace korvel_mermaidpark
