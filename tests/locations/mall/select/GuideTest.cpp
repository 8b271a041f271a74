/*
 * Follows the newcomer guide, in which two characters walk out of the mall gate on a first visit
 * to the hub. GuideScene chooses between the guide's layer and the plain one, guideOpener hands
 * that scene to a second harness, g, and enter() steps frames until the entry is done. The tests
 * then compare the guide's layer, the role bar, the gate and the stored stage over time. Progress
 * is kept both in the globals and in the shared store, so a finished guide stays finished after
 * the globals are reset.
 */
#include <algorithm>
#include <string>

#include "HubFixture.h"
#include "common/bars/EmojiBar.h"
#include "common/bars/RoleBar.h"
#include "common/layers/FixedLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/roles/RoleRoster.h"
#include "common/scenes/SceneRouter.h"
#include "locations/korvel_mall/app/select/layer/MainbLayer.h"
#include "locations/korvel_mall/app/select/node/S_door1.h"
#include "zk/store/Store.h"

namespace {

using Guide = korvel_mall::hubguide::Main;

// The hub's own scene: the guide's layer while the guide is still to run, the hub's
// layer otherwise.
class GuideScene : public korvel_mall::SelectScene {
public:
    // The question is asked each time a main layer is made, so a visit after the guide has
    // finished gets the plain layer. Other layer names go to the base scene.
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main" && !Guide::guidePending()) return std::make_shared<korvel_mall::Main>();
        return korvel_mall::SelectScene::createLayer(name);
    }
};

test::Harness::Opener guideOpener() {
    test::Harness::Opener hub = hubtest::opener();
    // The hub's opener is captured by value because this function outlives the call that made it.
    // It still opens every scene except the hub's own.
    return [hub](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
        if (name != korvel_mall::SelectScene::kName) return hub(name, params);
        // The type scope is set before the scene is created, so that the scene's nodes are looked
        // up under the hub's folder from the start.
        common::ZimoTool::instance().setTypeScope(korvel_mall::kSelectFolder, "korvel_mall");
        return zk::create<GuideScene>(params);
    };
}

// Reads the stage from the shared part of the store, which is switched on for this one read and
// off again so that later access is not affected. No entry counts as stage 0.
int storedStage() {
    zk::ST().setCommon(true);
    const std::optional<double> v = zk::ST().getNumber(Guide::kStageKey);
    zk::ST().setCommon(false);
    return v ? static_cast<int>(*v) : 0;
}

class GuideTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        // This harness opens the hub's own scene; the roster is seeded after it starts.
        g.reset(new test::Harness(guideOpener()));
        HubTest::SetUp();
    }
    void TearDown() override {
        // Taken down in the reverse order of the set-up: the harness goes before the base that was
        // set up after it.
        g.reset();
        HubTest::TearDown();
    }
    // Enters the hub and steps frame by frame until its entry has run (the guide's first
    // step included).
    void enter(nlohmann::json params = nlohmann::json::object()) {
        common::SceneRouter::instance().enter("select", params, 0);
        // Twenty frames are the limit, so an entry that never completes makes the following checks
        // fail instead of hanging the test.
        for (int i = 0; i < 20; ++i) {
            g->frames(1);
            // For the first frames there may be no current layer, or one that is not running yet.
            if (!layer() || !layer()->isRunning()) continue;
            // A plain layer needs no further steps. With a guide, the loop goes on until its first
            // step has run or it has declared itself over.
            if (!guide() || guide()->_isFirstEnter || guide()->_workGuideOver) break;
        }
    }
    static korvel_mall::Main* layer() { return korvel_mall::Main::current(); }
    // Null whenever the current layer is not the guide's; the tests use this to tell whether the
    // guide is there.
    static Guide* guide() { return dynamic_cast<Guide*>(layer()); }
    static common::RoleBar* bar() { return layer()->_bg->_fixedNode->_bar.get(); }
    static bool inBar(const std::string& name) {
        const auto& items = bar()->_items;
        return std::any_of(items.begin(), items.end(), [&](const auto& r) { return r->_name == name; });
    }
    // The guide holds its walkers weakly, so any that no longer exist are left out of the list.
    std::vector<std::string> walkerNames() const {
        std::vector<std::string> names;
        for (const auto& w : guide()->_guideRole)
            if (auto r = w.lock()) names.push_back(r->_name);
        return names;
    }
    std::unique_ptr<test::Harness> g;
};

