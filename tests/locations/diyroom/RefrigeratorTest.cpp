/*
 * Checks which items a refrigerator's shelves take and where those come to rest, how a door opens
 * and closes, and what a mirror flip or a revisit leaves as it was. The fixture builds the
 * refrigerator with its doors as child records. The tests then call the door's touch handler and
 * the refrigerator's drop handler directly and wait for what follows later. An item reaching into
 * a closed door is refused, so the doors are opened before a drop. Sounds are counted from the
 * last clearEvents, which is why some tests clear them just before the step they measure.
 */
#include "PlayFixture.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator_door.h"

namespace {

using korvel_diyroom::S_refrigerator;
using korvel_diyroom::S_refrigerator_door;

// Builds refrigerators and finds their doors by tag. The returned pointers are plain ones into the
// node tree, so they must be looked up again after a revisit.
class DiyRefrigeratorTest : public diyroomtest::PlayTest {
protected:
    // A refrigerator with its doors, as its catalogue row builds it.
    S_refrigerator* fridge(int model, engine::Vec2 at = {1200, 150}) {
        // Within this method the name door means this lambda and hides the static lookup below.
        // Status 2 is the closed state, and z 1000 is given to the doors alone, not to items.
        auto door = [model](int tag) {
            nlohmann::json p{{"tag", tag}, {"position", {208, tag == 1 ? 220 : 80}}, {"z", 1000}, {"status", 2},
                             {"parentTag", model}};
            // The anchor differs by model: model 1's upper door is held by its right edge, model
            // 4's door by the middle of its bottom edge.
            if (model == 1 && tag == 1) p["anchor"] = {1, 0.5};
            if (model == 2 || model == 3) p["isDouble"] = true;
            if (model == 4) p["anchor"] = {0.5, 0};
            return nlohmann::json{{"node", "S_refrigerator_door"}, {"params", p}};
        };
        // Model 4 gets a single door with tag 1, so asking door() for its tag 2 gives null.
        nlohmann::json doors = model == 4 ? nlohmann::json::array({door(1)}) : nlohmann::json::array({door(1), door(2)});
        auto* f = build<S_refrigerator>("S_refrigerator", at, {{"tag", model}}, doors);
        h.wait(0.2);
        return f;
    }
    // Searches the direct children and gives null when no door has the tag. Most callers
    // dereference the result at once, so they must ask for a tag that the model has.
    static S_refrigerator_door* door(const engine::Node& f, int tag) {
        for (auto* d : held<S_refrigerator_door>(f, "S_refrigerator_door"))
            if (d->_tag == tag) return d;
        return nullptr;
    }
    // Calls the handler without a finger, so it works even where something covers the door. The
    // 0.2 s outlast the squash of a closing door, about 0.16 s, during which a further touch is
    // ignored.
    void tap(S_refrigerator_door& d) {
        d.onTouchBegan2(0, 0, {});
        h.wait(0.2);
    }
    // Asks for the first, second and further refrigerator, counting from 1, until the lookup gives
    // null.
    std::vector<S_refrigerator*> fridgesInRoom() {
        std::vector<S_refrigerator*> out;
        for (int n = 1; auto* f = h.as<S_refrigerator>("S_refrigerator", n); ++n) out.push_back(f);
        return out;
    }
};

// Lays one item per case into a fresh refrigerator. The resting height follows from the shelf:
// model 1's upper one has its bottom at 168 and is 110 high, so its top is 278. An item's bottom
// may lie between 168 and the lower of 168 + 15 = 183 and 278 minus the item's height. At 40 high
// the second bound is 238, so 183 holds; at 115 high it is 163, below 168, and the item rests at
// the middle, 165.5.
TEST_F(DiyRefrigeratorTest, TheShelfRule) {
    struct Case {
        const char* what;
        int model;
        engine::Vec2 at;  // the item's bottom middle in the refrigerator's units
        engine::Size size;
        const char* type;
        double angle;
        bool taken;
        // Read only when the item is taken; the refused cases carry zeros here.
        double minY, maxY;  // where its bottom comes to rest
        double scale;
        // Checked only where it is set, as for the tilted item, which is laid at 40 and must end
        // at 100.
        std::optional<double> x;
    };
    const double shrunk = 1 / S_refrigerator::kFit;
    const Case cases[] = {
        {"on model 1's upper shelf, its door open", 1, {100, 200}, {40, 40}, "D_toy", 0, true, 168, 183, 1, {}},
        {"reaching down into the closed lower door", 1, {100, 130}, {40, 60}, "D_toy", 0, false, 0, 0, 1, {}},
        // Higher than the shelf, the clamp's bounds cross (168 to 157): their middle.
        {"1.1 times as high as its shelf", 1, {100, 170}, {40, 121}, "D_toy", 0, true, 162.5, 162.5, shrunk, {}},
        {"1.2 times as wide as its shelf", 1, {100, 170}, {208.8, 40}, "D_toy", 0, false, 0, 0, 1, {}},
        {"a garment higher than its shelf", 1, {100, 170}, {40, 115}, "D_clothes", 0, true, 165.5, 165.5, 1, {}},
        {"tilted by 15 degrees: at the shelf's middle", 1, {40, 200}, {30, 30}, "D_toy", 15, true, 168, 183, 1,
         100},
        {"50 high on a 58.53 shelf", 2, {50, 200}, {30, 50}, "D_toy", 0, true, 152.54, 161.07, 1, {}},
        {"20 high on a 58.53 shelf", 2, {50, 200}, {30, 20}, "D_toy", 0, true, 152.54, 167.54, 1, {}},
        {"below the refrigerator", 2, {50, -5}, {30, 20}, "D_toy", 0, false, 0, 0, 1, {}},
    };
    for (const Case& c : cases) {
        S_refrigerator* f = fridge(c.model);
        tap(*door(*f, 1));
        // Model 1 keeps its lower door closed, which the refused second case depends on.
        if (c.model != 1) tap(*door(*f, 2));
        common::DynamicNode* item = itemAt(*f, {0, 0}, c.size, c.type);
        item->setRotation(c.angle);
        // The item is placed after it is rotated, because putAt measures the world box and a tilt
        // changes that box.
        putAt(*item, *f, c.at);
        // The answer is true for refused items as well: it says that the drop was dealt with, not
        // that a shelf took it. The parent tells the two apart.
        EXPECT_TRUE(f->staticJudgeNode(*item)) << c.what;
        h.wait(0.5);
        EXPECT_EQ(item->getParent() == f, c.taken) << c.what;
        if (c.taken) {
            // Taking off the anchor offset turns the item's position into that of its bottom
            // middle, the point the case table speaks of.
            const double y = item->getPositionY() - common::Tool::getChangeAnchorOffset(*item, {0.5, 0}).y;
            EXPECT_GE(y, c.minY - 1e-6) << c.what;
            EXPECT_LE(y, c.maxY + 1e-6) << c.what;
            EXPECT_NEAR(item->getScaleX(), c.scale, 1e-6) << c.what;
            EXPECT_TRUE(item->_ignoreDetect) << c.what;
            if (c.x) {
                EXPECT_NEAR(item->getPositionX() - common::Tool::getChangeAnchorOffset(*item, {0.5, 0}).x, *c.x, 1e-6)
                    << c.what;
            }
        }
        f->removeFromParent();
    }
    // A character is refused even with the door open, though the drop again counts as dealt with.
    S_refrigerator* f = fridge(4);
    tap(*door(*f, 1));
    common::RoleNode* role = roleAt(*f, {100, 130});
    EXPECT_TRUE(f->staticJudgeNode(*role));
    EXPECT_NE(role->getParent(), f);
}

TEST_F(DiyRefrigeratorTest, ADoorSwingsWithItsSoundsPanelAndColdAir) {
    S_refrigerator* f = fridge(1);
    S_refrigerator_door* upper = door(*f, 1);
    ASSERT_NE(upper, nullptr);
    // The record says {208, 220}; the door has moved itself to its own closed place.
    EXPECT_EQ(upper->getPosition(), (engine::Vec2{207, 221}));
    EXPECT_TRUE(upper->_temp->isVisible());
    EXPECT_EQ(plays(S_refrigerator::kColdSound), 0);

    upper->onTouchBegan2(0, 0, {});
    EXPECT_EQ(upper->_status, S_refrigerator_door::kOpen);
    EXPECT_EQ(upper->getPosition(), (engine::Vec2{219.69, 215.48}));
    EXPECT_EQ(upper->getPictureName(), "diyroom/static/s_refrigerator/1/door1_1.png");
    EXPECT_FALSE(upper->_temp->isVisible());
    EXPECT_EQ(plays(S_refrigerator_door::kOpenSound), 1);
    EXPECT_EQ(plays(S_refrigerator::kColdSound), 1);
    EXPECT_EQ(particles(*f, S_refrigerator::kColdParticle), 1);
    EXPECT_EQ(particles(*f, S_refrigerator::kBurstParticle), 1);
    EXPECT_EQ(upper->_myInfo->params["status"], S_refrigerator_door::kOpen);

    upper->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_refrigerator_door::kCloseSound), 1);
    EXPECT_EQ(upper->getPosition(), (engine::Vec2{207, 221}));
    // The stopped effect stays in _particles. That keeps this pointer good for the last check,
    // where the same object must run again instead of a second one being added.
    auto* cold = dynamic_cast<engine::ParticleSystem*>(f->_particles.at(1).get());
    ASSERT_NE(cold, nullptr);
    EXPECT_FALSE(cold->isActive());
    h.wait(0.1);
    EXPECT_NEAR(upper->getScaleX(), S_refrigerator_door::kSquash, 1e-6);
    upper->onTouchBegan2(0, 0, {});  // during the squash: ignored
    EXPECT_EQ(upper->_status, S_refrigerator_door::kClosed);
    // With the 0.1 s above this makes 0.16 s since the closing touch, when the door takes touches
    // again.
    h.wait(0.06);
    EXPECT_FALSE(upper->_isDoorMove);

    upper->onTouchBegan2(0, 0, {});  // the kept cold air starts again
    EXPECT_EQ(particles(*f, S_refrigerator::kColdParticle), 1);
    EXPECT_TRUE(cold->isActive());
}

