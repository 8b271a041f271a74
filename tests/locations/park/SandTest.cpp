/*
 * Drops characters, items and tools on the sandpit and checks where they come to rest: in a hole,
 * on the sand or on the scene's floor. A drop point is matched to a grid cell, and what the cell
 * holds, together with the kind and width of the dropped node, decides the outcome. A character on
 * a free cell digs a new hole, which is entered in the sandpit's record and comes back on the next
 * visit. At Easter, digs are also counted and some of them yield eggs. The tests call
 * staticJudgeNode() themselves and then let time pass before they check the resting place.
 */
#include <memory>

#include "ParkFixture.h"
#include "common/records/Params.h"
#include "locations/korvel_mermaidpark/app/park/node/D_easterEgg.h"
#include "locations/korvel_mermaidpark/app/park/node/D_shovel.h"
#include "locations/korvel_mermaidpark/app/park/node/S_bunker.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sand.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;
using Cell = S_sand::Cell;

class ParkSandTest : public ParkTest {
protected:
    S_sand* sand() const { return h.as<S_sand>("S_sand"); }
    // Going through the world box makes the result independent of the node's own parent and scale,
    // so nodes at different depths can be measured in the same piece.
    static engine::Vec2 bottomIn(const engine::Node& piece, const engine::Node& n) {
        const engine::Rect b = n.getWorldBoundingBox();
        return piece.convertToNodeSpace({b.midX(), b.minY()});
    }
    // A character let go with its feet at the cell's point, a little above its row.
    common::RoleNode* kidOn(Cell c, const char* name) {
        return roleAt(*sand(), S_sand::getPointBySand(c) + engine::Vec2{0, 5}, "child", name);
    }
    static int eggsIn(const S_bunker& hole) {
        int n = 0;
        for (const auto& c : hole.getChildren())
            if (dynamic_cast<D_easterEgg*>(c.get())) ++n;
        return n;
    }
    // Looks at direct children only, and a record without tblIndex counts as index 0. The pointer
    // returned belongs to the record and is valid only while that child stays in it.
    static const common::Record* childRecord(const common::Record& r, const std::string& node, int tblIndex) {
        for (const auto& c : r.child)
            if (c->node == node && common::Params::integer(c->params, "tblIndex", 0) == tblIndex) return c.get();
        return nullptr;
    }
};

