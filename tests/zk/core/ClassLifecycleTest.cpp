/*
 * Checks when the framework calls the lifecycle hooks of nodes and scenes, and how often. Probes
 * build whole trees from JSON and write each hook into one global journal; a test performs a step,
 * then compares and empties the journal with take(). Creation runs ctor and render, entering a
 * running scene runs enter, and leaving it runs exit, with the teardown hook at the end of a
 * node's life. A probe can also be told to throw in one hook, which shows how failures are
 * contained and reported.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "zk/core/ZkFixture.h"
#include "zk/core/Class.h"
#include "zk/core/ZNode.h"
#include "zk/core/ZScene.h"

namespace zk {
namespace {

// Every hook of every probe, in the order they ran ("enter:A").
std::vector<std::string> journal;

// Builds itself from params: {"name": ..., "children": [params ...], "throwIn": hook}.
template <class Base>
class Probe : public Base {
public:
    std::string TAG() const override { return "Probe"; }

    // The params and the name are stored before note() runs, because note() reads both: the name
    // for the entry and "throwIn" for the failure.
    void ctor(const nlohmann::json& params) override {
        Base::ctor(params);
        _params = params;
        this->setName(params.value("name", std::string("?")));
        note("ctor");
    }
    // The entry is written before the children are created, so a parent's "render" stands ahead of
    // its first child's "ctor". A child whose build fails comes back null and is left out.
    void onRender() override {
        Base::onRender();
        note("render");
        for (const auto& child : _params.value("children", nlohmann::json::array()))
            if (auto node = create<Probe<ZNode>>(child)) this->addChild(node);
    }
    void onEnterTransitionFinish() override { note("enter"); }
    void onExitTransitionStart() override { note("exit"); }
    void onDestructor() override {
        Base::onDestructor();
        note("dtor");
    }

private:
    // Writes the entry before it throws, so a failing hook still shows in the journal. "throwIn"
    // has to match the short hook name, such as "enter" or "dtor".
    void note(const std::string& hook) {
        journal.push_back(hook + ":" + this->getName());
        if (_params.value("throwIn", std::string()) == hook) throw std::runtime_error("boom in " + hook);
    }
    nlohmann::json _params;
};

using ProbeNode = Probe<ZNode>;
using ProbeScene = Probe<ZScene>;

// Swapping with an empty list hands over the entries and clears the journal in one go, so each
// check sees only what ran since the last take().
std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
}

// S holds A and B, and A holds A1 and A2. In nlohmann::json a braced list made up of pairs led by
// a string becomes an object and other lists become arrays, hence the extra braces around the
// children.
const nlohmann::json kTree = {
    {"name", "S"},
    {"children",
     {{{"name", "A"}, {"children", {{{"name", "A1"}}, {{"name", "A2"}}}}}, {{"name", "B"}}}},
};

class ClassLifecycleTest : public test::ZkFixture {
protected:
    void SetUp() override {
        ZkFixture::SetUp();
        // The journal is global and outlives a test, so teardown entries of the test before could
        // still be in it.
        journal.clear();
    }
};

TEST_F(ClassLifecycleTest, HooksRunInFrameworkOrderOverATreeWithLateJoiners) {
    auto scene = create<ProbeScene>(kTree);
    ASSERT_TRUE(scene);
    EXPECT_EQ(take(), (std::vector<std::string>{"ctor:S", "render:S", "ctor:A", "render:A", "ctor:A1", "render:A1",
                                                "ctor:A2", "render:A2", "ctor:B", "render:B"}));

    director().runWithScene(scene);
    EXPECT_EQ(take(), (std::vector<std::string>{"enter:S", "enter:A", "enter:A1", "enter:A2", "enter:B"}));

    // Added outside any dispatch: its hook runs at once.
    auto c = create<ProbeNode>({{"name", "C"}});
    scene->addChild(c);
    EXPECT_EQ(take(), (std::vector<std::string>{"ctor:C", "render:C", "enter:C"}));

    // Added inside a dispatch (a planned call): its hook waits for the dispatch to end.
    scene->plan(
        [&] {
            scene->getChildByName("A")->addChild(create<ProbeNode>({{"name", "D"}, {"children", {{{"name", "D1"}}}}}));
            // Marks the point just after addChild(): "enter:D" has to come behind this entry to
            // show that the hook was held back.
            journal.push_back("added:D");
        },
        0);
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"ctor:D", "render:D", "ctor:D1", "render:D1", "added:D", "enter:D",
                                                "enter:D1"}));

    director().replaceScene(engine::Scene::create());
    step();
    // Exit runs parent first, with the late joiners D and C last among their siblings. The
    // teardown runs children first, so A1, A2, D1 and D come before A. It runs although the test
    // still holds the scene and C.
    EXPECT_EQ(take(), (std::vector<std::string>{"exit:S", "exit:A", "exit:A1", "exit:A2", "exit:D", "exit:D1", "exit:B",
                                                "exit:C", "dtor:A1", "dtor:A2", "dtor:D1", "dtor:D", "dtor:A", "dtor:B",
                                                "dtor:C", "dtor:S"}));

    // Letting go of the scene afterwards runs nothing twice.
    scene.reset();
    c.reset();
    EXPECT_TRUE(take().empty());
}

TEST_F(ClassLifecycleTest, EnterHooksWaitForTheEndOfTheFade) {
    director().runWithScene(engine::Scene::create());
    director().replaceScene(create<ProbeScene>({{"name", "S"}}), 1.0);
    // Drops the ctor and render entries of the new scene, which was built before the fade began.
    take();
    // A frame is a sixtieth of a second, so the one-second fade is still running after 59 frames
    // and ends with the 60th.
    step(59);
    EXPECT_TRUE(take().empty());
    step();
    EXPECT_EQ(take(), (std::vector<std::string>{"enter:S"}));
}

TEST_F(ClassLifecycleTest, RemovalAndReleaseEachEndANodeOnce) {
    auto scene = create<ProbeScene>({{"name", "S"}});
    director().runWithScene(scene);
    auto removed = create<ProbeNode>({{"name", "R"}, {"children", {{{"name", "R1"}}}}});
    auto kept = create<ProbeNode>({{"name", "K"}});
    scene->addChild(removed);
    scene->addChild(kept);
    take();

    // Removed with cleanup: exit, then the teardown, children first.
    removed->removeFromParent();
    EXPECT_EQ(take(), (std::vector<std::string>{"exit:R", "exit:R1", "dtor:R1", "dtor:R"}));
    // Added again and removed again: the teardown does not run a second time.
    scene->addChild(removed);
    removed->removeFromParent();
    EXPECT_EQ(take(), (std::vector<std::string>{"enter:R", "enter:R1", "exit:R", "exit:R1"}));
    // The teardown already ran at the first removal, so letting go of the last reference adds no
    // entry.
    removed.reset();
    EXPECT_TRUE(take().empty());

    // Taken out without cleanup and moved back: a new stay gets its hooks again.
    kept->removeFromParent(false);
    scene->addChild(kept);
    EXPECT_EQ(take(), (std::vector<std::string>{"exit:K", "enter:K"}));
    // Taken out without cleanup and let go: the teardown runs when the last reference goes.
    kept->removeFromParent(false);
    take();
    kept.reset();
    EXPECT_EQ(take(), (std::vector<std::string>{"dtor:K"}));

    // Never added anywhere: the same.
    create<ProbeNode>({{"name", "N"}});
    EXPECT_EQ(take(), (std::vector<std::string>{"ctor:N", "render:N", "dtor:N"}));
}

// The hook that throws, and the entries expected up to and including the teardown of the
// half-built node.
struct FailingBuild {
    const char* hook;
    std::vector<std::string> ran;
};

TEST_F(ClassLifecycleTest, AFailedBuildIsReportedAndGivesNothing) {
    const std::vector<FailingBuild> cases = {
        {"ctor", {"ctor:X", "dtor:X"}},
        {"render", {"ctor:X", "render:X", "dtor:X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        errors.clear();
        auto node = create<ProbeNode>({{"name", "X"}, {"throwIn", c.hook}});
        EXPECT_EQ(node, nullptr);
        // The teardown runs even when ctor threw, and it is over by the time create() returns
        // null.
        EXPECT_EQ(take(), c.ran);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].message, std::string("boom in ") + c.hook);
        EXPECT_NE(errors[0].where.find("Probe"), std::string::npos);
    }
}

TEST_F(ClassLifecycleTest, AHookThatThrowsDoesNotStopTheRestOfTheTree) {
    // A fails on entering and B in its teardown. A1, below the failing A, and the siblings behind
    // each failure must still get their hooks.
    auto scene = create<ProbeScene>({{"name", "S"},
                                     {"children", {{{"name", "A"}, {"throwIn", "enter"}, {"children", {{{"name", "A1"}}}}},
                                                   {{"name", "B"}, {"throwIn", "dtor"}},
                                                   {{"name", "C"}}}}});
    director().runWithScene(scene);
    EXPECT_EQ(take(), (std::vector<std::string>{"ctor:S", "render:S", "ctor:A", "render:A", "ctor:A1", "render:A1",
                                                "ctor:B", "render:B", "ctor:C", "render:C", "enter:S", "enter:A",
                                                "enter:A1", "enter:B", "enter:C"}));
    director().replaceScene(engine::Scene::create());
    step();
    std::vector<std::string> end = take();
    // The exit entries come first in the list, so only its last five, the teardown, are compared.
    EXPECT_EQ(std::vector<std::string>(end.end() - 5, end.end()),
              (std::vector<std::string>{"dtor:A1", "dtor:A", "dtor:B", "dtor:C", "dtor:S"}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "boom in enter");
    EXPECT_EQ(errors[1].message, "boom in dtor");
}

TEST_F(ClassLifecycleTest, TagNamesTheClassInReports) {
    auto node = create<ProbeNode>({{"name", "P"}});
    EXPECT_EQ(node->TAG(), "Probe");
    EXPECT_EQ(node->describePath(), "Probe(P)");
    // The tag is a name the class chooses, not its C++ name: a plain ZNode reports "Node".
    EXPECT_EQ(create<ZNode>()->TAG(), "Node");
}

}  // namespace
}  // namespace zk