TEST_F(DiyRefrigeratorTest, DoorsAndShelvedItemsStayAsLeftOverTwoVisits) {
    S_refrigerator* f = fridge(1);
    tap(*door(*f, 1));
    common::DynamicNode* tall = itemAt(*f, {100, 170}, {40, 100});  // 100 x 1.15 reaches the shelf's 110
    ASSERT_TRUE(f->staticJudgeNode(*tall));
    h.wait(0.5);
    ASSERT_EQ(tall->getParent(), f);
    EXPECT_NEAR(tall->getScaleX(), 1, 1e-6);
    // The second visit shows that the shrinking on loading does not add up: the scale is still 1 /
    // kFit, not its square.
    for (int visit = 0; visit < 2; ++visit) {
        zk::sound().clearEvents();
        revisit();
        h.wait(0.2);
        auto fridges = fridgesInRoom();
        ASSERT_EQ(fridges.size(), 1u) << visit;
        S_refrigerator_door* upper = door(*fridges.front(), 1);
        EXPECT_EQ(upper->_status, S_refrigerator_door::kOpen) << visit;
        EXPECT_EQ(upper->getPosition(), (engine::Vec2{219.69, 215.48})) << visit;
        EXPECT_EQ(plays(S_refrigerator_door::kOpenSound), 0) << visit;
        EXPECT_EQ(plays(S_refrigerator::kColdSound), 1) << visit;  // the cold air comes with an open door
        EXPECT_EQ(door(*fridges.front(), 2)->_status, S_refrigerator_door::kClosed) << visit;
        auto toys = held(*fridges.front(), "D_toy");
        ASSERT_EQ(toys.size(), 1u) << visit;
        EXPECT_NEAR(toys.front()->getScaleX(), 1 / S_refrigerator::kFit, 1e-6) << visit;
        EXPECT_TRUE(toys.front()->_ignoreDetect) << visit;
    }
}