TEST_F(ParkSandTest, APointBelongsToTheNearestCellTiesGoingLeftAndToTheFront) {
    struct Case {
        engine::Vec2 p;
        Cell cell;
    };
    // The cases pin the borders between cells. Columns are 95 units apart, with borders at x =
    // 131.5 and 226.5: 131.5 still belongs to column 1, while 131.6 is column 2. Rows are 50
    // apart, with borders at y = 90 and 140: 90 stays in row 1, and 90.1 is row 2. Points outside
    // the grid are clamped, so (-100, -100) gives (1, 1) and (2000, 900) gives (9, 4).
    const Case cases[] = {
        {{84, 65}, {1, 1}},       {{844, 215}, {9, 4}},     {{131.5, 65}, {1, 1}},  {{131.6, 65}, {2, 1}},
        {{179, 90}, {2, 1}},      {{179, 90.1}, {2, 2}},    {{226.5, 140}, {2, 2}}, {{-100, -100}, {1, 1}},
        {{2000, 900}, {9, 4}},    {{464, 50}, {5, 1}},      {{179, 155}, {2, 3}},   {{278, 105}, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        EXPECT_EQ(S_sand::getSandPos(c.p), c.cell);
    }
}

TEST_F(ParkSandTest, ACharacterDigsASavedHoleAndStandsInIt) {
    enter();
    S_sand* s = sand();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(main()->_sand.lock().get(), s);
    EXPECT_EQ(s->getBunkerInfo({2, 3}), 1);
    EXPECT_EQ(s->getBunkerNode({3, 2})->_tblIndex, 100);
    EXPECT_EQ(s->getBunkerNode({2, 3})->_tblIndex, 99);
    // A sand pile lying where the hole comes.
    common::ZimoTool& zt = common::ZimoTool::instance();
    // The test holds its own reference to the pile, so the node can still be examined after the
    // dig has taken it out of the scene.
    auto pile = std::dynamic_pointer_cast<common::DynamicNode>(
        zt.loadUI(common::Record::make("D_sandpile", {{"position", {464, 45}}, {"z", 980}}), s));
    zt.saveData(*pile);
    ASSERT_EQ(s->getBunkerInfo({5, 1}), 0);

    auto* kid = kidOn({5, 1}, "8");
    EXPECT_TRUE(s->staticJudgeNode(*kid));
    S_bunker* hole = s->getBunkerNode({5, 1});
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(s->getBunkerInfo({5, 1}), 1);
    EXPECT_TRUE(hole->_tag == 1 || hole->_tag == 2);
    EXPECT_NEAR(hole->getPositionX(), 464, 1e-9);
    EXPECT_NEAR(hole->getPositionY(), 50, 1e-9);
    EXPECT_EQ(hole->_tblIndex, 115);
    EXPECT_EQ(hole->getLocalZOrder(), 990);
    EXPECT_EQ(main()->_roleStaticNode[115].lock().get(), hole);
    const common::Record* saved = childRecord(*s->_myInfo, "S_bunker", 115);
    ASSERT_NE(saved, nullptr);
    // JSON numbers compare by value, so a position stored as 464.0 also equals 464.
    EXPECT_EQ(saved->params["position"], nlohmann::json({464, 50}));
    // The pile is gone with its record.
    EXPECT_FALSE(pile->isRunning());
    for (const auto& c : s->_myInfo->child) EXPECT_NE(c.get(), pile->_myInfo.get());
    EXPECT_EQ(pile->_myInfo, nullptr);

    // The hole and its record exist as soon as the drop is judged, but the character needs time to
    // settle in it.
    h.wait(0.5);
    EXPECT_EQ(kid->getParent(), hole);
    EXPECT_NEAR(kid->getScaleX(), kid->_size, 1e-9);
    const engine::Vec2 b = bottomIn(*hole, *kid);
    EXPECT_NEAR(b.x, hole->getContentSize().width / 2, 1e-6);
    EXPECT_NEAR(b.y, S_bunker::kRoleY, 1e-6);
    // Outside Easter: no egg and no count.
    EXPECT_EQ(eggsIn(*hole), 0);
    EXPECT_EQ(s->_digNum, 0);
    EXPECT_TRUE(h.errors.empty());
}

// Later steps rely on earlier ones, so they can't be reordered freely. The second character needs
// the hole dug by the first. The item of width 120 must leave hole (2, 3) empty, so that the one
// of width 100 can fill it, and only then does the next character find the hole taken and stay on
// the sand.
TEST_F(ParkSandTest, TheDropRuleStepByStep) {
    enter();
    S_sand* s = sand();
    S_bunker* layoutHole = s->getBunkerNode({2, 3});
    enum class Goes { Hole, Sand, Floor };
    struct Step {
        const char* what;
        const char* type;  // "R" for a character
        engine::Vec2 at;   // bottom centre in sandpit units
        double width;
        nlohmann::json params;
        Goes goes;
        // Not read for floor steps, which leave it empty.
        Cell cell;
        double lower;      // below the cell's point, for the sand
    };
    // One sandpit, the steps in this order.
    const Step steps[] = {
        {"a character digs at (5, 1)", "R", {464, 70}, 40, {}, Goes::Hole, {5, 1}, 0},
        {"a second character joins that hole", "R", {470, 72}, 40, {}, Goes::Hole, {5, 1}, 0},
        {"a wide item lies on the sand beside an empty hole", "D_barrel", {179, 170}, 120, {}, Goes::Sand, {2, 3}, 8},
        {"an item of width 100 goes into the empty hole", "D_barrel", {179, 170}, 100, {}, Goes::Hole, {2, 3}, 0},
        {"a character beside a hole holding an item stands on the sand", "R", {185, 168}, 40, {}, Goes::Sand, {2, 3}, 8},
        {"a plain sand pile lies lower", "D_sandpile", {654, 120}, 60, {{"tag", 0}}, Goes::Sand, {7, 2}, 13.5},
        {"a moulded sand pile lies as other items", "D_sandpile", {749, 120}, 60, {{"tag", 2}}, Goes::Sand, {8, 2}, 8},
        {"the front 40 units go to the floor", "D_barrel", {464, 39.9}, 40, {}, Goes::Floor, {}, 0},
        {"beside the sand goes to the floor", "D_barrel", {-5, 100}, 40, {}, Goes::Floor, {}, 0},
        {"past the sand's right edge goes to the floor", "D_barrel", {S_sand::kWidth + 1, 100}, 40, {}, Goes::Floor, {}, 0},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        // The type is a C string, so it is wrapped to compare the text and not the address.
        common::DynamicNode* node = std::string(st.type) == "R"
                                        ? roleAt(*s, st.at, "child", "8", {st.width, 80})
                                        : dropAt(*s, st.at, {st.width, 40}, st.type, st.params);
        // Keeps the node alive while it passes from one parent to another.
        std::shared_ptr<engine::Node> keep = node->shared_from_this();
        EXPECT_TRUE(s->staticJudgeNode(*node));
        h.wait(0.5);
        switch (st.goes) {
            case Goes::Hole: {
                S_bunker* hole = s->getBunkerNode(st.cell);
                ASSERT_NE(hole, nullptr);
                EXPECT_EQ(node->getParent(), hole);
                const engine::Vec2 b = bottomIn(*hole, *node);
                EXPECT_NEAR(b.x, hole->getContentSize().width / 2, 1e-6);
                EXPECT_NEAR(b.y, node->isRole() ? S_bunker::kRoleY : S_bunker::kItemY, 1e-6);
                EXPECT_NEAR(node->getScaleX(), node->_size * (node->isRole() ? 1 : S_bunker::kItemScale), 1e-9);
                break;
            }
            case Goes::Sand: {
                EXPECT_EQ(node->getParent(), s);
                const engine::Vec2 b = bottomIn(*s, *node);
                const engine::Vec2 cp = S_sand::getPointBySand(st.cell);
                EXPECT_NEAR(b.x, cp.x, 1e-6);
                EXPECT_NEAR(b.y, cp.y - st.lower, 1e-6);
                EXPECT_EQ(node->getLocalZOrder(), S_sand::cellZ(st.cell));
                break;
            }
            case Goes::Floor: EXPECT_EQ(node->getParent(), h.root()); break;
        }
    }
    // Only the barrel of width 100 went into this hole. The hole at (5, 1) holds two characters
    // and still reports 0, so characters don't count as dynamic children.
    EXPECT_EQ(layoutHole->getDynamicChild(), 1);
    EXPECT_EQ(s->getBunkerNode({5, 1})->getDynamicChild(), 0);
}

TEST_F(ParkSandTest, ASandToolActsOnTheHoleOrTheSand) {
    enter();
    S_sand* s = sand();
    struct Case {
        const char* what;
        engine::Vec2 at;
        int status;
        bool inHole;
        Cell cell;
    };
    const Case cases[] = {
        {"on an empty hole", {278, 120}, 1, true, {3, 2}},
        {"on plain sand", {749, 220}, 1, false, {8, 4}},
        {"a resting tool is put down as an item", {654, 220}, 0, false, {7, 4}},
    };
    // The cases share one sandpit but use different cells, so none affects the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* shovel = dynamic_cast<D_shovel*>(dropAt(*s, c.at, {30, 60}, "D_shovel", {{"status", c.status}}));
        ASSERT_NE(shovel, nullptr);
        EXPECT_TRUE(s->staticJudgeNode(*shovel));
        h.wait(0.5);
        const double z = S_sand::cellZ(c.cell);
        if (c.inHole) {
            S_bunker* hole = s->getBunkerNode(c.cell);
            EXPECT_EQ(shovel->getParent(), hole);
            EXPECT_NEAR(bottomIn(*hole, *shovel).y, S_bunker::kItemY, 1e-6);
            EXPECT_EQ(shovel->getLocalZOrder(), z);
            // Unlike an ordinary item in a hole, an active tool is not reduced by kItemScale.
            EXPECT_NEAR(shovel->getScaleX(), shovel->_size, 1e-9);
        } else {
            EXPECT_EQ(shovel->getParent(), s);
            // A tool with status above 0 stands exactly on the cell's point, while one at 0 sinks
            // by kItemLower like other items.
            const double lower = c.status > 0 ? 0 : S_sand::kItemLower;
            EXPECT_NEAR(bottomIn(*s, *shovel).y, S_sand::getPointBySand(c.cell).y - lower, 1e-6);
            EXPECT_EQ(shovel->getLocalZOrder(), z);
        }
    }
}

