/*
 * Checks how the living room's desk, pictures and paint pick area answer drops and taps. Most
 * tests place an item or character over a piece and call staticJudgeNode directly, so the result
 * depends on that piece alone. True means the piece dealt with the drop, though not necessarily by
 * keeping it, while false hands the node on with its parent unchanged. The picture tests also
 * follow a swing through time and a change of festival state across a reload.
 */
#include "LivingFixture.h"
#include "common/tool/ActionFn.h"
#include "locations/korvel_home/app/home/node/S_livingroom_desk.h"
#include "locations/korvel_home/app/home/node/S_picture.h"
#include "locations/korvel_home/app/home/node/S_pigment.h"
#include "zk/services/Globals.h"

namespace {

using korvel_home::S_livingroom_desk;
using korvel_home::S_picture;
using korvel_home::S_pigment;

class CoffeeTableAndPicturesTest : public livingtest::LivingTest {
protected:
    // Looked up anew on each call, so a test gets the current piece even after reload() has
    // rebuilt the home.
    S_livingroom_desk* desk() const { return h.as<S_livingroom_desk>("S_livingroom_desk"); }
    S_picture* picture(int n) const { return h.as<S_picture>("S_picture", n); }
};

TEST_F(CoffeeTableAndPicturesTest, TheCoffeeTableTakesItemsOnItsTop) {
    S_livingroom_desk* d = desk();
    // On whole units, so that the top's edge is met exactly.
    d->setPosition(2828, 71);
    const double cw = d->getContentSize().width;
    struct Case {
        engine::Vec2 ref;
        bool onTop;
        engine::Vec2 rest;
    };
    // The top starts at y 23: a drop at 22 is not kept, one at 23 is lifted to 40, and one at 200
    // comes down to 104. Sideways, x = 2 moves in to 20 and cw - 1 moves back to cw - 10, while cw
    // + 1 is already off the desk.
    const Case cases[] = {
        {{50, 22}, false, {}},          {{50, 23}, true, {50, 40}},           {{50, 200}, true, {50, 114 - 10}},
        {{2, 60}, true, {10 + 10, 60}}, {{cw - 1, 60}, true, {cw - 10, 60}}, {{cw + 1, 60}, false, {}},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*d, c.ref);
        // True for the misses as well: the desk settles an item's drop even when it doesn't keep
        // it.
        EXPECT_TRUE(d->staticJudgeNode(*item, false));
        EXPECT_EQ(item->getParent() == d, c.onTop) << c.ref.x << "," << c.ref.y;
        if (!c.onTop) continue;
        EXPECT_NEAR(restingPoint(*item).x, c.rest.x, 1e-9) << c.ref.x << "," << c.ref.y;
        EXPECT_NEAR(restingPoint(*item).y, c.rest.y, 1e-9) << c.ref.x << "," << c.ref.y;
    }
    // A character is passed on to the next piece.
    common::RoleNode* r = roleAt(*d, {50, 60});
    EXPECT_FALSE(d->staticJudgeNode(*r, false));
    EXPECT_EQ(r->getParent(), h.root());
}

TEST_F(CoffeeTableAndPicturesTest, APictureSwingsOnceATapAndTakesOnlyDropsOnItsMiddle) {
    S_picture* p = picture(1);
    EXPECT_EQ(p->getAnchorPoint(), (engine::Vec2{0.5, 1}));
    EXPECT_EQ(korvel_home::Main::current()->_pictures.size(), 3u);
    ASSERT_TRUE(p->onTouchBegan2(0, 0, {}));
    EXPECT_TRUE(p->_isTouch);
    EXPECT_EQ(plays(S_picture::kSwingSound), 1);
    h.wait(0.3);
    EXPECT_NE(p->getRotation(), 0);
    p->onTouchBegan2(0, 0, {});  // while it swings: not restarted
    EXPECT_EQ(plays(S_picture::kSwingSound), 1);
    common::ActionFn::SwingOptions swing;
    swing.frequency = S_picture::kSwingFrequency;
    // This waits a full swing on top of the 0.3 already spent, so the swing is over and the
    // rotation must be exactly 0.
    h.wait(common::ActionFn::swingDuration(swing));
    EXPECT_FALSE(p->_isTouch);
    EXPECT_EQ(p->getRotation(), 0);

    // The test rectangle: half the picture, a tenth in from its lower left corner. An item
    // wholly in the top 40 per cent misses it and is left for the next piece; one that
    // reaches the middle falls to the floor beneath it.
    const engine::Size size = p->getContentSize();
    // The rectangle spans 0.1 to 0.6 of the height, so an item with its bottom at 0.61 just clears
    // it.
    common::DynamicNode* high = itemAt(*p, {size.width / 2, size.height * 0.61}, {10, 10});
    EXPECT_FALSE(p->isInside(*high));
    const engine::Vec2 before = high->getPosition();
    EXPECT_FALSE(p->staticJudgeNode(*high, false));
    EXPECT_EQ(high->getPosition(), before);
    common::DynamicNode* middle = itemAt(*p, {size.width / 2, size.height * 0.4}, {10, 10});
    EXPECT_TRUE(p->isInside(*middle));
    EXPECT_TRUE(p->staticJudgeNode(*middle, false));
    EXPECT_NE(middle->_placeNodeAction, nullptr);  // falling
}

TEST_F(CoffeeTableAndPicturesTest, TheFestivalPictureComesFromItsFolder) {
    struct Case {
        const char* state;
        const char* picture;
    };
    const Case cases[] = {{"christamas", "christamas/home/static/picture/2.png"},
                          {"christmas", "home/static/picture/2.png"},
                          {"", "home/static/picture/2.png"}};
    for (const Case& c : cases) {
        // Set before reload(), because the picture is looked up only after the home has been
        // entered again.
        zk::Globals::instance().KORVEL_FESTIVAL_STATE = c.state;
        reload();
        EXPECT_EQ(picture(2)->getPictureName(), c.picture) << c.state;
    }
}

TEST_F(CoffeeTableAndPicturesTest, APaintPickAreaJoinsTheListAndRefusesEveryDrop) {
    auto rec = common::Record::make("S_pigment", {{"position", {2600, 300}}, {"tag", 2}, {"color", 3}});
    auto area = std::dynamic_pointer_cast<S_pigment>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->_categoryName, "S_pigment");
    EXPECT_EQ(area->_color, 3);
    EXPECT_EQ(area->_tag, 2);
    EXPECT_EQ(area->getContentSize(), S_pigment::kSize);
    EXPECT_FALSE(area->_helpNode->isVisible());
    const auto& list = korvel_home::Main::current()->_pigment;
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().lock(), area);
    common::DynamicNode* item = itemAt(*area, {15, 5});
    EXPECT_FALSE(area->staticJudgeNode(*item, false));
    EXPECT_EQ(item->getParent(), h.root());
}

}  // namespace
