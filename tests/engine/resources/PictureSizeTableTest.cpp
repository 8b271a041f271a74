/*
 * Checks the table that gives a picture's size by its path, and how that size reaches the
 * placeholder of a picture with no file. Rows arrive as JSON text under a source name, and sizeFor
 * tries an exact path before the deepest folder that holds it. TextureCache uses the answer only
 * when it finds no file, and falls back to its standard box when no row fits either. The last test
 * covers the memo of missing files, which repeats a miss until the texture is removed or the
 * resource root changes.
 */
#include "engine/resources/PictureSizeTable.h"

#include <optional>

#include "engine/resources/MissingFileMemo.h"
#include "engine/resources/ResourceTest.h"

namespace engine {
namespace {

class PictureSizeTableTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // ResourceTest empties the caches but not this table, whose rows would otherwise carry
        // over into the next test of the same process.
        PictureSizeTable::instance().clear();
    }
    void TearDown() override {
        PictureSizeTable::instance().clear();
        ResourceTest::TearDown();
    }
};

// The shallow folder stands before the deep one and both before the exact window.png row, so a
// lookup that took the first match would fail. The closing repeat has another size, 1 x 1, to show
// which of the two rows was kept.
constexpr const char* kRows = R"({"about": "test rows", "rows": [
    {"path": "home/static/bathtub/1.png", "size": [310, 180], "notes": "exact"},
    {"path": "home/background/back/*", "size": [1024, 700]},
    {"path": "home/background/back/deep/*", "size": [50.5, 60]},
    {"path": "home/background/back/window.png", "size": [80, 90]},
    {"path": "bad/star*.png", "size": [10, 10]},
    {"path": "*", "size": [10, 10]},
    {"path": "bad/zero.png", "size": [0, 5]},
    {"path": "bad/one.png", "size": [5]},
    {"path": "bad/text.png", "size": ["5", "5"]},
    {"path": "bad/huge.png", "size": [1e9, 5]},
    {"path": "/abs/olute.png", "size": [5, 5]},
    {"size": [5, 5]},
    7,
    {"path": "home/static/bathtub/1.png", "size": [1, 1]}
]})";

