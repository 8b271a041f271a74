/*
 * Checks how the lists of booth photos and barbecue skewers are trimmed before a new picture is
 * added. A test builds saved records with their picture files, enters the scene so that the
 * restored items fill their list, calls the update function for that list, and then compares the
 * list, the nodes, the saved records and the files. These four can change independently: an entry
 * may leave the list while its file stays, for example. The lists hold weak pointers, so the tests
 * must not keep strong ones to an item that is meant to disappear.
 */
#include <string>
#include <vector>

#include "locations/korvel_mall/com/photo/PhotoCap.h"
#include "locations/mall/photo/PictureFixture.h"

namespace picturetest {
namespace {

using korvel_mall::PhotoCap;
using korvel_mall::PhotoKind;

class PhotoCapTest : public PictureFixture {
protected:
    // The saved records of a kind: item i (from 1) shows picture i, whose file exists.
    nlohmann::json records(PhotoKind kind, int count) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 1; i <= count; ++i) {
            const std::string path = kind == PhotoKind::Booth ? boothPath(i) : skewerPath(i);
            earlierPicture(path);
            // A booth record is made from the picture's number, a skewer record from its path.
            list.push_back(kind == PhotoKind::Booth ? boothRecord(i) : skewerRecord(path));
        }
        return list;
    }
    // Counts the records in the saved layout that have this node name, which shows whether an
    // item's data went along with its node.
    int savedRecords(const std::string& node) const {
        int n = 0;
        for (const auto& r : harness.layout()) n += r["node"] == node ? 1 : 0;
        return n;
    }
    template <class Item>
    static bool alive(const std::weak_ptr<Item>& item) {
        auto p = item.lock();
        return p && p->getParent();
    }
};

