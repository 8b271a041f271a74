#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/objects/StaticNode.h"
#include "common/records/Record.h"
#include "common/registry/TypeRegistry.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mermaidpark/app/park/ParkTypes.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/PondCatch.h"

namespace parktest {

// A pond standing in for the park's: it registers as the main layer's _pond, takes every
// drop handed to it (leaving it where it is) and records the ripples, splashes and catches
// it is asked for; a catch is a plain item in the pond.
class TestPond : public common::StaticNode, public korvel_mermaidpark::PondCatch {
public:
    std::string TAG() const override { return "S_pond"; }
    void ctor(const nlohmann::json& params) override {
        common::StaticNode::ctor(params);
        _categoryName = "s_pond";
    }
    void onEnterTransitionFinish() override {
        common::StaticNode::onEnterTransitionFinish();
        if (auto* m = korvel_mermaidpark::Main::current())
            m->_pond = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    }
    bool staticJudgeNode(common::DynamicNode& node, bool) override {
        drops.push_back(std::static_pointer_cast<common::DynamicNode>(node.shared_from_this()));
        return true;
    }
    void loadWave(engine::Vec2 point) override { waves.push_back(point); }
    void waveAni(engine::Vec2 point) override { splashes.push_back(point); }
    std::shared_ptr<common::DynamicNode> loadFish(engine::Vec2 point) override {
        auto rec = common::Record::make("D_flower", {{"position", {point.x, point.y}}});
        auto fish = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, this));
        if (fish) catches.push_back(fish);
        return fish;
    }
    // Replaces the park's pond type until the park's types are registered again.
    static void use() { common::TypeRegistry::instance().add<TestPond>(korvel_mermaidpark::kSceneFolder, "S_pond"); }

    std::vector<std::shared_ptr<common::DynamicNode>> drops, catches;
    std::vector<engine::Vec2> waves, splashes;
};

}  // namespace parktest
