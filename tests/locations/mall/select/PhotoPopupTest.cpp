/*
 * Checks the photo popup from its rule functions up to whole visits: which portrait, voice and
 * slot a choice gives, how the stage is filled, and how a shot becomes a photo that the booth
 * hands out. The first three tests call static functions without a scene. The others open the
 * curtain, start the popup with nextStep() and act through its event methods or simulated touches.
 * A shot writes a file and runs in timed phases, so tests that take one set a temporary folder
 * first and check between waits.
 */
#include <cairo.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/layers/ScreenButton.h"
#include "HubFixture.h"
#include "common/objects/RoleNode.h"
#include "common/objects/pictures/D_photo.h"
#include "common/popups/BaseScrollview.h"
#include "engine/resources/FileUtils.h"
#include "locations/korvel_mall/app/select/node/S_photo_machine.h"
#include "locations/korvel_mall/app/select/popup/ItemPhoto.h"
#include "locations/korvel_mall/app/select/popup/PopupPhoto.h"
#include "locations/korvel_mall/app/select/popup/StageSprite.h"

namespace {

using korvel_mall::ItemPhoto;
using korvel_mall::PopupPhoto;
using korvel_mall::S_photo_machine;

TEST(PhotoPortraitRules, NameAndKindGiveThePortrait) {
    struct Case {
        const char* name;
        const char* kind;
        std::optional<int> portrait;
    };
    // The kind matters for some names only: "4" gives 4 for an adult and 1 for a child, while "17"
    // gives 5 for both. An empty or unknown name gives no portrait, and so does "3" as a child,
    // though it has one as an adult.
    const Case cases[] = {
        {"17", "child", 5},  {"17", "adult", 5},           {"4", "adult", 4},   {"7", "adult", 7},
        {"1", "adult", 1},   {"0", "adult", std::nullopt}, {"8", "adult", std::nullopt},
        {"15", "child", 12}, {"4", "child", 1},            {"3", "child", std::nullopt},
        {"16", "child", std::nullopt},                     {"3", "adult", 3},   {"13", "adult", 10},
        {"13", "child", 10}, {"kx", "child", 13},          {"ky", "child", 14}, {"diy1", "adult", std::nullopt},
        {"", "adult", std::nullopt},                       {"99", "adult", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PopupPhoto::portraitFor(c.name, c.kind), c.portrait) << c.name << " " << c.kind;
}

TEST(PhotoPortraitVoices, EachPortraitsRangesByExpression) {
    struct Row {
        int portrait;
        int low, high;                 // expression 1, or any expression without a closed mouth
        int closedLow, closedHigh;     // expression 2; 0: no closed mouth
    };
    // Portrait 1 speaks from 30 to 33 with expression 1 and from 34 to 35 with expression 2.
    // Portrait 7 has no closed mouth, so expression 2 falls back to 25 to 28.
    const Row rows[] = {
        {1, 30, 33, 34, 35}, {2, 36, 38, 39, 39}, {3, 40, 40, 41, 41}, {4, 22, 23, 24, 24},  {5, 30, 33, 34, 35},
        {6, 25, 28, 29, 29}, {7, 25, 28, 0, 0},   {8, 30, 33, 0, 0},   {9, 25, 28, 29, 29},  {10, 30, 33, 34, 35},
        {11, 25, 28, 0, 0},  {12, 25, 28, 29, 29}, {13, 42, 43, 44, 44}, {14, 45, 46, 0, 0},
    };
    // voiceFor() takes its random choice as a function of the two bounds. Returning one bound or
    // the other makes both ends of a range visible without chance.
    const std::function<int(int, int)> lowest = [](int a, int) { return a; };
    const std::function<int(int, int)> highest = [](int, int b) { return b; };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.portrait);
        EXPECT_EQ(PopupPhoto::voiceFor(r.portrait, 1, lowest), r.low);
        EXPECT_EQ(PopupPhoto::voiceFor(r.portrait, 1, highest), r.high);
        EXPECT_EQ(PopupPhoto::hasClosedMouth(r.portrait), r.closedLow != 0);
        EXPECT_EQ(PopupPhoto::voiceFor(r.portrait, 2, lowest), r.closedLow ? r.closedLow : r.low);
        EXPECT_EQ(PopupPhoto::voiceFor(r.portrait, 2, highest), r.closedLow ? r.closedHigh : r.high);
    }
}