// An update makes room at 15 entries or more by taking the first one, so 14 stays 14 and 15
// becomes 14. If the first entry's item is already gone, that entry alone is dropped: 20 becomes
// 19, and no live item or file is touched.
TEST_F(PhotoCapTest, AFullListLosesItsOldestPictureBeforeANewOne) {
    struct Case {
        const char* what;
        PhotoKind kind;
        int entries;
        bool firstThrownAway = false;  // its item was destroyed (a dustbin took it)
        bool firstFileMissing = false;
        // Null leaves the record's own tag in place, just as an empty firstImgName leaves the
        // saved name.
        nlohmann::json firstTag = nullptr;       // booth: another tag for the first photo
        std::string firstImgName;                 // barbecue: another saved name for the first skewer
        // expected
        int entriesAfter;
        // Refers to picture 1 even when the record was changed to name something else. In those
        // cases the item goes and picture 1 stays.
        bool firstFileStays;
    };
    const std::vector<Case> cases = {
        {"14 photos: room for one more", PhotoKind::Booth, 14, false, false, nullptr, "", 14, true},
        {"15 photos: the first goes with its file", PhotoKind::Booth, 15, false, false, nullptr, "", 14, false},
        {"20 photos, the first thrown away: it only leaves the list", PhotoKind::Booth, 20, true, false, nullptr, "",
         19, true},
        {"15 photos, the first one's file missing", PhotoKind::Booth, 15, false, true, nullptr, "", 14, false},
        {"15 photos, the first tagged with text: no file is its own", PhotoKind::Booth, 15, false, false, "1", "", 14,
         true},
        {"15 photos, the first tagged -1", PhotoKind::Booth, 15, false, false, -1, "", 14, true},
        {"14 skewers: room for one more", PhotoKind::Barbecue, 14, false, false, nullptr, "", 14, true},
        {"15 skewers: the first goes with its file", PhotoKind::Barbecue, 15, false, false, nullptr, "", 14, false},
        {"20 skewers, the first thrown away", PhotoKind::Barbecue, 20, true, false, nullptr, "", 19, true},
        {"15 skewers, the first saved with a path out of the picture folder", PhotoKind::Barbecue, 15, false, false,
         nullptr, "../../outside/1.png", 14, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pictures left by the previous case would otherwise still be there and could upset the
        // file checks.
        std::filesystem::remove_all(camera());
        nlohmann::json table = records(c.kind, c.entries);
        if (!c.firstTag.is_null()) table[0]["params"]["tag"] = c.firstTag;
        if (!c.firstImgName.empty()) {
            table[0]["params"]["imgName"] = c.firstImgName;
            // A real file at the altered path makes a wrong deletion visible at the end of the
            // case.
            writeText(writable / "outside/1.png", "not a picture of the game");
        }
        if (c.firstFileMissing) std::filesystem::remove(boothPath(1));
        enterWith(table);
        const bool booth = c.kind == PhotoKind::Booth;
        const std::string node = booth ? "D_photo" : "D_food2";
        // The restored items joined their list in build order.
        const size_t listed = booth ? main()->_photos.size() : main()->_barbecues.size();
        ASSERT_EQ(listed, static_cast<size_t>(c.entries));
        auto first = booth ? std::static_pointer_cast<engine::Node>(main()->_photos.front().lock())
                           : std::static_pointer_cast<engine::Node>(main()->_barbecues.front().lock());
        auto second = booth ? std::static_pointer_cast<engine::Node>(main()->_photos[1].lock())
                            : std::static_pointer_cast<engine::Node>(main()->_barbecues[1].lock());
        std::weak_ptr<engine::Node> firstWeak = first, secondWeak = second;
        // The strong pointers are dropped before the update. Held here, they would keep a thrown
        // away item alive, and its list entry would not expire.
        first.reset();
        second.reset();
        int recordsBefore = c.entries;
        if (c.firstThrownAway) {
            auto item = std::dynamic_pointer_cast<common::SceneObject>(firstWeak.lock());
            // Data first, then the node, as when an item is destroyed for good. The last pointer
            // held by the test ends with this block, and the saved records are now one fewer.
            common::ZimoTool::instance().removeData(*item);
            item->removeFromParent(true);
            --recordsBefore;
        }

        if (booth) PhotoCap::updatePhotoNum(main()->_photos);
        else PhotoCap::updateBarbecueNum(main()->_barbecues);

        const size_t after = booth ? main()->_photos.size() : main()->_barbecues.size();
        EXPECT_EQ(after, static_cast<size_t>(c.entriesAfter));
        // True when a live first item has to go: 15 entries give true, while 14 entries, or 20
        // with the first thrown away, give false.
        const bool capped = c.entries > 14 && !c.firstThrownAway;
        auto firstNow = firstWeak.lock();
        EXPECT_EQ(firstNow && firstNow->getParent(), !capped && !c.firstThrownAway);
        // With 15 entries one record goes and 14 remain. With 20 and the first thrown away, 19
        // remain before and after the update.
        EXPECT_EQ(savedRecords(node), recordsBefore - (capped ? 1 : 0));
        const std::string firstFile = booth ? boothPath(1) : skewerPath(1);
        // A file that was missing from the start says nothing about deletion, so this check is
        // left out for that case.
        if (!c.firstFileMissing) {
            EXPECT_EQ(exists(firstFile), c.firstFileStays);
        }
        // Nothing else goes: the second item, its file, any file outside the picture folder.
        auto secondNow = secondWeak.lock();
        EXPECT_TRUE(secondNow && secondNow->getParent());
        EXPECT_TRUE(exists(booth ? boothPath(2) : skewerPath(2)));
        if (!c.firstImgName.empty()) {
            EXPECT_TRUE(exists((writable / "outside/1.png").string()));
        }
        // Leaving here lets the next case enter the scene afresh with its own records.
        harness.leave();
    }
}

TEST_F(PhotoCapTest, OneItemGoesPerNewPicture) {
    enterWith(records(PhotoKind::Barbecue, 17));
    auto& list = main()->_barbecues;
    // Two calls take 17 to 15, although the list is still over the limit after the first. One call
    // never trims further than one entry, so pictures 1 and 2 go and picture 3 becomes the oldest.
    PhotoCap::updateBarbecueNum(list);
    PhotoCap::updateBarbecueNum(list);
    ASSERT_EQ(list.size(), 15u);
    EXPECT_FALSE(exists(skewerPath(1)));
    EXPECT_FALSE(exists(skewerPath(2)));
    EXPECT_TRUE(exists(skewerPath(3)));
    EXPECT_EQ(list.front().lock()->pictureFile(), skewerPath(3));
    EXPECT_EQ(savedRecords("D_food2"), 15);
}

}  // namespace
}  // namespace picturetest
