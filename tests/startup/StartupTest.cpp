/*
 * Runs Startup and checks its step order, its report of missing packages, what a failing step
 * does, the store file and the scene it ends in. Startup works on process-wide objects, so the
 * fixture clears them before and after each test. All tests but the last use quiet(), which keeps
 * the location list from being entered. Steps can be changed between building a Startup and
 * calling run(), which lets a test raise an error at a chosen step without the real work.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/scenes/SceneRouter.h"
#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/resources/FileUtils.h"
#include "startup/Host.h"
#include "startup/LogRecorder.h"
#include "startup/PackageRegistry.h"
#include "startup/Startup.h"
#include "zk/game/GameBase.h"
#include "zk/services/CrashReport.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace {

using startup::Startup;

// The names in running order. The failure test cuts its expected results from the front of this
// list, so a new step must be added at its right place.
const std::vector<std::string> kStepOrder = {"config",    "engine.init", "framework.init", "zkframework.init",
                                             "game",      "game:startup()"};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::FileUtils::resetForTests();
        zk::Globals::reset();
        zk::CrashReport::reset();
        zk::ST().close();
        zk::sound().reset();
        zk::GameBase::install(nullptr);
        startup::PackageRegistry::instance().clear();
        // The hook is not in place at the start; run() has to install it, and TearDown gives back
        // the handler kept here.
        previous = engine::ErrorHandler::install({});
    }
    void TearDown() override {
        engine::ErrorHandler::install(std::move(previous));
        // A run leaves its opener in the router, which would otherwise decide how later tests
        // enter scenes.
        common::SceneRouter::instance().setOpener({});
        common::SceneRouter::instance().setChooser({});
        startup::Host::reset();
        zk::ST().close();
        engine::FileUtils::resetForTests();
        engine::Director::reset();
        zk::Globals::reset();
    }

    static Startup::Options quiet() {
        Startup::Options o;
        o.enterLocationList = false;
        return o;
    }

    engine::ErrorHandler::Fn previous;
};

TEST_F(StartupTest, RunsEveryStepInOrderAndLeavesTheGameReady) {
    // An empty bootstrap is enough to count as registered, which keeps the log free of the
    // complaints checked for below.
    for (const std::string& p : startup::PackageRegistry::packageNames())
        startup::PackageRegistry::instance().addPackage(p, {});
    Startup::Options options = quiet();
    options.version = "3.1.0";
    Startup s(options);
    test::LogRecorder log;
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.completed(), kStepOrder);

    const std::vector<std::string> expectedPaths = {"src/", "res/"};
    EXPECT_EQ(engine::FileUtils::instance().searchPaths(), expectedPaths);
    EXPECT_EQ(zk::Globals::instance().KORVEL_VERSION, "3.1.0");
    EXPECT_EQ(zk::Globals::instance().CUR_VERSION, "3.1.0");
    auto game = zk::GameBase::current();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->TAG(), "game");
    EXPECT_TRUE(game->isStarted());
    EXPECT_TRUE(common::SceneRouter::instance().hasOpener());
    // Every package is registered: nothing to complain about.
    EXPECT_FALSE(log.contains("is not registered"));

    // The sound clock follows the director's frames.
    engine::Director::instance().stepFrames(60);
    // Sixty frames make one second; the tolerance takes up the rounding from adding 1/60 sixty
    // times.
    EXPECT_NEAR(zk::sound().time(), 1.0, 1e-9);

    // From now on an error anywhere goes through the hook.
    engine::ErrorHandler::guard(engine::DispatchKind::Update, nullptr, [] { throw std::runtime_error("late"); });
    EXPECT_EQ(log.startingWith("[ERROR]C++ ERROR: late").size(), 1u);
}

TEST_F(StartupTest, EachMissingPackageIsLoggedOnce) {
    startup::PackageRegistry::instance().addPackage("korvel_home", {});
    test::LogRecorder log;
    Startup s(quiet());
    ASSERT_TRUE(s.run());
    for (const std::string& p : startup::PackageRegistry::packageNames()) {
        std::size_t n = 0;
        // The words on both sides of the name make this match whole names only, so a package whose
        // name begins another's is not counted for it.
        for (const std::string& line : log.lines)
            if (line.find("location package " + p + " is not registered") != std::string::npos) ++n;
        EXPECT_EQ(n, p == "korvel_home" ? 0u : 1u) << p;
    }
}

TEST_F(StartupTest, AnErrorInAProtectedStepStopsStartUpAfterOneReport) {
    // With failing = 2, config and engine.init run, framework.init throws, and both ran and
    // completed must hold just those two names. With failing = 0 both are empty, yet the error is
    // still reported, so the hook has to be in place before the first step.
    for (std::size_t failing = 0; failing < kStepOrder.size(); ++failing) {
        SCOPED_TRACE(kStepOrder[failing]);
        // One report is expected in each round, so those of earlier rounds must go.
        zk::CrashReport::reset();
        Startup s(quiet());
        std::vector<std::string> ran;
        for (Startup::Step& step : s.steps()) {
            const std::string name = step.name;
            // The name and the fail flag are stored in the callback, as both are gone or changed
            // by the next round; ran is taken by reference and outlives run().
            step.run = [&ran, name, fail = name == kStepOrder[failing]] {
                if (fail) throw std::runtime_error("module '" + name + "' not found");
                ran.push_back(name);
            };
        }
        test::LogRecorder log;
        EXPECT_FALSE(s.run());
        const std::vector<std::string> before(kStepOrder.begin(), kStepOrder.begin() + failing);
        EXPECT_EQ(ran, before);
        EXPECT_EQ(s.completed(), before);
        EXPECT_EQ(log.startingWith("[ERROR]C++ ERROR: ").size(), 1u);
        EXPECT_EQ(log.startingWith("[ERROR]C++ ERROR: ")[0],
                  "[ERROR]C++ ERROR: module '" + kStepOrder[failing] + "' not found");
        EXPECT_EQ(log.startingWith("[ERROR]in start-up").size(), 1u);
        ASSERT_EQ(zk::CrashReport::instance().reports().size(), 1u);
        EXPECT_EQ(zk::CrashReport::instance().reports()[0].tagText,
                  "[nullScene]module '" + kStepOrder[failing] + "' not found");
    }
}

TEST_F(StartupTest, ReplaceStepKnowsOnlyTheStepsItHas) {
    Startup s(quiet());
    EXPECT_TRUE(s.replaceStep("config", [] {}));
    // A name that is no step is refused with false and not added as a new one.
    EXPECT_FALSE(s.replaceStep("res/box.bin", [] {}));
}

TEST_F(StartupTest, OpensTheStoreFileTheHostGives) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "korvel_startup_test";
    // The folder has a fixed name, so a store left by a run that broke off is removed first. The
    // folder itself must exist: the next test shows that a missing one makes the opening fail.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Startup::Options options = quiet();
    options.storeFile = dir / "store.db";
    Startup s(options);
    ASSERT_TRUE(s.run());
    EXPECT_EQ(zk::ST().file(), options.storeFile);
    zk::ST().setNumber("KORVEL_FIRSET_ENTER_SCENE9", 2);
    // Closing and opening again makes the value come from the file and not from memory.
    zk::ST().close();
    ASSERT_TRUE(zk::ST().open(options.storeFile));
    EXPECT_EQ(zk::ST().getNumber("KORVEL_FIRSET_ENTER_SCENE9"), 2);
    // The store is closed before its folder is deleted, as some systems refuse to delete an open
    // file.
    zk::ST().close();
    std::filesystem::remove_all(dir);
}

TEST_F(StartupTest, AStoreFileThatCannotBeOpenedEndsStartUpBeforeTheGame) {
    Startup::Options options = quiet();
    options.storeFile = "/nonexistent-folder/korvel/store.db";
    test::LogRecorder log;
    Startup s(options);
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(zk::ST().file().empty());
    ASSERT_FALSE(s.completed().empty());
    // The store is opened after framework.init, so zkframework.init is not completed and the game
    // steps are never reached.
    EXPECT_EQ(s.completed().back(), "framework.init");
    EXPECT_TRUE(log.contains("cannot be used (see above), so nothing is run"));
    EXPECT_TRUE(log.contains("does not exist"));
}

TEST_F(StartupTest, TheLastStepGoesOnToTheLocationList) {
    Startup s;  // enters the location list
    ASSERT_TRUE(s.run());
    // The scene is entered through the router and needs frames to come on; sixty give it a second.
    engine::Director::instance().stepFrames(60);
    ASSERT_NE(engine::Director::instance().getRunningScene(), nullptr);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getName(), "locationList");
}

}  // namespace
