#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/roles/RoleRoster.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/gamingshop/GamingshopTypes.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "support/Harness.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace arcadetest {

// The arcade's main layer in a plain scene shell named "gamingshop".
class ArcadeScene : public common::BaseScene {
public:
    ArcadeScene() : common::BaseScene("gamingshop") {}
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main") return std::make_shared<korvel_mall::gamingshop::Main>();
        return common::BaseScene::createLayer(name);
    }
};

// Where the arcade sent the game: the scenes asked for, with their parameters.
struct Request {
    std::string scene;
    nlohmann::json params;
};

// A test that plays in the arcade. Any other scene asked for is recorded and opens as an
// empty scene.
class ArcadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        zk::Globals::reset();
        zk::Analytics::reset();
        common::RoleRoster::seed();
    }
    void TearDown() override { zk::Globals::reset(); }
    korvel_mall::gamingshop::Main* main() const { return korvel_mall::gamingshop::Main::current(); }

    test::Harness::Opener opener() {
        korvel_mall::gamingshop::registerGamingshopTypes();
        return [this](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
            if (name != "gamingshop") {
                requests.push_back({name, params});
                return engine::Scene::create();
            }
            common::ZimoTool::instance().setTypeScope(korvel_mall::gamingshop::kSceneFolder,
                                                      korvel_mall::gamingshop::kPackage);
            return zk::create<ArcadeScene>(params);
        };
    }

    // A fresh item of the type on the world root, of the given box size, whose bottom
    // centre sits at ref in piece's units.
    common::DynamicNode* itemAt(const engine::Node& piece, engine::Vec2 ref, const char* type = "D_coin",
                                nlohmann::json params = nlohmann::json::object(), engine::Size size = {20, 20}) {
        params["position"] = {0, 0};
        auto rec = common::Record::make(type, params);
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        item->setContentSize(size);
        putAt(*item, piece, ref);
        return item.get();
    }
    // A standing character whose bottom centre sits at ref in piece's units.
    common::RoleNode* roleAt(const engine::Node& piece, engine::Vec2 ref) {
        auto rec = common::Record::make("R_role", {{"name", "21"}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        role->setContentSize({40, 80});
        putAt(*role, piece, ref);
        return role.get();
    }
    static void putAt(common::DynamicNode& node, const engine::Node& piece, engine::Vec2 ref) {
        engine::Vec2 world = piece.convertToWorldSpace(ref);
        node.setPosition(node.getParent()->convertToNodeSpace(world));
    }
    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }

    std::vector<Request> requests;
    test::Harness h{opener()};
};

}  // namespace arcadetest
