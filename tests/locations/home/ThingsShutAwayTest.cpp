#include <functional>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/node/S_oven.h"
#include "locations/korvel_home/app/home/node/S_oven_door.h"
#include "locations/korvel_home/app/home/node/S_pennant.h"
#include "locations/korvel_home/app/home/node/S_safeBox.h"
#include "locations/korvel_home/app/home/node/S_safeBox_door.h"
#include "locations/korvel_home/app/home/node/S_safeBox_door2.h"

namespace {

using korvel_home::S_oven;
using korvel_home::S_oven_door;
using korvel_home::S_pennant;
using korvel_home::S_safeBox;
using korvel_home::S_safeBox_door;
using korvel_home::S_safeBox_door2;

// What lies shut away cannot be taken out by a finger anywhere on its box: the food in
// the closed oven, the diamonds in the locked vault, the key behind the banner and the
// compartment's door. Once opened, a finger takes them.
class ThingsShutAwayTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        hometest::HomeTest::SetUp();
        common::Tool::setDate(2026, 6, 1);
        h.enter("home");
    }
    S_safeBox* safe() const { return h.as<S_safeBox>("S_safeBox"); }
    S_safeBox_door2* door2(int tag) const {
        for (int n = 1;; ++n) {
            auto* d = h.as<S_safeBox_door2>("S_safeBox_door2", n);
            if (!d || d->_tag == tag) return d;
        }
    }
    // The items a holder holds that pass the test.
    template <class Fn>
    static std::vector<common::DynamicNode*> held(const engine::Node& holder, Fn fn) {
        std::vector<common::DynamicNode*> out;
        for (const auto& c : holder.getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->isItem() && fn(*d)) out.push_back(d);
        return out;
    }
    // Whether a finger pressed somewhere on the node's box (its middle or near its edges)
    // lifts it. The world is scrolled to bring the node into view first. A press may
    // open a cover instead (a tap on a door opens it): keep() puts the covers back as
    // they were before each press.
    bool liftable(common::DynamicNode& n, const std::function<void()>& keep = {}) {
        for (double fx : {0.05, 0.5, 0.95})
            for (double fy : {0.05, 0.5, 0.95}) {
                if (keep) keep();
                const double x = h.root()->convertToNodeSpace(n.getWorldBoundingBox().center()).x;
                h.root()->scrollTo(-(x * h.root()->getScaleX() - 640), 0);
                const engine::Rect b = n.getWorldBoundingBox();
                const engine::Vec2 at{b.minX() + fx * b.size.width, b.minY() + fy * b.size.height};
                h.down(at);
                const bool lifted = h.root()->carried(1) == &n;
                h.up(at);
                h.wait(1);
                if (lifted) return true;
            }
        return false;
    }
};

TEST_F(ThingsShutAwayTest, FoodInTheClosedOvenStaysInUntilTheDoorOpens) {
    auto* oven = h.as<S_oven>("S_oven");
    auto* door = h.as<S_oven_door>("S_oven_door");
    ASSERT_TRUE(oven && door);
    ASSERT_EQ(door->_status, S_oven_door::kClosed);
    auto food = held(*oven, [&](const common::DynamicNode& d) { return oven->isInside(d); });
    ASSERT_FALSE(food.empty());
    auto shut = [&] {
        if (door->_status == S_oven_door::kClosed) return;
        door->doorEvent();
        h.wait(1);
    };
    for (auto* f : food) EXPECT_FALSE(liftable(*f, shut)) << f->_typeName;

    door->doorEvent();
    h.wait(1);
    EXPECT_TRUE(liftable(*food.front()));
}

TEST_F(ThingsShutAwayTest, TheVaultsDiamondsStayInWhileItIsLocked) {
    S_safeBox* s = safe();
    ASSERT_NE(s, nullptr);
    auto inVault = held(*s, [](const common::DynamicNode& d) {
        return d._categoryName != "d_key" && d.getPositionY() < S_safeBox::kInLockBelow;
    });
    ASSERT_FALSE(inVault.empty());
    for (auto* d : inVault) EXPECT_FALSE(liftable(*d)) << d->_typeName;

    // The key turned in the lock opens the safe's door: now they come out.
    auto keys = held(*s, [](const common::DynamicNode& d) { return d._categoryName == "d_key"; });
    ASSERT_EQ(keys.size(), 1u);
    s->operationSafeBox(*keys.front());
    h.wait(1.5);
    ASSERT_EQ(door2(S_safeBox_door2::kSafeDoor)->_status, S_safeBox_door2::kOpen);
    EXPECT_TRUE(liftable(*inVault.front()));
}

TEST_F(ThingsShutAwayTest, TheKeyStaysOnItsShelfUntilTheBannerAndTheCompartmentAreOpen) {
    S_safeBox* s = safe();
    auto keys = held(*s, [](const common::DynamicNode& d) { return d._categoryName == "d_key"; });
    ASSERT_EQ(keys.size(), 1u);
    common::DynamicNode* key = keys.front();
    auto* banner = h.as<S_pennant>("S_pennant");
    S_safeBox_door2* compartment = door2(S_safeBox_door2::kCompartmentDoor);
    // Holds the banner and the compartment's door where a case wants them.
    auto hold = [&](int bannerStatus, int doorStatus) {
        return [&, bannerStatus, doorStatus] {
            if (banner->_status != bannerStatus) banner->clickEvent();
            if (compartment->_status != doorStatus) compartment->doorEvent();
            h.wait(1);
        };
    };
    EXPECT_FALSE(liftable(*key, hold(S_pennant::kDown, S_safeBox_door2::kClosed))) << "banner down, compartment shut";
    EXPECT_FALSE(liftable(*key, hold(S_pennant::kUp, S_safeBox_door2::kClosed))) << "banner up, compartment shut";
    EXPECT_FALSE(liftable(*key, hold(S_pennant::kDown, S_safeBox_door2::kOpen))) << "compartment open, banner down again";
    hold(S_pennant::kUp, S_safeBox_door2::kOpen)();
    EXPECT_TRUE(liftable(*key));
}

}  // namespace
