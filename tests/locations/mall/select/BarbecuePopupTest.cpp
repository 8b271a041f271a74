#include <cairo.h>

#include <fstream>

#include "BarbecueFixture.h"
#include "common/layers/ScreenButton.h"
#include "zk/files/IO.h"
#include "zk/services/NV.h"

namespace {

using namespace bbqtest;
using korvel_mall::ItemSeasoner;
using korvel_mall::ScrollViewBarbecue;

class BarbecuePopupTest : public BarbecueFixture {
protected:
    static std::string skewerFile(int n) { return zk::IO::CAMERA_PHOTO_PATH() + "/photo/barbecue/" + std::to_string(n) + ".png"; }
    std::vector<std::shared_ptr<common::D_food2>> live(const std::vector<std::weak_ptr<common::D_food2>>& list) {
        std::vector<std::shared_ptr<common::D_food2>> out;
        for (const auto& w : list)
            if (auto s = w.lock()) out.push_back(s);
        return out;
    }
};

TEST_F(BarbecuePopupTest, OpeningBringsTheSeasoningBarThenTheFoodBarUnderItsLid) {
    ASSERT_NE(booth(), nullptr);
    zk::NV::reset();
    h.tap(h.centreOf(*booth()));
    PopupBarbecue* p = popup();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(zk::NV::instance().isBannerShown());
    EXPECT_TRUE(p->_canTouch);
    EXPECT_EQ(plays(PopupBarbecue::kPanSound), 1);
    // The frame comes in (0.25 s), then the bars are built at their rest points.
    h.wait(0.3);
    ASSERT_TRUE(p->_seasonBar && p->_foodBar);
    ASSERT_NE(p->_foodBar->_cover, nullptr);
    const double built = playTimes(PopupBarbecue::kSeasonBarSound).at(0);
    EXPECT_FALSE(p->_seasonBar->_canTouch);
    h.wait(0.4);
    EXPECT_TRUE(p->_seasonBar->_canTouch);
    EXPECT_EQ(p->_seasonBar->getPosition(), p->_seasonBar->_enterPos);
    ASSERT_EQ(plays(PopupBarbecue::kFoodBarSound), 1);
    EXPECT_NEAR(playTimes(PopupBarbecue::kFoodBarSound)[0] - built, 0.2, 0.02);
    // In after its slide; the lid swings away and the bar takes touches 0.5 s later.
    h.wait(0.2);
    EXPECT_EQ(p->_foodBar->getPosition(), p->_foodBar->_enterPos);
    EXPECT_TRUE(p->_foodBar->_openCover);
    EXPECT_FALSE(p->_foodBar->_canTouch);
    h.wait(0.5);
    EXPECT_TRUE(p->_foodBar->_canTouch);
    EXPECT_TRUE(p->_foodBar->isAutoScrolling());
    h.wait(0.6);
    EXPECT_EQ(p->_foodBar->_cover->getParent(), nullptr);
    // A tap beside every control does nothing.
    h.tap({640, 40});
    h.wait(0.5);
    EXPECT_EQ(popup(), p);
    EXPECT_FALSE(p->_isQuit);
}

TEST_F(BarbecuePopupTest, TheFirstFifthAndNinthFoodsStartPanSoundsAndSendTheFoodBarAway) {
    PopupBarbecue* p = openPopup();
    ASSERT_NE(p, nullptr);
    struct Step {
        int count;
        int first;
        int fifth;
        bool barLeaves;
    };
    const Step steps[] = {{1, 1, 0, false}, {4, 1, 0, false}, {5, 1, 1, false}, {8, 1, 1, false}, {9, 1, 1, true}};
    int made = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        for (; made < s.count; ++made) putFood(1 + made % 8, 1 + made / 3, 0);
        h.wait(0.8);
        EXPECT_EQ(p->_currentFoodNum, s.count);
        EXPECT_EQ(plays(PopupBarbecue::kFirstFoodSound), s.first);
        EXPECT_EQ(plays(PopupBarbecue::kFifthFoodSound), s.fifth);
        EXPECT_EQ(p->_foodBar->_canTouch, !s.barLeaves);
    }
    // The food bar stays at its rest point out of sight; the seasoning bar stays in.
    h.wait(0.4);
    EXPECT_EQ(p->_foodBar->getParent(), p->_frame.get());
    EXPECT_EQ(p->_foodBar->getPosition(), p->_foodBar->_initPos);
    EXPECT_TRUE(p->_seasonBar->_canTouch);
    EXPECT_EQ(p->_panSoundList.size(), 3u);
}

