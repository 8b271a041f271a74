#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/actions/Action.h"
#include "engine/nodes/Sprite.h"

namespace korvel_mermaidpark {

class D_easterEgg;

// The Easter rabbit: in the park only while Easter is on (outside it the rabbit leaves
// the scene while it is built and its record stays). It holds an egg or a gift box in
// its raised paws; a tap wobbles it and hands the egg in its paws to the egg, which
// trades itself for a gift box (swapGift). It keeps nothing dropped on it.
class S_easter_rabbit : public common::StaticNode {
public:
    std::string TAG() const override { return "S_easter_rabbit"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    bool canBeTouch(const engine::Vec2& screenPoint) override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void nodeTouchBegan(common::DynamicNode& node) override;

    // The trade: the egg hops into the paws and turns into a gift box.
    void swapGift(D_easterEgg& egg);
    std::shared_ptr<common::DynamicNode> createGift();
    void handUp();
    void loadChangeParticleA(engine::Node& node);

    // The ten-turn wobble (1.57 s); the first `turns` turns with each time times factor.
    static engine::ActionPtr wobble(int turns = 10, double factor = 1);

    static constexpr double kWidth = 172;
    static constexpr double kHeight = 278;
    static constexpr double kPictureZ = 50;
    static constexpr double kRefuseRightOf = 170;
    static constexpr double kHopFromElsewhere = 0.3;
    static constexpr double kHopHeight = 50;
    static constexpr const char* kTapSound = "sfx26101027";
    static constexpr const char* kTradeEvent = "park_easter_rabbit_gift";
    static const engine::Vec2 kPaws;

    bool _isTouch = false;
    bool _hasGift = false;
    // Outside Easter the rabbit is not in the scene.
    bool _absent = false;
    std::weak_ptr<D_easterEgg> _nowEgg;
    std::shared_ptr<engine::Sprite> _body, _leftHand, _rightHand, _shadow;
    double _initX = 0;
};

}  // namespace korvel_mermaidpark
