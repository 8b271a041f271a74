/*
 * Checks which dropped things the hive takes in, and that the swing started by a tap comes to an
 * end. Both tests call the hive's handlers directly, with no finger going down on screen.
 */
#include "ParkFixture.h"
#include "common/tool/ActionFn.h"
#include "locations/korvel_mermaidpark/app/park/node/D_honeybee.h"
#include "locations/korvel_mermaidpark/app/park/node/S_hive.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

class ParkHiveTest : public ParkTest {
protected:
    S_hive* hive() const { return h.as<S_hive>("S_hive"); }
    const engine::TouchEvent none{};
};

TEST_F(ParkHiveTest, TheHoneybeeGoesInsideAndEverythingElseGoesOn) {
    enter();
    S_hive* hv = hive();
    ASSERT_NE(hv, nullptr);
    // Stopped and set upright, so that a sway under way cannot shift the drop points, which are
    // given in the hive's units.
    hv->stopAllActions();
    hv->setRotation(0);
    EXPECT_EQ(hv->getContentSize().width, S_hive::kWidth);
    struct Case {
        const char* type;
        engine::Vec2 at;
        bool inside;
    };
    // Place and type both count: at x 40 a bee enters from y 10 or -19 but not from 45, and a
    // flower at the accepted 40,10 stays out.
    const Case cases[] = {{"D_honeybee", {40, 10}, true},  {"D_honeybee", {10, 10}, false},
                          {"D_honeybee", {40, 45}, false}, {"D_honeybee", {40, -19}, true},
                          {"D_flower", {40, 10}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.at.x << "," << c.at.y);
        auto* node = dropAt(*hv, c.at, {20, 20}, c.type);
        hv->staticJudgeNode(*node);
        EXPECT_EQ(node->getParent() == hv, c.inside);
        if (c.inside) {
            EXPECT_EQ(node->getPosition(), S_hive::kBeePlace);
            EXPECT_EQ(node->getLocalZOrder(), 1);
            EXPECT_FALSE(dynamic_cast<D_honeybee*>(node)->_isFlying);
        }
        // Taken away so that the next case meets an empty hive.
        node->removeFromParent(true);
    }
}

TEST_F(ParkHiveTest, ATapSwingsTheHiveOnceUntilItRests) {
    enter();
    S_hive* hv = hive();
    EXPECT_TRUE(hv->onTouchBegan2(0, 0, none));
    EXPECT_TRUE(hv->_isTouch);
    hv->flutterAction();  // its crown sways meanwhile: one swing at a time
    h.wait(common::ActionFn::swingDuration({1, S_hive::kSwingAmplitude, 0, {}}) + 0.2);
    EXPECT_FALSE(hv->_isTouch);
}

}  // namespace
