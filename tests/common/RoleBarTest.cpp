/*
 * Drives the bar of waiting characters with simulated fingers and checks that the node tree, the
 * bar's items and the saved records tell the same story. A record without a scene id puts its
 * character in the bar, and one with the room's id, 77, puts it in the world; dragging between the
 * two adds or removes that id. Tests start with enterWith, which stores the records and then
 * enters the room, and some call revisit to see what a later visit makes of the stored state. The
 * cases with two fingers, a popup or a blocked world check who may move a character at all.
 */
#include <cairo.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "TestLocation.h"
#include "common/bars/EmojiBar.h"
#include "common/bars/RoleBar.h"
#include "common/layers/FixedLayer.h"
#include "common/layers/ScreenButton.h"
#include "common/records/SavedLayouts.h"
#include "common/roles/RoleRoster.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/MissingFileMemo.h"
#include "engine/resources/TextureCache.h"
#include "support/RoleBarLook.h"

namespace {

using common::RoleBar;
using common::SavedLayouts;

// A character record of the test room's kind; sceneId < 0: it stands nowhere.
nlohmann::json role(const std::string& name, int sceneId = -1, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json r = {{"node", "R_kid"}, {"params", {{"name", name}, {"position", {1500, 100}}}}};
    if (sceneId >= 0) r["sceneId"] = sceneId;
    // The extra fields go in last, so one with the same key replaces what was set above. They land
    // beside params, at the top level of the record.
    for (auto& [k, v] : extra.items()) r[k] = v;
    return r;
}

class RoleBarTest : public ::testing::Test {
protected:
    // The order matters: the room reads both tables as it is entered. storeRoles is needed besides
    // setRoles because revisit clears the memory, and without it the next visit would have nothing
    // to load.
    void enterWith(const nlohmann::json& roles, nlohmann::json table = nlohmann::json::array()) {
        testloc::TestMain::table() = std::move(table);
        SavedLayouts::instance().setRoles(common::Record::listFromJson(roles));
        SavedLayouts::instance().storeRoles();
        h.enter("testroom");
    }
    // Memory is cleared between leaving and entering, so the second visit is built from what was
    // stored and not from records still held in memory. Look nodes up again afterwards instead of
    // keeping pointers from the earlier visit.
    void revisit() {
        h.leave();
        SavedLayouts::instance().clearMemory();
        h.enter("testroom");
    }
    // Goes through the current root at each call, so after a revisit it gives the new visit's
    // layer. It needs an entered room.
    common::FixedLayer& fixed() const { return *h.root()->_fixedNode; }
    RoleBar& bar() const { return *fixed()._bar; }
    std::vector<std::string> barNames() const { return test::barNames(bar()); }
    common::RoleNode* named(const std::string& name) const { return test::roleNamed(h, "R_kid", name); }
    // Drags with a finger, one move a frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 12) { h.drag(from, to, steps); }
    // Compares addresses, not contents: a node's record must be the very object in the table. A
    // result of 0 would mean that its changes are not saved with the table, and 2 that the
    // character is listed twice.
    static int timesInTable(const common::Record* r) {
        int n = 0;
        for (const auto& x : SavedLayouts::instance().roles()) n += x.get() == r;
        return n;
    }

