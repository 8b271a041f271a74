#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace zk::test {

// Fixture for the utility framework's tests: a fresh director (nothing running) on the
// default 1280 x 720 screen, a fixed random seed, errors handed to the error handler collected in `errors` and warnings
// written to the log in `warnings`. The clock moves only through step().
class ZkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Director::instance().setWinSize({1280, 720});
        engine::Random::instance().seed(12345);
        _previousHandler = engine::ErrorHandler::install([this](const engine::ErrorInfo& info) { errors.push_back(info); });
        _previousSink = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }

    void TearDown() override {
        engine::Director::reset();
        engine::ErrorHandler::install(_previousHandler);
        engine::Log::setSink(_previousSink);
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static void step(int frames = 1) { engine::Director::instance().stepFrames(frames); }

    std::vector<engine::ErrorInfo> errors;
    std::vector<std::string> warnings;

private:
    engine::ErrorHandler::Fn _previousHandler;
    engine::Log::Sink _previousSink;
};

}  // namespace zk::test
