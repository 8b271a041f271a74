/*
 * Checks the planet, the satellites and the candies of the sweet game against a small fake popup,
 * moving time on with h.wait and then reading positions, effects and sounds. The fixture hangs the
 * popup beside the scene root with a real score bar as its child, and the pieces reach it through
 * a weak pointer. A candy is entered both among the popup's children and in its _sweet list, and
 * the tests follow both. The waits land just before or just after an expected event, so they
 * depend on the timing of the tested classes.
 */
#include <cmath>
#include <map>

#include "ArcadeFixture.h"
#include "common/layers/WorldRoot.h"
#include "engine/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/MainStar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/ScoreBar.h"
#include "locations/korvel_mall/app/gamingshop/node/sweet/Sweet.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"

namespace {

using arcadetest::ArcadeTest;
using namespace korvel_mall::gamingshop::sweet;

// A popup stand-in that notes when the planet calls it.
class FakeGame : public engine::Node, public SweetGame {
public:
    void start() override { startedAt = engine::Director::instance().getTime(); }
    void gameFinish() override { finishedAt = engine::Director::instance().getTime(); }
    // Minus one stands for not called yet, which is why the tests compare with zero before they
    // use the time.
    double startedAt = -1;
    double finishedAt = -1;
};

class SweetPiecesTest : public ArcadeTest {
protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        h.enter("gamingshop");
        game = std::make_shared<FakeGame>();
        h.root()->getParent()->addChild(game, 50);
        game->_scoreBar = zk::create<ScoreBar>({{"imgName", "gamingshop/sweet/score_bar.png"}});
        game->_scoreBar->setPosition({1000, 600});
        game->addChild(game->_scoreBar);
    }
    // The pointer shares its count with game, so it can be locked for as long as the fixture holds
    // game.
    std::weak_ptr<SweetGame> popup() const { return std::shared_ptr<SweetGame>(game, game.get()); }
    std::shared_ptr<Sweet> candy(int kind = 1) {
        auto s = Sweet::create(kind, popup());
        game->addChild(s);
        game->_sweet.push_back(s);
        return s;
    }
    // Looks at direct children only, and the comparison adds 1 or 0 for each particle system. An
    // effect taken off the popup no longer counts, so the same helper shows both that an effect
    // began and that it ended.
    int particles(const std::string& name) const {
        int n = 0;
        for (const auto& c : game->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get())) n += p->getEffectName() == name;
        return n;
    }
    std::shared_ptr<FakeGame> game;
};

TEST_F(SweetPiecesTest, ThePlanetStartsTheGame32SecondsAfterItsEntranceAndFinishesItASecondAfterLeaving) {
    auto star = MainStar::create(popup());
    game->addChild(star);
    const double t0 = engine::Director::instance().getTime();
    star->enterAction1();
    // 3.1 s lies just before the expected start and 3.25 s just after it, so an early start fails
    // the first check and a late one the second.
    h.wait(3.1);
    EXPECT_LT(game->startedAt, 0);
    h.wait(0.15);
    ASSERT_GE(game->startedAt, 0);
    EXPECT_NEAR(game->startedAt - t0, MainStar::kEnterTime, 0.05);
    const zk::Globals& g = zk::Globals::instance();
    EXPECT_NEAR(star->getPositionX(), 465 + g.X_OFFSET, 1e-6);
    EXPECT_NEAR(star->getPositionY(), 270 + g.Y_OFFSET, 1e-6);
    EXPECT_DOUBLE_EQ(star->getScaleX(), 1);
    EXPECT_DOUBLE_EQ(star->getRotation(), -15);
    EXPECT_DOUBLE_EQ(star->_mainStar->getAnchorPoint().y, 0.1);

    const double t1 = engine::Director::instance().getTime();
    star->leave();
    h.wait(1.05);
    ASSERT_GE(game->finishedAt, 0);
    EXPECT_NEAR(game->finishedAt - t1, MainStar::kLeaveTime, 0.05);
    EXPECT_NEAR(star->getPositionX(), zk::V::w() + 280, 1e-6);
    EXPECT_NEAR(star->getPositionY(), zk::V::h(), 1e-6);
    EXPECT_DOUBLE_EQ(star->getScaleX(), 0.5);
}

