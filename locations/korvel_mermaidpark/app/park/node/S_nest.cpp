/*
 * Links the nest to the tree that holds it and plays one hop per tap, with _isTouch swallowing
 * further taps until the hop ends.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_nest.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tree.h"

namespace korvel_mermaidpark {

void S_nest::ctor(const nlohmann::json& params) {
    common::GenericStatic::ctor(params);
    _categoryName = "s_nest";
}

void S_nest::onEnterTransitionFinish() {
    common::GenericStatic::onEnterTransitionFinish();
    // Under a parent that is not an S_tree nothing is registered.
    if (auto* tree = dynamic_cast<S_tree*>(getParent()))
        tree->_nest = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

bool S_nest::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    // The action belongs to the nest, so its callback holds a weak pointer rather than keeping its
    // own owner alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({
        engine::JumpBy::create(kHopTime, {0, 0}, kHopHeight, 1),
        engine::CallFunc::create([weak] {
            if (auto n = std::dynamic_pointer_cast<S_nest>(weak.lock())) n->_isTouch = false;
        }),
    }));
    return true;
}

}  // namespace korvel_mermaidpark
