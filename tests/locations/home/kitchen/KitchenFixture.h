#pragma once

#include <memory>
#include <string>

#include "../water/WaterFixture.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/TypeRegistry.h"
#include "common/tool/ZimoTool.h"

namespace kitchentest {

// A food item that remembers being cooked (the home's food items are the host's).
class RipeningFood : public common::GenericItem {
public:
    std::string TAG() const override { return "RipeningFood"; }
    bool ripening(bool on) override {
        ripened = on;
        return true;
    }
    bool ripened = false;
};

// A visit to the home with the kitchen's pieces at hand.
class KitchenTest : public watertest::WaterTest {
protected:
    static constexpr const char* kRipeningFood = "D_foodTest";

    KitchenTest() { common::TypeRegistry::instance().add<RipeningFood>(korvel_home::kSceneFolder, kRipeningFood); }

    template <class T>
    T* piece(const std::string& type, int n = 1) const {
        T* p = h.as<T>(type, n);
        EXPECT_NE(p, nullptr) << type << " " << n;
        return p;
    }

    // Where a placed node will rest once its hop or fall is over, in its holder's units.
    static engine::Vec2 restingPoint(const common::SceneObject& n) {
        return common::Params::point(n._myInfo->params, "position", {});
    }
    // Whether the node's record is still in the saved layout.
    static bool saved(const common::SceneObject& n) {
        return n._myInfo && common::ZimoTool::instance().findParentRecord(n._myInfo.get()) != nullptr;
    }
    // Lifts a node from code, as a finger does, and lets it go where it stands now.
    static void lift(common::DynamicNode& n) { common::ZimoTool::instance().pickNode(n); }
    static void letGo(common::DynamicNode& n) { common::ZimoTool::instance().dropNode(n); }
};

}  // namespace kitchentest