TEST_F(ParkSandTest, EasterDigsYieldEggsInRunsOfThreeAndOnTheFirstDigEver) {
    // Without this call, a dig gives no egg and is not counted.
    easter();
    enter();
    S_sand* s = sand();
    const Cell cells[] = {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}};
    int eggs[6] = {};
    long long firstDraw = 0;
    for (int n = 0; n < 6; ++n) {
        auto* kid = kidOn(cells[n], std::to_string(8 + n).c_str());
        EXPECT_TRUE(s->staticJudgeNode(*kid));
        // The draw must be read right after the first dig, because the list grows to two entries
        // and is empty again after the third.
        if (n == 0) firstDraw = s->_numTab.at(0);
        EXPECT_EQ(s->_numTab.size(), static_cast<std::size_t>((n + 1) % 3));
        S_bunker* hole = s->getBunkerNode(cells[n]);
        ASSERT_NE(hole, nullptr);
        eggs[n] = eggsIn(*hole);
        for (const auto& c : hole->getChildren())
            if (auto* egg = dynamic_cast<D_easterEgg*>(c.get())) {
                EXPECT_EQ(egg->_eggType, S_sand::kEggType);
                EXPECT_NEAR(egg->getScaleX(), S_sand::kEggScale, 1e-9);
                EXPECT_EQ(egg->_myInfo->params["position"], nlohmann::json({50, 10}));
                EXPECT_TRUE(hole->_myInfo->hasChild(egg->_myInfo.get()));
            }
    }
    EXPECT_EQ(eggs[0], 1);
    // An egg comes with the first dig ever and with a draw of 1, which turns up once in each run
    // of three. If the first draw is 1, both reasons fall on the same dig and the run gives one
    // egg. If it is 2, the first dig still gives an egg and a later one brings the drawn egg,
    // making two.
    EXPECT_EQ(eggs[0] + eggs[1] + eggs[2], firstDraw == 1 ? 1 : 2);
    EXPECT_EQ(eggs[3] + eggs[4] + eggs[5], 1);
    EXPECT_EQ(s->_digNum, 6);
    EXPECT_EQ(s->_myInfo->params["digNum"], 6);

    comeBack();
    // The count is read back from the record. The run list is empty, as it was after the sixth
    // dig.
    EXPECT_EQ(sand()->_digNum, 6);
    EXPECT_TRUE(sand()->_numTab.empty());
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << c.i << ", " << c.j);
        ASSERT_NE(sand()->getBunkerNode(c), nullptr);
    }
}

