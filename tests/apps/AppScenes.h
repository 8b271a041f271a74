#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/TestLocation.h"
#include "engine/Scene.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "startup/PackageRegistry.h"

// Scenes the program's tests enter by name through the host:
//   "testroom"  the framework's small test location (two shelves and a ball by default)
//   "probe"     a screen that notes every touch it is given
namespace apptest {

struct Felt {
    engine::TouchDispatcher::Phase phase;
    int finger;
    engine::Vec2 point;
    std::size_t fingersInEvent;
};

inline std::vector<Felt>& felt() {
    static std::vector<Felt> f;
    return f;
}

// Takes every finger anywhere on the screen and notes what it feels.
class ProbeNode : public engine::Node {
public:
    ProbeNode() {
        setTouchEnabled(true);
        setTouchAnywhere(true);
    }
    engine::TouchResult onTouchBegan(const engine::Touch& t, const engine::TouchEvent& e) override {
        felt().push_back({engine::TouchDispatcher::Phase::Began, t.id, t.location, e.touches.size()});
        return engine::TouchResult::Swallow;
    }
    void onTouchMoved(const engine::Touch& t, const engine::TouchEvent& e) override {
        felt().push_back({engine::TouchDispatcher::Phase::Moved, t.id, t.location, e.touches.size()});
    }
    void onTouchEnded(const engine::Touch& t, const engine::TouchEvent& e) override {
        felt().push_back({engine::TouchDispatcher::Phase::Ended, t.id, t.location, e.touches.size()});
    }
};

class ProbeScene : public engine::Scene {
public:
    ProbeScene() { setName("probe"); }
    void onEnter() override {
        engine::Scene::onEnter();
        if (getChildrenCount() == 0) addChild(std::make_shared<ProbeNode>());
    }
};

inline nlohmann::json defaultRoom() {
    return nlohmann::json::parse(R"([
        {"node": "S_shelf", "params": {"position": [300, 150], "tag": 1}},
        {"node": "D_ball", "params": {"position": [640, 100]}},
        {"node": "S_shelf", "params": {"position": [900, 150], "tag": 2}}
    ])");
}

// Registers both scenes under the package "apps_test" (again is harmless) and resets the
// test room to its default layout.
inline void registerScenes(const nlohmann::json& room = defaultRoom()) {
    testloc::registerTypes();
    testloc::TestMain::table() = room;
    startup::PackageRegistry& r = startup::PackageRegistry::instance();
    if (r.hasPackage("apps_test")) return;
    r.addPackage("apps_test", [] {});
    r.addScene<testloc::TestScene>("testroom", "apps_test", "test/testroom");
    r.addScene("probe", "apps_test", "test/probe",
               [](const nlohmann::json&) -> engine::ScenePtr { return std::make_shared<ProbeScene>(); });
}

}  // namespace apptest
