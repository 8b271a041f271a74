/*
 * Runs the shop fronts of the hub's floors through the harness that HubTest provides. A test
 * enters a floor, picks up a live node by type, calls its touch or drop handler, lets the game
 * clock run and then checks flags, positions and logged sounds. Nodes come from h.as by type name
 * and occurrence, or from onRoot, which searches the world root by C++ type. Floor number 1 is B1,
 * 2 is 1F and 3 is 2F. What a floor is built from, such as stored keys and the date, has to be set
 * before enterHub.
 */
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
    korvel_mall::hub::S_door* arcade = nullptr;
    // The occurrence number starts at 1. Both doors are tried, so the test does not depend on
    // which of them is listed first.
    for (int n = 1; n <= 2; ++n)
        if (auto* d = h.as<korvel_mall::hub::S_door>("S_door", n); d && d->shopName() == "gamingshop") arcade = d;
    ASSERT_NE(arcade, nullptr);
    // The sums come to x 2999.86 and y 224.88; the tolerance of 1e-9 leaves room for
    // floating-point rounding and nothing more.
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
    // The cart starts at y 400, well above the floor, so it has to fall before the last check can
    // hold.
    auto rec = common::Record::make("D_cart", {{"position", {2700, 400}}});
    auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(front->staticJudgeNode(*item));
    h.wait(1.5);
    // B1's floor at x 2700 is the dip from (2554, 134) to (2783, 134).
    EXPECT_NEAR(item->getPositionX(), 2700, 1);
    // The bound is one-sided because the floor dips between the two points at y 134: any resting
    // height up to 135 passes, and a cart still hanging at 400 fails.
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
    // This tap comes 0.1 s into the squash. The flag must be clear 0.3 s after the first tap, so a
    // second tap that kept the board busy for longer than 0.2 s more would show.
    board->onTouchBegan2(0, 0, {});
    h.wait(0.2);
    EXPECT_FALSE(board->_isTouch);
}

TEST_F(HubTest, TheWrappingPaperShowsItsSheetsLeftAndAnEmptyStackComesBackFull) {
    struct Case {
        int paperNum;
        int shown;
    };
    // Counts 1 to 3 are shown as they are. A saved count of 0 stands for an empty stack and comes
    // back as 3 visible sheets.
    for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        enterHub(1);
        // Built directly instead of taken from the layout, so each case can pass its own paperNum.
        auto paper = zk::create<korvel_mall::S_packingpaper>({{"position", {10, 10}}, {"paperNum", c.paperNum}});
        ASSERT_NE(paper, nullptr);
        ASSERT_EQ(paper->_papers.size(), 3u);
        int shown = 0;
        // isVisible adds 1 for a shown sheet and 0 for a hidden one, so the sum is the number of
        // sheets on view.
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
    // Sheets go from the highest index down: with 3 left, taking one hides _papers[2] and writes 2
    // into the saved record at once.
    EXPECT_TRUE(paper->takePaper());
    EXPECT_FALSE(paper->_papers[2].sprite->isVisible());
    EXPECT_EQ(paper->_myInfo->params["paperNum"], 2);
    h.leave();
    // The second visit builds the stack from the saved record, which proves that the count of 2
    // outlives the node.
    enterHub(1);
    EXPECT_EQ(h.as<korvel_mall::S_packingpaper>("S_packingpaper")->_paperNum, 2);
}

}  // namespace

#include "locations/korvel_mall/app/select/floor/Floor3.h"
#include "locations/korvel_mall/app/select/node/Beautyroom.h"
#include "locations/korvel_mall/app/select/node/S_guardrail.h"
#include "common/objects/S_normal.h"
#include "locations/korvel_mall/app/select/node/S_shopBarber.h"
#include "locations/korvel_mall/app/select/node/S_shopBarber_lamp.h"
#include "zk/store/Store.h"

