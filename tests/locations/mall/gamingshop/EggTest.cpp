/*
 * Follows the egg of the sweet game from forming to the end of the game. Candies fly in from the
 * screen's edges to form it, eight swipes crack it for a point each, and the ninth bursts it into
 * further points, after which the main star leaves and the game is told to finish. The egg works
 * with the score bar and the star through the game, so the fixture puts real ones into a small
 * fake game. Swipes are made by calling eggTouchEffect, and _touchLock and _bombLock decide
 * whether one counts.
 */
#include <map>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/tool/GuideTool.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/Egg.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/MainStar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ScoreBar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/Sweet.h"
#include "zk/screen/V.h"

namespace {

using arcadetest::ArcadeTest;
using namespace korvel_mall::gamingshop::sweet;

// Notes the time at which it is told to finish and ends nothing. finishedAt is -1 until then, so a
// negative value means that the game is still running.
class FakeGame : public engine::Node, public SweetGame {
public:
    void start() override {}
    void gameFinish() override { finishedAt = engine::Director::instance().getTime(); }
    double finishedAt = -1;
};

class EggTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        game = std::make_shared<FakeGame>();
        h.root()->getParent()->addChild(game, 50);
        // This pointer shares ownership with game but points at its SweetGame base. The temporary
        // is gone after the line, yet the weak pointer stays valid for as long as game lives.
        std::weak_ptr<SweetGame> popup = std::shared_ptr<SweetGame>(game, game.get());
        game->_scoreBar = zk::create<ScoreBar>({{"imgName", "gamingshop/sweet/score_bar.png"}});
        game->_scoreBar->setPosition({1000, 600});
        game->addChild(game->_scoreBar);
        game->_mainStar = MainStar::create(popup);
        game->addChild(game->_mainStar);
        egg = Egg::create(popup);
        egg->setPosition({zk::V::w() / 2, zk::V::h() / 2});
        // The egg goes in last, because it starts to form once it is in the popup and the score
        // bar and star are in place by then.
        game->addChild(egg, 200);
        h.frames(1);
        ASSERT_NE(egg->_sfx26110049, zk::kEmptySoundHandle) << "the egg forms once it is in the popup";
    }
    bool handShown() const { return game->getChildByTag(common::GuideTool::kHandTag) != nullptr; }
    std::shared_ptr<FakeGame> game;
    std::shared_ptr<Egg> egg;
};

TEST_F(EggTest, FiveOfTheTwentyFormingCandiesComeFromEachEdge) {
    std::map<std::string, int> edges;
    const double w = zk::V::w(), hh = zk::V::h();
    for (const auto& c : game->getChildren()) {
        auto* s = dynamic_cast<Sweet*>(c.get());
        if (!s) continue;
        EXPECT_FALSE(s->_bubble->isVisible());
        const engine::Vec2 p = s->getPosition();
        // Top and bottom are tested first, so a candy beyond a corner counts there and not at a
        // side. One that starts in view is filed as inside and fails the comparison.
        ++edges[p.y > hh ? "top" : p.y < 0 ? "bottom" : p.x < 0 ? "left" : p.x > w ? "right" : "inside"];
    }
    EXPECT_EQ(edges, (std::map<std::string, int>{{"bottom", 5}, {"left", 5}, {"right", 5}, {"top", 5}}));
    h.wait(3);
    int left = 0;
    for (const auto& c : game->getChildren()) left += dynamic_cast<Sweet*>(c.get()) != nullptr;
    EXPECT_EQ(left, 0);
}

TEST_F(EggTest, SwipesCrackTheEggEightTimesAndTheNinthBurstsItIntoTwentyPoints) {
    // While it forms, swipes score nothing.
    h.wait(1);
    egg->eggTouchEffect();
    EXPECT_EQ(game->_scoreBar->_score, 0);
    // One second of the forming is over, so this wait ends 0.1 s after kFormTime, when the lock
    // has opened and the hand invites a swipe.
    h.wait(Egg::kFormTime - 1 + 0.1);
    EXPECT_FALSE(egg->_touchLock);
    EXPECT_TRUE(handShown());

    // Six crack pictures serve eight swipes: from the sixth on the picture stays the same while
    // count and score go on.
    const int cracks[] = {1, 2, 3, 4, 5, 6, 6, 6};
    for (int i = 0; i < 8; ++i) {
        egg->eggTouchEffect();
        EXPECT_FALSE(handShown()) << "swipe " << i + 1;
        // A second swipe within the pulse counts nothing.
        egg->eggTouchEffect();
        EXPECT_EQ(game->_scoreBar->_score, i + 1) << "swipe " << i + 1;
        ASSERT_NE(egg->_crack, nullptr);
        EXPECT_EQ(egg->_touchCount, i + 1);
        EXPECT_EQ(egg->_crack->getPictureName(), std::string(Egg::kFolder) + "crack_" + std::to_string(cracks[i]) + ".png");
        // The pulse has to end before the next swipe, which would otherwise be dropped like the
        // doubled one above.
        h.wait(Egg::kPulseTime + 0.02);
        EXPECT_TRUE(handShown()) << "swipe " << i + 1;
    }
    EXPECT_EQ(plays(Egg::kHitSound), 8);

    const double t0 = engine::Director::instance().getTime();
    egg->eggTouchEffect();
    EXPECT_TRUE(egg->_bombLock);
    EXPECT_FALSE(handShown());
    EXPECT_EQ(egg->_crack, nullptr);
    // The bursting swipe scores nothing by itself; its points arrive later, and until then
    // _bombLock turns further swipes away.
    EXPECT_EQ(game->_scoreBar->_score, 8);
    egg->eggTouchEffect();
    EXPECT_EQ(game->_scoreBar->_score, 8);
    h.wait(Egg::kPointsAt + 0.08);
    EXPECT_EQ(game->_scoreBar->_score, 8);
    h.wait(0.05);
    EXPECT_EQ(game->_scoreBar->_score, 9);
    EXPECT_EQ(plays(Egg::kBurstSound), 1);
    // The points come in gradually. The first arrives between 0.08 and 0.13 s after kPointsAt;
    // this wait ends 0.07 s before kLeaveAt with some still to come, and the next one 0.08 s after
    // it with all of them counted.
    h.wait(Egg::kLeaveAt - Egg::kPointsAt - 0.2);
    EXPECT_LT(game->_scoreBar->_score, 8 + Egg::kBurstPoints);
    h.wait(0.15);
    EXPECT_EQ(game->_scoreBar->_score, 8 + Egg::kBurstPoints);
    EXPECT_LT(game->finishedAt, 0);
    h.wait(1.1);
    ASSERT_GE(game->finishedAt, 0);
    // The finish comes only after the star has left, kLeaveTime after kLeaveAt. The tolerance
    // leaves room for a few frames.
    EXPECT_NEAR(game->finishedAt - t0, Egg::kLeaveAt + MainStar::kLeaveTime, 0.05);
    EXPECT_FALSE(handShown());
}

}  // namespace
