#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/SceneObject.h"
#include "common/records/SavedLayouts.h"
#include "common/scenes/BaseScene.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Random.h"
#include "engine/touch/TouchDispatcher.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace test {

// A headless host for tests: a fresh director, an in-memory store, no saved layouts;
// it enters scenes through the scene router and lets a test touch, drag, step time and
// read what happened, as a child would play.
class Harness {
public:
    using Opener = common::SceneRouter::Opener;

    explicit Harness(Opener opener) {
        engine::Director::reset();
        engine::Random::instance().seed(1234);
        zk::ST().close();
        zk::sound().reset();
        common::SavedLayouts::instance().clearMemory();
        common::ZimoTool::instance().reset();
        common::Tool::clearDate();
        // A host an earlier test installed (its list of known scenes, its chooser) must not
        // decide which scenes this one can enter.
        common::SceneRouter::instance().setKnows({});
        common::SceneRouter::instance().setChooser({});
        common::SceneRouter::instance().setOpener(std::move(opener));
        engine::ErrorHandler::install([this](const engine::ErrorInfo& e) { errors.push_back(e.message); });
        installFrameListeners();
    }
    ~Harness() {
        engine::Director::reset();
        engine::ErrorHandler::install({});
        common::SceneRouter::instance().setOpener({});
        common::SceneRouter::instance().setKnows({});
        common::SceneRouter::instance().setChooser({});
        common::ZimoTool::instance().reset();
    }

    // The sound clock follows the game clock (a fresh director needs it again).
    static void installFrameListeners() {
        engine::Director::instance().addFrameListener("zk.sound", [](double dt) { zk::sound().advance(dt); });
    }

    // Enters a scene and steps until its enter transition has finished.
    void enter(const std::string& scene, const nlohmann::json& params = nlohmann::json::object(), double fade = 0) {
        common::SceneRouter::instance().enter(scene, params, fade);
        frames(1 + static_cast<int>(fade * 60) + 2);
    }
    // Leaves the running scene (the layout is stored) for an empty scene.
    void leave() {
        engine::Director::instance().replaceScene(engine::Scene::create());
        frames(2);
    }

    void frames(int n) { engine::Director::instance().stepFrames(n); }
    void wait(double seconds) { engine::Director::instance().stepSeconds(seconds); }

    // Touch input in screen points; each call steps one frame so the input is handled.
    void down(engine::Vec2 p, int finger = 1) {
        engine::Director::instance().touchDispatcher().touchBegan(finger, p);
        frames(1);
    }
    void move(engine::Vec2 p, int finger = 1) {
        engine::Director::instance().touchDispatcher().touchMoved(finger, p);
        frames(1);
    }
    void up(engine::Vec2 p, int finger = 1) {
        engine::Director::instance().touchDispatcher().touchEnded(finger, p);
        frames(1);
    }
    void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<double>(i) / steps));
        up(to);
    }

    // The screen point at the centre of an object's box.
    static engine::Vec2 centreOf(const engine::Node& n) { return n.getWorldBoundingBox().center(); }

    common::BaseMainLayer* layer() const { return common::ZimoTool::instance().mainLayer(); }
    common::WorldRoot* root() const { return common::ZimoTool::instance().rootNode(); }
    // The n-th (from 1) live object built from a record of the type, in build order.
    common::SceneObject* object(const std::string& type, int n = 1) const {
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (o->_typeName == type && o->isRunning() && --n == 0) return o.get();
        return nullptr;
    }
    template <class T>
    T* as(const std::string& type, int n = 1) const {
        return dynamic_cast<T*>(object(type, n));
    }
    // The saved layout of the running location as JSON.
    nlohmann::json layout() const {
        auto root = common::ZimoTool::instance().layoutRoot();
        return root ? common::Record::listToJson(root->child) : nlohmann::json::array();
    }

    std::vector<std::string> errors;
};

}  // namespace test