TEST_F(SweetPiecesTest, SquashesDoNotStackAndSatellitesCircle) {
    auto star = MainStar::create(popup());
    game->addChild(star);
    // Near the end of the first half second, each has nearly reached the next point.
    h.wait(0.46);
    // Points are numbered from 1 but kOrbit is indexed from 0: satellite 0 heads for point 2,
    // which is kOrbit[1].
    const int next[3] = {2, 6, 9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(star->orbitPoint(i), next[i]);
        const engine::Vec2 d = star->_satellites[static_cast<std::size_t>(i)]->getPosition() -
                               MainStar::kOrbit[static_cast<std::size_t>(next[i] - 1)];
        EXPECT_LT(std::hypot(d.x, d.y), 8) << "satellite " << i;
    }
    EXPECT_EQ(star->_satellites[0]->getLocalZOrder(), 1);
    EXPECT_GT(star->_satellites[0]->getScaleX(), 1);

    // The second and third calls come 0.1 s and 0.2 s after the first. At 0.33 s the lock must be
    // free and both scales back at kInnerSize; a squash that started from an already squashed
    // scale would end elsewhere.
    star->mainStarScale();
    h.wait(0.1);
    star->mainStarScale();
    h.wait(0.1);
    star->mainStarScale();
    h.wait(0.13);
    EXPECT_FALSE(star->_mainStarScaleLock);
    EXPECT_DOUBLE_EQ(star->_mainStar->getScaleX(), MainStar::kInnerSize);
    EXPECT_DOUBLE_EQ(star->_mainStar->getScaleY(), MainStar::kInnerSize);
}

TEST_F(SweetPiecesTest, CandiesNeverLeaveByTheTopAndHalfLeaveByTheBottom) {
    EXPECT_EQ(Sweet::edgeOf(2), Sweet::Edge::Bottom);
    EXPECT_EQ(Sweet::edgeOf(5), Sweet::Edge::Bottom);
    EXPECT_EQ(Sweet::edgeOf(6), Sweet::Edge::Left);
    EXPECT_EQ(Sweet::edgeOf(7), Sweet::Edge::Left);
    EXPECT_EQ(Sweet::edgeOf(8), Sweet::Edge::Right);
    EXPECT_EQ(Sweet::edgeOf(9), Sweet::Edge::Right);
    // A fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance from
    // run to run.
    engine::Random::instance().seed(32);
    std::map<Sweet::Edge, int> edges;
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        auto s = candy();
        s->flyAction(1.6);
        ++edges[s->_edge];
    }
    // With 400 candies about 200 should go to the bottom and 100 to each side, each within 40.
    EXPECT_NEAR(edges[Sweet::Edge::Bottom], n / 2, n / 10);
    EXPECT_NEAR(edges[Sweet::Edge::Left], n / 4, n / 10);
    EXPECT_NEAR(edges[Sweet::Edge::Right], n / 4, n / 10);
    // The flights last 1.6 s, so by 1.7 s the candies must have left both the list and the popup's
    // children without being touched.
    h.wait(1.7);
    EXPECT_TRUE(game->_sweet.empty());
    int left = 0;
    for (const auto& c : game->getChildren()) left += dynamic_cast<Sweet*>(c.get()) != nullptr;
    EXPECT_EQ(left, 0);
}

TEST_F(SweetPiecesTest, ACandyPoppedInFlightBurstsThereAndIsRemovedAtItsEnd) {
    auto s = candy(3);
    auto other = candy(4);
    auto third = candy(5);
    s->flyAction();
    h.wait(0.3);
    s->touchEffect();
    EXPECT_FALSE(s->isVisible());
    // The popped candy leaves the list at once, while the other two stay in order.
    EXPECT_EQ(game->_sweet, (std::vector<std::shared_ptr<Sweet>>{other, third}));
    EXPECT_EQ(particles("game_xiaomie"), 1);
    EXPECT_EQ(particles("game_xiaomie2"), 1);
    EXPECT_EQ(particles("game_feituowei"), 1);
    EXPECT_EQ(plays(Sweet::kBurstSound), 1);
    h.wait(Sweet::kTrailTime + 0.05);
    EXPECT_EQ(particles("game_feituowei"), 0);
    EXPECT_EQ(particles("game_fenshu"), 1);
    std::weak_ptr<Sweet> weak = s;
    // The test's own pointer has to go first, or the candy could not expire. Either outcome
    // passes: destroyed, or still held somewhere but without a parent.
    s.reset();
    h.wait(1);
    EXPECT_TRUE(weak.expired() || !weak.lock()->getParent());
    // Still one play, so the end of the interrupted flight did not burst the candy again.
    EXPECT_EQ(plays(Sweet::kBurstSound), 1);
}

TEST_F(SweetPiecesTest, WithoutItsScoreBarATrailEndsWithoutTheScoreBurst) {
    auto s = candy();
    s->setPosition({300, 300});
    s->touchEffect();
    // The bar goes while the trail is still running. The test leaves the _scoreBar member itself
    // alone, so what changes here is the bar's parent.
    game->_scoreBar->removeFromParent();
    h.wait(Sweet::kTrailTime + 0.05);
    EXPECT_EQ(particles("game_feituowei"), 0);
    EXPECT_EQ(particles("game_fenshu"), 0);
}

}  // namespace
