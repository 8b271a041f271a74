/*
 * Checks what ErrorHook makes of an error: the tag built from the running scene and the module
 * globals, the log lines, the bridge text and the crash report. Four tests hand it a made-up error
 * through handle; the other two install it and let an engine dispatch raise one. Director,
 * globals, bridge and crash report are process-wide, so the fixture resets them and the table
 * tests reset what they use again for each row. The LogRecorder starts after that set-up, so line
 * counts and indexes cover only the error itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScriptError.h"
#include "engine/actions/CallFunc.h"
#include "startup/ErrorHook.h"
#include "startup/LogRecorder.h"
#include "zk/services/CrashReport.h"
#include "zk/services/Globals.h"
#include "zk/services/NV.h"

namespace {

using startup::ErrorHook;

class ErrorHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        zk::Globals::reset();
        zk::NV::reset();
        zk::CrashReport::reset();
        // An empty handler goes in and the former one is kept, so the hook is in place only in
        // tests that call ErrorHook::install.
        previous = engine::ErrorHandler::install({});
    }
    void TearDown() override {
        engine::ErrorHandler::install(std::move(previous));
        engine::Director::reset();
        zk::Globals::reset();
    }

    // Puts a scene with that name on (nullopt: no scene at all).
    static void runScene(const std::optional<std::string>& name) {
        // An empty name is not the same as nullopt: it still puts a scene on, which is how the
        // noNameScene rows come about.
        if (!name) return;
        auto scene = engine::Scene::create();
        scene->setName(*name);
        engine::Director::instance().runWithScene(scene);
    }

    // The kind and the place decide the second log line, "in touch at Scene/main/S_oven (S_oven)",
    // which LogLinesCarryTheTextAndTheTrace compares word for word.
    static engine::ErrorInfo error(const std::string& text) {
        engine::ErrorInfo info;
        info.kind = engine::DispatchKind::Touch;
        info.message = text;
        info.where = "Scene/main/S_oven (S_oven)";
        return info;
    }

    // The handler found in SetUp; TearDown gives it back.
    engine::ErrorHandler::Fn previous;
};

// One row of the tag table: the scene and the two module globals go in, tag is what must come out.
struct TagCase {
    const char* what;
    std::optional<std::string> scene;  // nullopt: no running scene; "": a scene without a name
    std::optional<std::string> updateModule;
    std::optional<std::string> currentModule;
    std::string tag;
};

TEST_F(ErrorHookTest, TagNamesTheSceneAndTheModuleOnlyWhenASceneRuns) {
    // With scene "home", update module korvel_home and current module korvel_mall the tag is
    // "(korvel_home)[home]"; the same two modules without a scene give just "[nullScene]".
    const TagCase cases[] = {
        {"no scene, module being updated", std::nullopt, "korvel_home", "korvel_mall", "[nullScene]"},
        {"no scene, nothing set", std::nullopt, std::nullopt, std::nullopt, "[nullScene]"},
        {"scene without a name", std::string(), std::nullopt, std::nullopt, "[noNameScene]"},
        {"named scene, no module", std::string("home"), std::nullopt, std::nullopt, "[home]"},
        {"both module globals: the update wins", std::string("home"), "korvel_home", "korvel_mall",
         "(korvel_home)[home]"},
        {"only the current module", std::string("Park"), std::nullopt, "korvel_mermaidpark",
         "(korvel_mermaidpark)[Park]"},
        {"unnamed scene with a module", std::string(), std::nullopt, "korvel_mall", "(korvel_mall)[noNameScene]"},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without these resets a row could see the scene or modules of the row before, and the
        // reports would pile up past the one expected below.
        engine::Director::reset();
        zk::Globals::reset();
        zk::CrashReport::reset();
        runScene(c.scene);
        zk::Globals::instance().ZK_CURRENT_UPDATE_MODULE = c.updateModule;
        zk::Globals::instance().CURRENT_MODULE_NAME = c.currentModule;
        EXPECT_EQ(ErrorHook::sceneTag(), c.tag);

        // Recording begins here, so the lines are those of handle in order: the text, the trace,
        // then the crash-report line at index 2.
        test::LogRecorder log;
        ErrorHook::handle(error("boom"));
        ASSERT_EQ(zk::CrashReport::instance().reports().size(), 1u);
        EXPECT_EQ(zk::CrashReport::instance().reports()[0].tagText, c.tag + "boom");
        ASSERT_EQ(log.lines.size(), 3u);
        EXPECT_EQ(log.lines[2], "---------reportCrash-----------------\t" + c.tag + "boom");
    }
}

TEST_F(ErrorHookTest, LogLinesCarryTheTextAndTheTrace) {
    runScene(std::string("home"));
    test::LogRecorder log;
    ErrorHook::handle(error("attempt to index a nil value"));
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "[ERROR]C++ ERROR: attempt to index a nil value");
    EXPECT_EQ(log.lines[1], "[ERROR]in touch at Scene/main/S_oven (S_oven)");
    // The crash-report line counts too: all three must be logged as errors.
    for (engine::LogLevel level : log.levels) EXPECT_EQ(level, engine::LogLevel::Error);
}

// One row of the reporting table. The bridge is called only when ios and bridgeCallback are both
// true; logLines is 3 with a crash service and 2 without.
struct ReportCase {
    const char* what;
    std::optional<std::string> version;
    bool ios;
    bool bridgeCallback;
    bool crashService;
    bool bridgeCalled;
    std::size_t logLines;
};

TEST_F(ErrorHookTest, BridgeOnlyOnIosAndCrashReportOnlyWhereThereIsOne) {
    const ReportCase cases[] = {
        {"defaults: not iOS, crash service present", std::nullopt, false, true, true, false, 3},
        {"iOS with the bridge callback", std::nullopt, true, true, true, true, 3},
        {"iOS without the bridge callback", std::nullopt, true, false, true, false, 3},
        {"not iOS, callback offered", std::nullopt, false, true, true, false, 3},
        {"no crash-report service: two lines only", std::nullopt, false, true, false, false, 2},
        {"version, iOS and crash service", std::string("2.4.0"), true, true, true, true, 3},
        {"version without crash service", std::string("2.4.0"), false, true, false, false, 2},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::reset();
        zk::Globals::reset();
        zk::NV::reset();
        zk::CrashReport::reset();
        runScene(std::string("Park"));
        zk::Globals& g = zk::Globals::instance();
        g.CUR_VERSION = c.version;
        g.isios = c.ios;
        zk::NV::instance().setHasScriptErrorCallback(c.bridgeCallback);
        zk::CrashReport::instance().setAvailable(c.crashService);

        test::LogRecorder log;
        engine::ErrorInfo info = error("boom");
        ErrorHook::handle(info);
        // The expected trace comes from ErrorHook itself, so this test checks where the trace ends
        // up and not how it is worded.
        const std::string trace = ErrorHook::trace(info);

        ASSERT_EQ(log.lines.size(), c.logLines);
        // The two first lines and the bridge text never carry the version.
        EXPECT_EQ(log.lines[0], "[ERROR]C++ ERROR: boom");
        EXPECT_EQ(log.lines[1], "[ERROR]" + trace);

        const auto& bridge = zk::NV::instance().scriptErrors();
        if (c.bridgeCalled) {
            ASSERT_EQ(bridge.size(), 1u);
            // The tag, already in brackets, gets a second pair here. In the row with version 2.4.0
            // on iOS the bridge still gets "[[Park]]boom", while the crash report gets
            // "'2.4.0'[Park]boom".
            EXPECT_EQ(bridge[0], "[[Park]]boom\n" + trace);
        } else {
            EXPECT_TRUE(bridge.empty());
        }

        const auto& reports = zk::CrashReport::instance().reports();
        if (!c.crashService) {
            EXPECT_TRUE(reports.empty());
            // Without a crash service there are only two lines and no report, so the checks below
            // would read past the end.
            continue;
        }
        const std::string tag = c.version ? "'" + *c.version + "'[Park]" : "[Park]";
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].tagText, tag + "boom");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; more text may follow the trace.
        EXPECT_EQ(reports[0].trace.rfind("stack traceback:\n" + trace, 0), 0u) << reports[0].trace;
        EXPECT_EQ(log.lines[2], "---------reportCrash-----------------\t" + tag + "boom");
    }
}

TEST_F(ErrorHookTest, EngineDispatchErrorsReachTheHookWithWhereTheyWereRaised) {
    ErrorHook::install();
    auto scene = engine::Scene::create();
    scene->setName("gamingshop");
    engine::Director::instance().runWithScene(scene);
    auto node = engine::Node::create();
    node->setName("coin");
    scene->addChild(node);
    // Nothing is thrown here: the action runs when the director steps, so the error is raised
    // inside an engine dispatch.
    node->runAction(engine::CallFunc::create([] { throw engine::ScriptError("coin slot jammed"); }));

    test::LogRecorder log;
    // Two frames are stepped but one error is expected, so the failing action must not run again
    // in the second frame.
    engine::Director::instance().stepFrames(2);

    ASSERT_EQ(log.startingWith("[ERROR]C++ ERROR: ").size(), 1u);
    EXPECT_EQ(log.startingWith("[ERROR]C++ ERROR: ")[0], "[ERROR]C++ ERROR: coin slot jammed");
    std::vector<std::string> traces = log.startingWith("[ERROR]in ");
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].rfind("[ERROR]in action at ", 0), 0u) << traces[0];
    EXPECT_NE(traces[0].find("coin"), std::string::npos);
    // The stack where the error was raised follows the dispatch line.
    EXPECT_NE(traces[0].find('\n'), std::string::npos);
    EXPECT_EQ(zk::CrashReport::instance().reports().at(0).tagText, "[gamingshop]coin slot jammed");
    // The game goes on: the scene still runs.
    EXPECT_EQ(engine::Director::instance().getRunningScene(), scene.get());
}

TEST_F(ErrorHookTest, AnErrorWithoutAStackHasOnlyTheDispatchLine) {
    ErrorHook::install();
    test::LogRecorder log;
    // There is no node, so the line names no place, and a runtime_error brings no stack as
    // ScriptError does. The whole line is compared to show that nothing follows.
    engine::ErrorHandler::guard(engine::DispatchKind::Startup, nullptr, [] { throw std::runtime_error("no config"); });
    ASSERT_EQ(log.startingWith("[ERROR]in ").size(), 1u);
    EXPECT_EQ(log.startingWith("[ERROR]in ")[0], "[ERROR]in start-up");
}

TEST_F(ErrorHookTest, AFailingLogNeitherRaisesNorKeepsTheCrashReportFromIt) {
    // This sink throws on every line, so handle has to get past its own failed logging to reach
    // the crash report.
    engine::Log::Sink previousSink =
        engine::Log::setSink([](engine::LogLevel, std::string_view) { throw std::runtime_error("disk full"); });
    EXPECT_NO_THROW(ErrorHook::handle(error("boom")));
    // The old sink goes back before the ASSERT, which returns from the test when it fails and
    // would leave the throwing sink in place.
    engine::Log::setSink(std::move(previousSink));
    ASSERT_EQ(zk::CrashReport::instance().reports().size(), 1u);
    EXPECT_EQ(zk::CrashReport::instance().reports()[0].tagText, "[nullScene]boom");
}

}  // namespace