TEST_F(GuideTest, AFreshStoreShowsTwoCharactersWalkingOutOfTheGateOnce) {
    enter();
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(layer()->_nowIndex, 2) << "a visit that names no floor opens on 1F, at the gate";
    EXPECT_DOUBLE_EQ(layer()->getScaleX(), Guide::kZoom);
    EXPECT_TRUE(layer()->_noTouch) << "play waits for the guide";
    EXPECT_FALSE(layer()->_bg->_fixedNode->_emojiBar->isVisible());
    EXPECT_EQ(walkerNames(), (std::vector<std::string>{"ky", "diy1"}));
    EXPECT_FALSE(inBar("ky"));
    EXPECT_FALSE(inBar("diy1"));
    auto* gate = dynamic_cast<korvel_mall::S_door1*>(layer()->_mallGate.lock().get());
    ASSERT_NE(gate, nullptr);
    // Walkers are numbered from 1, as in walkPath, while the list starts at 0.
    auto walker = [&](int k) { return guide()->_guideRole[static_cast<std::size_t>(k - 1)].lock(); };
    EXPECT_EQ(walker(1)->getParent(), gate);
    EXPECT_EQ(walker(1)->getPosition(), engine::Vec2(gate->getContentSize().width / 2 - 50, 120));

    // 0.04 s after the entry the stage is 3, in the global and the shared store.
    const double t0 = engine::Director::instance().getTime();
    // Steps single frames to catch the moment of the change, with 1 s as the limit. The time found
    // may be late by up to one frame, hence the tolerance of 1/60.
    while (zk::Globals::instance().KORVEL_NEWUSER_GUIDE_STAGE < 3 && engine::Director::instance().getTime() < t0 + 1)
        g->frames(1);
    EXPECT_NEAR(engine::Director::instance().getTime() - t0, Guide::kStageAfter, 1.0 / 60 + 1e-9);
    EXPECT_EQ(storedStage(), 3);
    EXPECT_TRUE(gate->_isOpen);
    bool voiced = false;
    for (const auto& e : zk::sound().events())
        if (e.id == Guide::kVoice && e.type == zk::SoundEventType::Play) voiced = true;
    EXPECT_TRUE(voiced);

    // The walks start 1 s later, on the floor, locked, at the legs' lengths / 220 s.
    g->wait(0.95);
    EXPECT_FALSE(walker(1)->_isWalking);
    for (int i = 0; i < 10 && !walker(1)->_isWalking; ++i) g->frames(1);
    const engine::Vec2 start = walker(1)->getPosition();
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NE(walker(k)->getParent(), gate);
        EXPECT_TRUE(walker(k)->_isWalking);
        EXPECT_TRUE(walker(k)->_ignoreTouch);
        // The walkers get z orders -1999 and -1998, so the second is drawn in front of the first.
        EXPECT_EQ(walker(k)->getLocalZOrder(), -2000 + k);
    }
    const std::vector<engine::Vec2> path = Guide::walkPath(1);
    double walk = 0;
    // The path holds points, so the time is the sum of the distances between neighbours divided by
    // the speed. For walker 1 that is about 599 / 220, or 2.72 s.
    for (std::size_t i = 1; i < path.size(); ++i) walk += (path[i] - path[i - 1]).length() / Guide::kWalkSpeed;
    // Looks 0.1 s before and 0.05 s after the calculated end, so a walk at a clearly different
    // speed fails on one side.
    g->wait(walk - 0.1);
    EXPECT_TRUE(walker(1)->_isWalking);
    g->wait(0.15);
    EXPECT_FALSE(walker(1)->_isWalking);
    EXPECT_FALSE(walker(1)->_ignoreTouch);
    // The points of the path are offsets from the start, so the last one, (-460, -250), gives the
    // end directly.
    EXPECT_NEAR(walker(1)->getPositionX(), start.x + path.back().x, 5);
    EXPECT_NEAR(walker(1)->getPositionY(), start.y + path.back().y, 5);
    EXPECT_DOUBLE_EQ(layer()->getScaleX(), 1);

    // About 5 s in the guide ends: play starts, the walkers are saved on 1F.
    g->wait(6);
    EXPECT_TRUE(guide()->_workGuideOver);
    EXPECT_FALSE(layer()->_noTouch);
    EXPECT_FALSE(gate->_isOpen);
    EXPECT_TRUE(layer()->_bg->_fixedNode->_emojiBar->isVisible());
    EXPECT_FALSE(zk::Globals::instance().KORVEL_FIRST_TIME_ENTER_SELECT);
    for (const auto& rec : common::SavedLayouts::instance().roles()) {
        const std::string name = common::RoleRoster::nameOf(*rec);
        // The remaining roles have no part in the guide, and their floors are not checked.
        if (name != "ky" && name != "diy1") continue;
        EXPECT_EQ(rec->nowIndex(), 2) << name;
    }
    // The bar is laid out again without the gap.
    for (std::size_t i = 0; i < bar()->_items.size(); ++i)
        EXPECT_EQ(bar()->_items[i]->getPosition(), bar()->cellPoint(i)) << i;

    // No guide on the next visit, nor after a new start (the store holds 3).
    g->leave();
    enter({{"nowIndex", 2}});
    EXPECT_EQ(guide(), nullptr);
    EXPECT_DOUBLE_EQ(layer()->getScaleX(), 1);
    g->leave();
    // Resetting the globals imitates a new start of the program: what was in memory is gone, and
    // the stage is known from the store alone.
    zk::Globals::reset();
    enter();
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(layer()->_nowIndex, korvel_mall::SelectScene::kDefaultFloor);
}