TEST_F(ParkSandTest, HolesAndWhatTheyHoldComeBack) {
    enter();
    S_sand* s = sand();
    auto* kid = kidOn({5, 1}, "8");
    ASSERT_TRUE(s->staticJudgeNode(*kid));
    auto* toy = dropAt(*s, {179, 170}, {60, 40}, "D_barrel");
    ASSERT_TRUE(s->staticJudgeNode(*toy));
    h.wait(1);

    comeBack();
    s = sand();
    S_bunker* dug = s->getBunkerNode({5, 1});
    ASSERT_NE(dug, nullptr);
    EXPECT_EQ(dug->_tblIndex, 115);
    EXPECT_EQ(s->getBunkerInfo({5, 1}), 1);
    // Characters are counted by type here, because getDynamicChild() leaves them out.
    int inHole = 0;
    for (const auto& c : dug->getChildren())
        if (dynamic_cast<common::RoleNode*>(c.get())) ++inHole;
    EXPECT_EQ(inHole, 1);
    S_bunker* layoutHole = s->getBunkerNode({2, 3});
    // Stops the test if the item is gone, since the loop below would otherwise pass without
    // checking anything.
    ASSERT_EQ(layoutHole->getDynamicChild(), 1);
    for (const auto& c : layoutHole->getChildren()) {
        auto* d = dynamic_cast<common::DynamicNode*>(c.get());
        if (d && d->isItem()) {
            // The reduction must be applied again on loading, and just once on the item's own
            // size.
            EXPECT_NEAR(d->getScaleX(), d->_size * S_bunker::kItemScale, 1e-9);
        }
    }
}

}  // namespace