TEST_F(PictureSizeTableTest, LooksUpExactPathsThenTheDeepestFolderAndSkipsBadRows) {
    PictureSizeTable& table = PictureSizeTable::instance();
    // The result counts the rows kept: 14 entries less 10 skipped. A bad entry does not discard
    // the good ones.
    EXPECT_EQ(table.addRows("test", kRows), 4);
    EXPECT_EQ(warnings.size(), 10u);  // one line per bad row
    for (const std::string& w : warnings) EXPECT_NE(w.find("skipped"), std::string::npos) << w;

    const struct {
        const char* path;
        std::optional<Size> size;
    } cases[] = {
        {"home/static/bathtub/1.png", Size(310, 180)},             // exact; its repeat was skipped
        {"home/background/back/1.png", Size(1024, 700)},           // folder
        {"home/background/back/sub/2.png", Size(1024, 700)},       // folder, any depth
        {"home/background/back/deep/x/3.png", Size(50.5, 60)},     // the deeper folder wins
        {"home/background/back/window.png", Size(80, 90)},         // exact wins over its folder
        {"home/background/backside/1.png", std::nullopt},          // a folder is a whole name
        {"home/background/back", std::nullopt},                    // the folder itself is no picture
        {"home/static/bathtub/2.png", std::nullopt},               // no row
        {"bad/zero.png", std::nullopt},                            // bad rows give nothing
        {"bad/star1.png", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(table.sizeFor(c.path), c.size) << c.path;
}

TEST_F(PictureSizeTableTest, TextThatIsNotARowListAddsNothingAndASourceReplacesItsOwnRows) {
    PictureSizeTable& table = PictureSizeTable::instance();
    for (const char* text : {"not json", "[1, 2]", R"({"rows": 3})", R"({"other": []})"}) {
        // Emptied each round, so the count below belongs to this text alone.
        warnings.clear();
        EXPECT_EQ(table.addRows("broken", text), 0) << text;
        EXPECT_EQ(warnings.size(), 1u) << text;
    }
    table.addRows("a", R"({"rows": [{"path": "p/1.png", "size": [10, 20]}]})");
    table.addRows("b", R"({"rows": [{"path": "q/*", "size": [30, 40]}]})");
    EXPECT_EQ(table.sizeFor("p/1.png"), Size(10, 20));
    // The second text for "a" does not mention p/1.png, yet that row goes: a source is replaced as
    // a whole, not merged path by path.
    table.addRows("a", R"({"rows": [{"path": "p/2.png", "size": [11, 21]}]})");
    EXPECT_EQ(table.sizeFor("p/1.png"), std::nullopt);
    EXPECT_EQ(table.sizeFor("p/2.png"), Size(11, 21));
    EXPECT_EQ(table.sizeFor("q/r/s.png"), Size(30, 40));  // the other source stands
    table.removeRows("b");
    EXPECT_EQ(table.sizeFor("q/r/s.png"), std::nullopt);
}

TEST_F(PictureSizeTableTest, AMissingPictureIsAPlaceholderOfItsRowsSizeAndAFileOnDiskWins) {
    PictureSizeTable::instance().addRows("test", kRows);
    // The folder's row says 1024 x 700, so a size of 40 x 20 can only have come from the file.
    writePng(root / "res/home/background/back/2.png", 40, 20);
    TextureCache& cache = TextureCache::instance();

    auto tub = cache.addImage("home/static/bathtub/1.png");
    ASSERT_TRUE(tub->isPlaceholder());
    EXPECT_EQ(tub->size(), Size(310, 180));
    EXPECT_EQ(tub->alphaAt(309.5, 179.5), 255);  // opaque over the whole working size
    EXPECT_EQ(tub->alphaAt(311, 10), 0);
    auto deep = cache.addImage("home/background/back/deep/1.png");
    EXPECT_EQ(deep->size(), Size(50.5, 60));
    // 50.5 is rounded up to 51 pixels, while size() keeps the fraction.
    EXPECT_EQ(deep->pixelsWide(), 51);  // drawn on whole pixels

    auto onDisk = cache.addImage("home/background/back/2.png");
    EXPECT_FALSE(onDisk->isPlaceholder());
    EXPECT_EQ(onDisk->size(), Size(40, 20));
    EXPECT_EQ(cache.addImage("no/row.png")->size(), Texture::kPlaceholderSize);
}

TEST_F(PictureSizeTableTest, AMissingFileIsLookedForOnceWhileTheFoldersStayTheSame) {
    MissingFileMemo& memo = MissingFileMemo::instance();
    EXPECT_EQ(memo.fullPathFor("later.png"), "");
    // Taken after the first miss, which may search the disk; the five repeats must not raise it.
    const auto afterFirst = memo.lookups();
    writePng(root / "res/later.png", 4, 4);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(memo.fullPathFor("later.png"), "");
    EXPECT_EQ(memo.lookups(), afterFirst);

    // A texture dropped on purpose (its file was written) is looked for again.
    TextureCache& cache = TextureCache::instance();
    // The file is on disk by now, but the remembered miss still gives a placeholder. Removing the
    // key has to drop both the cached texture and that miss, or the next addImage would find
    // nothing again.
    EXPECT_TRUE(cache.addImage("later.png")->isPlaceholder());
    cache.removeTextureForKey("later.png");
    EXPECT_FALSE(cache.addImage("later.png")->isPlaceholder());

    // Another resource folder: what was missing there says nothing here.
    EXPECT_EQ(memo.fullPathFor("elsewhere.png"), "");
    const std::filesystem::path other = base / "other";
    writePng(other / "elsewhere.png", 4, 4);
    // The same name was a miss under the old root, so the hit below shows that changing the root
    // discards remembered misses.
    FileUtils::instance().setResourceRoot(other.string());
    EXPECT_EQ(memo.fullPathFor("elsewhere.png"), (other / "elsewhere.png").string());
}

}  // namespace
}  // namespace engine