TEST_F(DiyRefrigeratorTest, MirroringOneRefrigeratorMirrorsItsShelvesAndDoorsOnly) {
    S_refrigerator* plain = fridge(2, {1200, 150});
    S_refrigerator* mirrored = fridge(2, {1600, 150});
    S_refrigerator_door* left = door(*mirrored, 1);
    tap(*left);
    zk::sound().clearEvents();
    ASSERT_TRUE(mirrored->flipEffect());
    const double w = mirrored->getContentSize().width;
    const auto shelves = S_refrigerator::shelves(2);
    ASSERT_EQ(mirrored->_rectTbl.size(), shelves.size());
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        EXPECT_NEAR(mirrored->_rectTbl[i].minX(), w - shelves[i].minX() - shelves[i].size.width, 1e-9) << i;
        EXPECT_EQ(plain->_rectTbl[i], shelves[i]) << i;
    }
    // The open door jumps to the mirror of its open place, and the cold air comes again.
    EXPECT_TRUE(left->isFlippedX());
    // The flipped door keeps its anchor, so mirroring its place needs a correction by the
    // picture's width. The open place is x = -19, whose mirror is w + 19; an anchor of 0.5 adds
    // nothing, and an anchor of 0 moves the door left by its full width.
    const double pw = left->getContentSize().width * left->getScaleX();
    EXPECT_NEAR(left->getPositionX(), w - (-19) + (2 * left->getAnchorPoint().x - 1) * pw, 1e-9);
    EXPECT_EQ(plays(S_refrigerator::kColdSound), 1);
    EXPECT_EQ(plays(S_refrigerator_door::kOpenSound), 0);
    EXPECT_FALSE(door(*plain, 1)->isFlippedX());
    EXPECT_EQ(door(*plain, 1)->getPosition(), (engine::Vec2{0, 150}));

    revisit();
    h.wait(0.2);
    auto fridges = fridgesInRoom();
    ASSERT_EQ(fridges.size(), 2u);
    // The order after loading is not relied on: each refrigerator is judged by its own flag, and
    // the last check makes sure that exactly one is mirrored. The first shelf starts at 15 and is
    // 86 wide, so mirrored it starts at w - 101.
    for (S_refrigerator* f : fridges) {
        const bool isMirrored = f->_isFlip;
        EXPECT_EQ(door(*f, 1)->isFlippedX(), isMirrored);
        EXPECT_EQ(f->_rectTbl.front().minX(), isMirrored ? w - 15 - 86 : 15);
    }
    ASSERT_TRUE(fridges[0]->_isFlip != fridges[1]->_isFlip);
}

}  // namespace
