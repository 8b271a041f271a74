/*
 * Follows a script word such as "@S_shelf#2+10,-5" from ScriptParser, which splits it up, to
 * TargetResolver, which turns it into a point on the screen. The resolver is not handed a session,
 * so a test calls enterRoom first to have objects to find. The last test sends such words through
 * ScriptRunner as a whole drag.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "AppScenes.h"
#include "apps/korvel/GameSession.h"
#include "apps/korvel/ScriptLineError.h"
#include "apps/korvel/ScriptParser.h"
#include "apps/korvel/ScriptRunner.h"
#include "apps/korvel/TargetResolver.h"
#include "common/objects/SceneObject.h"

namespace korvel {
namespace {

engine::Vec2 resolve(const std::string& word, int line = 1) {
    return TargetResolver::resolve(ScriptParser::parseTarget(word, line), line);
}

engine::Vec2 centreOf(const common::SceneObject* o) { return o->getWorldBoundingBox().center(); }

class TargetResolverTest : public ::testing::Test {
protected:
    // May be called again within a test: the session is then started anew with the other settings
    // and the room entered again.
    void enterRoom(Settings settings = {}) {
        apptest::registerScenes();
        ASSERT_TRUE(session.start({{}, settings, false}));
        ASSERT_TRUE(session.enter("testroom", nlohmann::json::object()));
    }
    GameSession session;
};

TEST_F(TargetResolverTest, ObjectsAreCountedByTypeInBuildOrderAndOffsetFromTheirCentre) {
    enterRoom();
    const common::SceneObject* first = TargetResolver::find("S_shelf", 1);
    const common::SceneObject* second = TargetResolver::find("S_shelf", 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->_tag, 1);
    EXPECT_EQ(second->_tag, 2);
    EXPECT_EQ(TargetResolver::find("S_shelf", 3), nullptr);
    EXPECT_NE(TargetResolver::find("D_ball", 1), nullptr);

    EXPECT_EQ(resolve("@S_shelf"), centreOf(first));
    EXPECT_EQ(resolve("@S_shelf#1"), centreOf(first));
    // With a second shelf centred at 100,50 this gives 110,45. In the next word the plus sign only
    // opens the offset and the minus belongs to the number, so x falls by 0.5.
    EXPECT_EQ(resolve("@S_shelf#2+10,-5"), centreOf(second) + engine::Vec2(10, -5));
    EXPECT_EQ(resolve("@S_shelf#2+-0.5,0"), centreOf(second) + engine::Vec2(-0.5, 0));
    EXPECT_EQ(resolve("12,34.5"), engine::Vec2(12, 34.5));
    // The shelves stand where the layout puts them, in screen units.
    EXPECT_LT(centreOf(first).x, centreOf(second).x);
}

TEST_F(TargetResolverTest, TargetsFollowTheWorldScale) {
    enterRoom();
    // Kept as a plain point, not as an object, so it stays usable after the room is entered again.
    const engine::Vec2 atOne = resolve("@S_shelf#2");
    Settings doubled;
    doubled.scale = 2;
    enterRoom(doubled);
    const engine::Vec2 atTwo = resolve("@S_shelf#2");
    EXPECT_NEAR(atTwo.x, 2 * atOne.x, 1e-6);
    EXPECT_NEAR(atTwo.y, 2 * atOne.y, 1e-6);
}

TEST_F(TargetResolverTest, ATargetThatNamesNoObjectIsABadLine) {
    enterRoom();
    // The messages also fix the wording of the count: "1 live object", but "objects" for 0 and 2.
    const struct {
        const char* word;
        const char* message;
    } cases[] = {
        {"@S_shelf#3", "the location has 2 live objects of type S_shelf"},
        {"@S_sofa", "the location has 0 live objects of type S_sofa"},
        {"@D_ball#2+1,1", "the location has 1 live object of type D_ball"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        try {
            resolve(c.word, 7);
            ADD_FAILURE() << "resolved";
        } catch (const ScriptLineError& e) {
            EXPECT_EQ(e.line(), 7);
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.message();
            EXPECT_NE(e.message().find(c.word), std::string::npos) << e.message();
        }
    }
}

TEST_F(TargetResolverTest, ADragBetweenTargetsCarriesTheItemOntoTheNamedPiece) {
    enterRoom();
    // The journal lives outside the session, so it is emptied first; the comparison below then
    // allows a single entry.
    testloc::journal().clear();
    const Script script = ScriptParser::parse("wait 0.5\ndrag @D_ball @S_shelf#2 0.3\nwait 1\n", true);
    ScriptRunner(session, nullptr).run(script.commands);
    EXPECT_EQ(testloc::journal(), std::vector<std::string>{"shelf 2 took"});
}

}  // namespace
}  // namespace korvel
