#pragma once

#include <gtest/gtest.h>

#include "common/bases/BaseFurniture.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/roles/RoleRoster.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/Tool.h"
#include "locations/korvel_diyroom/app/diyroom/DiyroomTypes.h"
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"
#include "locations/korvel_diyroom/com/DataConfigDiyroom.h"
#include "support/Harness.h"
#include "zk/services/Globals.h"
#include "zk/store/Store.h"

namespace diyroomtest {

// The DIY room's main layer in a plain scene shell named "diyroom".
class DiyScene : public common::BaseScene {
public:
    DiyScene() : common::BaseScene("diyroom") {}
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main") return std::make_shared<korvel_diyroom::Main>();
        return common::BaseScene::createLayer(name);
    }
};

inline test::Harness::Opener opener() {
    korvel_diyroom::registerDiyroomTypes();
    return [](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
        if (name != "diyroom") return nullptr;
        common::ZimoTool::instance().setTypeScope(korvel_diyroom::kSceneFolder, korvel_diyroom::kPackage);
        return zk::create<DiyScene>(params);
    };
}

// A test that plays in the DIY room, its package loaded (layout registered, index
// counter and pool seeded).
class DiyTest : public ::testing::Test {
protected:
    void SetUp() override {
        zk::Globals::reset();
        common::Tool::setDate(2026, 12, 31);
        common::RoleRoster::seed();
        korvel_diyroom::DataConfigDiyroom::run();
    }
    void TearDown() override { zk::Globals::reset(); }
    korvel_diyroom::Main* main() const { return korvel_diyroom::Main::current(); }

    // A new piece of the given type on the world root, built as the bars build one.
    common::BaseFurniture* piece(const char* type, engine::Vec2 pos, nlohmann::json params = nlohmann::json::object()) {
        params["position"] = {pos.x, pos.y};
        auto rec = common::Record::make(type, params);
        auto obj = common::ZimoTool::instance().loadUI(rec, h.root());
        common::ZimoTool::instance().saveData(*obj);
        auto* f = dynamic_cast<common::BaseFurniture*>(obj.get());
        if (f) f->setContentSize({100, 100});
        return f;
    }
    // Whether a record of the type with the given tblIndex stands in the saved layout.
    bool inLayout(const char* type, int tblIndex = 0) const {
        for (const auto& r : h.layout())
            if (r.value("node", "") == type && (tblIndex == 0 || r["params"].value("tblIndex", 0) == tblIndex)) return true;
        return false;
    }
    static std::vector<int> pool() {
        std::vector<int> out;
        if (auto t = zk::ST().getTable("TBLINDEX_POOL"))
            for (const auto& v : *t) out.push_back(v.get<int>());
        return out;
    }

    test::Harness h{opener()};
};

}  // namespace diyroomtest