TEST_F(BarbecuePopupTest, ClosingPhotographsEachFilledSkewerWithItsSauceAndNoSplatAndDropsTheItems) {
    const engine::Color4 green{0, 200, 0, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    writeSolid("res/select/4/static/machine/popup/stick.png", 16, 260, {230, 200, 150, 255});
    for (int f = 1; f <= 4; ++f) writeSolid("res/select/4/static/machine/popup/food/6_" + std::to_string(f) + ".png", 64, 64, green);
    writeSolid("res/select/4/static/machine/popup/jams/6/frame_1.png", 64, 64, red);
    writeSolid("res/select/4/static/machine/popup/sauce/1_1.png", 16, 16, blue);
    zk::NV::reset();
    PopupBarbecue* p = openPopup();
    ASSERT_NE(p, nullptr);
    Barbecue* first = putFood(6, 1);
    putFood(6, 3);
    ASSERT_NE(first, nullptr);
    // Sauce 1 at a judge point: a splat and one coat; three more coats to the top.
    auto* sauce = dynamic_cast<ItemSeasoner*>(p->_seasonBar->_items[0].get());
    ASSERT_NE(sauce, nullptr);
    sauce->foodTest(first->convertToWorldSpace({32, 32}));
    ASSERT_EQ(first->_seasonList[1].size(), 1u);
    for (int i = 0; i < 3; ++i) first->addJam(1);
    h.wait(0.2);
    sauce->foodTest(first->convertToWorldSpace({32, 32}));
    h.wait(1.1);
    sauce->foodTest(first->convertToWorldSpace({16, 16}));
    EXPECT_FALSE(first->_seasonList[1].empty());
    const int before = zk::Globals::instance().BARBECUE_PHOTO_NUM;

    p->onCloseButton();
    ASSERT_EQ(p->_photoIdList, (std::vector<int>{before + 1, before + 2}));
    EXPECT_TRUE(first->_seasonList[1].empty());
    EXPECT_EQ(first->getParent(), p->_stickList[0].get());
    EXPECT_EQ(p->_stickList[0]->getParent(), p->_frame.get());
    EXPECT_EQ(p->_stickList[0]->getRotation(), 0);
    cairo_surface_t* picture = cairo_image_surface_create_from_png(skewerFile(before + 1).c_str());
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    bool coated = false, splat = false;
    const int w = cairo_image_surface_get_width(picture), hgt = cairo_image_surface_get_height(picture);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color4 c = pixelAt(picture, x + 0.5, y + 0.5);
            coated = coated || (c.a > 200 && c.r > 90 && c.g > 60 && c.b < 60);
            splat = splat || (c.b > 120 && c.r < 100);
        }
    cairo_surface_destroy(picture);
    EXPECT_TRUE(coated);
    EXPECT_FALSE(splat);
    EXPECT_TRUE(std::filesystem::exists(skewerFile(before + 2)));
    EXPECT_FALSE(std::filesystem::exists(skewerFile(before + 3)));
    EXPECT_EQ(plays(PopupBarbecue::kPanSound), 1);

    // One frame later the two items, hidden, in both lists, in skewer order.
    h.frames(2);
    S_barbecue_booth* b = booth();
    auto made = live(b->_newBarbecue);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(live(b->_barbecues).size(), 2u);
    EXPECT_FALSE(made[0]->isVisible());
    EXPECT_EQ(made[0]->_myInfo->params.value("imgName", ""), skewerFile(before + 1));
    EXPECT_EQ(made[1]->_myInfo->params.value("imgName", ""), skewerFile(before + 2));
    EXPECT_TRUE(b->_isTouch);
    // Closed: the banner again, the booth free, the items dropping out.
    h.wait(0.5);
    EXPECT_TRUE(zk::NV::instance().isBannerShown());
    EXPECT_FALSE(b->_isTouch);
    EXPECT_TRUE(made[0]->isVisible());
    h.wait(1);
    EXPECT_TRUE(b->_newBarbecue.empty());

    // Back on the floor later, the items still show their skewers and join the booth's list.
    h.leave();
    enterSkyGarden();
    ASSERT_NE(booth(), nullptr);
    std::vector<std::string> shown;
    for (int n = 1; auto* item = h.as<common::D_food2>("D_food2", n); ++n)
        if (item->isSkewer()) shown.push_back(item->pictureFile());
    EXPECT_EQ(shown, (std::vector<std::string>{skewerFile(before + 1), skewerFile(before + 2)}));
    EXPECT_EQ(live(booth()->_barbecues).size(), 2u);
}

