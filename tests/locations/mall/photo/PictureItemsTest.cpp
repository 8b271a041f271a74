/*
 * Builds picture items from saved layout records and checks what each shows, which file it names
 * for deletion and whether it reports itself to the main layer. The fixture's enterWith puts the
 * records into the main layer's table and enters the location; the built item is then found by its
 * node name. Expected paths come from the present picture folder, so the outcome depends on the
 * writable path set when the test runs.
 */
#include <string>
#include <vector>

#include "locations/mall/photo/PictureFixture.h"

namespace picturetest {
namespace {

class PictureItemsTest : public PictureFixture {
protected:
    // The pictures items show for a record that names no usable picture.
    static bool isPlaceholder(const std::string& shown) { return shown.rfind("pictureroom/dynamic/", 0) == 0; }
};

// What a saved record can make an item show, and which file the cap could delete for it:
// only a file in the picture folder, named by a number, under the present folder.
TEST_F(PictureItemsTest, SavedRecordsNameTheirPictureByNumberOnly) {
    // What is shown and what may be deleted are held apart on purpose: the fixed photo shows its
    // resource picture, yet names no file and joins no list.
    struct Case {
        const char* what;
        nlohmann::json record;
        std::string shows;  // "" = the placeholder
        std::string file;   // what the cap deletes with the item ("" = nothing)
        bool reported;      // joins its machine's list when built
    };
    // The rows hold full paths built from this folder, so it has to stay the same through the
    // whole loop.
    const std::string cam = camera();
    // Tags 8 and 8.0 both lead to photo/8.png, while 0, -1, 8.5 and the text "8" give the
    // placeholder: a booth number is a positive whole JSON number. For a skewer the folder names
    // must match whole, so /myphoto/barbecue/3.png is refused although its end looks right.
    const std::vector<Case> cases = {
        {"booth photo 8", boothRecord(8), boothPath(8), boothPath(8), true},
        {"booth photo 8.0", boothRecord(8.0), boothPath(8), boothPath(8), true},
        {"booth photo tagged -1", boothRecord(-1), "", "", true},
        {"booth photo tagged 0", boothRecord(0), "", "", true},
        {"booth photo tagged 8.5", boothRecord(8.5), "", "", true},
        {"booth photo tagged with text", boothRecord("8"), "", "", true},
        {"booth photo tagged with a path", boothRecord("../../secret"), "", "", true},
        {"fixed photo of a layout",
         {{"node", "D_photo"}, {"params", {{"imgName", "home/dynamic/sticker/1.png"}, {"tag", 3}}}},
         "home/dynamic/sticker/1.png", "", false},
        {"skewer 3", skewerRecord(skewerPath(3)), skewerPath(3), skewerPath(3), true},
        {"skewer 3 saved where the picture folder lay before", skewerRecord("/old/device/camera/photo/barbecue/3.png"),
         skewerPath(3), skewerPath(3), true},
        {"skewer saved with a relative name", skewerRecord("photo/barbecue/12.png"), skewerPath(12), skewerPath(12),
         true},
        {"skewer name climbing out with ..", skewerRecord(cam + "/photo/barbecue/../../../store.sqlite"), "", "", true},
        {"skewer name with .. before the number", skewerRecord(cam + "/photo/barbecue/3.png/../4.png"), "", "", true},
        {"skewer name going up from the resources", skewerRecord("../../etc/passwd"), "", "", true},
        {"skewer name absolute elsewhere", skewerRecord("/etc/passwd"), "", "", true},
        {"skewer name in the booth's folder", skewerRecord(cam + "/photo/3.png"), "", "", true},
        {"skewer name in the drawings' folder", skewerRecord(cam + "/drawBoard/3.png"), "", "", true},
        {"skewer name in a folder only ending alike", skewerRecord(cam + "/myphoto/barbecue/3.png"), "", "", true},
        {"skewer number with a leading zero", skewerRecord(cam + "/photo/barbecue/03.png"), "", "", true},
        {"skewer number negative", skewerRecord(cam + "/photo/barbecue/-3.png"), "", "", true},
        {"skewer number too large", skewerRecord(cam + "/photo/barbecue/99999999999.png"), "", "", true},
        {"skewer picture of another kind", skewerRecord(cam + "/photo/barbecue/3.jpg"), "", "", true},
        {"skewer without a name", {{"node", "D_food2"}, {"params", {{"tag", 26}}}}, "", "", true},
        {"plain food", {{"node", "D_food2"}, {"params", {{"tag", 33}, {"imgName", "home/dynamic/food/1.png"}}}},
         "home/dynamic/food/1.png", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterWith(nlohmann::json::array({c.record}));
        auto* item = dynamic_cast<common::DynamicNode*>(harness.object(c.record["node"]));
        ASSERT_NE(item, nullptr);
        const std::string shown = item->getPictureName();
        if (c.shows.empty()) {
            EXPECT_TRUE(isPlaceholder(shown)) << shown;
        } else {
            EXPECT_EQ(shown, c.shows);
        }
        // The two item types name their file through different methods. The reference cast in the
        // other branch throws if the item is neither type, so a wrong item cannot pass unnoticed.
        if (auto* photo = dynamic_cast<common::D_photo*>(item)) {
            EXPECT_EQ(photo->boothFile(), c.file);
        } else {
            EXPECT_EQ(dynamic_cast<common::D_food2&>(*item).pictureFile(), c.file);
        }
        // One record builds at most one item, and createLayer makes a new PictureMain, so the two
        // sizes together give 0 or 1.
        EXPECT_EQ(main()->_photos.size() + main()->_barbecues.size(), c.reported ? 1u : 0u);
        // The saved record keeps the form it was saved in.
        harness.leave();
        // The skewer saved under /old/device still has that path here, although the item showed
        // the file under the present folder.
        EXPECT_EQ(common::SavedLayouts::instance().get("77")->child.at(0)->params,
                  c.record["params"]);
    }
}

TEST_F(PictureItemsTest, WithoutAPictureFolderNoPathIsBuilt) {
    engine::FileUtils::instance().setWritablePath("");
    // Without this the empty results below could come from some other cause than the lacking
    // folder.
    ASSERT_EQ(camera(), "");
    // Two objects in braces become a JSON array. The loop above writes json::array because a
    // single braced value may be taken as a plain copy.
    enterWith({boothRecord(8), skewerRecord("/old/camera/photo/barbecue/3.png")});
    auto* photo = harness.as<common::D_photo>("D_photo");
    auto* skewer = harness.as<common::D_food2>("D_food2");
    ASSERT_TRUE(photo && skewer);
    // Not "/photo/8.png" at the file system's root.
    EXPECT_EQ(photo->boothFile(), "");
    // The old folder in the skewer's own record does not stand in for the lacking one.
    EXPECT_EQ(skewer->pictureFile(), "");
    EXPECT_TRUE(isPlaceholder(photo->getPictureName()));
    EXPECT_TRUE(isPlaceholder(skewer->getPictureName()));
}

}  // namespace
}  // namespace picturetest
