#include <cmath>
#include <functional>
#include <optional>

#include "ArcadeFixture.h"
#include "common/bars/RoleBar.h"
#include "common/layers/WorldRoot.h"
#include "common/registry/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/gamingshop/node/S_box.h"
#include "locations/korvel_mall/app/gamingshop/node/S_mole_attack_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/S_sweet_machine.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/Egg.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/MainStar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/PopupSweet.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ProgressBar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/Sweet.h"
#include "zk/screen/V.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::S_sweet_machine;
using korvel_mall::gamingshop::sweet::Egg;
using korvel_mall::gamingshop::sweet::MainStar;
using korvel_mall::gamingshop::sweet::PopupSweet;
using korvel_mall::gamingshop::sweet::ProgressBar;
using korvel_mall::gamingshop::sweet::Sweet;
using Play = common::S_slot_machine::Play;

// The arcade's sweet machine, counting the popup's calls at the end of a game.
class CountingSweetMachine : public S_sweet_machine {
public:
    void sweetMahcineGameOver_before() override {
        ++before;
        S_sweet_machine::sweetMahcineGameOver_before();
    }
    void sweetMahcineGameOver() override {
        ++over;
        scoreAtOver = _score;
        beforeFirst = before == over;
        S_sweet_machine::sweetMahcineGameOver();
    }
    int before = 0, over = 0;
    bool beforeFirst = false;
    std::optional<int> scoreAtOver;
};

class SweetMachineTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        common::TypeRegistry::instance().add<CountingSweetMachine>(korvel_mall::gamingshop::kSceneFolder,
                                                                   "S_sweet_machine");
        h.enter("gamingshop");
        machine = h.as<CountingSweetMachine>("S_sweet_machine");
        ASSERT_NE(machine, nullptr);
        h.root()->scrollBy(640 - h.centreOf(*machine).x);
        h.frames(1);
    }
    std::shared_ptr<PopupSweet> popup() const { return std::dynamic_pointer_cast<PopupSweet>(machine->_popup.lock()); }
    engine::Vec2 screenOf(engine::Vec2 p) const { return machine->convertToWorldSpace(p); }
    // A tap (or a coin), the coin's way in and the opening: the popup is open.
    std::shared_ptr<PopupSweet> openByTap() {
        EXPECT_TRUE(machine->clickSlotCoin());
        h.wait(common::S_slot_machine::kCoinDropTime + 2 * S_sweet_machine::kOpenDelay + 0.1);
        return popup();
    }
    // The popup's game runs (the planet has arrived).
    void waitForStart() { h.wait(MainStar::kEnterTime + 0.1); }
    // Plays the rest of a game whose time is up: the egg forms, takes nine swipes and
    // bursts, and the planet leaves.
    void burstEgg(PopupSweet& game) {
        h.wait(PopupSweet::kEggDelay + Egg::kFormTime + 0.2);
        ASSERT_NE(game._egg, nullptr);
        const engine::Vec2 mid = game._egg->getPosition();
        for (int i = 0; i < 9; ++i) {
            game.swipe(mid - engine::Vec2{200, 0}, mid + engine::Vec2{200, 0});
            game.swipe(mid + engine::Vec2{300, 0}, mid + engine::Vec2{400, 0});
            h.wait(0.3);
        }
    }
    bool frontShown() const { return machine->_star && machine->_text && machine->_star->getParent() == machine; }
    static double musicVolume() {
        for (const auto& p : zk::sound().musicPlaysSince(1)) return p.volume;
        return -1;
    }

    CountingSweetMachine* machine = nullptr;
};

TEST_F(SweetMachineTest, ItStandsInTheArcadeWithItsFrontAndRegistersItself) {
    EXPECT_EQ(machine->_categoryName, "s_sweet_machine");
    EXPECT_DOUBLE_EQ(machine->getContentSize().width, S_sweet_machine::kWidth);
    EXPECT_DOUBLE_EQ(machine->getContentSize().height, S_sweet_machine::kHeight);
    EXPECT_DOUBLE_EQ(machine->_size, 1);
    EXPECT_EQ(main()->_sweetMachine.lock().get(), machine);
    EXPECT_EQ(main()->_ohterGuideNode[S_sweet_machine::kGuideSlot].lock().get(), machine);
    ASSERT_TRUE(frontShown());
    EXPECT_EQ(machine->_star->getPosition(), S_sweet_machine::kShowPoint);
    EXPECT_DOUBLE_EQ(machine->_text->getRotation(), -15);
    EXPECT_NE(machine->_light->getActionByTag(common::BaseMainLayer::kLightTag), nullptr);
    EXPECT_EQ(machine->_status, 0);
    EXPECT_EQ(machine->_isPlaying, Play::Free);
}

