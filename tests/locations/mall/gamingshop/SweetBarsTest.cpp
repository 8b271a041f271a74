/*
 * Checks the small display parts of the sweet game: the score bar, the countdown bar with its
 * clock, and the stretching line. Each test builds its part with made, which puts it under the
 * scene's root so that its actions advance while the test waits. Positions, scales and percentages
 * are then read partway through and after an action, to test both its speed and its final state.
 */
#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/LineNode1.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ProgressBar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ScoreBar.h"

namespace {

using arcadetest::ArcadeTest;
using korvel_mall::gamingshop::sweet::LineNode1;
using korvel_mall::gamingshop::sweet::ProgressBar;
using korvel_mall::gamingshop::sweet::ScoreBar;

class SweetBarsTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
    }
    template <class T>
    std::shared_ptr<T> made(nlohmann::json params = nlohmann::json::object()) {
        auto node = zk::create<T>(params);
        // The parent keeps the node alive and running; the returned pointer is a second owner,
        // which a test must drop before it can see the node released.
        h.root()->addChild(node, 5000);
        return node;
    }
    // The digits shown, units first, by their x.
    static std::vector<double> shownXs(const ScoreBar& bar) {
        std::vector<double> xs;
        for (const auto& n : bar._num)
            if (n->isVisible()) xs.push_back(n->getPositionX());
        return xs;
    }
};

TEST_F(SweetBarsTest, TheScoreStandsCentredByItsNumberOfDigits) {
    auto bar = made<ScoreBar>({{"imgName", "gamingshop/sweet/score_bar.png"}});
    const double mid = bar->getContentSize().width / 2;
    EXPECT_EQ(shownXs(*bar), (std::vector<double>{mid}));
    struct Case {
        int score;
        std::vector<double> xs;
    };
    // Offsets are measured from the middle of the bar: two digits stand 20 to each side, three
    // stand 30 apart. For 305 the 5 is on the right, the 0 in the middle and the 3 on the left.
    const Case cases[] = {{7, {mid}}, {42, {mid + 20, mid - 20}}, {305, {mid + 30, mid, mid - 30}}};
    for (const Case& c : cases) {
        auto fresh = made<ScoreBar>({{"imgName", "gamingshop/sweet/score_bar.png"}, {"score", c.score}});
        EXPECT_EQ(shownXs(*fresh), c.xs) << c.score;
    }
    // From 9 to 10 the units move right and the tens come in on the left.
    auto nine = made<ScoreBar>({{"imgName", "gamingshop/sweet/score_bar.png"}, {"score", 9}});
    // Goes through add and not a fresh bar, so it also proves that the existing digits are laid
    // out again when their number changes.
    nine->add();
    EXPECT_EQ(nine->_score, 10);
    EXPECT_EQ(shownXs(*nine), (std::vector<double>{mid + 20, mid - 20}));
    EXPECT_EQ(plays(ScoreBar::kAddSound), 1);
}

TEST_F(SweetBarsTest, TwentyPointsComeOneByOneOverTwoSecondsWithPulsesThatNeverStack) {
    auto bar = made<ScoreBar>({{"imgName", "gamingshop/sweet/score_bar.png"}});
    bar->setScale(0.5);
    // Points arrive 0.1 s apart: one by 0.12 s, not yet twenty at 1.92 s, and the full twenty at
    // 2.12 s.
    bar->addMany(20);
    h.wait(0.12);
    EXPECT_EQ(bar->_score, 1);
    EXPECT_GT(bar->getScaleX(), 0.5);
    h.wait(1.8);
    EXPECT_LT(bar->_score, 20);
    h.wait(0.2);
    EXPECT_EQ(bar->_score, 20);
    EXPECT_EQ(plays(ScoreBar::kAddSound), 20);
    // A pulse ends at scale 1 whatever the scale before it.
    h.wait(0.3);
    EXPECT_DOUBLE_EQ(bar->getScaleX(), 1);
    // Two pulses in a row. If they added up, the scale could pass the 1.2 that is checked as the
    // upper limit below.
    bar->scaleEffect();
    bar->scaleEffect();
    h.wait(0.04);
    const double mid = bar->getScaleX();
    EXPECT_GT(mid, 1);
    EXPECT_LT(mid, 1.2);
}

