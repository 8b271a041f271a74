#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "SalonFixture.h"
#include "common/bases/S_baseSeat.h"
#include "common/objects/RoleNode.h"
#include "common/objects/pictures/D_photo.h"
#include "common/objects/pictures/SnapshotFiles.h"
#include "engine/resources/FileUtils.h"
#include "locations/korvel_mall/app/beautyroom/node/S_photowall.h"
#include "locations/korvel_mall/app/beautyroom/node/S_shot_btn.h"
#include "locations/korvel_mall/app/beautyroom/node/S_shot_clip.h"
#include "locations/korvel_mall/com/photo/PhotoCap.h"
#include "zk/files/IO.h"
#include "zk/services/Globals.h"

// The salon's photo corner and chairs played by touch: a tap on the camera button takes
// a photo of what stands in the corner's frame, one of the mall's numbered photos, which
// lands in front of the button and can be pinned on the photo wall; at most fifteen stay;
// the chairs seat a character each, also after coming back.
namespace {

using korvel_mall::beautyroom::S_photowall;
using korvel_mall::beautyroom::S_shot_btn;
using korvel_mall::beautyroom::S_shot_clip;

class PhotoCornerTest : public salontest::SalonTest {
protected:
    void SetUp() override {
        SalonTest::SetUp();
        writable = std::filesystem::temp_directory_path() / ("korvel_salon_photo_" + std::to_string(::getpid()));
        std::filesystem::create_directories(writable);
        engine::FileUtils::instance().setWritablePath(writable.string());
        zk::Globals::instance().KORVEL_PHOTO_NUM = 0;
        enter();
    }
    void TearDown() override {
        engine::FileUtils::instance().setWritablePath("");
        std::filesystem::remove_all(writable);
        SalonTest::TearDown();
    }
    void enter() {
        h.enter("beautyroom");
        h.wait(0.3);
        hideBar();
        show(*btn());
    }
    void comeBack() {
        leaveForGood();
        enter();
    }
    S_shot_btn* btn() const { return h.as<S_shot_btn>("S_shot_btn"); }
    S_shot_clip* clip() const { return h.as<S_shot_clip>("S_shot_clip"); }
    // A character standing on the salon's floor at x (world units).
    common::RoleNode* roleAt(double x, double y = 120) {
        auto rec = common::Record::make("R_role", {{"name", "21"}, {"position", {x, y}}});
        auto role = std::dynamic_pointer_cast<common::RoleNode>(common::ZimoTool::instance().loadUI(rec, h.root()));
        common::ZimoTool::instance().saveData(*role, role->getPosition());
        h.frames(1);
        return role.get();
    }
    // Taps the button and waits until the photo has landed; the newest photo.
    common::D_photo* shoot() {
        h.tap(reach(*btn()));
        h.wait(S_shot_clip::kShotPause + 0.4);
        return main()->_photos.empty() ? nullptr : main()->_photos.back().lock().get();
    }
    static std::string bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path writable;
};

TEST_F(PhotoCornerTest, AButtonTapPhotographsWhatStandsInTheFrameAsTheNextNumberedPhoto) {
    zk::Globals::instance().KORVEL_PHOTO_NUM = 6;
    common::D_photo* empty = shoot();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(plays(S_shot_clip::kShutterSound), 1);
    EXPECT_EQ(empty->_tag, 7);
    EXPECT_EQ(zk::Globals::instance().KORVEL_PHOTO_NUM, 7);
    ASSERT_TRUE(zk::IO::exists(common::SnapshotFiles::boothFile(7)));
    // It lies on the floor in front of the button, small enough for the photo wall.
    EXPECT_EQ(empty->getParent(), h.root());
    EXPECT_FALSE(empty->_ignoreTouch);
    EXPECT_LT(empty->getBoundingBox().size.width, 105);
    EXPECT_LT(empty->getBoundingBox().size.height, 100);
    EXPECT_EQ(plays(S_shot_clip::kLandSound), 1);

    // A character outside the photo area is not in the photo; one carried in front of the
    // backdrop is.
    common::RoleNode* role = roleAt(900);
    common::D_photo* outside = shoot();
    ASSERT_EQ(outside->_tag, 8);
    EXPECT_TRUE(bytes(common::SnapshotFiles::boothFile(8)) == bytes(common::SnapshotFiles::boothFile(7)));
    carry(*role, h.root()->convertToWorldSpace({480, 150}));
    ASSERT_EQ(role->getParent(), h.root());
    const auto& subjects = clip()->subjects();
    EXPECT_NE(std::find(subjects.begin(), subjects.end(), role), subjects.end());
    common::D_photo* inside = shoot();
    ASSERT_EQ(inside->_tag, 9);
    EXPECT_FALSE(bytes(common::SnapshotFiles::boothFile(9)) == bytes(common::SnapshotFiles::boothFile(7)));
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(PhotoCornerTest, TapsDuringAShotMakeOnePhotoAndThePhotoIsPinnedOnTheWallAfterComingBack) {
    h.tap(reach(*btn()));
    h.tap(reach(*btn()));
    h.wait(S_shot_clip::kShotPause + 0.4);
    ASSERT_EQ(main()->_photos.size(), 1u);
    common::D_photo* photo = main()->_photos.back().lock().get();
    auto* wall = h.as<S_photowall>("S_photowall");
    ASSERT_NE(wall, nullptr);
    carry(*photo, wall->convertToWorldSpace({56, 60}));
    ASSERT_EQ(photo->getParent(), wall);
    const int tag = photo->_tag;
    comeBack();
    wall = h.as<S_photowall>("S_photowall");
    bool pinned = false;
    for (const auto& c : wall->getChildren())
        if (auto* p = dynamic_cast<common::D_photo*>(c.get()); p && p->isBoothPhoto() && p->_tag == tag) pinned = true;
    EXPECT_TRUE(pinned);
    // The salon counts it among its photos again.
    EXPECT_EQ(main()->_photos.size(), 1u);
}

TEST_F(PhotoCornerTest, AtMostFifteenPhotosStayTheOldestAndItsFileGoingFirst) {
    for (std::size_t i = 0; i < korvel_mall::PhotoCap::kMaxPictures; ++i) ASSERT_NE(shoot(), nullptr);
    auto first = main()->_photos.front().lock();
    const std::string firstFile = first->boothFile();
    ASSERT_TRUE(zk::IO::exists(firstFile));
    shoot();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FALSE(zk::IO::exists(firstFile));
    int inSalon = 0;
    for (const auto& c : h.root()->getChildren())
        if (auto* p = dynamic_cast<common::D_photo*>(c.get()); p && p->isBoothPhoto()) ++inSalon;
    EXPECT_EQ(inSalon, 15);
    comeBack();
    EXPECT_EQ(main()->_photos.size(), 15u);
}

TEST_F(PhotoCornerTest, EachKindOfSalonChairSeatsACharacterAlsoAfterComingBack) {
    for (const char* type : {"S_nail_chair", "S_shampoo_chair", "S_perm_chair", "S_dressing_chair"}) {
        SCOPED_TRACE(type);
        auto* chair = h.as<common::S_baseSeat>(type);
        ASSERT_NE(chair, nullptr);
        show(*chair);
        const engine::Vec2 beside = h.root()->convertToNodeSpace(chair->getWorldBoundingBox().origin);
        common::RoleNode* role = roleAt(beside.x - 80, 60);
        carry(*role, h.centreOf(*chair));
        ASSERT_EQ(role->getParent(), chair);
        EXPECT_EQ(role->_status, 2);
    }
    comeBack();
    for (const char* type : {"S_nail_chair", "S_shampoo_chair", "S_perm_chair", "S_dressing_chair"})
        EXPECT_EQ(h.as<common::S_baseSeat>(type)->takenSeats(), std::vector<bool>{true}) << type;
}

}  // namespace
