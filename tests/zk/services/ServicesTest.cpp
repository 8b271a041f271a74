#include <gtest/gtest.h>

#include "zk/core/ZkFixture.h"
#include "zk/services/Advert.h"
#include "zk/services/Analytics.h"
#include "zk/services/CrashReport.h"
#include "zk/services/Globals.h"
#include "zk/services/NV.h"

namespace zk {
namespace {

class ServicesTest : public test::ZkFixture {
protected:
    void SetUp() override {
        ZkFixture::SetUp();
        Globals::reset();
        NV::reset();
        CrashReport::reset();
        Analytics::reset();
        Advert::reset();
    }
};

TEST_F(ServicesTest, GlobalsStartAtTheScreenModelAndReset) {
    Globals& g = Globals::instance();
    EXPECT_EQ(g.KORVEL_BG_SCALE2, 1);
    EXPECT_EQ(g.KORVEL_VERSION, "");
    EXPECT_FALSE(g.isios);
    EXPECT_FALSE(g.CUR_VERSION.has_value());
    EXPECT_EQ(g.KORVEL_SCENE_LEFT, 100);
    EXPECT_EQ(g.KORVEL_SCENE_RIGHT, 1180);
    g.IS_KORVEL_NIGHT = true;
    g.ZK_CURRENT_UPDATE_MODULE = "korvel_home";
    Globals::reset();
    EXPECT_FALSE(g.IS_KORVEL_NIGHT);
    EXPECT_FALSE(g.ZK_CURRENT_UPDATE_MODULE.has_value());
}

TEST_F(ServicesTest, RecordersKeepWhatTheyWereTold) {
    NV& nv = NV::instance();
    nv.onScriptError("[[home]]boom\ntrace");
    nv.hideBanner();
    EXPECT_FALSE(nv.isBannerShown());
    nv.showBanner();
    EXPECT_EQ(nv.scriptErrors(), (std::vector<std::string>{"[[home]]boom\ntrace"}));
    EXPECT_EQ(nv.bannerCalls(), (std::vector<std::string>{"hide", "show"}));
    EXPECT_TRUE(nv.isBannerShown());

    CrashReport::instance().reportCrash("'1.0'[home]boom", "trace");
    ASSERT_EQ(CrashReport::instance().reports().size(), 1u);
    EXPECT_EQ(CrashReport::instance().reports()[0].tagText, "'1.0'[home]boom");

    step(30);
    Analytics::instance().beginPage("home");
    Analytics::instance().event("safe_solved", {{"scene", 9}});
    step(60);
    Analytics::instance().endPage("home");
    const auto& entries = Analytics::instance().entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_DOUBLE_EQ(entries[0].time, 0.5);
    EXPECT_EQ(entries[1].detail["scene"], 9);
    EXPECT_DOUBLE_EQ(entries[2].time, 1.5);
    EXPECT_EQ(Analytics::instance().names(Analytics::Kind::Event), (std::vector<std::string>{"safe_solved"}));

    Advert::instance().ignoreForDrag("diyroom", true);
    Advert::instance().quitAd(true);
    EXPECT_TRUE(Advert::instance().isIgnoringDrag());
    EXPECT_TRUE(Advert::instance().isQuitAd());
    ASSERT_EQ(Advert::instance().calls().size(), 2u);
    EXPECT_EQ(Advert::instance().calls()[0].scene, "diyroom");

    NV::reset();
    EXPECT_TRUE(NV::instance().scriptErrors().empty());
    EXPECT_TRUE(NV::instance().hasScriptErrorCallback());
}

}  // namespace
}  // namespace zk

namespace {
// Ends a page as the process's statics are destroyed, as a location torn down at exit does.
struct PageEndedAtExit {
    ~PageEndedAtExit() { zk::Analytics::instance().endPage("park"); }
};
}  // namespace

// A recorder used while the process's statics go still works: made before the recorder
// was first asked for, this object is destroyed after it would be if it were a plain
// static (the sanitizer build reports the use of a destroyed recorder as an error exit).
TEST(ServicesAtExitTest, AQuitWithALocationStillRunningCanEndItsPage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static PageEndedAtExit endsLast;
            zk::Analytics::instance().beginPage("park");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
