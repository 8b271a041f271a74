/*
 * Checks that the screen size set through V is the one that scenes and Globals follow, and that a
 * size which is not a positive number is refused with a warning.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "zk/core/ZkFixture.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"

namespace zk {
namespace {

class ScreenTest : public test::ZkFixture {
protected:
    // The size outlives a test, so it is put back first; Globals takes its scene edges from it on
    // reset.
    void TearDown() override {
        V::setSize(1280, 720);
        Globals::reset();
        ZkFixture::TearDown();
    }
};

TEST_F(ScreenTest, OneScreenModelForEverything) {
    EXPECT_EQ(V::w(), 1280);
    EXPECT_EQ(V::h(), 720);
    EXPECT_EQ(V::w_2(), 640);
    EXPECT_EQ(V::ch(), 360);
    V::setSize(1024, 768);
    EXPECT_EQ(V::cw(), 512);
    EXPECT_EQ(V::fullSize(), (engine::Size{1024, 768}));
    // Scenes are made at the screen's size, and the model outlives a director reset.
    engine::Director::reset();
    EXPECT_EQ(engine::Scene::create()->getContentSize(), (engine::Size{1024, 768}));
    Globals::reset();
    // The right edge lies 100 inside the screen: 1024 - 100 = 924, worked out again by the reset.
    EXPECT_EQ(Globals::instance().KORVEL_SCENE_RIGHT, 924);
}

TEST_F(ScreenTest, UnusableSizesAreRefused) {
    for (double bad : {0.0, -5.0, std::nan("")}) {
        V::setSize(bad, 600);
        EXPECT_EQ(V::w(), 1280);
    }
    EXPECT_EQ(warnings.size(), 3u);
}

}  // namespace
}  // namespace zk