TEST_F(GuideTest, TheWalkersFollowTheBarsOrder) {
    auto& roles = common::SavedLayouts::instance().roles();
    auto named = [&](const char* n) {
        return std::find_if(roles.begin(), roles.end(), [&](const auto& r) { return common::RoleRoster::nameOf(*r) == n; });
    };
    ASSERT_NE(named("ky"), roles.end());
    ASSERT_NE(named("diy1"), roles.end());
    // Swaps the two saved records before the entry, since the guide takes its walkers from the
    // roster in the order in which it finds them.
    std::iter_swap(named("ky"), named("diy1"));
    enter();
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(walkerNames(), (std::vector<std::string>{"diy1", "ky"}));
}

// The guide starts from the mall gate: a first visit to another floor keeps the point it
// was given and starts play at once, and the guide waits for the gate's floor.
TEST_F(GuideTest, AFloorWithoutTheGateKeepsItsPointAndLeavesTheGuideForTheGatesFloor) {
    // Both floors run in one test without a reset. The second pass also gets the guide's layer,
    // which shows that the first visit did not use the guide up.
    for (int floor : {1, 4}) {
        SCOPED_TRACE(floor);
        enter({{"nowIndex", floor}, {"nowBgPoint", {0, 0}}});
        ASSERT_NE(guide(), nullptr);
        g->wait(0.1);
        EXPECT_DOUBLE_EQ(layer()->_bg->getPositionX(), 0) << "the view went to the gate's x";
        EXPECT_DOUBLE_EQ(layer()->getScaleX(), 1);
        EXPECT_FALSE(layer()->_noTouch);
        EXPECT_TRUE(layer()->_bg->_fixedNode->_emojiBar->isVisible());
        EXPECT_TRUE(guide()->_guideRole.empty());
        EXPECT_TRUE(inBar("ky"));
        EXPECT_TRUE(Guide::guidePending());
        EXPECT_EQ(storedStage(), 0) << "the guide's stage is kept for the gate's floor";
        g->leave();
    }
    // On the gate's floor the same waiting guide now runs.
    enter({{"nowIndex", korvel_mall::SelectScene::kDefaultFloor}});
    ASSERT_NE(guide(), nullptr);
    EXPECT_TRUE(guide()->_isFirstEnter);
    EXPECT_EQ(walkerNames(), (std::vector<std::string>{"ky", "diy1"}));
    // Longer than the 0.04 s after which the stage is written.
    g->wait(0.1);
    EXPECT_EQ(storedStage(), 3);
}

// walkPath needs no scene, so this test does without the fixture. Each path starts at (0, 0)
// because its points are offsets. The walkers part to either side by 35, then both turn left and
// end at the same depth, -250, with offsets 50 apart.
TEST(GuideWalkPath, LegsOfBothWalkers) {
    const std::vector<engine::Vec2> one = Guide::walkPath(1);
    const std::vector<engine::Vec2> two = Guide::walkPath(2);
    const std::vector<engine::Vec2> wantOne{{0, 0}, {-35, -120}, {-170, -120}, {-250, -180}, {-320, -250}, {-460, -250}};
    const std::vector<engine::Vec2> wantTwo{{0, 0}, {35, -120}, {-240, -120}, {-320, -180}, {-390, -250}, {-410, -250}};
    EXPECT_EQ(one, wantOne);
    EXPECT_EQ(two, wantTwo);
}

}  // namespace