TEST(PhotoPortraitSlots, ThirdsOfTheBackdrop) {
    // Slot 1 is the middle third, 2 the left and 3 the right. With a width of 300 a border belongs
    // to the third on its right: 99.9 is still slot 2 and 100 is slot 1. The far edge, 300, stays
    // in slot 3.
    const struct {
        double x;
        int slot;
    } cases[] = {{0, 2}, {99.9, 2}, {100, 1}, {199.9, 1}, {200, 3}, {300, 3}};
    for (const auto& c : cases) EXPECT_EQ(PopupPhoto::slotOfThird(c.x, 300), c.slot) << c.x;
}

// Starts each test with the curtain open and no popup; the tests put characters inside first if
// they need them, then call open(). The folder for pictures exists only in tests that ask for one.
class PhotoPopupTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        enterHub(3);
        h.wait(0.1);
        booth = h.as<S_photo_machine>("S_photo_machine");
        ASSERT_NE(booth, nullptr);
        // Open the curtain.
        booth->onTouchBegan2(0, 0, engine::TouchEvent{});
        // Taps are ignored while the curtain moves, so it has to come to rest first.
        h.wait(1);
    }
    void TearDown() override {
        // writable stays empty in tests without pictures, so nothing is deleted for them. The
        // writable path is reset before the folder it names is removed.
        if (!writable.empty()) {
            engine::FileUtils::instance().setWritablePath("");
            std::filesystem::remove_all(writable);
        }
        HubTest::TearDown();
    }
    // The child puts a character of the name and kind inside.
    void putInside(const char* name, const char* kind, double x) {
        auto rec = common::Record::make("R_role", {{"name", name}, {"kind", kind}, {"position", {0, 0}}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_NE(role, nullptr);
        common::PlaceParams p;
        p.pos = engine::Vec2{x, 20};
        // Placed directly, without the booth's drop rule, so neither the curtain nor the limit of
        // characters is consulted.
        role->placeNode(booth, p);
    }
    // Gives null when no popup, or one of another type, is open after half a second. The pointer
    // does not own the popup, and the 0.5 s count towards later timings.
    PopupPhoto* open() {
        booth->nextStep();
        h.wait(0.5);
        return dynamic_cast<PopupPhoto*>(main()->_popup.lock().get());
    }
    // Ids start at 1 and the items at 0, so cell 13 is item 12. Null means that the bar is missing
    // or the item is of another type.
    static ItemPhoto* cell(PopupPhoto& popup, int bar, int id) {
        common::BaseScrollview* view = popup.bar(bar);
        return view ? dynamic_cast<ItemPhoto*>(view->_items[static_cast<std::size_t>(id - 1)].get()) : nullptr;
    }
    // A slot counts as empty when it has no sprite or when its sprite is hidden, so an emptied
    // slot may keep its sprite.
    static std::optional<int> slot(PopupPhoto& popup, int s) {
        const auto& r = popup._roles[static_cast<std::size_t>(s - 1)];
        if (!r || !r->isVisible()) return std::nullopt;
        return r->_id;
    }
    // Takes fractions of the backdrop, so 0.1, 0.5 and 0.9 for fx name its left, middle and right
    // third.
    static engine::Vec2 backdropPoint(PopupPhoto& popup, double fx, double fy) {
        const engine::Size s = popup._backdrop->getContentSize();
        return popup._backdrop->convertToWorldSpace({s.width * fx, s.height * fy});
    }
    // The pictures are written into a folder of the test's own.
    void writeIntoTemp() {
        // The process id keeps test processes that run side by side out of each other's folder.
        writable = std::filesystem::temp_directory_path() / ("korvel_photo_" + std::to_string(::getpid()));
        std::filesystem::create_directories(writable);
        engine::FileUtils::instance().setWritablePath(writable.string());
    }
    S_photo_machine* booth = nullptr;
    std::filesystem::path writable;
};

TEST_F(PhotoPopupTest, TheCharactersInTheBoothArePortraitsWhenItOpens) {
    putInside("kx", "child", 80);
    putInside("4", "adult", 120);
    putInside("diy1", "adult", 150);
    // Cleared after the characters are placed, so the counts below belong to the opening alone.
    zk::sound().clearEvents();
    PopupPhoto* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(slot(*popup, 1), 13);
    EXPECT_EQ(slot(*popup, 2), 4);
    EXPECT_EQ(slot(*popup, 3), std::nullopt) << "diy1 has no portrait";
    EXPECT_TRUE(cell(*popup, 1, 13)->isMarked());
    EXPECT_TRUE(cell(*popup, 1, 4)->isMarked());
    EXPECT_FALSE(cell(*popup, 1, 5)->isMarked());
    EXPECT_EQ(plays("sfx26107099"), 1) << "portrait 13's particle sound";
    EXPECT_EQ(plays("sfx26107098"), 1);
    EXPECT_EQ(plays("sfx26107008"), 1);
    EXPECT_TRUE(popup->_canTouch);
    EXPECT_TRUE(popup->bar(1)->isVisible());
    EXPECT_FALSE(popup->bar(2)->isVisible());
    // Portrait 4 stands 10 lower in slot 2, at 1.25; portrait 13 in slot 1 at 1.55.
    EXPECT_EQ(popup->_roles[1]->getPosition(), engine::Vec2(143, 104));
    EXPECT_DOUBLE_EQ(popup->_roles[0]->getScaleX(), 1.55);
}

TEST_F(PhotoPopupTest, TapsFillTheSlotsInTurnAndADragTakesAThird) {
    PopupPhoto* popup = open();
    ASSERT_NE(popup, nullptr);
    for (int id : {1, 2, 3}) popup->ui1Event(id);
    const int firstExpression = popup->_roles[0]->_index;
    // All three slots are taken, so the fourth choice wraps round to slot 1. Its expression has to
    // differ from the one shown there before, even though the portrait is another.
    popup->ui1Event(4);
    EXPECT_EQ(slot(*popup, 1), 4);
    EXPECT_EQ(slot(*popup, 2), 2);
    EXPECT_EQ(slot(*popup, 3), 3);
    EXPECT_NE(popup->_roles[0]->_index, firstExpression);
    // The same cell again changes that portrait's expression in its slot.
    const int before = popup->_roles[2]->_index;
    popup->ui1Event(3);
    EXPECT_EQ(slot(*popup, 3), 3);
    EXPECT_NE(popup->_roles[2]->_index, before);
    // Dragging portrait 4 onto the right third moves it out of slot 1 into slot 3.
    popup->ui1Event(4, backdropPoint(*popup, 0.9, 0.5));
    EXPECT_EQ(slot(*popup, 1), std::nullopt);
    EXPECT_EQ(slot(*popup, 3), 4);
    // Portrait 2 is already in slot 2, the left third, so this drag leaves it where it is.
    popup->ui1Event(2, backdropPoint(*popup, 0.1, 0.5));
    EXPECT_EQ(slot(*popup, 2), 2);
    // The marks are worked out again from what is on the stage: 4 is still there, 3 is not.
    popup->updateTouchItem(1);
    EXPECT_TRUE(cell(*popup, 1, 4)->isMarked());
    EXPECT_FALSE(cell(*popup, 1, 3)->isMarked()) << "portrait 3 was replaced in slot 3";
    // Frames: made at the first choice, shown again at the next.
    popup->ui2Event(2);
    ASSERT_NE(popup->_photoframe, nullptr);
    popup->ui2Event(5);
    EXPECT_EQ(popup->_photoframe->_id, 5);
    popup->updateTouchItem(2);
    EXPECT_TRUE(cell(*popup, 2, 5)->isMarked());
    EXPECT_FALSE(cell(*popup, 2, 2)->isMarked());
}

TEST_F(PhotoPopupTest, TheThirtyFirstStickerTakesTheFirstOnesPlace) {
    PopupPhoto* popup = open();
    ASSERT_NE(popup, nullptr);
    // Event methods are called directly, so the stickers need no touches. All of them are of kind
    // 1 and counted at index 0, since the counts are indexed by id - 1.
    for (int i = 0; i < PopupPhoto::kMaxStickers; ++i) popup->ui3Event(1, backdropPoint(*popup, 0.5, 0.5), {0, 0});
    EXPECT_EQ(popup->_stickersCnt[0], 30);
    const engine::Vec2 there = backdropPoint(*popup, 0.2, 0.7);
    popup->ui3Event(7, there, {0, 0});
    // The next index has wrapped to 0, been used and moved on to 1. The replaced sticker leaves
    // its own count, 30 to 29, and the new one enters at index 6.
    EXPECT_EQ(popup->_stickerNum, 1);
    EXPECT_EQ(popup->_stickersCnt[0], 29);
    EXPECT_EQ(popup->_stickersCnt[6], 1);
    EXPECT_EQ(popup->_stickers[0]->_id, 7);
    // The sticker's position is in the space of _mclip, so it is taken back to world units to
    // compare it with the drop point.
    const engine::Vec2 at = popup->_mclip->convertToWorldSpace(popup->_stickers[0]->getPosition());
    EXPECT_NEAR(at.x, there.x, 1e-6);
    EXPECT_NEAR(at.y, there.y, 1e-6);
    // A sticker cell keeps its mark while a sticker of its kind is on the stage.
    cell(*popup, 3, 7)->setMarked(true);
    // Both marks are set by hand, so the refresh has one to keep (a count of 1) and one to clear
    // (a count of 0).
    cell(*popup, 3, 2)->setMarked(true);
    popup->updateTouchItem(3);
    EXPECT_TRUE(cell(*popup, 3, 7)->isMarked());
    EXPECT_FALSE(cell(*popup, 3, 2)->isMarked());
}

TEST_F(PhotoPopupTest, AStickerDraggedOffTheStageFallsAndItsCountGoesDown) {
    PopupPhoto* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->ui3Event(4, backdropPoint(*popup, 0.5, 0.5), {0, 0});
    h.wait(0.3);
    cell(*popup, 3, 4)->setMarked(true);
    // Kept in a variable of its own, because the sticker is still looked at after it has left the
    // stage.
    auto sticker = popup->_stickers[0];
    const engine::Vec2 p = popup->_mclip->convertToWorldSpace(sticker->getPosition());
    h.down(p);
    EXPECT_NE(sticker->getParent(), popup->_mclip.get()) << "it rides above the popup";
    // Let go to the right of the stage.
    h.move(p + engine::Vec2{600, 0});
    h.up(p + engine::Vec2{600, 0});
    // The count and the mark change at the release, while the sticker itself is still falling; it
    // leaves its parent within the next 0.4 s.
    EXPECT_EQ(popup->_stickersCnt[3], 0);
    EXPECT_FALSE(cell(*popup, 3, 4)->isMarked());
    h.wait(0.4);
    EXPECT_EQ(sticker->getParent(), nullptr);
    EXPECT_TRUE(popup->isOpen()) << "the drag did not close the popup";
}

TEST_F(PhotoPopupTest, TheShotTakesOnePictureAndHandsItToTheBooth) {
    writeIntoTemp();
    PopupPhoto* popup = open();
    ASSERT_NE(popup, nullptr);
    popup->ui1Event(2);
    zk::sound().clearEvents();
    popup->touchShot();
    // The second call comes in the same frame. It finds _canTouch already false, so the sound
    // plays once and one photo is made.
    popup->touchShot();
    EXPECT_FALSE(popup->_canTouch);
    EXPECT_EQ(plays("sfx26107018"), 1);
    // Counted from the first touchShot(): no flash at 0.35 s, a flash at 0.45 s, the photo in the
    // booth's list by 0.55 s with the popup still locked, and touches free again by 0.95 s.
    h.wait(0.35);
    EXPECT_EQ(popup->_flash, nullptr) << "the focus first";
    h.wait(0.1);
    ASSERT_NE(popup->_flash, nullptr);
    EXPECT_DOUBLE_EQ(popup->_mclip->getScaleX(), 1) << "the stage is back at its scale after the picture";
    h.wait(0.1);
    EXPECT_EQ(popup->_filter, nullptr) << "the filter goes 1/30 s after the picture";
    ASSERT_EQ(booth->_newPhotos.size(), 1u);
    // Locked into a shared pointer, so the photo can still be examined after the booth has emptied
    // its list.
    auto photo = booth->_newPhotos.front().lock();
    ASSERT_NE(photo, nullptr);
    EXPECT_DOUBLE_EQ(photo->getScaleX(), S_photo_machine::kWaitScale);
    EXPECT_DOUBLE_EQ(photo->getLocalZOrder(), S_photo_machine::kWaitZ);
    EXPECT_FALSE(popup->_canTouch);
    h.wait(0.4);
    EXPECT_TRUE(popup->_canTouch);
    // The picture: the stage's rectangle at 0.3696, written as the booth file.
    const std::string file = photo->boothFile();
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // On failure cairo returns a surface in an error state rather than null, so the status is
    // checked before the size is read.
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    // 484 * 0.3696 is about 178.9 and 409 * 0.3696 about 151.2; the tolerance of 1 covers rounding
    // to whole pixels.
    EXPECT_NEAR(cairo_image_surface_get_width(s), 484 * PopupPhoto::kShotScale, 1);
    EXPECT_NEAR(cairo_image_surface_get_height(s), 409 * PopupPhoto::kShotScale, 1);
    cairo_surface_destroy(s);
    // Closed, the booth hands the photo out.
    popup->quit();
    // Long enough for the popup to close and for the single photo to finish its hop.
    h.wait(2);
    EXPECT_TRUE(booth->_newPhotos.empty());
    EXPECT_NEAR(photo->getScaleX(), photo->_size, 1e-9);
}

// The child's taps during a shot: a second press of the key, a cell of the bar, the frame
// around the stage. One picture is taken, the stage is unchanged and the popup stays open;
// only a tap outside the frame closes it.
TEST_F(PhotoPopupTest, TapsDuringAShotTakeOnePictureAndOnlyATapOutsideTheFrameCloses) {
    writeIntoTemp();
    PopupPhoto* popup = open();
    ASSERT_NE(popup, nullptr);
    zk::sound().clearEvents();
    // Real touches here, unlike the direct touchShot() calls: a tap that the locked popup does not
    // take up could otherwise count as one outside and close it.
    const engine::Vec2 key = h.centreOf(*popup->_shotKey);
    h.tap(key);
    EXPECT_FALSE(popup->_canTouch);
    h.wait(0.1);
    h.tap(key);
    EXPECT_TRUE(popup->isOpen()) << "the second press closed the popup";
    h.tap(h.centreOf(*cell(*popup, 1, 1)));
    h.wait(0.05);
    EXPECT_EQ(slot(*popup, 1), std::nullopt) << "a portrait cell answered during the shot";
    h.wait(1);
    EXPECT_TRUE(popup->_canTouch);
    EXPECT_EQ(plays("sfx26107018"), 1);
    EXPECT_EQ(booth->_newPhotos.size(), 1u);
    // Once the shot is over the cells answer again.
    h.tap(h.centreOf(*cell(*popup, 1, 1)));
    EXPECT_EQ(slot(*popup, 1), 1);
    // A tap on the frame beside the stage and the bars: nothing.
    const engine::Rect frame = popup->_frame->getWorldBoundingBox();
    // Eight units in from the corner is still inside the frame's box.
    h.tap({frame.minX() + 8, frame.minY() + 8});
    h.wait(0.5);
    EXPECT_TRUE(popup->isOpen()) << "a tap inside the frame closed the popup";
    EXPECT_EQ(booth->_newPhotos.size(), 1u);
    // Outside the frame: the popup closes and the booth hands out the photo.
    const engine::Vec2 outside{2, 718};
    // Guards the test's own premise: if the frame ever grew over this point, the tap would no
    // longer be one outside.
    ASSERT_FALSE(frame.containsPoint(outside));
    h.tap(outside);
    EXPECT_FALSE(popup->isOpen());
    h.wait(2);
    EXPECT_TRUE(booth->_newPhotos.empty());
}

// The close button locks the popup at once (no cell, tab or bar answers) and closes it
// 0.2 s later; pressed in the middle of a shot, the picture already taken is kept.
TEST_F(PhotoPopupTest, TheCloseButtonLocksAndClosesAFifthOfASecondLaterKeepingTheShot) {
    writeIntoTemp();
    PopupPhoto* popup = open();
    ASSERT_NE(popup, nullptr);
    h.tap(h.centreOf(*popup->_shotKey));
    // The focus is over (0.4 s): the picture is taken and its photo is about to be made.
    for (int i = 0; i < 60 && !popup->_lastPicture; ++i) h.frames(1);
    // The loop above steps one frame at a time to stop right after the picture is taken, before
    // its photo exists. It gives up after 60 frames, so a picture that does not come fails here
    // instead of hanging the test.
    ASSERT_TRUE(popup->_lastPicture.has_value());
    ASSERT_NE(popup->_closeButton, nullptr);
    h.tap(h.centreOf(*popup->_closeButton));
    EXPECT_TRUE(popup->_isTouch);
    EXPECT_FALSE(popup->_canTouch);
    EXPECT_FALSE(popup->_canTouchUi);
    for (int b = 1; b <= 3; ++b) EXPECT_FALSE(popup->bar(b)->_canTouch) << b;
    // Closing does not wait for the shot's later phases; the photo has to be in the booth's list
    // already.
    EXPECT_EQ(booth->_newPhotos.size(), 1u) << "the picture taken became its photo";
    h.tap(h.centreOf(*cell(*popup, 1, 2)));
    EXPECT_EQ(slot(*popup, 1), std::nullopt);
    // Together with the next wait this brackets the closing at 0.2 s: open after 0.15 s, closed
    // after 0.25 s.
    h.wait(0.15);
    EXPECT_TRUE(popup->isOpen());
    h.wait(0.1);
    EXPECT_FALSE(popup->isOpen());
    h.wait(2);
    EXPECT_TRUE(booth->_newPhotos.empty()) << "handed out";
}

TEST_F(PhotoPopupTest, TheShotKeysGuideComesAfter15SecondsOrNever) {
    // Held by a shared pointer, because _guide is read 12 s after quit().
    auto early = std::dynamic_pointer_cast<PopupPhoto>(open()->shared_from_this());
    ASSERT_NE(early, nullptr);
    h.wait(5);
    early->quit();
    // By now 0.5 + 5 + 12 = 17.5 s have passed since the opening, well over 15, so a missing guide
    // means that closing called it off.
    h.wait(12);
    EXPECT_EQ(early->_guide, nullptr);
    PopupPhoto* popup = open();
    ASSERT_NE(popup, nullptr);
    // With the 0.5 s from open() this is 14.9 s, just before the guide is due; the next 0.2 s lead
    // to 15.1 s.
    h.wait(14.4);
    EXPECT_EQ(popup->_guide, nullptr);
    h.wait(0.2);
    EXPECT_NE(popup->_guide, nullptr);
}

}  // namespace

