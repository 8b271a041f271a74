#include <cairo.h>

#include <memory>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "engine/Director.h"
#include "engine/render/CairoRenderer.h"
#include "locations/korvel_garage/app/garage/node/S_monitor.h"
#include "zk/screen/V.h"

namespace {

using garagetest::GarageTest;
using korvel_garage::S_monitor;

class GarageMonitorTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        h.enter("Garage");
        h.wait(0.2);
    }
    void TearDown() override {
        engine::Director::instance().setRenderer(nullptr);
        GarageTest::TearDown();
    }
    // From here on every frame is drawn, as on a phone's screen.
    static void drawFrames() { engine::Director::instance().setRenderer(std::make_unique<engine::CairoRenderer>()); }
    S_monitor* monitor() const { return h.as<S_monitor>("S_monitor"); }
    // Scrolls so that the monitor's top centre stands at screen x.
    void topAt(double x) {
        const engine::Vec2 top = monitor()->getParent()->convertToWorldSpace(monitor()->getPosition());
        h.root()->setPosition(h.root()->getPositionX() + x - top.x, 0);
    }
    static int opaquePixels(const engine::RenderTexture& t) {
        cairo_surface_t* s = t.surface();
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        int n = 0;
        for (int y = 0; y < t.pixelsHigh(); ++y)
            for (int x = 0; x < t.pixelsWide(); ++x)
                if (data[y * stride + x * 4 + 3] != 0) ++n;  // ARGB32, little-endian: alpha last
        return n;
    }
};

TEST_F(GarageMonitorTest, ItCapturesOnlyWhileItsTopCentreIsOnTheScreen) {
    S_monitor* m = monitor();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->_textures[0] && m->_textures[1]);
    EXPECT_EQ(m->_textures[0]->pixelsWide(), 350);
    EXPECT_EQ(m->_textures[0]->pixelsHigh(), 214);
    struct Case {
        double x;
        bool captures;
    };
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{640, true}, Case{zk::V::w(), true},
                         Case{zk::V::w() + 1, false}}) {
        topAt(c.x);
        const std::size_t shown = m->_shown;
        EXPECT_EQ(m->capture(), c.captures) << c.x;
        EXPECT_EQ(m->_shown != shown, c.captures) << c.x;
    }
}

TEST_F(GarageMonitorTest, ACaptureDrawsTheHallIntoTheOtherPictureAndSetsTheLayerBack) {
    S_monitor* m = monitor();
    topAt(640);
    ASSERT_TRUE(m->capture());
    const std::size_t shown = m->_shown;
    EXPECT_EQ(m->_screen->getTexture(), m->_textures[shown]->texture());
    EXPECT_GT(opaquePixels(*m->_textures[shown]), 0);
    EXPECT_EQ(h.layer()->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(h.layer()->getScaleX(), 1);
    EXPECT_EQ(h.layer()->getScaleY(), 1);
    // With frames drawn, the timer captures again within a tenth of a second, into the
    // other picture.
    drawFrames();
    h.wait(0.12);
    EXPECT_NE(m->_shown, shown);
    // Off the screen the picture stays as it was.
    topAt(-50);
    const std::size_t frozen = m->_shown;
    h.wait(0.5);
    EXPECT_EQ(m->_shown, frozen);
}

// Nobody sees a picture while no frame is drawn (a script, a headless run): the timer
// paints nothing then. The first frame drawn after a tick on the screen shows the hall as
// it stands in that frame.
TEST_F(GarageMonitorTest, WithoutDrawnFramesNothingIsPaintedTillAFrameIsDrawn) {
    S_monitor* m = monitor();
    topAt(640);
    const std::size_t shown = m->_shown;
    const int before = opaquePixels(*m->_textures[1 - shown]);
    h.wait(1);
    EXPECT_EQ(m->_shown, shown) << "painted with no frame drawn";
    EXPECT_EQ(opaquePixels(*m->_textures[1 - shown]), before);
    EXPECT_TRUE(m->_due);
    drawFrames();
    engine::Director::instance().drawFrame();
    EXPECT_EQ(m->_shown, 1 - shown);
    EXPECT_FALSE(m->_due);
    EXPECT_GT(opaquePixels(*m->_textures[m->_shown]), 0);
    EXPECT_EQ(m->_screen->getTexture(), m->_textures[m->_shown]->texture());
    EXPECT_EQ(h.layer()->getScaleX(), 1);
    // A tick while it was off the screen leaves nothing due.
    topAt(-50);
    h.wait(0.5);
    EXPECT_FALSE(m->_due);
}

// A child swiping the hall: while the monitor's top is scrolled off the screen its picture
// stands still; swiped back, it follows the hall again.
TEST_F(GarageMonitorTest, ASwipeOfTheHallStopsAndRestartsIt) {
    S_monitor* m = monitor();
    topAt(640);
    drawFrames();
    h.wait(0.2);
    const auto topX = [&] { return m->getParent()->convertToWorldSpace(m->getPosition()).x; };
    // Swipes across the hall, on the first height where nothing takes the finger.
    const auto swipe = [&](double fromX, double toX) {
        for (double y : {0.95, 0.85, 0.7, 0.5, 0.3, 0.1}) {
            const double before = h.root()->getPositionX();
            h.drag({zk::V::w() * fromX, zk::V::h() * y}, {zk::V::w() * toX, zk::V::h() * y}, 10);
            h.wait(0.2);
            if (h.root()->getPositionX() != before) return;
        }
    };
    for (int i = 0; i < 4 && topX() >= 0; ++i) swipe(0.9, 0.1);
    ASSERT_LT(topX(), 0) << "the swipes did not scroll the monitor off the screen";
    const std::size_t frozen = m->_shown;
    h.wait(0.5);
    EXPECT_EQ(m->_shown, frozen);
    for (int i = 0; i < 8 && topX() < 100; ++i) swipe(0.1, 0.9);
    ASSERT_GE(topX(), 0);
    ASSERT_LE(topX(), zk::V::w());
    const std::size_t now = m->_shown;
    h.wait(0.12);
    EXPECT_NE(m->_shown, now);
    EXPECT_TRUE(h.errors.empty()) << ::testing::PrintToString(h.errors);
}

TEST_F(GarageMonitorTest, ATapSquashesItsHeightOnceAboutTheTop) {
    S_monitor* m = monitor();
    const engine::Vec2 top = m->getPosition();
    m->onTouchBegan2(0, 0, {});
    h.wait(0.1);
    EXPECT_NEAR(m->getScaleY(), 0.95, 0.01);
    EXPECT_NEAR(m->getScaleX(), 1, 1e-9);
    m->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_monitor::kTapSound), 1);
    h.wait(0.25);
    EXPECT_FALSE(m->_isTouch);
    EXPECT_NEAR(m->getScaleY(), 1, 1e-9);
    EXPECT_EQ(m->getPosition(), top);
    EXPECT_EQ(m->getAnchorPoint(), (engine::Vec2{0.5, 1}));
}

}  // namespace
