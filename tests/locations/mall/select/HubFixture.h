/*
 * Builds the hub scene and bare shop scenes on request, so that a test can walk between them by
 * scene name. The harness calls the opener's function with a name and parameters; it sets the type
 * scope for that scene and then builds it. The fixture puts the shared services into a known state
 * before a test and has helpers that enter a floor, place an item and count sound starts. Items
 * are loaded onto the root of the entered scene, so a floor has to be entered before one is
 * placed.
 */
#pragma once

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/layers/BaseButtonLayer.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "common/records/SavedLayouts.h"
#include "common/registry/SharedTypes.h"
#include "common/roles/RoleRoster.h"
#include "common/scenes/BaseScene.h"
#include "engine/Director.h"
#include "locations/korvel_mall/app/select/SelectTypes.h"
#include "locations/korvel_mall/com/MallTypes.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/scene/SelectScene.h"
#include "support/Harness.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace hubtest {

// The hub's scene with its main layer.
class HubScene : public korvel_mall::SelectScene {
public:
    // For names other than "main" the qualified call goes straight to the base scene, past any
    // override in SelectScene.
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main") return std::make_shared<korvel_mall::Main>();
        return common::BaseScene::createLayer(name);
    }
};

// A shop of the mall as an empty location with the framework's button layer.
class ShopScene : public common::BaseScene {
public:
    explicit ShopScene(std::string name) : common::BaseScene(std::move(name)) {}
};

// The types are registered at once, while the returned function runs later for each scene opened.
// The fixture builds its harness member from this, so registration comes before SetUp.
inline test::Harness::Opener opener() {
    common::registerSharedTypes();
    korvel_mall::registerMallTypes();
    korvel_mall::registerSelectTypes();
    return [](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
        static const std::set<std::string> shops = {"couture", "supermarket", "restaurant",
                                                    "toyshop", "gamingshop",  "beautyroom", "Gameplay", "garden", "Park"};
        if (name == korvel_mall::SelectScene::kName) {
            common::ZimoTool::instance().setTypeScope(korvel_mall::kSelectFolder, "korvel_mall");
            return zk::create<HubScene>(params);
        }
        if (!shops.count(name)) return nullptr;
        common::ZimoTool::instance().setTypeScope("test/" + name, "korvel_mall");
        // The constructor needs a name, so the start is done by hand: ctor gets the parameters
        // first, then onRender runs, and the scene is handed back after both.
        std::shared_ptr<ShopScene> s(new ShopScene(name));
        s->ctor(params);
        s->onRender();
        return s;
    };
}

class HubTest : public ::testing::Test {
protected:
    // The fixed June date keeps the Christmas variants out, whatever day the tests run; a test
    // that wants them sets its own date.
    void SetUp() override {
        zk::Globals::reset();
        zk::Analytics::reset();
        common::RoleRoster::seed();
        common::Tool::setDate(2026, 6, 1);
        // Every test starts on the default screen (a test may change it).
        engine::Director::instance().setWinSize({1280, 720});
    }
    void TearDown() override {
        zk::Globals::reset();
        engine::Director::instance().setWinSize({1280, 720});
    }
    static korvel_mall::Main* main() { return korvel_mall::Main::current(); }
    // Enters the hub on a floor, coming from the scene `from` (none: straight in).
    void enterHub(int floor, const std::string& from = "", nlohmann::json extra = nlohmann::json::object()) {
        if (!from.empty()) h.enter(from);
        // Written last, so the floor given here replaces a nowIndex already in extra.
        extra["nowIndex"] = floor;
        h.enter("select", extra);
    }
    // A fresh item of the type on the world root, w x h, whose box has its bottom centre
    // at ref in the piece's units.
    common::DynamicNode* itemAt(const engine::Node& piece, engine::Vec2 ref, engine::Size size, const char* type = "D_cup") {
        auto rec = common::Record::make(type, {{"position", {0, 0}}});
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        if (!item) return nullptr;
        // The size has to be set before the box is measured, or the shift below would be worked
        // out from the wrong box.
        item->setContentSize(size);
        const engine::Rect box = item->getWorldBoundingBox();
        const engine::Vec2 want = piece.convertToWorldSpace(ref);
        // Moves the item by the gap between where its box stands and where it should stand, so the
        // anchor doesn't matter. A bottom centre at world (30, 0) that is wanted at (160, 80)
        // shifts the position by (130, 80).
        const engine::Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition()) + (want - engine::Vec2{box.midX(), box.minY()});
        item->setPosition(item->getParent()->convertToNodeSpace(world));
        common::ZimoTool::instance().saveData(*item);
        return item.get();
    }
    // Counts starts since the last reset of the sound service, so a test that compares numbers
    // resets it first.
    static int plays(const std::string& id) {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
        return n;
    }

    test::Harness h{opener()};
};

}  // namespace hubtest
