/*
 * Builds the hive as two child pictures with a depth gap between them, makes it known to its tree
 * crown, and answers taps and drops. A drop is tested for the honeybee first; anything else is
 * passed to the park's tree, whose answer is returned. The touch flag and the swing belong
 * together: the flag is set when a swing starts and cleared by that swing's callback.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_hive.h"

#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/D_honeybee.h"
#include "locations/korvel_mermaidpark/app/park/node/S_tree_crown.h"

namespace korvel_mermaidpark {

void S_hive::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_hive";
    _imgName.clear();
    _anchor = engine::Vec2{0.5, 1};
}

void S_hive::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize({kWidth, kHeight});
}

// A bee inside shows between the back and the front.
void S_hive::loadOther() {
    auto front = engine::Sprite::create("park/static/hive/1.png");
    front->setAnchorPoint({0, 0});
    addChild(front, 9999);
    auto back = engine::Sprite::create("park/static/hive/1_1.png");
    back->setPosition(42, 32);
    addChild(back, -999);
}

void S_hive::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    // A hive under any other parent skips the registration but still sways.
    if (auto* crown = dynamic_cast<S_tree_crown*>(getParent()))
        crown->_hive = std::static_pointer_cast<S_hive>(shared_from_this());
    common::ActionFn::swayAction(*this, 0.5, 1);
}

bool S_hive::onTouchBegan2(double, double, const engine::TouchEvent&) {
    flutterAction();
    return true;
}

void S_hive::flutterAction() {
    // A call during a swing ends here, so swings do not stack; the tap still counts as taken.
    if (_isTouch) return;
    _isTouch = true;
    common::ActionFn::SwingOptions o;
    o.amplitude = kSwingAmplitude;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    o.callback = [weak] {
        if (auto h = std::dynamic_pointer_cast<S_hive>(weak.lock())) h->_isTouch = false;
    };
    common::ActionFn::swingAction2(*this, o);
}

bool S_hive::staticJudgeNode(common::DynamicNode& node, bool behind) {
    auto* bee = dynamic_cast<D_honeybee*>(&node);
    const engine::Vec2 p = referencePoint(node);
    // The bounds are strict: a bee at (40, 0) goes in, one at x 10 does not.
    if (bee && bee->_myName == "honeybee" && p.x > 10 && p.x < 70 && p.y > -20 && p.y < 45) {
        common::PlaceParams params;
        params.pos = kBeePlace;
        // Depth 1 lies between the back at -999 and the front at 9999.
        params.z = 1;
        params.high = 5;
        node.placeNode(this, params);
        bee->stopFlyAni();
        return true;
    }
    Main* m = Main::current();
    auto tree = m ? m->_tree.lock() : nullptr;
    return tree ? tree->staticJudgeNode(node, behind) : false;
}

}  // namespace korvel_mermaidpark