namespace {

// A photo waiting in the slot when the floor is left, or on its way out: it lies in
// front of the booth on the next visit, its picture named by its record.
TEST_F(PhotoPopupTest, APhotoInTheSlotOrOnItsWayOutWhenTheFloorIsLeftIsKeptInFrontOfTheBooth) {
    writable = std::filesystem::temp_directory_path() / ("korvel_photo_leave_" + std::to_string(::getpid()));
    std::filesystem::create_directories(writable);
    engine::FileUtils::instance().setWritablePath(writable.string());
    // The first round leaves with the popup open and the photo still in the slot. The second
    // closes the popup first and leaves 0.5 s later, when the photo may already be moving.
    for (bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst);
        PopupPhoto* popup = open();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->_shotKey, nullptr);
        h.tap(h.centreOf(*popup->_shotKey));
        h.wait(0.7);
        ASSERT_EQ(booth->_newPhotos.size(), 1u);
        // The file name is copied before leaving, as it is the one thing that identifies the photo
        // on the next visit.
        const std::string file = booth->_newPhotos.front().lock()->boothFile();
        if (closeFirst) {
            h.tap(h.centreOf(*popup->_closeButton));
            h.wait(0.5);
        }
        h.leave();
        enterHub(3);
        h.wait(0.1);
        booth = h.as<S_photo_machine>("S_photo_machine");
        const common::D_photo* kept = nullptr;
        // Goes through the photos by number until none is found. Several can lie there, since the
        // second round also meets the photo of the first, so the file name decides.
        for (int n = 1; auto* photo = h.as<common::D_photo>("D_photo", n); ++n)
            if (photo->boothFile() == file) kept = photo;
        ASSERT_NE(kept, nullptr);
        // The same landing zone as after a normal hop: at most 50 to either side of kLandX and
        // below the booth's position.
        EXPECT_NEAR(kept->getPositionX(), S_photo_machine::kLandX, 50 + 1e-6);
        EXPECT_LT(kept->getPositionY(), booth->getPositionY());
        // The curtain open again for the next round.
        if (booth->_status != S_photo_machine::kOpen) booth->onTouchBegan2(0, 0, engine::TouchEvent{});
        // The curtain's status carries over between visits, so the tap above is made only when it
        // is not open; on an open curtain it would close it.
        h.wait(1);
    }
}

}  // namespace
