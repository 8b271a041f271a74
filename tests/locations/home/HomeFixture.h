#pragma once

#include <gtest/gtest.h>

#include "common/scenes/BaseScene.h"
#include "locations/korvel_home/app/home/HomeTypes.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "support/Harness.h"
#include "zk/services/Globals.h"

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
    void SetUp() override { zk::Globals::reset(); }
    void TearDown() override { zk::Globals::reset(); }
    korvel_home::Main* main() const { return korvel_home::Main::current(); }
    test::Harness h{opener()};
};

}  // namespace hometest
