#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/FrameDisplay.h"

namespace engine::test {

// A node that shows pictures by name: it keeps every name it was asked to show, with
// the frame it was shown on.
class FrameRecorder : public Node, public FrameDisplay {
public:
    void displayFrame(const std::string& name) override {
        shown.push_back(name);
        shownOnFrame.push_back(Director::instance().getFrameCount());
    }
    std::vector<std::string> shown;
    std::vector<std::uint64_t> shownOnFrame;
};

// A fresh director running a scene that holds one picture node, `node`.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        node = std::make_shared<FrameRecorder>();
        scene->addChild(node);
    }
    void TearDown() override { Director::reset(); }

    static void frames(int n) { Director::instance().stepFrames(n); }
    static std::uint64_t frame() { return Director::instance().getFrameCount(); }
    static std::size_t running() { return Director::instance().actionManager().numberOfRunningActions(); }

public:  // read by the rows of table tests
    ScenePtr scene;
    std::shared_ptr<FrameRecorder> node;
};

}  // namespace engine::test
