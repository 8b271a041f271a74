#pragma once

#include <memory>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace korvel_home {

// The wall safe of the living room: a lock with its knob, the shelf of the hidden
// compartment above, and the vault behind the safe's sliding door. The key, dropped on
// that door, hops into the lock and turns; each turn opens or closes the door. The vault
// takes items only while a key is in the lock.
class S_safeBox : public common::StaticNode {
public:
    static constexpr engine::Size kSize{140, 600};
    // The key's middle sits here when it is in the lock.
    static constexpr engine::Vec2 kLock{89, 132.5};
    // A key saved below this y is in the lock.
    static constexpr double kInLockBelow = 150;
    // A key lifted with its bottom from (kLockOutFrom - half its height) up to kLockOutTo
    // comes out of the lock.
    static constexpr double kLockOutFrom = 132;
    static constexpr double kLockOutTo = 200;
    // Items kept in the safe are shown at this share of their size.
    static constexpr double kKeptScale = 0.8;
    static constexpr const char* kSolvedEvent = "home_safe_solved";

    std::string TAG() const override { return "S_safeBox"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind) override;
    void nodeTouchBegan(common::DynamicNode& node) override;
    // What lies in the vault stays in while the safe's door is shut; what lies on the
    // compartment shelf (the key, at first) while the compartment's door is shut or the
    // banner hangs down over it. The key in the lock can always be taken out.
    bool canTakeOut(const common::DynamicNode& node) const override;

    // Takes the key into the lock and turns it.
    void operationSafeBox(common::DynamicNode& key);
    // Turns the key in the lock (default: _key) and toggles the safe's door. False when
    // there is no key or a turn is under way.
    bool operationKey(common::DynamicNode* key = nullptr);
    // The shelf and vault rule for a dropped item at pos (its bottom centre, in the
    // safe's units); false when neither takes it.
    bool judgeDynamicNode(common::DynamicNode& node, engine::Vec2 pos);
    // Nothing is stacked on an item kept in the safe.
    void setIgnoreDetct(common::DynamicNode& node);

    std::shared_ptr<engine::Sprite> _knob;
    std::weak_ptr<common::DynamicNode> _key;
    bool _isRotateKey = false;

private:
    // The end of the knob's turn: the door toggles, and the key is free again once the
    // door has stopped.
    void turnEnded(const std::weak_ptr<common::DynamicNode>& key, engine::Vec2 anchor, double size);
};

}  // namespace korvel_home
