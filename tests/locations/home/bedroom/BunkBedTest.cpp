#include <string>

#include "BedroomFixture.h"
#include "common/records/SavedLayouts.h"

namespace {

using bedroomtest::BedroomTest;
using korvel_home::S_roomBed;

// A character lying on the bed: its size, turn and place (before and after the shift of
// its kind) as the sleeper table says.
void expectAsleep(const S_roomBed& bed, const common::RoleNode& role, double factor, engine::Vec2 offset,
                  const std::string& what) {
    const double scale = role._size * factor;
    EXPECT_EQ(role.getParent(), &bed) << what;
    EXPECT_DOUBLE_EQ(role.getScaleX(), scale) << what;
    EXPECT_DOUBLE_EQ(role.getRotation(), S_roomBed::kSleepAngle) << what;
    EXPECT_EQ(role.getLocalZOrder(), S_roomBed::kSleeperZ) << what;
    // The sleeping point is its middle at the lying size; the record keeps the place
    // before the shift.
    const double halfHeight = role.getContentSize().height * scale / 2;
    const engine::Vec2 laid = S_roomBed::kSleepPoint - engine::Vec2{0, halfHeight};
    EXPECT_NEAR(role.getPositionX(), laid.x + offset.x, 1e-9) << what;
    EXPECT_NEAR(role.getPositionY(), laid.y + offset.y, 1e-9) << what;
    EXPECT_NEAR(role._myInfo->params["position"][0].get<double>(), laid.x, 1e-9) << what;
    EXPECT_NEAR(role._myInfo->params["position"][1].get<double>(), laid.y, 1e-9) << what;
    EXPECT_EQ(bed._isPlaceRole, S_roomBed::kTaken) << what;
}

TEST_F(BedroomTest, EveryKindLiesAtItsSizeAndShiftAndGetsUpAsItWas) {
    struct Case {
        const char* kind;
        const char* name;
        double size;
        double factor;
        engine::Vec2 offset;
    };
    const Case cases[] = {
        {"adult", "21", 1, 0.81, {106, 70}},
        {"adult", "48", 1, 0.7, {106, 70}},
        {"adult", "48", 1.2, 0.7, {106, 70}},
        {"child", "21", 1, 0.81, {70, 70}},
        {"child", "21", 0.9, 0.81, {70, 70}},
        {"kz", "21", 1, 0.81, {90, 70}},
        {"kzFather", "21", 1, 0.7, {130, 90}},
        {"kzMother", "21", 1, 0.81, {136, 80}},
        {"peasecod", "21", 1, 0.81, {80, 70}},
        {"baby", "21", 1, 1, {50, 55}},
        {"tree", "21", 1, 0.55, {20, 70}},
        {"apple", "21", 1, 0.55, {20, 100}},
        {"octopusLifeguard", "21", 1, 0.6, {20, 120}},
        {"clam", "21", 1, 0.6, {20, 120}},
        {"octopusSister", "21", 1, 0.8, {20, 100}},
        {"alien", "21", 1, 0.9, {20, 50}},
        {"star", "21", 1, 0.6, {20, 80}},
        {"banana", "21", 1, 0.8, {20, 60}},
        {"pineapple", "21", 1, 0.75, {35, 70}},
        {"bread", "21", 1, 0.6, {20, 70}},
        {"banger", "21", 1, 0.81, {80, 70}},
        {"shark", "21", 1, 0.7, {50, 70}},
        {"icecream", "21", 1, 0.81, {60, 70}},
        {"capsule", "21", 1, 0.81, {50, 75}},
        {"officer", "21", 1, 0.81, {120, 70}},
        {"unicorn", "21", 1, 0.81, {60, 70}},  // a kind in neither table
    };
    enterHome();
    S_roomBed* b = bed();
    ASSERT_NE(b, nullptr);
    for (const Case& c : cases) {
        const std::string what = std::string(c.kind) + " " + c.name + " size " + std::to_string(c.size);
        common::RoleNode* role = makeRole(c.kind, c.name, c.size);
        ASSERT_NE(role, nullptr);
        dropAt(*role, *b, {300, 300});
        expectAsleep(*b, *role, c.factor, c.offset, what);

        // Picked up: upright, at its own size, where it lay without the shift.
        const engine::Vec2 laidOnScreen = b->convertToWorldSpace(role->getPosition() - c.offset);
        common::ZimoTool::instance().pickNode(*role);
        EXPECT_DOUBLE_EQ(role->getRotation(), 0) << what;
        EXPECT_DOUBLE_EQ(role->getScaleX(), c.size) << what;
        EXPECT_EQ(role->_status, 1) << what;
        EXPECT_FALSE(role->_ignoreDetect) << what;
        EXPECT_NEAR(role->getParent()->convertToWorldSpace(role->getPosition()).x, laidOnScreen.x, 1e-6) << what;
        EXPECT_NEAR(role->getParent()->convertToWorldSpace(role->getPosition()).y, laidOnScreen.y, 1e-6) << what;
        EXPECT_EQ(b->_isPlaceRole, S_roomBed::kFree) << what;
        role->removeFromParent(true);
    }
    // Items are not shifted.
    common::DynamicNode* toy = makeItem("D_toy");
    EXPECT_EQ(S_roomBed::getRoleOffset(*toy), (engine::Vec2{0, 0}));
}

TEST_F(BedroomTest, TheBedHoldsOneSleeperAndRefusesCharactersOutsideItsBand) {
    enterHome();
    S_roomBed* b = bed();
    common::RoleNode* first = makeRole("child");
    dropAt(*first, *b, {300, 300});
    ASSERT_EQ(first->getParent(), b);

    // A second character goes elsewhere while the first sleeps.
    common::RoleNode* second = makeRole("adult");
    dropAt(*second, *b, {300, 300});
    EXPECT_NE(second->getParent(), b);
    EXPECT_DOUBLE_EQ(second->getRotation(), 0);

    // Once the sleeper is up, the bed takes the other.
    dropAt(*first, *h.root(), h.root()->convertToNodeSpace(b->convertToWorldSpace({300, -150})));
    EXPECT_NE(first->getParent(), b);
    EXPECT_EQ(b->_isPlaceRole, S_roomBed::kFree);
    dropAt(*second, *b, {300, 300});
    EXPECT_EQ(second->getParent(), b);
    dropAt(*second, *h.root(), h.root()->convertToNodeSpace(b->convertToWorldSpace({300, -150})));

    // The band: x strictly between 0 and 650, y above 10 (bed units).
    struct Case {
        engine::Vec2 ref;
        bool takes;
    };
    for (const Case c : {Case{{0, 100}, false}, Case{{0.5, 100}, true}, Case{{649.5, 100}, true},
                         Case{{650, 100}, false}, Case{{300, 10}, false}, Case{{300, 10.5}, true}}) {
        common::RoleNode* role = makeRole("child");
        dropAt(*role, *b, c.ref);
        EXPECT_EQ(role->getParent() == b, c.takes) << c.ref.x << ", " << c.ref.y;
        EXPECT_EQ(b->_isPlaceRole, c.takes ? S_roomBed::kTaken : S_roomBed::kFree) << c.ref.x << ", " << c.ref.y;
        role->removeFromParent(true);
        if (c.takes) b->changeStatus(S_roomBed::kFree);
    }
}

TEST_F(BedroomTest, ItemsGoOntoTheMattressOrTheEndsOfTheDeskByTheirBands) {
    struct Case {
        engine::Vec2 ref;  // bottom middle, bed units
        engine::Size box;
        bool takes;
        engine::Vec2 bottom;  // where the bottom middle lands
    };
    const Case cases[] = {
        // The mattress: above 237 and 75 < x < 570, clamped into [75 + w/2, 550 - w/2] x [265, 330].
        {{300, 250}, {100, 100}, true, {300, 265}},  // between 237 and 270 the mattress wins over the desk
        {{300, 400}, {100, 100}, true, {300, 330}},
        {{560, 300}, {100, 100}, true, {500, 300}},
        {{80, 300}, {40, 40}, true, {95, 300}},
        {{75, 300}, {40, 40}, false, {}},
        // The desk's left end: narrow things only.
        {{100, 150}, {20, 20}, true, {105, 120}},
        {{120, 100}, {30, 30}, true, {110, 115}},
        {{100, 150}, {65, 20}, false, {}},
        // The desk's right part.
        {{400, 150}, {40, 40}, true, {400, 140}},
        {{340, 100}, {40, 40}, true, {350, 110}},
        {{430, 150}, {40, 100}, true, {400, 95}},  // y bounds [110, 80] crossed: their middle
        // The middle of the desk, and things too big for it.
        {{200, 150}, {40, 40}, false, {}},
        {{330, 150}, {40, 40}, false, {}},
        {{400, 150}, {200, 40}, false, {}},
        {{400, 150}, {40, 115}, false, {}},
        {{400, 95}, {40, 40}, true, {400, 110}},
    };
    enterHome();
    S_roomBed* b = bed();
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.ref.x) + ", " + std::to_string(c.ref.y);
        common::DynamicNode* item = makeItem("D_toy", c.box);
        dropAt(*item, *b, c.ref);
        ASSERT_EQ(item->getParent() == b, c.takes) << what;
        if (c.takes) {
            const engine::Rect box = item->getWorldBoundingBox();
            const engine::Vec2 bottom = b->convertToNodeSpace({box.midX(), box.minY()});
            EXPECT_NEAR(bottom.x, c.bottom.x, 1e-6) << what;
            EXPECT_NEAR(bottom.y, c.bottom.y, 1e-6) << what;
        }
        item->removeFromParent(true);
    }
}

