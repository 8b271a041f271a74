#include "KitchenFixture.h"

namespace {

// A thing let go where the boxes of several pieces meet goes to the one the child sees
// in front, whatever depths the pieces have under their own holders.
class DropOrderTest : public kitchentest::KitchenTest {};

TEST_F(DropOrderTest, AThingGoesToThePieceInFrontWhereSeveralMeet) {
    struct Case {
        const char* what;
        const char* front;   // the piece the thing is let go on
        const char* behind;  // a piece behind it that the thing's box also meets
        engine::Vec2 ref;    // the thing's bottom middle in the front piece's units
        engine::Size size;
        const char* type;
    };
    const Case cases[] = {
        {"a flower vase over the dining table, its top reaching the oven", "S_desk", "S_oven", {130, 130}, {40, 100},
         "D_flower"},
        {"food in the kitchen bin, its box reaching the safe's door", "S_dustbin", "S_safeBox_door", {90, 20},
         {100, 60}, "D_foodFruit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        common::SceneObject* front = h.object(c.front);
        common::SceneObject* behind = h.object(c.behind);
        ASSERT_TRUE(front && behind);
        common::DynamicNode* thing = itemAt(*front, c.ref, c.size, c.type);
        ASSERT_TRUE(behind->getInteractiveBox().intersectsRect(thing->getWorldBoundingBox()));
        lift(*thing);
        letGo(*thing);
        EXPECT_EQ(thing->getParent(), front) << (thing->getParent() ? thing->getParent()->typeName() : "");
    }
}

}  // namespace
