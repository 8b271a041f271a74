#include "LivingFixture.h"
#include "locations/korvel_home/app/home/node/S_sofa.h"
#include "locations/korvel_home/app/home/node/S_sofa2.h"
#include "zk/store/Store.h"

namespace {

using korvel_home::S_sofa;
using korvel_home::S_sofa2;

constexpr engine::Vec2 kSeatPoints[] = {{98.3, 77.4}, {197.7, 77.9}, {302.8, 75.6}};

class SofaTest : public livingtest::LivingTest {
protected:
    S_sofa* sofa() const { return h.as<S_sofa>("S_sofa"); }
    S_sofa2* sofa2() const { return h.as<S_sofa2>("S_sofa2"); }
    // A point in the middle of a seat's third, low on the sofa.
    engine::Vec2 third(int seat) const { return {sofa()->getContentSize().width * (seat - 0.5) / 3, 20}; }
    // A standing character let go at ref on the sofa.
    common::RoleNode* dropRole(const engine::Node& piece, engine::Vec2 ref, const std::string& name) {
        common::RoleNode* r = roleAt(piece, ref, name);
        drop(*r);
        return r;
    }
    common::RoleNode* onSofa(const std::string& name) const {
        for (const auto& c : sofa()->getChildren())
            if (auto* r = dynamic_cast<common::RoleNode*>(c.get()); r && r->_name == name) return r;
        return nullptr;
    }
};

TEST_F(SofaTest, ThreeCharactersTakeTheThreeSeatsAndAFourthGoesToTheFloor) {
    S_sofa* s = sofa();
    const char* names[] = {"21", "22", "23"};
    for (int seat = 1; seat <= 3; ++seat) {
        common::RoleNode* r = dropRole(*s, third(seat), names[seat - 1]);
        ASSERT_EQ(r->getParent(), s) << seat;
        EXPECT_EQ(restingPoint(*r), kSeatPoints[seat - 1]);
        EXPECT_EQ(r->getLocalZOrder(), S_sofa::kRoleDepth);
        EXPECT_EQ(r->_status, 2);  // sitting
        EXPECT_EQ(s->_seatConfig[seat], names[seat - 1]);
        // Saved with the sofa as its holder.
        EXPECT_EQ(r->_myInfo->parentId(), s->_tblIndex);
    }
    EXPECT_EQ(s->_myInfo->params["seatConfig"], (nlohmann::json{{"1", "21"}, {"2", "22"}, {"3", "23"}}));
    common::RoleNode* fourth = dropRole(*s, third(2), "24");
    EXPECT_EQ(fourth->getParent(), h.root());
    // In front of the sofa: it lands below the sofa's bottom line.
    h.wait(1);
    EXPECT_LT(fourth->getBottomY(), s->getBottomY());
}

TEST_F(SofaTest, ATakenSeatIsNotSwappedForAFreeOne) {
    S_sofa* s = sofa();
    dropRole(*s, third(1), "21");
    common::RoleNode* second = dropRole(*s, third(1), "22");
    EXPECT_NE(second->getParent(), s);
    EXPECT_EQ(s->_seatConfig.size(), 1u);
    // A point exactly on the line between two thirds asks for no seat.
    EXPECT_EQ(s->seatAt(s->getContentSize().width / 3), 0);
}

TEST_F(SofaTest, ALiftedCharacterStandsAndItsSeatGoesToTheNextOne) {
    S_sofa* s = sofa();
    common::RoleNode* first = dropRole(*s, third(2), "21");
    ASSERT_EQ(first->getParent(), s);
    // Lifted, it stands again; its seat is still marked until another character asks.
    common::ZimoTool::instance().pickNode(*first);
    EXPECT_EQ(first->_status, 1);
    EXPECT_EQ(s->_seatConfig[2], "21");
    first->setPosition(first->getPosition() + engine::Vec2{0, -400});
    drop(*first);

    common::RoleNode* second = dropRole(*s, third(2), "22");
    EXPECT_EQ(second->getParent(), s);
    EXPECT_EQ(s->_seatConfig, (std::map<int, std::string>{{2, "22"}}));
    EXPECT_EQ(s->_myInfo->params["seatConfig"], (nlohmann::json{{"2", "22"}}));
}

TEST_F(SofaTest, ASparseSeatTableSurvivesASaveAndAReload) {
    S_sofa* s = sofa();
    dropRole(*s, third(1), "21");
    dropRole(*s, third(3), "23");
    ASSERT_EQ(s->_seatConfig.size(), 2u);
    reload();

    s = sofa();
    const nlohmann::json expected{{"1", "21"}, {"3", "23"}};
    EXPECT_EQ(s->_myInfo->params["seatConfig"], expected);
    EXPECT_EQ(s->_seatConfig, (std::map<int, std::string>{{1, "21"}, {3, "23"}}));
    // Both characters are back on their seats, and the seat table finds them.
    ASSERT_NE(onSofa("21"), nullptr);
    ASSERT_NE(onSofa("23"), nullptr);
    EXPECT_EQ(s->_seats[1].lock().get(), onSofa("21"));
    EXPECT_EQ(s->_seats[3].lock().get(), onSofa("23"));
    EXPECT_EQ(onSofa("23")->getPosition(), kSeatPoints[2]);
    // Seat 2 is free for the next character; 1 and 3 stay taken.
    EXPECT_EQ(dropRole(*s, third(2), "22")->getParent(), s);
    EXPECT_NE(dropRole(*s, third(3), "24")->getParent(), s);

    // The store keeps the table as it was written: an object with decimal keys.
    zk::ST().setCommon(true);
    auto stored = zk::ST().getTable(common::SavedLayouts::storeKey("9"));
    zk::ST().setCommon(false);
    ASSERT_TRUE(stored);
    bool found = false;
    for (const auto& r : *stored)
        if (r["node"] == "S_sofa") {
            EXPECT_EQ(r["params"]["seatConfig"], expected);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(SofaTest, ABrokenSeatTableKeepsItsGoodSeats) {
    // A saved layout whose seat table holds bad entries.
    h.leave();
    common::SavedLayouts& saved = common::SavedLayouts::instance();
    for (const auto& r : saved.get("9")->child)
        if (r->node == "S_sofa") r->params["seatConfig"] = {{"1", "21"}, {"x", "22"}, {"7", "23"}, {"3", 5}, {"2", ""}};
    saved.store("9");
    saved.clearMemory();
    enter();
    // The bad entries are left out with a log line; the good one stays.
    EXPECT_EQ(sofa()->_seatConfig, (std::map<int, std::string>{{1, "21"}}));
}

TEST_F(SofaTest, ItemsLieOnTheCushionsAndWallTicketsAreRefusedWhereTheyDoNotFit) {
    S_sofa* s = sofa();
    struct Case {
        engine::Vec2 ref;
        const char* category;
        bool laid;
        bool refused;  // handed on to the next piece
    };
    const Case cases[] = {
        {{50, 100}, "d_toy", true, false},         {{50, 36}, "d_toy", true, false},
        {{50, 35}, "d_toy", false, false},         {{50, 100}, "d_wallticket", true, false},
        {{50, 35}, "d_wallticket", false, true},
        {{s->getContentSize().width + 50, 100}, "d_wallticket", false, true},  // past the sofa's right end
        {{50, -80}, "d_wallticket", false, true},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*s, c.ref);
        item->_categoryName = c.category;
        const bool handled = s->staticJudgeNode(*item, false);
        EXPECT_EQ(!handled, c.refused) << c.category << " " << c.ref.x << "," << c.ref.y;
        EXPECT_EQ(item->getParent() == s, c.laid) << c.category << " " << c.ref.x << "," << c.ref.y;
        if (!c.laid) continue;
        // Clamped to a y from 55 to 75 less up to 5 at random, never above 75.
        const double y = restingPoint(*item).y;
        EXPECT_GE(y, 55);
        EXPECT_LE(y, 75);
        EXPECT_EQ(item->getLocalZOrder(), 0);
    }
}

TEST_F(SofaTest, TheOneSeatSofaSeatsOneAnywhereAndSendsTheRestToTheFloor) {
    S_sofa2* s = sofa2();
    EXPECT_EQ(s->getContentSize(), S_sofa2::kSize);
    common::RoleNode* first = dropRole(*s, {200, 20}, "21");
    ASSERT_EQ(first->getParent(), s);
    EXPECT_EQ(restingPoint(*first), S_sofa2::kSeat);
    EXPECT_EQ(s->_myInfo->params["seatConfig"], (nlohmann::json{{"1", "21"}}));
    EXPECT_NE(dropRole(*s, {50, 20}, "22")->getParent(), s);

    common::DynamicNode* item = itemAt(*s, {90, 120});
    EXPECT_TRUE(s->staticJudgeNode(*item, false));
    EXPECT_EQ(item->getParent(), s);
    EXPECT_GE(restingPoint(*item).y, 100);
    EXPECT_LE(restingPoint(*item).y, 163);
    // Too low, or a wall ticket where it does not fit: to the floor, never refused.
    for (engine::Vec2 ref : {engine::Vec2{90, 40}, engine::Vec2{90, -10}}) {
        common::DynamicNode* low = itemAt(*s, ref);
        low->_categoryName = "d_wallticket";
        EXPECT_TRUE(s->staticJudgeNode(*low, false));
        EXPECT_NE(low->getParent(), s);
    }
}

}  // namespace
