/*
 * Checks the global game object: that it remembers the scene before the current one, even when a
 * new game replaces it, and that it starts only once.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "zk/core/ZkFixture.h"
#include "zk/game/GameBase.h"

namespace zk {
namespace {

class GameBaseTest : public test::ZkFixture {
protected:
    void TearDown() override {
        // The installed game is global and would otherwise stay in place for the next test.
        GameBase::install(nullptr);
        ZkFixture::TearDown();
    }

    // The name is set before the switch, since the scene's name is what the game reports later.
    void enter(const std::string& name) {
        auto scene = engine::Scene::create();
        scene->setName(name);
        director().replaceScene(scene);
        step();
    }
};

TEST_F(GameBaseTest, ThePreviousSceneSurvivesANewGame) {
    auto first = GameBase::installNew();
    EXPECT_EQ(first->getPreSceneName(), "");
    enter("select");
    enter("home");
    EXPECT_EQ(first->getPreSceneName(), "select");

    // A package load replaces the global game; the new one still knows where the player came from.
    auto second = GameBase::installNew();
    EXPECT_NE(second, first);
    EXPECT_EQ(GameBase::current(), second);
    EXPECT_EQ(second->TAG(), "game");
    EXPECT_EQ(second->getPreSceneName(), "select");
    enter("Park");
    // "home" was entered before the second game existed, so that game must have taken over the
    // current scene's name as well as the previous one.
    EXPECT_EQ(GameBase::current()->getPreSceneName(), "home");
}

TEST_F(GameBaseTest, StartupRunsOnce) {
    auto game = GameBase::installNew();
    EXPECT_FALSE(game->isStarted());
    game->startup();
    game->startup();
    EXPECT_TRUE(game->isStarted());
    // Two calls give one warning: the repeated startup is reported and otherwise ignored.
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace zk
