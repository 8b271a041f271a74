#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

// Fixture for the engine core tests: a fresh director running an empty scene, the
// errors handed to the error handler collected in `errors`, and the warnings written
// to the log collected in `warnings`. The clock moves only through step().
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        previousHandler = ErrorHandler::install([this](const ErrorInfo& info) { errors.push_back(info); });
        previousSink = Log::setSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) warnings.emplace_back(text);
        });
        scene = Scene::create();
        scene->setName("test");
        director().runWithScene(scene);
    }

    void TearDown() override {
        Director::reset();
        ErrorHandler::install(previousHandler);
        Log::setSink(previousSink);
    }

    static Director& director() { return Director::instance(); }
    static void step(int frames = 1) { Director::instance().stepFrames(frames); }
    static std::uint64_t frame() { return Director::instance().getFrameCount(); }

    ScenePtr scene;
    std::vector<ErrorInfo> errors;
    std::vector<std::string> warnings;
    ErrorHandler::Fn previousHandler;
    Log::Sink previousSink;
};

}  // namespace engine
