#include "HubFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "locations/korvel_mall/app/select/node/S_door.h"
#include "locations/korvel_mall/app/select/node/S_packingpaper.h"
#include "locations/korvel_mall/app/select/node/S_shopGaming.h"
#include "locations/korvel_mall/app/select/node/S_signboard.h"

namespace {

using hubtest::HubTest;

TEST_F(HubTest, TheArcadeFrontMakesTheArcadeDoorNearX3000) {
    enterHub(1);
    auto* front = h.as<korvel_mall::S_shopGaming>("S_shopGaming");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->_categoryName, "s_shopGaming");
    // Two doors on B1: the supermarket's (a layout record) and the arcade's (the front's).
    korvel_mall::S_door* arcade = nullptr;
    for (int n = 1; n <= 2; ++n)
        if (auto* d = h.as<korvel_mall::S_door>("S_door", n); d && d->shopName() == "gamingshop") arcade = d;
    ASSERT_NE(arcade, nullptr);
    EXPECT_NEAR(arcade->getPositionX(), 575 + 2424.86, 1e-9);
    EXPECT_NEAR(arcade->getPositionY(), 4 + 220.88, 1e-9);
    EXPECT_EQ(arcade->getLocalZOrder(), -5100);
    EXPECT_EQ(arcade->_specialId, 1);
    EXPECT_EQ(arcade->_myInfo, nullptr) << "the front's door is not saved";
    // The last door built is the main layer's _door: the arcade's, made after the layout.
    EXPECT_EQ(main()->_door.lock().get(), arcade);
}

TEST_F(HubTest, WhatIsDroppedOnTheArcadeFrontLandsOnTheFloorUnderIt) {
    enterHub(1, "gamingshop");
    auto* front = h.as<korvel_mall::S_shopGaming>("S_shopGaming");
    ASSERT_NE(front, nullptr);
    auto rec = common::Record::make("D_cart", {{"position", {2700, 400}}});
    auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(front->staticJudgeNode(*item));
    h.wait(1.5);
    // B1's floor at x 2700 is the dip from (2554, 134) to (2783, 134).
    EXPECT_NEAR(item->getPositionX(), 2700, 1);
    EXPECT_LE(item->getPositionY(), 134 + 1);
}

TEST_F(HubTest, ASignboardSquashesOnceATap) {
    enterHub(1);
    auto* board = h.as<korvel_mall::S_signboard>("S_signboard");
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->_ignoreDetect);
    board->onTouchBegan2(0, 0, {});
    EXPECT_TRUE(board->_isTouch);
    h.wait(0.1);
    board->onTouchBegan2(0, 0, {});
    h.wait(0.2);
    EXPECT_FALSE(board->_isTouch);
}

TEST_F(HubTest, TheWrappingPaperShowsItsSheetsLeftAndAnEmptyStackComesBackFull) {
    struct Case {
        int paperNum;
        int shown;
    };
    for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        enterHub(1);
        auto paper = zk::create<korvel_mall::S_packingpaper>({{"position", {10, 10}}, {"paperNum", c.paperNum}});
        ASSERT_NE(paper, nullptr);
        ASSERT_EQ(paper->_papers.size(), 3u);
        int shown = 0;
        for (const auto& p : paper->_papers) shown += p.sprite->isVisible();
        EXPECT_EQ(shown, c.shown) << c.paperNum;
        EXPECT_EQ(paper->getContentSize(), engine::Size(160, 100));
        EXPECT_EQ(paper->_papers[2]._initPos, engine::Vec2(110.3, 44.5));
        h.leave();
    }
    // Taking sheets from the florist's stack on the desk.
    enterHub(1);
    auto* paper = h.as<korvel_mall::S_packingpaper>("S_packingpaper");
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->_paperNum, 3);
    EXPECT_TRUE(paper->takePaper());
    EXPECT_FALSE(paper->_papers[2].sprite->isVisible());
    EXPECT_EQ(paper->_myInfo->params["paperNum"], 2);
    h.leave();
    enterHub(1);
    EXPECT_EQ(h.as<korvel_mall::S_packingpaper>("S_packingpaper")->_paperNum, 2);
}

}  // namespace
