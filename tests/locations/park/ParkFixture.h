#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/objects/RoleNode.h"
#include "common/objects/generic/GenericStatic.h"
#include "common/records/Record.h"
#include "common/registry/TypeRegistry.h"
#include "common/roles/RoleRoster.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "locations/korvel_mermaidpark/app/park/ParkTypes.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/RadioControl.h"
#include "locations/korvel_mermaidpark/app/park/scene/ParkScene.h"
#include "locations/korvel_mermaidpark/com/DataConfigPark.h"
#include "startup/ShellScene.h"
#include "support/Harness.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace parktest {

// A radio standing in for the one the stage brings: it records what the main layer asks
// of it, and how many music channels there were when it was built.
class TestRadio : public common::StaticNode, public korvel_mermaidpark::RadioControl {
public:
    std::string TAG() const override { return "S_radio"; }
    void onRender() override {
        common::StaticNode::onRender();
        if (auto* m = korvel_mermaidpark::Main::current()) {
            channelsAtBuild = m->_musicTable.size();
            m->_radio = std::static_pointer_cast<common::StaticNode>(shared_from_this());
        }
    }
    void controlVoice(bool isOpen) override { calls.push_back(isOpen ? "up" : "down"); }
    void initSound() override { calls.push_back("init"); }
    std::vector<std::string> calls;
    std::size_t channelsAtBuild = 0;
};

inline test::Harness::Opener opener() {
    korvel_mermaidpark::registerParkTypes();
    startup::ShellScene::setLayerFactory(korvel_mermaidpark::ParkScene::kName, "main",
                                         [] { return std::make_shared<korvel_mermaidpark::Main>(); });
    return [](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
        if (name != korvel_mermaidpark::ParkScene::kName) return nullptr;
        common::ZimoTool::instance().setTypeScope(korvel_mermaidpark::kSceneFolder, korvel_mermaidpark::kPackage);
        return zk::create<korvel_mermaidpark::ParkScene>(params);
    };
}

// A test that plays in the park on an ordinary day, by day, with the store as the
// package's data-config leaves it.
class ParkTest : public ::testing::Test {
protected:
    void SetUp() override {
        zk::Globals::reset();
        common::Tool::setDate(2026, 10, 14);
        common::RoleRoster::seed();
        korvel_mermaidpark::DataConfigPark::run();
        _oldSink = engine::Log::setSink([this](engine::LogLevel, std::string_view text) { logs.emplace_back(text); });
    }
    void TearDown() override {
        engine::Log::setSink(_oldSink);
        zk::Globals::reset();
    }
    // The park's types are registered afresh for every test; this replaces the radio's
    // stand-in until the next test.
    static void useTestRadio() {
        common::TypeRegistry::instance().add<TestRadio>(korvel_mermaidpark::kSceneFolder, "S_radio");
    }
    // A park whose radio record builds a plain piece, so that no radio registers.
    static void withoutRadio() {
        common::TypeRegistry::instance().add<common::GenericStatic>(korvel_mermaidpark::kSceneFolder, "S_radio");
    }
    // A park whose stage lamps are plain pieces, so that no lamp joins the stage's show.
    static void withoutStageLamps() {
        for (const char* type : {"S_spotlight", "S_caideng", "S_coloured_lamp"})
            common::TypeRegistry::instance().add<common::GenericStatic>(korvel_mermaidpark::kSceneFolder, type);
    }
    static void easter() { common::Tool::setDate(2026, 4, 5); }
    // Scrolls the world so that the piece's x on the screen is x, and lets a few frames
    // run.
    void pieceAtScreenX(const engine::Node& piece, double x) {
        const double now = piece.getParent()->convertToWorldSpace(piece.getPosition()).x;
        h.root()->setPositionX(h.root()->getPositionX() + (x - now));
        h.frames(3);
    }
    korvel_mermaidpark::Main* main() const { return korvel_mermaidpark::Main::current(); }
    TestRadio* radio() const { return h.as<TestRadio>("S_radio"); }
    void enter() { h.enter(korvel_mermaidpark::ParkScene::kName); }
    // Leaves and enters again, reading the saved layout back from the store.
    void comeBack() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        enter();
    }
    // A new park: the characters in it leave, and the park is entered again as its reset
    // button does, with its layout table built afresh.
    void freshPark() {
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (o->isRole() && o->isRunning()) {
                common::ZimoTool::instance().removeData(*o);
                o->removeFromParent(true);
            }
        h.leave();
        h.enter(korvel_mermaidpark::ParkScene::kName, {{"isReset", true}});
    }
    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }
    // A fresh item or character on the world root whose bottom centre sits at ref in the
    // piece's units.
    common::DynamicNode* dropAt(const engine::Node& piece, engine::Vec2 ref, engine::Size size, const char* type = "D_flower",
                                nlohmann::json params = nlohmann::json::object()) {
        params["position"] = {0, 0};
        auto rec = common::Record::make(type, params);
        auto node = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        node->setContentSize(size);
        node->setAnchorPoint({0.5, 0});
        node->setScale(1);
        node->setPosition(h.root()->convertToNodeSpace(piece.convertToWorldSpace(ref)));
        return node.get();
    }
    common::RoleNode* roleAt(const engine::Node& piece, engine::Vec2 ref, const char* kind, const char* name = "8",
                             engine::Size size = {40, 80}) {
        return dynamic_cast<common::RoleNode*>(dropAt(piece, ref, size, "R_role", {{"kind", kind}, {"name", name}}));
    }

    test::Harness h{opener()};
    std::vector<std::string> logs;

private:
    engine::Log::Sink _oldSink;
};

}  // namespace parktest
