#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"

// Fixture for the engine's extra services: a fresh director running an empty scene,
// a fixed random seed, and the warnings and errors written to the log in `warnings`.
// A node added to the scene before frame 1 first updates in frame 1.
class ExtrasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Random::instance().seed(7);
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        previousSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }

    void TearDown() override {
        engine::Log::setSink(previousSink);
        engine::Director::reset();
    }

    static void stepFrames(int n) { engine::Director::instance().stepFrames(n); }
    static std::uint64_t frame() { return engine::Director::instance().getFrameCount(); }

    // How many warnings mention text.
    std::size_t warningsAbout(std::string_view text) const {
        std::size_t n = 0;
        for (const auto& w : warnings)
            if (w.find(text) != std::string::npos) ++n;
        return n;
    }

    engine::ScenePtr scene;
    std::vector<std::string> warnings;
    engine::Log::Sink previousSink;
};