namespace {

// Counts the starts of one sound in the log; other event types with the same id are passed over,
// so a stop does not distort the number.
int voicePlays(const std::string& id) {
    int n = 0;
    for (const auto& e : zk::sound().events())
        if (e.id == id && e.type == zk::SoundEventType::Play) ++n;
    return n;
}

// Gives the first direct child of the world root that is a T or derived from it, or null. Nodes
// nested deeper, like the salon's lamp, are not found this way.
template <class T>
T* onRoot() {
    for (const auto& c : common::ZimoTool::instance().rootNode()->getChildren())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

TEST_F(HubTest, TheRenovationLineSpeaksOnceAtATimeAndAnUnknownLengthStillFreesIt) {
    // With this key at 1 the floor comes up with S_shopBarber and S_guardrail; the tests that
    // leave it unset find Beautyroom there instead.
    zk::ST().setNumber(korvel_mall::Floor3::kRenovationKey, 1);
    enterHub(3);
    auto* shop = onRoot<korvel_mall::S_shopBarber>();
    auto* barrier = onRoot<korvel_mall::S_guardrail>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(onRoot<korvel_mall::S_shopBarber_lamp>(), nullptr);
    // Cleared after the entry, so that the single event counted below comes from the two taps.
    zk::Analytics::reset();
    shop->onTouchBegan2(0, 0, {});
    // Shop and barrier share one spoken line. The barrier still reacts to its own tap, but the
    // voice is started once and one event is logged for both.
    barrier->onTouchBegan2(0, 0, {});
    EXPECT_TRUE(barrier->_isTouch);
    h.wait(0.35);
    EXPECT_EQ(voicePlays(korvel_mall::S_shopBarber::kVoice), 1);
    EXPECT_EQ(zk::Analytics::instance().names(zk::Analytics::Kind::Event).size(), 1u);
    // The notice swings once however often the front is tapped.
    shop->onTouchBegan2(0, 0, {});
    EXPECT_EQ(voicePlays(korvel_mall::S_shopBarber::kNoticeSound), 1);
    // This is 0.85 s after the first taps: the barrier's movement is over while the voice line is
    // still held.
    h.wait(0.5);
    EXPECT_FALSE(barrier->_isTouch);
    // The voice is not known to the sound service: the line is free after 3 s.
    EXPECT_TRUE(shop->_isPlayTipVoice);
    h.wait(korvel_mall::S_shopBarber::kDefaultVoiceLength);
    EXPECT_FALSE(shop->_isPlayTipVoice);
    // With the line free again, a tap on the barrier alone starts the voice, which brings the
    // count from 1 to 2.
    barrier->onTouchBegan2(0, 0, {});
    h.wait(0.35);
    EXPECT_EQ(voicePlays(korvel_mall::S_shopBarber::kVoice), 2);
}

// The renovation front's dummy door takes what is dropped on it and hands it to the
// front's rule: a cart carried onto the door by the finger goes down in front of the shop.
TEST_F(HubTest, WhatIsDroppedOnTheDummyDoorGoesDownInFrontOfTheRenovationFront) {
    zk::ST().setNumber(korvel_mall::Floor3::kRenovationKey, 1);
    enterHub(3);
    auto* shop = onRoot<korvel_mall::S_shopBarber>();
    ASSERT_NE(shop, nullptr);
    common::S_normal* door = nullptr;
    // S_normal is a general type, so the door is told apart by its picture.
    for (const auto& c : h.root()->getChildren())
        if (auto* d = dynamic_cast<common::S_normal*>(c.get()); d && d->getPictureName() == "select/3/background/barbershop/door.png")
            door = d;
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->onDrop) << "the door refuses every drop";
    // The door's answer is watched on its way to the front.
    int asked = 0;
    bool taken = false;
    // The init capture copies the old handler before the assignment replaces it. The wrapper
    // counts the call, passes both arguments on and returns the old answer, so the drop goes on as
    // before.
    door->onDrop = [&asked, &taken, forward = door->onDrop](common::DynamicNode& node, bool behind) {
        ++asked;
        taken = forward(node, behind);
        return taken;
    };
    // Moves the world until the door's centre is at screen x 640, so that the finger can reach it.
    // The door's point has to be read after this, since scrolling changes it.
    h.root()->scrollBy(640 - h.centreOf(*door).x, 0);
    const engine::Vec2 onDoor = h.centreOf(*door);
    auto rec = common::Record::make("D_cart", {{"position", {0, 0}}});
    auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(item, nullptr);
    // The cart is put 200 left of and 150 below the door in world coordinates, then converted,
    // because setPosition works in the space of the parent.
    item->setPosition(h.root()->convertToNodeSpace(onDoor + engine::Vec2{-200, -150}));
    h.wait(0.1);
    h.drag(h.centreOf(*item), onDoor);
    h.wait(1.5);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(taken) << "the front's rule did not take the cart from the door";
    // The cart's bottom must end at least 60 below the front's bottom, give or take 1. With a
    // front whose bottom is at y 300, it may stand at 241 at most.
    EXPECT_LE(item->getBoundingBox().minY(), shop->getBoundingBox().minY() - 60 + 1);
}

TEST_F(HubTest, TheBarberLampStopsWhereItStandsAndResumesFromThere) {
    enterHub(3);
    auto* salon = onRoot<korvel_mall::Beautyroom>();
    ASSERT_NE(salon, nullptr);
    korvel_mall::S_shopBarber_lamp* lamp = nullptr;
    // The lamp is a child of the salon, not of the world root, so onRoot would miss it.
    for (const auto& c : salon->getChildren())
        if (auto* l = dynamic_cast<korvel_mall::S_shopBarber_lamp*>(c.get())) lamp = l;
    ASSERT_NE(lamp, nullptr);
    h.wait(0.5);
    EXPECT_TRUE(lamp->_isOpen);
    ASSERT_EQ(lamp->_revolveTb.size(), 6u);
    lamp->onTouchBegan2(0, 0, {});
    EXPECT_FALSE(lamp->_isOpen);
    const double y = lamp->_revolveTb[0]->getPositionY();
    h.wait(0.5);
    // An exact comparison is right here: a stopped stripe must not move at all in half a second.
    EXPECT_DOUBLE_EQ(lamp->_revolveTb[0]->getPositionY(), y);
    lamp->onTouchBegan2(0, 0, {});
    h.wait(0.5);
    // A rise of 15 in 0.5 s is 30 a second, counted from the height where the stripe stood. A
    // restart from another height would miss this value.
    EXPECT_NEAR(lamp->_revolveTb[0]->getPositionY(), y + 15, 1);
    // The stripes stay 40 apart, below the top.
    h.wait(8);
    // In 8 s at 30 a second a stripe covers 240, the length of six stripes 40 apart, so each has
    // had time to come round past the top.
    for (const auto& s : lamp->_revolveTb) EXPECT_LE(s->getPositionY(), korvel_mall::S_shopBarber_lamp::kTop + 1e-9);
}

TEST_F(HubTest, WhatIsDroppedOnTheSalonFrontGoesDownInFrontOfIt) {
    enterHub(3);
    auto* salon = onRoot<korvel_mall::Beautyroom>();
    ASSERT_NE(salon, nullptr);
    auto rec = common::Record::make("D_cart", {{"position", {2300, 600}}});
    auto item = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(salon->staticJudgeNode(*item));
    h.wait(1.5);
    EXPECT_LE(item->getBoundingBox().minY(), salon->getBoundingBox().minY() - 60 + 1);
}

}  // namespace