// The states a start goes through, with their flags, and that nothing starts while any
// of them lasts.
TEST_F(SweetMachineTest, ATapGoesFromTheCoinToTheGameAndTheEndShowRefusingEveryStartMeanwhile) {
    auto* mole = h.as<korvel_mall::gamingshop::S_mole_attack_machine>("S_mole_attack_machine");
    ASSERT_NE(mole, nullptr);
    common::RoleBar* bar = main()->roleBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(machine->clickSlotCoin());
    struct State {
        const char* name;
        double at;  // seconds after the tap
        bool isTouch;
        bool popupOpen;
    };
    const double coinIn = common::S_slot_machine::kCoinDropTime;
    const State states[] = {
        {"coin under way", 0.2, false, false},
        {"opening", coinIn + 0.3, true, false},
        {"game", coinIn + 0.5, true, true},
    };
    double now = 0;
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        h.wait(s.at - now);
        now = s.at;
        EXPECT_EQ(machine->_isPlaying, Play::Playing);
        EXPECT_EQ(machine->_isTouch, s.isTouch);
        EXPECT_TRUE(main()->_noTouch);
        EXPECT_EQ(popup() != nullptr, s.popupOpen);
        EXPECT_TRUE(mole->sweetMachineBusy());
        EXPECT_FALSE(machine->clickSlotCoin());
        common::DynamicNode* coin = itemAt(*machine, machine->_slotPos, "D_coin", {{"tag", 1}});
        EXPECT_FALSE(machine->slot(*coin));
        EXPECT_EQ(bar->_isQuitAd, !s.isTouch);
    }
    auto game = popup();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(main()->_popup.lock(), game);
    EXPECT_EQ(game->getParent(), main());
    EXPECT_EQ(game->getLocalZOrder(), 50);
    EXPECT_EQ(plays(S_sweet_machine::kPressSound), 1);

    // The back key closes the game: the end show.
    game->onCloseButton();
    h.frames(1);
    EXPECT_EQ(machine->over, 1);
    EXPECT_FALSE(machine->_star);
    EXPECT_FALSE(machine->_text);
    EXPECT_TRUE(bar->_isQuitAd);
    ASSERT_NE(machine->_scoreBar, nullptr);
    EXPECT_EQ(machine->_scoreBar->getPosition(), S_sweet_machine::kShowPoint);
    EXPECT_EQ(machine->_scoreBar->getOpacity(), 0);
    const engine::Color3 pink{238, 118, 155};
    EXPECT_EQ(machine->_scoreBar->_num[0]->getColor(), pink);
    EXPECT_TRUE(machine->_scoreBar->_num[0]->isVisible());
    for (const auto& p : machine->_encouragePar) ASSERT_NE(p, nullptr);
    EXPECT_EQ(machine->_encourageLight2->getPosition(), S_sweet_machine::kShowPoint);
    h.wait(0.5);
    EXPECT_FALSE(main()->_noTouch);
    EXPECT_TRUE(main()->_popup.expired());
    EXPECT_FALSE(machine->clickSlotCoin()) << "during the end show";
    EXPECT_TRUE(mole->sweetMachineBusy());

    std::weak_ptr<engine::Node> par = machine->_encouragePar[0];
    h.wait(S_sweet_machine::kShowTime - 0.5 + 0.05);
    EXPECT_EQ(machine->_isPlaying, Play::Free);
    EXPECT_FALSE(machine->_isTouch);
    EXPECT_FALSE(mole->sweetMachineBusy());
    EXPECT_EQ(machine->_scoreBar, nullptr);
    ASSERT_TRUE(frontShown());
    EXPECT_LT(machine->_star->getOpacity(), 128);
    h.wait(S_sweet_machine::kFadeInTime);
    EXPECT_EQ(machine->_star->getOpacity(), 255);
    // The celebration's emitters do not stay behind.
    h.wait(2.5);
    EXPECT_TRUE(par.expired() || !par.lock()->getParent());
    EXPECT_TRUE(machine->clickSlotCoin());
}

