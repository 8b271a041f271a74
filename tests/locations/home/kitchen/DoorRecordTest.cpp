/*
 * Toggles each listed kitchen door open, reloads the home twice, then toggles the doors shut and
 * reloads once more. After each stage the live position of every door is compared with a fixed
 * table, and while the home stays loaded or the doors are open the place kept in the record is
 * compared as well. Doors are looked up again by type and number each time, so no pointer is
 * carried across a reload.
 */
#include <functional>

#include "KitchenFixture.h"
#include "common/bases/S_baseDoor.h"
#include "locations/korvel_home/app/home/node/S_cabinet_door.h"
#include "locations/korvel_home/app/home/node/S_oven_door.h"
#include "locations/korvel_home/app/home/node/S_refrigerator_door.h"

namespace {

// Every door of the kitchen saved open keeps its closed place in its record: it is open
// at the same place on every visit and closes to its layout place.
class DoorRecordTest : public kitchentest::KitchenTest {
protected:
    struct Door {
        const char* type;
        int n;
        engine::Vec2 closed;
        engine::Vec2 open;
        int openStatus;
    };
    static std::vector<Door> doors() {
        using korvel_home::S_cabinet_door;
        using korvel_home::S_oven_door;
        using korvel_home::S_refrigerator_door;
        // Both refrigerator doors open by the same shift of (-60, -30), for example 56.2 - 30 =
        // 26.2 and 204.6 - 30 = 174.6. The cabinet doors share no shift, so each has its own open
        // place.
        return {
            {"S_oven_door", 1, {80.4, 0}, S_oven_door::kOpenPlace, S_oven_door::kOpen},
            {"S_refrigerator_door", 1, {-6.4, 56.2}, {-66.4, 26.2}, S_refrigerator_door::kOpen},
            {"S_refrigerator_door", 2, {-6.4, 204.6}, {-66.4, 174.6}, S_refrigerator_door::kOpen},
            {"S_cabinet_door", 1, {14.4, 48.5}, {-32.7, 34.1}, S_cabinet_door::kOpen},
            {"S_cabinet_door", 2, {96.3, 48.7}, {160.2, 36.2}, S_cabinet_door::kOpen},
            {"S_cabinet_door", 3, {416.3, 48.6}, {406.5, 35.3}, S_cabinet_door::kOpen},
            {"S_cabinet_door", 4, {497.6, 48.7}, {574.5, 34.6}, S_cabinet_door::kOpen},
        };
    }
    common::SceneObject* find(const Door& d) const { return h.object(d.type, d.n); }
    // Flips the state rather than setting it, so callers must know which state the doors are in. A
    // missing door fails both casts and is reported as a failure instead of being dereferenced.
    void toggle(const Door& d) {
        common::SceneObject* o = find(d);
        if (auto* door = dynamic_cast<common::S_baseDoor*>(o)) door->doorEvent();
        else if (auto* cupboard = dynamic_cast<korvel_home::S_cabinet_door*>(o)) cupboard->doorEvent();
        else ADD_FAILURE() << d.type << " " << d.n << " is no door";
    }
    static void near(engine::Vec2 a, engine::Vec2 b, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, 1e-9) << what;
        EXPECT_NEAR(a.y, b.y, 1e-9) << what;
    }
};

TEST_F(DoorRecordTest, ADoorSavedOpenIsOpenAtTheSamePlaceOnEveryVisitAndClosesToItsLayoutPlace) {
    for (const Door& d : doors()) toggle(d);
    h.wait(0.3);
    // The second pass shows that a reload with the door open does not itself alter the record.
    for (int visit = 1; visit <= 2; ++visit) {
        revisit();
        for (const Door& d : doors()) {
            const std::string what = std::string(d.type) + " " + std::to_string(d.n) + " visit " + std::to_string(visit);
            common::SceneObject* o = find(d);
            ASSERT_NE(o, nullptr) << what;
            EXPECT_EQ(o->_status, d.openStatus) << what;
            near(o->getPosition(), d.open, what);
            // The node stands at its open place while its record must still hold the closed one.
            near(restingPoint(*o), d.closed, what);
        }
    }
    for (const Door& d : doors()) toggle(d);
    h.wait(0.3);
    for (const Door& d : doors()) {
        common::SceneObject* o = find(d);
        near(o->getPosition(), d.closed, d.type);
        near(restingPoint(*o), d.closed, d.type);
    }
    revisit();
    for (const Door& d : doors()) {
        common::SceneObject* o = find(d);
        EXPECT_NE(o->_status, d.openStatus) << d.type << " " << d.n;
        near(o->getPosition(), d.closed, d.type);
    }
}

}  // namespace
