#pragma once

#include <memory>
#include <string>

#include "common/bases/BaseFurniture.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_diyroom {

// The kitchen's bean grinder, furniture built from a layout record: a glass bean container
// (the beans seen through its shape), a filter screen (D_filterScreen) in its base and a
// lid. With beans inside, a tap grinds them: the grinder rattles for 1.42 s with its sound
// and a powder-free screen in it shows coffee powder; the beans are then used up (and no
// longer seen). It takes a filter screen dropped on it while it holds none, at its place
// in the base; it refuses everything else. Whether it holds beans is saved in the record's
// ishavebean when the room is left.
class S_bean_grinder : public common::BaseFurniture {
public:
    static constexpr const char* kGrindSound = "sfx26127013";
    static constexpr engine::Vec2 kScreenPlace{29.1, 0.2};
    static constexpr double kScreenZ = 1;

    std::string TAG() const override { return "S_bean_grinder"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;

    std::optional<bool> forwardLogic(common::DynamicNode& node, bool fromOther = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    bool furnitureOnTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void closeRenovation() override;

    static bool isScreen(const common::SceneObject& node) { return node._categoryName == "d_filterScreen"; }

    bool _isPut = false;
    bool _ishavebean = false;
    bool _isTouch = false;
    std::shared_ptr<engine::Sprite> _container;
    std::shared_ptr<engine::ClippingNode> _clip;
    std::shared_ptr<engine::Sprite> _coffee;

protected:
    void loadOther() override;
};

}  // namespace korvel_diyroom
