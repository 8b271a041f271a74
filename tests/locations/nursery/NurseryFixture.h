#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/roles/RoleRoster.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "locations/korvel_nursery/app/nursery/NurseryTypes.h"
#include "locations/korvel_nursery/app/nursery/layer/MainLayer.h"
#include "locations/korvel_nursery/app/nursery/scene/NurseryScene.h"
#include "locations/korvel_nursery/com/DataConfigNursery.h"
#include "startup/ShellScene.h"
#include "support/Harness.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace nurserytest {

inline test::Harness::Opener opener() {
    korvel_nursery::registerNurseryTypes();
    startup::ShellScene::setLayerFactory(korvel_nursery::NurseryScene::kName, "main",
                                         [] { return std::make_shared<korvel_nursery::Main>(); });
    return [](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
        if (name != korvel_nursery::NurseryScene::kName) return nullptr;
        common::ZimoTool::instance().setTypeScope(korvel_nursery::kSceneFolder, korvel_nursery::kPackage);
        return zk::create<korvel_nursery::NurseryScene>(params);
    };
}

// A test that plays in the nursery, with the store as the package's data-config leaves
// it (the layout registered, the music choice and balloon count seeded).
class NurseryTest : public ::testing::Test {
protected:
    void SetUp() override {
        zk::Globals::reset();
        common::Tool::setDate(2026, 12, 31);
        common::RoleRoster::seed();
        korvel_nursery::DataConfigNursery::run();
        _oldSink = engine::Log::setSink([this](engine::LogLevel, std::string_view text) { logs.emplace_back(text); });
    }
    void TearDown() override {
        engine::Log::setSink(_oldSink);
        zk::Globals::reset();
    }
    korvel_nursery::Main* main() const { return korvel_nursery::Main::current(); }
    void enter() { h.enter(korvel_nursery::NurseryScene::kName); }
    // Enters as the reset button does: the layout registered in the store is built again.
    void enterAfresh() { h.enter(korvel_nursery::NurseryScene::kName, {{"isReset", true}}); }
    // Leaves and enters again, reading the saved layout back from the store.
    void comeBack() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        enter();
    }
    // The volume of track i (1 to 4) of the running layer.
    double track(int i) const { return zk::sound().volume(main()->_musicTable.at(static_cast<std::size_t>(i - 1))); }
    // The track that is heard (1 to 4), or 5 when all are silent.
    int heard() const {
        int up = 5;
        for (int i = 1; i <= 4; ++i)
            if (track(i) > 0.99) up = i;
        return up;
    }
    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }
    // A fresh item or character on the world root whose bottom centre sits at ref in
    // on's units; its size is in screen points and its scale 1.
    common::DynamicNode* freshAt(const engine::Node& on, engine::Vec2 ref, engine::Size size, const char* type = "D_toy",
                                 nlohmann::json params = nlohmann::json::object()) {
        params["position"] = {0, 0};
        auto rec = common::Record::make(type, params);
        auto node = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        node->setContentSize(size);
        node->setScale(1);
        const engine::Vec2 offset = common::Tool::getChangeAnchorOffset(*node, {0.5, 0});
        node->setPosition(h.root()->convertToNodeSpace(on.convertToWorldSpace(ref)) + offset);
        return node.get();
    }
    static double storedMusic() { return zk::ST().getNumber("NURSERY_MUSIC_INDEX").value_or(-1); }

    test::Harness h{opener()};
    std::vector<std::string> logs;

private:
    engine::Log::Sink _oldSink;
};

}  // namespace nurserytest