// However the game ends, the machine is told once, the score comes before the end show,
// and the scene gets its touches back.
TEST_F(SweetMachineTest, EveryWayTheGameClosesEndsItOnceWithItsScore) {
    struct Case {
        const char* name;
        std::function<void(PopupSweet&)> close;
        int score;
    };
    const Case cases[] = {
        {"played to the end",
         [this](PopupSweet& game) {
             waitForStart();
             game.timeUp();
             burstEgg(game);
             h.wait(Egg::kLeaveAt + MainStar::kLeaveTime + 0.5);
         },
         8 + Egg::kBurstPoints},
        {"the egg left alone",
         [this](PopupSweet& game) {
             waitForStart();
             game.timeUp();
             h.wait(PopupSweet::kEggDelay + Egg::kFormTime + PopupSweet::kEggSelfBurst + Egg::kLeaveAt +
                      MainStar::kLeaveTime + 0.5);
         },
         Egg::kBurstPoints},
        {"the back key while the planet flies in",
         [this](PopupSweet&) {
             h.wait(1);
             auto* scene = dynamic_cast<common::BaseScene*>(engine::Director::instance().getRunningScene());
             ASSERT_NE(scene, nullptr);
             scene->onKeypadBackHandler();
             h.wait(0.5);
         },
         0},
        {"the close call twice mid-game",
         [this](PopupSweet& game) {
             waitForStart();
             game._scoreBar->add(5);
             game.onCloseButton();
             game.gameFinish();
             h.wait(0.5);
         },
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = openByTap();
        ASSERT_NE(game, nullptr);
        const int before = machine->before;
        const int over = machine->over;
        c.close(*game);
        EXPECT_EQ(machine->before, before + 1);
        EXPECT_EQ(machine->over, over + 1);
        EXPECT_TRUE(machine->beforeFirst);
        EXPECT_EQ(machine->scoreAtOver, c.score);
        EXPECT_TRUE(main()->_popup.expired());
        EXPECT_FALSE(main()->_noTouch);
        EXPECT_EQ(game->getParent(), nullptr);
        h.wait(S_sweet_machine::kShowTime + 0.1);
        EXPECT_EQ(machine->_isPlaying, Play::Free);
    }
}

TEST_F(SweetMachineTest, LeavingTheArcadeDuringAGameEndsItOnce) {
    auto game = openByTap();
    ASSERT_NE(game, nullptr);
    waitForStart();
    // The machine is released with the scene; the test keeps it to read its counts.
    auto keep = machine->shared_from_this();
    h.leave();
    EXPECT_EQ(machine->before, 1);
    EXPECT_EQ(machine->over, 1);
    EXPECT_TRUE(h.errors.empty());
}

// Candies leave the planet while the time runs; a swipe pops them for a point, a time
// candy gives time back; then the bar leaves, no candy flies and the egg forms.
TEST_F(SweetMachineTest, TheGameLaunchesCandiesThatSwipesPopUntilTheTimeIsUp) {
    auto game = openByTap();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getAnchorPoint(), engine::Vec2(0.5, 0.5));
    EXPECT_EQ(game->convertToWorldSpace({0, 0}), engine::Vec2(0, 0));
    h.wait(MainStar::kEnterTime - 0.2);
    EXPECT_FALSE(game->_started);
    EXPECT_TRUE(game->_sweet.empty());
    h.wait(0.3);
    ASSERT_TRUE(game->_started);
    ASSERT_EQ(game->_sweet.size(), 1u);
    h.wait(4 * PopupSweet::kLaunchEvery);
    EXPECT_EQ(plays(Sweet::kLaunchSound), 5);
    EXPECT_NEAR(game->timeLeft(), PopupSweet::kGameTime - 3.3, 0.1);

    // A swipe across a candy, by finger.
    std::shared_ptr<Sweet> candy = game->_sweet.back();
    const engine::Vec2 at = game->convertToWorldSpace(candy->getPosition());
    h.down(at - engine::Vec2{60, 0});
    h.move(at + engine::Vec2{60, 0});
    h.up(at + engine::Vec2{60, 0});
    EXPECT_FALSE(candy->isVisible());
    EXPECT_EQ(std::count(game->_sweet.begin(), game->_sweet.end(), candy), 0);
    EXPECT_GE(game->_scoreBar->_score, 1);
    EXPECT_TRUE(game->isOpen()) << "a swipe does not close the game";

    // Time candies: 3 s back each, never beyond the full bar.
    struct TimeCase {
        double left;  // when they are popped
        int candies;
        double expected;
    };
    for (const TimeCase& c : {TimeCase{50, 4, 60}, TimeCase{20, 1, 23}}) {
        SCOPED_TRACE(c.left);
        h.wait(game->timeLeft() - c.left);
        const int score = game->_scoreBar->_score;
        // Only the case's candies are in play: those in flight leave the list.
        game->_sweet.clear();
        for (int i = 0; i < c.candies; ++i) {
            auto bonus = Sweet::create(PopupSweet::kTimeKind, game);
            bonus->setPosition({300.0 + i, 300});
            game->addChild(bonus, PopupSweet::kCandyZ);
            game->_sweet.push_back(bonus);
        }
        game->swipe({250, 300}, {350, 300});
        EXPECT_NEAR(game->timeLeft(), c.expected, 0.05);
        EXPECT_EQ(game->_scoreBar->_score, score + c.candies);
        h.wait(0.3);
        EXPECT_NEAR(game->_progressBar->_bar->getPercentage(), 100 * c.expected / PopupSweet::kGameTime, 1.5);
    }

    h.wait(game->timeLeft() - 0.1);
    EXPECT_FALSE(game->_timeUp);
    h.wait(0.2);
    ASSERT_TRUE(game->_timeUp);
    const int launched = plays(Sweet::kLaunchSound);
    h.wait(PopupSweet::kEggDelay - 0.2);
    EXPECT_EQ(plays(Sweet::kLaunchSound), launched) << "no candy leaves the planet after the time";
    EXPECT_EQ(game->_egg, nullptr);
    h.wait(0.3);
    ASSERT_NE(game->_egg, nullptr);
    // It bobs a few points about the screen's middle.
    EXPECT_NEAR(game->_egg->getPositionX(), zk::V::w_2(), 1e-6);
    EXPECT_NEAR(game->_egg->getPositionY(), zk::V::h_2(), 5);
}

