/*
 * Checks that the barbecue umbrella on the sky garden floor is listed among the floor's night
 * nodes and that its night picture fades in and out over about a second.
 */
#include "HubFixture.h"
#include "locations/korvel_mall/app/select/node/S_barbecue_umbrella.h"

namespace {

using hubtest::HubTest;
using korvel_mall::S_barbecue_umbrella;

class BarbecueTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        enterHub(4);
        h.wait(0.1);
    }
};

TEST_F(BarbecueTest, TheUmbrellaFollowsTheFloorsNightWithItsNightPicture) {
    auto* umbrella = h.as<S_barbecue_umbrella>("S_barbecue_umbrella");
    ASSERT_NE(umbrella, nullptr);
    bool listed = false;
    for (const auto& w : main()->_night_S_node) listed = listed || w.lock().get() == umbrella;
    EXPECT_TRUE(listed);
    auto& nightPicture = *umbrella->_nightNode;
    EXPECT_EQ(nightPicture.getPictureName(), S_barbecue_umbrella::kNightPicture);
    EXPECT_FALSE(nightPicture.isVisible());
    // Night twice in a row is as good as once.
    umbrella->night();
    umbrella->night();
    h.wait(0.5);
    EXPECT_TRUE(nightPicture.isVisible());
    EXPECT_LT(nightPicture.getOpacity(), 255);
    // By now 1.05 s have passed since night() was called, so the fade in is complete.
    h.wait(0.55);
    EXPECT_EQ(nightPicture.getOpacity(), 255);
    umbrella->daytime();
    h.wait(0.5);
    EXPECT_TRUE(nightPicture.isVisible());
    // The picture stays visible while it fades and is hidden at the end, here 1.1 s after
    // daytime().
    h.wait(0.6);
    EXPECT_EQ(nightPicture.getOpacity(), 0);
    EXPECT_FALSE(nightPicture.isVisible());
}

}  // namespace