#include "locations/korvel_mall/app/select/node/Dessertshop.h"
#include "locations/korvel_mall/app/select/node/Restaurant.h"

namespace {

// Counts direct children of the world root; each comparison adds 0 or 1.
int signboards() {
    int n = 0;
    for (const auto& c : common::ZimoTool::instance().rootNode()->getChildren())
        n += dynamic_cast<korvel_mall::S_signboard*>(c.get()) != nullptr;
    return n;
}

TEST_F(HubTest, EachFrontPutsUpItsSignboardAndOnlyTheDessertShopDresses) {
    struct Case {
        int floor;
        int boards;
    };
    // B1: the supermarket's and the arcade's; 1F: the clothes shop's and the toy shop's;
    // 2F: the salon's, the restaurant's and the dessert shop's.
    for (const Case c : {Case{1, 2}, Case{2, 2}, Case{3, 3}}) {
        enterHub(c.floor);
        EXPECT_EQ(signboards(), c.boards) << c.floor;
        h.leave();
    }
    for (bool christmas : {false, true}) {
        // Set before the entry, because the shop is dressed while the floor is built.
        common::Tool::setDate(2026, christmas ? 12 : 6, christmas ? 24 : 1);
        enterHub(3);
        auto* dessert = onRoot<korvel_mall::Dessertshop>();
        ASSERT_NE(dessert, nullptr);
        int garlands = 0;
        for (const auto& c : dessert->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(c.get()))
                garlands += s->getPictureName() == "christmas/garland/4.png";
        EXPECT_EQ(garlands, christmas ? 1 : 0);
        auto* restaurant = onRoot<korvel_mall::Restaurant>();
        ASSERT_NE(restaurant, nullptr);
        // Checked on both dates: the restaurant's scale does not change with the season.
        EXPECT_DOUBLE_EQ(restaurant->getScale(), 1.0855);
        h.leave();
    }
}

}  // namespace