TEST_F(BarbecuePopupTest, ClosingWithNoFoodTakesNoPictureAndFreesTheBooth) {
    PopupBarbecue* p = openPopup();
    ASSERT_NE(p, nullptr);
    // Held here: the closed popup is destroyed before the checks below.
    const std::shared_ptr<engine::Node> keep = p->shared_from_this();
    p->onCloseButton();
    h.wait(0.6);
    EXPECT_TRUE(p->_photoIdList.empty());
    EXPECT_FALSE(std::filesystem::exists(skewerFile(1)));
    EXPECT_TRUE(booth()->_newBarbecue.empty());
    EXPECT_FALSE(booth()->_isTouch);
    EXPECT_FALSE(booth()->_ignoreTouch);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(BarbecuePopupTest, ClosingBeforeTheFoodBarComesInSkipsItsEntrance) {
    h.tap(h.centreOf(*booth()));
    PopupBarbecue* p = popup();
    ASSERT_NE(p, nullptr);
    h.wait(0.3);
    p->onCloseButton();
    h.wait(0.5);
    EXPECT_EQ(plays(PopupBarbecue::kFoodBarSound), 0);
}

// After a restart the counter starts again at 0 while the skewers of earlier runs stay in
// the sky garden, built in the floor's order. The cap still takes the oldest skewer by its
// number, and the new skewer's number goes on above all of them.
TEST_F(BarbecuePopupTest, AfterARestartTheCapTakesTheOldestSkewerByNumber) {
    // Fifteen skewers of an earlier run, numbered 6 to 20, saved in a scrambled order.
    const int order[] = {15, 6, 20, 9, 7, 18, 8, 10, 11, 12, 13, 14, 16, 17, 19};
    for (int i = 0; const int n : order) {
        const std::string file = skewerFile(n);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file) << "an earlier skewer";
        auto rec = common::Record::make("D_food2", {{"anchor", {0.5, 0.5}}, {"tag", 26}, {"imgName", file},
                                                    {"position", {1300 + 20 * i++, 60}}});
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        ASSERT_NE(item, nullptr);
        common::ZimoTool::instance().saveData(*item);
    }
    h.leave();
    zk::Globals::reset();
    ASSERT_EQ(zk::Globals::instance().BARBECUE_PHOTO_NUM, 0);
    enterSkyGarden();
    ASSERT_NE(booth(), nullptr);
    std::vector<int> numbers;
    for (const auto& s : live(booth()->_barbecues)) numbers.push_back(s->pictureNumber().value_or(0));
    EXPECT_EQ(numbers, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));

    // A new skewer by the child's taps: the booth, a food on the first skewer, the close button.
    PopupBarbecue* p = openPopup();
    ASSERT_NE(p, nullptr);
    putFood(6, 1);
    ASSERT_NE(p->_closeButton, nullptr);
    h.tap(h.centreOf(*p->_closeButton));
    h.wait(2);
    EXPECT_FALSE(std::filesystem::exists(skewerFile(6))) << "the oldest skewer goes";
    EXPECT_TRUE(std::filesystem::exists(skewerFile(15))) << "the first one built stays";
    EXPECT_TRUE(std::filesystem::exists(skewerFile(21))) << "the new skewer's number goes on above the others";
    numbers.clear();
    for (const auto& s : live(booth()->_barbecues))
        if (s->getParent()) numbers.push_back(s->pictureNumber().value_or(0));
    EXPECT_EQ(numbers, (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
}

}  // namespace

namespace {

// The floor left as the popup closes or while the skewer drops out: the skewer is kept
// below the booth, its picture named by its record.
TEST_F(BarbecuePopupTest, ASkewerOnItsWayOutWhenTheFloorIsLeftIsKeptBelowTheBooth) {
    for (double leaveAfter : {0.05, 0.6}) {
        SCOPED_TRACE(leaveAfter);
        PopupBarbecue* p = openPopup();
        ASSERT_NE(p, nullptr);
        putFood(6, 1);
        const int before = zk::Globals::instance().BARBECUE_PHOTO_NUM;
        ASSERT_NE(p->_closeButton, nullptr);
        h.tap(h.centreOf(*p->_closeButton));
        h.wait(leaveAfter);
        h.leave();
        enterSkyGarden();
        const common::D_food2* kept = nullptr;
        for (int n = 1; auto* item = h.as<common::D_food2>("D_food2", n); ++n)
            if (item->isSkewer() && item->pictureFile() == skewerFile(before + 1)) kept = item;
        ASSERT_NE(kept, nullptr);
        if (kept->getParent() == h.root()) {
            EXPECT_NEAR(kept->getPositionX(), S_barbecue_booth::kDropX, 1e-6);
            EXPECT_LE(kept->getPositionY(), S_barbecue_booth::kDropTargetY + 1e-6);
        } else {
            // Later in its fall it has landed on the long table below the booth, and is
            // kept there.
            EXPECT_NE(kept->getParent(), nullptr);
        }
    }
}

}  // namespace