TEST_F(BedroomTest, TheToyBoxGoesExactlyIntoItsSlotAndTakesNoDropsThere) {
    enterHome();
    S_roomBed* b = bed();
    common::DynamicNode* box = nullptr;
    for (int n = 1; auto* o = h.as<common::DynamicNode>("D_basket", n); ++n)
        if (o->_tag == S_roomBed::kToyBoxTag) box = o;
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getParent(), b);
    EXPECT_TRUE(box->_ignoreDetect);  // restored in its slot

    for (engine::Vec2 ref : {engine::Vec2{300, 50}, {242, -14}, {447, 80}, {336.9, 0}}) {
        // Lifted, it is a drop target again; let go in its band, it is back in the slot.
        common::ZimoTool::instance().pickNode(*box);
        EXPECT_FALSE(box->_ignoreDetect);
        dropAt(*box, *b, ref);
        ASSERT_EQ(box->getParent(), b) << ref.x << ", " << ref.y;
        EXPECT_EQ(box->getPosition(), S_roomBed::kToyBoxSlot) << ref.x << ", " << ref.y;
        EXPECT_EQ(box->getLocalZOrder(), S_roomBed::kToyBoxZ);
        EXPECT_TRUE(box->_ignoreDetect);
    }
    // Outside its band it is not put into the slot; another basket never is.
    dropAt(*box, *b, {200, 50});
    EXPECT_NE(box->getParent(), b);
    common::DynamicNode* other = makeItem("D_basket", {100, 100}, {{"tag", 6}});
    dropAt(*other, *b, {300, 50});
    EXPECT_NE(other->getParent(), b);
}