    test::Harness h{testloc::opener()};
};

TEST_F(RoleBarTest, CharactersThatStandNowhereWaitInTheBarInTableOrderAndTheOthersDoNot) {
    enterWith({role("a"), role("here", 77), role("elsewhere", 9), role("b"), role("c")});
    EXPECT_EQ(barNames(), (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_NE(named("here"), nullptr);
    EXPECT_EQ(named("here")->getParent(), h.root());
    EXPECT_FALSE(bar().holds(*named("here")));
    // A character of another scene is not built at all, neither in the world nor in the bar.
    EXPECT_EQ(named("elsewhere"), nullptr);

    // The bar lies along the bottom edge, its characters in cells from the left, and
    // stays there while the world scrolls.
    const engine::Rect box = bar().getWorldBoundingBox();
    EXPECT_DOUBLE_EQ(box.minX(), 0);
    EXPECT_DOUBLE_EQ(box.minY(), 0);
    EXPECT_DOUBLE_EQ(box.size.height, RoleBar::kHeight);
    for (std::size_t i = 0; i < bar()._items.size(); ++i) {
        const engine::Rect r = bar()._items[i]->getWorldBoundingBox();
        // Cells are measured by their middle: the third one, i = 2, is centred 2.5 cell widths
        // after the padding.
        EXPECT_NEAR(r.midX(), RoleBar::kPad + RoleBar::kCellWidth * (i + 0.5), 1e-9) << i;
        EXPECT_NEAR(r.minY(), RoleBar::kBottom, 1e-9) << i;
        EXPECT_LE(r.size.height, RoleBar::kCellHeight + 1e-9) << i;
    }
    for (double x : {-900.0, -1720.0}) {
        h.root()->scrollTo(x, 0);
        h.frames(1);
        EXPECT_EQ(bar().getWorldBoundingBox(), box) << x;
        EXPECT_NEAR(bar()._items[0]->getWorldBoundingBox().midX(), RoleBar::kPad + RoleBar::kCellWidth / 2, 1e-9) << x;
    }
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(RoleBarTest, ADragUpwardsCarriesTheCharacterOutAndItIsSavedWhereItLands) {
    enterWith({role("a"), role("b"), role("c")});
    common::RoleNode* b = named("b");
    const engine::Vec2 from = b->getWorldBoundingBox().center();
    h.down(from);
    // Twelve moves of (10, 25) end at (120, 300), the point where the finger is lifted below. The
    // path climbs more than it goes sideways, which makes it a pull out of the bar and not a
    // scroll.
    for (int i = 1; i <= 12; ++i) h.move(from + engine::Vec2{10.0 * i, 25.0 * i});
    // Carried like any character: over the world, out of the bar, whose gap has closed.
    EXPECT_EQ(b->getParent(), h.root());
    EXPECT_EQ(barNames(), (std::vector<std::string>{"a", "c"}));
    // c has moved up from the third cell to the second, the one b left.
    EXPECT_NEAR(named("c")->getPositionX(), bar().cellPoint(1).x, 1e-9);
    // It keeps the offset from the finger that it had when the drag pulled it out (the
    // first move, (10, 25) from where the finger went down).
    EXPECT_NEAR(b->getWorldBoundingBox().center().x, from.x + 120 - 10, 1e-6);
    h.up(from + engine::Vec2{120, 300});
    h.wait(2);
    ASSERT_EQ(b->getParent(), h.root());
    EXPECT_EQ(b->_myInfo->sceneId(), 77);
    // Leaving the bar moves no record in or out of the table: the same object is still there once.
    EXPECT_EQ(timesInTable(b->_myInfo.get()), 1);
    // Taken by value before revisit, because b belongs to the visit that ends there.
    const engine::Vec2 landed = b->getPosition();
    EXPECT_NEAR(b->_myInfo->params["position"][0].get<double>(), landed.x, 1e-6);

    // The next visit shows it where it landed, and not in the bar.
    revisit();
    ASSERT_NE(named("b"), nullptr);
    EXPECT_EQ(named("b")->getParent(), h.root());
    EXPECT_NEAR(named("b")->getPositionX(), landed.x, 1e-6);
    EXPECT_EQ(barNames(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(h.errors.empty());
}

// The small rise of 4 keeps each drag sideways, so it scrolls even though it starts on a
// character. The item count and the cell positions are checked as well, since a scroll must
// neither drop an item nor leave one behind its cell.
TEST_F(RoleBarTest, ASidewaysDragScrollsTheBarWithinItsRangeAndTakesNobodyOut) {
    struct Case {
        const char* what;
        int characters;
        double dx;
        bool scrolls;
    };
    const Case cases[] = {
        {"more than fit, dragged left", 15, -300, true},
        {"more than fit, dragged far left: stops at the last cell", 15, -4000, true},
        {"more than fit, dragged right: already at the start", 15, 300, false},
        {"all fit", 3, -300, false},
    };
    for (const Case& c : cases) {
        nlohmann::json roles = nlohmann::json::array();
        for (int i = 0; i < c.characters; ++i) roles.push_back(role("k" + std::to_string(i)));
        enterWith(roles);
        const engine::Vec2 from = bar()._items[1]->getWorldBoundingBox().center();
        drag(from, from + engine::Vec2{c.dx, 4});
        EXPECT_EQ(bar()._items.size(), static_cast<std::size_t>(c.characters)) << c.what;
        // Scroll values run from minScrollX, the far end, up to 0, the start. A drag of -4000 is
        // therefore held at minScrollX, and one of +300 stays at 0.
        const double expected = c.scrolls ? std::max(c.dx, bar().minScrollX()) : 0.0;
        EXPECT_NEAR(bar().scrollX(), expected, 1e-6) << c.what;
        for (std::size_t i = 0; i < bar()._items.size(); ++i)
            EXPECT_NEAR(bar()._items[i]->getPositionX(), bar().cellPoint(i).x, 1e-9) << c.what;
        if (c.characters == 15) {
            // At the far end the last cell sits at the bar's right end.
            bar().scrollBy(-1e6);
            // cellPoint gives the middle of a cell, so half a width and the padding lead from
            // there to the end of the content.
            EXPECT_NEAR(bar().cellPoint(14).x + RoleBar::kCellWidth / 2 + RoleBar::kPad, bar().getContentSize().width, 1e-6)
                << c.what;
        }
        h.leave();
    }
}

TEST_F(RoleBarTest, ACharacterLetGoOverTheBarGoesBackAndForgetsItsPlace) {
    // The seated character starts with three fields that tie it to a place: sceneId, nowIndex and
    // parentId. All of them have to go when it enters the bar, or its record would still name a
    // place in the room.
    enterWith({role("a"), role("seated", 77, {{"nowIndex", 2}, {"parentId", 5}}), role("b")});
    common::RoleNode* seated = named("seated");
    ASSERT_NE(seated, nullptr);
    ASSERT_EQ(seated->getParent(), h.root());
    // Let go between a and b.
    const engine::Vec2 gap = (bar()._items[0]->getWorldBoundingBox().center() + bar()._items[1]->getWorldBoundingBox().center()) * 0.5;
    drag(seated->getWorldBoundingBox().center(), gap + engine::Vec2{10, 0});
    EXPECT_EQ(barNames(), (std::vector<std::string>{"a", "seated", "b"}));
    const common::Record& rec = *seated->_myInfo;
    EXPECT_FALSE(rec.hasSceneId());
    EXPECT_FALSE(rec.extra.contains("nowIndex"));
    EXPECT_FALSE(rec.hasParentId());
    EXPECT_EQ(timesInTable(&rec), 1);
    EXPECT_EQ(seated->_status, 1);

    // The next visit finds it in the bar.
    revisit();
    EXPECT_EQ(barNames(), (std::vector<std::string>{"a", "seated", "b"}));

    // An item let go there is no character: it falls to the floor as usual.
    auto ball = std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(
        common::Record::make("D_ball", {{"position", {300, 250}}}), h.root()));
    ASSERT_NE(ball, nullptr);
    // The drop point is 60 to the right of the last character, still over the bar, so it is the
    // kind of node and not the place that keeps the ball out.
    drag(ball->getWorldBoundingBox().center(), bar()._items[2]->getWorldBoundingBox().center() + engine::Vec2{60, 0});
    h.wait(2);
    EXPECT_EQ(ball->getParent(), h.root());
    EXPECT_EQ(barNames(), (std::vector<std::string>{"a", "seated", "b"}));
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(RoleBarTest, ACharacterCarriedFromTheBarScrollsTheWorldAtTheScreenEdge) {
    // json::array is spelled out for a single role, because a brace list with one json value may
    // become that value itself, depending on the compiler, instead of a list of one.
    enterWith(nlohmann::json::array({role("a")}));
    common::RoleNode* a = named("a");
    const engine::Vec2 from = a->getWorldBoundingBox().center();
    h.down(from);
    for (int i = 1; i <= 10; ++i) h.move(from + engine::Vec2{0, 20.0 * i});
    // Read once the character is out of the bar, so that the difference below is the scrolling at
    // the edge alone. The finger then rests during the wait: the world must move without further
    // moves of it.
    const double x0 = h.root()->getPositionX();
    const engine::Vec2 edge{1270, from.y + 200};
    h.move(edge);
    h.wait(0.5);
    EXPECT_LT(h.root()->getPositionX(), x0 - 200);
    // The character stays under the finger while the world moves under it.
    EXPECT_NEAR(a->getWorldBoundingBox().center().x, edge.x, 1e-6);
    h.up(edge);
    h.wait(2);
    EXPECT_EQ(a->_myInfo->sceneId(), 77);
}

// The two bars are put in different states first, the emoji bar hidden and the role bar shown.
// Coming back must restore each one's own state, not simply show everything.
TEST_F(RoleBarTest, APopupSendsTheIconsAndBarsAwayAndBringsThemBackAsTheyWere) {
    enterWith({role("a"), role("out", 77)});
    common::FixedLayer& f = fixed();
    // The emoji bar's button hides it; the role bar's button hides and shows its bar.
    h.tap(f._emojiBarIcon->getWorldBoundingBox().center());
    EXPECT_FALSE(f._emojiBar->isShown());
    h.tap(f._roleBarIcon->getWorldBoundingBox().center());
    EXPECT_FALSE(bar().isVisible());
    h.tap(f._roleBarIcon->getWorldBoundingBox().center());
    EXPECT_TRUE(bar().isVisible());

    f.exitAllIcons();
    EXPECT_FALSE(f.iconsShown());
    for (const engine::Node* n : {static_cast<engine::Node*>(f._bar.get()), static_cast<engine::Node*>(f._emojiBar.get()),
                                  static_cast<engine::Node*>(f._roleBarIcon.get()), static_cast<engine::Node*>(f._emojiBarIcon.get())})
        EXPECT_FALSE(n->isVisible()) << n->typeName();
    // While they are away nothing goes into the bar.
    common::RoleNode* out = named("out");
    // pickNode and takeDrop are called directly, without a finger, to ask about the drop alone.
    // The point (30, 20) is in world coordinates over the bar's left end and has to be converted,
    // because setPosition works in the parent's space.
    common::ZimoTool::instance().pickNode(*out);
    out->setPosition(h.root()->convertToNodeSpace(engine::Vec2{30, 20}));
    EXPECT_FALSE(f.takeDrop(*out));

    f.enterAllIcons();
    EXPECT_TRUE(f.iconsShown());
    EXPECT_TRUE(bar().isVisible());
    EXPECT_FALSE(f._emojiBar->isShown());
    EXPECT_TRUE(f._roleBarIcon->isVisible() && f._emojiBarIcon->isVisible());
    // The same drop at the same point is taken now, so the refusal above came from the icons being
    // away. It lies left of a, hence the first slot.
    EXPECT_TRUE(f.takeDrop(*out));
    EXPECT_EQ(barNames(), (std::vector<std::string>{"out", "a"}));
}

TEST_F(RoleBarTest, WhileTheWorldTakesNoTouchesNobodyLeavesTheBar) {
    enterWith(nlohmann::json::array({role("a")}));
    h.layer()->_noTouch = true;
    const engine::Vec2 from = named("a")->getWorldBoundingBox().center();
    // This upward drag would otherwise pull the character out; the layer's _noTouch is what holds
    // it back.
    drag(from, from + engine::Vec2{0, 300});
    EXPECT_EQ(barNames(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(bar().holds(*named("a")));
}

TEST_F(RoleBarTest, ThePartOfACellBeyondTheBarsWindowTakesNoFinger) {
    nlohmann::json roles = nlohmann::json::array();
    for (int i = 0; i < 15; ++i) roles.push_back(role("k" + std::to_string(i)));
    enterWith(roles);
    // The eleventh cell reaches past the bar's right end, under the buttons' strip.
    common::RoleNode* cut = bar()._items[10].get();
    const engine::Rect box = cut->getWorldBoundingBox();
    const double barEnd = bar().getWorldBoundingBox().maxX();
    // These checks guard the setup: the cell must straddle the bar's end and the point must miss
    // the role bar's button. Otherwise the drag could fail to move the character for another
    // reason.
    ASSERT_LT(box.minX(), barEnd);
    ASSERT_GT(box.maxX(), barEnd + 5);
    const engine::Vec2 beyond{barEnd + 5, box.minY() + 5};
    ASSERT_FALSE(h.root()->_fixedNode->_roleBarIcon->getWorldBoundingBox().containsPoint(beyond));
    drag(beyond, beyond + engine::Vec2{0, 300});
    EXPECT_TRUE(bar().holds(*cut));
    EXPECT_EQ(bar()._items.size(), 15u);
    EXPECT_FALSE(cut->_myInfo->hasSceneId());
}

// A second finger that grabs a character the first is carrying takes it over: the
// first finger then moves and lets go of nothing, and the character ends where the
// second one left it, its record saying the same.
TEST_F(RoleBarTest, ASecondFingerOnACarriedCharacterTakesItOver) {
    struct Case {
        const char* what;
        bool secondOverBar;  // where the second finger lets go: over the bar or in the world
        bool firstLiftsFirst;
    };
    const Case cases[] = {
        {"second let go over the bar, then the first lifted in the world", true, false},
        {"second let go in the world, then the first lifted over the bar", false, false},
        {"first lifted over the bar, then the second let go in the world", false, true},
        {"first lifted in the world, then the second let go over the bar", true, true},
    };
    for (const Case& c : cases) {
        enterWith({role("a"), role("here", 77)});
        common::RoleNode* here = named("here");
        ASSERT_NE(here, nullptr) << c.what;
        const engine::Vec2 from = here->getWorldBoundingBox().center();
        const engine::Vec2 overBar = bar()._items[0]->getWorldBoundingBox().center() + engine::Vec2{60, 0};
        const engine::Vec2 inWorld{from.x + 150, 420};
        const engine::Vec2 second = c.secondOverBar ? overBar : inWorld;
        const engine::Vec2 first = c.secondOverBar ? inWorld : overBar;
        h.down(from, 1);
        h.move(from + engine::Vec2{0, 40}, 1);
        // The second finger goes down on the character's present place, which has moved up by 40
        // with the first finger. From here on carried(1) is null, and the moves of finger 1 must
        // have no effect.
        h.down(here->getWorldBoundingBox().center(), 2);
        ASSERT_EQ(h.root()->carried(2), here) << c.what;
        EXPECT_EQ(h.root()->carried(1), nullptr) << c.what;
        // The fingers move by turns towards opposite ends, one to the bar and one into the world.
        // If the first still had a hold, the character would be pulled off the second one's path.
        for (int i = 1; i <= 6; ++i) {
            const double t = i / 6.0;
            h.move(from + (second - from) * t, 2);
            h.move(from + (first - from) * t, 1);
        }
        if (c.firstLiftsFirst) {
            h.up(first, 1);
            h.up(second, 2);
        } else {
            h.up(second, 2);
            // The first finger moves once more after the second has let go, to show that it does
            // not pick the character up again.
            h.move(first + engine::Vec2{30, 10}, 1);
            h.up(first + engine::Vec2{30, 10}, 1);
        }
        h.wait(2);
        const common::Record& rec = *here->_myInfo;
        // The expected end depends on secondOverBar alone; which finger was lifted first makes no
        // difference.
        EXPECT_EQ(bar().holds(*here), c.secondOverBar) << c.what;
        EXPECT_EQ(here->getParent() == h.root(), !c.secondOverBar) << c.what;
        EXPECT_EQ(rec.hasSceneId(), !c.secondOverBar) << c.what;
        if (!c.secondOverBar) {
            EXPECT_EQ(rec.sceneId(), 77) << c.what;
        }
        EXPECT_EQ(timesInTable(&rec), 1) << c.what;
        EXPECT_FALSE(h.root()->isCarrying()) << c.what;
        EXPECT_TRUE(h.errors.empty()) << c.what;
        h.leave();
    }
}

}  // namespace

namespace {

// A cell takes a finger only on its character's own picture: on a transparent margin of
// the picture the finger reaches the world behind the bar and nobody leaves the bar; on
// the picture itself the character comes out.
TEST_F(RoleBarTest, ACellTakesAFingerOnlyOnItsCharactersOwnPicture) {
    enterWith(nlohmann::json::array({role("a")}));
    // The picture's name comes from a first visit, so that a file of that name can be put under a
    // resource root of the test's own.
    const std::string picture = named("a")->getPictureName();
    ASSERT_FALSE(picture.empty());
    h.leave();
    // The character's picture: opaque in its middle third only.
    std::string pattern = (std::filesystem::temp_directory_path() / "korvel-rolebar-res-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so pattern holds the real directory name
    // only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories((root / picture).parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 90, 150);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.8, 1);
    // A new ARGB32 surface is fully transparent. Filling x from 30 to 60 of 90 leaves a clear
    // third on either side.
    cairo_rectangle(cr, 30, 0, 30, 150);
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(s, (root / picture).c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    engine::FileUtils::instance().setResourceRoot(root.string());
    // Both caches have to be emptied after the root changes, or textures loaded earlier and files
    // noted as missing would hide the new picture.
    engine::TextureCache::instance().removeAll();
    engine::MissingFileMemo::instance().clear();

    revisit();
    common::RoleNode* a = named("a");
    ASSERT_NE(a, nullptr);
    // A placeholder would mean that the picture was not found, and the touches below would then
    // test nothing about its transparency.
    ASSERT_FALSE(a->isPlaceholder());
    const engine::Rect box = a->getWorldBoundingBox();
    // A tenth of the width is column 9 of 90, inside the clear left third; the centre used later
    // is column 45, inside the filled one.
    const engine::Vec2 margin{box.minX() + box.size.width * 0.1, box.midY()};
    EXPECT_FALSE(bar().takesTouchAt(margin));
    drag(margin, margin + engine::Vec2{0, 300});
    EXPECT_EQ(barNames(), (std::vector<std::string>{"a"})) << "a finger on the picture's transparent margin took it";
    const engine::Vec2 middle = a->getWorldBoundingBox().center();
    EXPECT_TRUE(bar().takesTouchAt(middle));
    drag(middle, middle + engine::Vec2{0, 300});
    EXPECT_TRUE(barNames().empty()) << "a finger on the character's picture did not take it out";

    h.leave();
    // The resource root and the caches are shared by the whole process, so they are reset before
    // the directory goes; later tests would otherwise look for pictures in it.
    engine::FileUtils::resetForTests();
    engine::TextureCache::instance().removeAll();
    engine::MissingFileMemo::instance().clear();
    std::error_code ec;
    // The overload with an error code does not throw when the directory cannot be removed, so a
    // failed cleanup does not fail the test.
    std::filesystem::remove_all(root, ec);
}

}  // namespace
