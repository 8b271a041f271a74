#pragma once

#include <gtest/gtest.h>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/roles/RoleRoster.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/Tool.h"
#include "locations/korvel_garage/app/garage/GarageTypes.h"
#include "locations/korvel_garage/app/garage/layer/MainLayer.h"
#include "support/Harness.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace garagetest {

// The garage's main layer in a plain scene shell named "Garage".
class GarageScene : public common::BaseScene {
public:
    GarageScene() : common::BaseScene("Garage") {}
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main") return std::make_shared<korvel_garage::Main>();
        return common::BaseScene::createLayer(name);
    }
};

inline test::Harness::Opener opener() {
    korvel_garage::registerGarageTypes();
    return [](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
        if (name != "Garage") return nullptr;
        common::ZimoTool::instance().setTypeScope(korvel_garage::kSceneFolder, korvel_garage::kPackage);
        return zk::create<GarageScene>(params);
    };
}

// A test that plays in the garage (on a plain day).
class GarageTest : public ::testing::Test {
protected:
    void SetUp() override {
        zk::Globals::reset();
        common::RoleRoster::seed();
        common::Tool::setDate(2026, 6, 1);
    }
    void TearDown() override { zk::Globals::reset(); }
    korvel_garage::Main* main() const { return korvel_garage::Main::current(); }

    // A fresh item on the world root, of the given box size, whose bottom centre sits at
    // ref in piece's units.
    common::DynamicNode* itemAt(const engine::Node& piece, engine::Vec2 ref, engine::Size size = {20, 20},
                                const char* type = "D_drinks") {
        auto rec = common::Record::make(type, {{"position", {0, 0}}});
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        item->setContentSize(size);
        item->setAnchorPoint({0.5, 0});
        putAt(*item, piece, ref);
        return item.get();
    }
    static void putAt(common::DynamicNode& node, const engine::Node& piece, engine::Vec2 ref) {
        engine::Vec2 world = piece.convertToWorldSpace(ref);
        node.setPosition(node.getParent()->convertToNodeSpace(world));
    }
    // Where a placed node rests once its hop or fall is over, in its parent's units.
    static engine::Vec2 restingPoint(const common::SceneObject& n) {
        return common::Params::point(n._myInfo->params, "position", {});
    }
    // How often an effect was started.
    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }

    test::Harness h{opener()};
};

}  // namespace garagetest
