#pragma once

#include <gtest/gtest.h>

#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/roles/RoleRoster.h"
#include "common/scenes/BaseScene.h"
#include "locations/korvel_home/app/home/HomeTypes.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "support/Harness.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace hometest {

// The home's main layer in a plain scene shell named "home".
class HomeScene : public common::BaseScene {
public:
    HomeScene() : common::BaseScene("home") {}
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main") return std::make_shared<korvel_home::Main>();
        return common::BaseScene::createLayer(name);
    }
};

inline test::Harness::Opener opener() {
    korvel_home::registerHomeTypes();
    return [](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
        if (name != "home") return nullptr;
        common::ZimoTool::instance().setTypeScope(korvel_home::kSceneFolder, korvel_home::kPackage);
        return zk::create<HomeScene>(params);
    };
}

// A test that plays in the home.
class HomeTest : public ::testing::Test {
protected:
    // The game starts as the host starts it: the starting characters are in the
    // character table, waiting in the role bar.
    void SetUp() override {
        zk::Globals::reset();
        common::RoleRoster::seed();
    }
    void TearDown() override { zk::Globals::reset(); }
    korvel_home::Main* main() const { return korvel_home::Main::current(); }

    // A fresh item on the world root, of the given box size, whose bottom centre sits at
    // ref in piece's units.
    common::DynamicNode* itemAt(const engine::Node& piece, engine::Vec2 ref, engine::Size size = {20, 20},
                                const char* type = "D_toy") {
        auto rec = common::Record::make(type, {{"position", {0, 0}}});
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        item->setContentSize(size);
        putAt(*item, piece, ref);
        return item.get();
    }
    // A standing character named name whose bottom centre sits at ref in piece's units.
    common::RoleNode* roleAt(const engine::Node& piece, engine::Vec2 ref, const std::string& name = "21") {
        auto rec = common::Record::make("R_role", {{"name", name}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        role->setContentSize({40, 80});
        putAt(*role, piece, ref);
        return role.get();
    }
    // Moves a node (anchored at its bottom centre) so that its bottom centre is at ref.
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

}  // namespace hometest