TEST_F(SweetBarsTest, TheCountdownBarEmptiesAndRefillsWithItsClock) {
    auto bar = made<ProgressBar>();
    const double H = bar->levelHeight();
    EXPECT_DOUBLE_EQ(bar->_bar->getPercentage(), 100);
    EXPECT_EQ(bar->_count, ProgressBar::kFullCount);

    // Runs to 0 over 70 s, so 35 s leaves half. At the bottom the clock rests at kRollFloor, not
    // at 0.
    bar->countDown(0, 70);
    h.wait(35);
    EXPECT_NEAR(bar->_bar->getPercentage(), 50, 1);
    h.wait(35.1);
    EXPECT_DOUBLE_EQ(bar->_bar->getPercentage(), 0);
    EXPECT_DOUBLE_EQ(bar->_roll->getPositionY(), ProgressBar::kRollFloor);

    // At 70 or more the bar fills in 0.2 s with the clock at the full height, and no
    // countdown follows.
    bar->countDown(0, 10);
    h.wait(1);
    // Called while a 10 s countdown is running. The count is still kFullCount, so the bar fills,
    // and the later 2 s wait proves that the old countdown was stopped too.
    bar->changeCount();
    h.wait(ProgressBar::kChangeTime + 0.05);
    EXPECT_DOUBLE_EQ(bar->_bar->getPercentage(), 100);
    EXPECT_DOUBLE_EQ(bar->_roll->getPositionY(), H);
    h.wait(2);
    EXPECT_DOUBLE_EQ(bar->_bar->getPercentage(), 100);

    bar->setValue(0.5);
    EXPECT_EQ(bar->_count, ProgressBar::kFullCount + 1);
    h.wait(0.55);
    EXPECT_DOUBLE_EQ(bar->_bar->getPercentage(), 50);
    // At half the clock stands at half the height plus kRollFloor, whereas the full bar above put
    // it at H with nothing added.
    EXPECT_DOUBLE_EQ(bar->_roll->getPositionY(), H * 0.5 + ProgressBar::kRollFloor);
    // With this flag off, setValue does nothing: neither the count nor the bar changes, although a
    // value of 1 would have filled it.
    bar->_canAction = false;
    bar->setValue(1);
    EXPECT_EQ(bar->_count, ProgressBar::kFullCount + 1);
    h.wait(0.6);
    EXPECT_DOUBLE_EQ(bar->_bar->getPercentage(), 50);
}

TEST_F(SweetBarsTest, LeavingTheClockRingsAtOnceAndTheBarSlidesOutASecondLater) {
    auto bar = made<ProgressBar>();
    bar->setPosition({300, 200});
    h.wait(0.1);
    bar->leave();
    EXPECT_EQ(plays(ProgressBar::kRingSound), 1);
    EXPECT_DOUBLE_EQ(bar->_roll->getRotation(), 0);
    // At 0.9 s the bar has not moved yet. By 1.6 s it has slid out sideways at the same height,
    // and the clock has stopped swinging and is upright.
    h.wait(0.9);
    EXPECT_DOUBLE_EQ(bar->getPositionX(), 300);
    h.wait(0.7);
    EXPECT_DOUBLE_EQ(bar->getPositionX(), -100);
    EXPECT_DOUBLE_EQ(bar->getPositionY(), 200);
    EXPECT_DOUBLE_EQ(bar->_roll->getRotation(), 0);
}

TEST_F(SweetBarsTest, TheLineStretchesToItsLengthThenFadesAway) {
    auto line = made<LineNode1>({{"imgName", "gamingshop/sweet/line.png"}});
    const double w = line->getContentSize().width;
    // The target scale is the length divided by the picture's width, here 4. The line starts at
    // scale 0 and stays unseen until drawLine.
    line->initData(w * 4);
    EXPECT_DOUBLE_EQ(line->getScaleX(), 0);
    EXPECT_DOUBLE_EQ(line->scaleXNum, 4);
    EXPECT_DOUBLE_EQ(line->maxDis, w * 4);
    bool called = false;
    line->drawLine([&] { called = true; });
    h.wait(LineNode1::kDrawTime + 0.05);
    EXPECT_TRUE(called);
    EXPECT_DOUBLE_EQ(line->getScaleX(), 4);
    EXPECT_DOUBLE_EQ(line->getScaleY(), 2);
    std::weak_ptr<engine::Node> weak = line;
    line->outStage();
    // Leaves the scene as the remaining owner, so the node can go once outStage has finished.
    line.reset();
    h.wait(LineNode1::kOutTime + 0.05);
    EXPECT_TRUE(weak.expired() || !weak.lock()->getParent());
}

}  // namespace