TEST_F(BedroomTest, ASleeperIsRestoredAtTheSamePlaceOnScreenAndGetsUpThere) {
    enterHome();
    common::RoleNode* role = makeRole("kzFather", "30");
    // Put to bed as a child would: dragged from where it stands and let go over the bed.
    const engine::Vec2 start = role->getWorldBoundingBox().center();
    const engine::Vec2 over = bed()->convertToWorldSpace({300, 330});
    h.drag(start, over);
    h.frames(30);
    ASSERT_EQ(role->getParent(), bed());
    const engine::Vec2 onScreen = role->convertToWorldSpace({0, 0});
    const engine::Rect box = role->getWorldBoundingBox();

    for (int visit = 1; visit <= 2; ++visit) {
        revisit();
        auto* again = h.as<common::RoleNode>("R_role", 2);  // the owner is the first
        ASSERT_NE(again, nullptr) << visit;
        ASSERT_EQ(again->getParent(), bed()) << visit;
        EXPECT_EQ(bed()->_isPlaceRole, S_roomBed::kTaken) << visit;
        expectAsleep(*bed(), *again, 0.7, {130, 90}, "visit " + std::to_string(visit));
        EXPECT_NEAR(again->convertToWorldSpace({0, 0}).x, onScreen.x, 1e-6) << visit;
        EXPECT_NEAR(again->convertToWorldSpace({0, 0}).y, onScreen.y, 1e-6) << visit;
        EXPECT_NEAR(again->getWorldBoundingBox().minX(), box.minX(), 1e-6) << visit;
        EXPECT_NEAR(again->getWorldBoundingBox().minY(), box.minY(), 1e-6) << visit;
    }

    // Taken out by a finger and let go on the floor: the bed is free, and the next visit
    // builds nobody on it.
    auto* sleeper = h.as<common::RoleNode>("R_role", 2);
    h.drag(sleeper->getWorldBoundingBox().center(), bed()->convertToWorldSpace({300, -120}));
    h.frames(60);
    EXPECT_NE(sleeper->getParent(), bed());
    EXPECT_DOUBLE_EQ(sleeper->getRotation(), 0);
    EXPECT_EQ(bed()->_isPlaceRole, S_roomBed::kFree);
    revisit();
    EXPECT_EQ(bed()->_isPlaceRole, S_roomBed::kFree);
    EXPECT_NE(h.as<common::RoleNode>("R_role", 2)->getParent(), bed());
}

TEST_F(BedroomTest, TheBedRegistersItselfAndTakesDropsFromAWiderTallerBox) {
    enterHome();
    S_roomBed* b = bed();
    EXPECT_EQ(main()->_bed.lock().get(), b);
    const engine::Rect own = b->getWorldBoundingBox();
    const engine::Rect drop = b->getInteractiveBox();
    EXPECT_EQ(drop.origin, own.origin);
    EXPECT_DOUBLE_EQ(drop.size.width, own.size.width * 1.2);
    EXPECT_DOUBLE_EQ(drop.size.height, own.size.height * 1.6);
    EXPECT_TRUE(b->_ignoreTouch);
}

}  // namespace