TEST_F(SweetMachineTest, ACharacterInTheFreeStandOpensTheGameWithoutACoin) {
    const int before = main()->_playingMachineNum;
    common::RoleNode* role = roleAt(*machine, {170, 10});
    const double size = role->_size;
    EXPECT_TRUE(machine->staticJudgeNode(*role));
    h.frames(2);
    EXPECT_EQ(role->getParent(), machine);
    EXPECT_EQ(machine->_status, 1);
    EXPECT_EQ(main()->_playingMachineNum, before + 1);
    EXPECT_TRUE(machine->_isTouch);
    h.wait(2 * S_sweet_machine::kOpenDelay - 0.05);
    EXPECT_NEAR(role->getScaleX(), 0.9 * size, 1e-6);
    EXPECT_EQ(popup(), nullptr);
    h.wait(0.1);
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(plays("sfx26110036"), 1);
    EXPECT_EQ(role->getParent(), machine) << "the character stays through the game";
    // Lifting it out frees the stand; the game goes on.
    machine->roleTouchBegan(*role);
    EXPECT_EQ(machine->_status, 0);
    EXPECT_NE(popup(), nullptr);
}

// What the drop rule takes into the stand and what falls in front of the machine.
TEST_F(SweetMachineTest, OnlyOneCharacterWithinTheCabinetsWidthTakesTheStand) {
    struct Case {
        const char* what;
        engine::Vec2 at;  // the bottom centre, in the machine's units
        bool role;
        bool standTaken;
        bool takesStand;
    };
    const double high = (S_sweet_machine::kDropTop - machine->_position.y) - 20;
    const Case cases[] = {
        {"a character over the cabinet", {170, 10}, true, false, true},
        {"a character high above it, below layout height 740", {170, high}, true, false, true},
        {"a second character", {170, 10}, true, true, false},
        {"an item", {170, 10}, false, false, false},
        {"a character left of the machine", {-5, 10}, true, false, false},
        {"a character right of x 340", {345, 10}, true, false, false},
        {"a character below its bottom", {170, -5}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        machine->_status = c.standTaken ? 1 : 0;
        machine->_isTouch = true;  // no game opens meanwhile
        common::DynamicNode* node =
            c.role ? static_cast<common::DynamicNode*>(roleAt(*machine, c.at)) : itemAt(*machine, c.at, "D_food2");
        const double size = node->_size;
        machine->staticJudgeNode(*node);
        h.frames(2);
        // In the stand at 0.9 of its size; the floor gives what lands there its own.
        if (c.takesStand) {
            EXPECT_NEAR(node->getScaleX(), 0.9 * size, 1e-6);
        }
        EXPECT_EQ(node->getParent() == machine, c.takesStand);
        EXPECT_EQ(machine->_status, c.takesStand || c.standTaken ? 1 : 0);
        h.root()->carry(*node, -1, h.centreOf(*node));
        common::ZimoTool::instance().removeData(*node);
        node->removeFromParent();
        machine->_isTouch = false;
    }
}

TEST_F(SweetMachineTest, ASavedCharacterInTheStandIsBackWithNoGameAndCanBeLiftedOut) {
    common::RoleNode* role = roleAt(*machine, {170, 10});
    machine->staticJudgeNode(*role);
    h.wait(1);
    ASSERT_NE(popup(), nullptr);
    popup()->onCloseButton();
    h.wait(S_sweet_machine::kShowTime + 0.5);
    h.leave();
    h.enter("gamingshop");
    machine = h.as<CountingSweetMachine>("S_sweet_machine");
    ASSERT_NE(machine, nullptr);
    common::RoleNode* saved = nullptr;
    for (const auto& c : machine->getChildren())
        if (auto* r = dynamic_cast<common::RoleNode*>(c.get())) saved = r;
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(machine->_status, 1);
    h.wait(1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(machine->_isPlaying, Play::Free);
    machine->roleTouchBegan(*saved);
    EXPECT_EQ(machine->_status, 0);
}

// Taps by finger: a touch that moves more than 5 px sideways scrolls and starts nothing;
// one that moves up or down only is a tap; no tap counts while another finger is down.
TEST_F(SweetMachineTest, OnlyATouchThatStaysWithin5PxSidewaysIsATap) {
    struct Case {
        const char* what;
        engine::Vec2 move;
        bool otherFinger;
        bool starts;
    };
    const Case cases[] = {
        {"a still tap", {0, 0}, false, true},
        {"up and down only", {4, 60}, false, true},
        {"6 px sideways", {6, 0}, false, false},
        {"a tap while another finger is down", {0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 p = screenOf({170, 200});
        if (c.otherFinger) h.down({5, 5}, 2);
        h.down(p);
        h.move(p + c.move);
        h.up(p + c.move);
        EXPECT_EQ(machine->_isPlaying != Play::Free, c.starts);
        if (c.otherFinger) h.up({5, 5}, 2);
        h.wait(1);
        if (auto game = popup()) game->onCloseButton();
        h.wait(S_sweet_machine::kShowTime + 0.5);
        ASSERT_EQ(machine->_isPlaying, Play::Free);
    }
}

// A coin that is in while another finger is down opens the game once that finger is
// lifted, instead of leaving the arcade locked.
TEST_F(SweetMachineTest, ACoinInWhileAFingerIsDownOpensTheGameWhenTheFingerIsLifted) {
    common::DynamicNode* coin = itemAt(*machine, machine->_slotPos, "D_coin", {{"tag", 1}});
    ASSERT_TRUE(machine->slot(*coin));
    h.down({5, 5}, 2);
    h.wait(2);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(machine->_waitsForFingers);
    EXPECT_EQ(machine->_isPlaying, Play::Playing);
    EXPECT_TRUE(main()->_noTouch);
    h.up({5, 5}, 2);
    h.wait(2 * S_sweet_machine::kOpenDelay + 0.2);
    EXPECT_FALSE(machine->_waitsForFingers);
    EXPECT_NE(popup(), nullptr);
}

// The speaker's music goes down while the game is open and comes back after it; a play
// on its way out is left to end.
TEST_F(SweetMachineTest, TheArcadesMusicIsTurnedDownDuringTheGame) {
    auto* box = h.as<korvel_mall::gamingshop::S_box>("S_box");
    ASSERT_NE(box, nullptr);
    h.wait(3);
    ASSERT_NEAR(musicVolume(), 1, 1e-6);
    auto game = openByTap();
    ASSERT_NE(game, nullptr);
    h.wait(0.2);
    EXPECT_NEAR(musicVolume(), common::BaseMainLayer::kInstrumentsLow, 1e-6);
    game->onCloseButton();
    h.wait(common::BaseMainLayer::kInstrumentsFade / 2);
    EXPECT_GT(musicVolume(), common::BaseMainLayer::kInstrumentsLow);
    EXPECT_LT(musicVolume(), 1);
    h.wait(common::BaseMainLayer::kInstrumentsFade);
    EXPECT_NEAR(musicVolume(), 1, 1e-6);

    // The speaker switched off just before: its music fades out and stops all the same.
    h.wait(S_sweet_machine::kShowTime + 0.5);
    box->touchEvent();
    main()->instrumentsStop();
    main()->instrumentsRe();
    h.wait(3);
    EXPECT_TRUE(zk::sound().musicPlaysSince(1).empty());
}

}  // namespace
