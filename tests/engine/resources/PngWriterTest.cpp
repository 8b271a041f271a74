/*
 * Checks that a written PNG reads back as it was drawn, replaces an older file, and is refused
 * outside the writable folder. Surfaces come from makeSurface, go out through savePng or
 * PngWriter::write, and return through TextureCache.
 */
#include "engine/resources/PngWriter.h"

#include "engine/resources/ResourceTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using PngWriterTest = ResourceTest;

TEST_F(PngWriterTest, SavedPictureReadsBackWithItsSizeAndAlpha) {
    // The folder has to exist first: a write into a missing one is refused, as the last test
    // shows.
    ASSERT_TRUE(FileUtils::instance().createDirectories("photo/barbecue"));
    cairo_surface_t* surface = makeSurface(24, 12, 4);
    auto drawn = Texture::createWithSurface("drawn", surface);
    cairo_surface_destroy(surface);

    ASSERT_TRUE(drawn->savePng("photo/barbecue/1.png"));
    auto loaded = TextureCache::instance().addImage("photo/barbecue/1.png");
    ASSERT_FALSE(loaded->isPlaceholder());
    EXPECT_EQ(loaded->size(), Size(24, 12));
    // Rows 0 to 3 are transparent, so 3.5 and 4.0 fall on either side of the edge.
    for (double y : {0.0, 3.5, 4.0, 11.0}) {
        for (double x : {0.0, 12.0, 23.0}) {
            EXPECT_EQ(loaded->alphaAt(x, y), drawn->alphaAt(x, y)) << x << "," << y;
        }
    }
    // Fixed values as well, since two equally blank pictures would pass the comparison above.
    EXPECT_EQ(loaded->alphaAt(1, 1), 0);
    EXPECT_EQ(loaded->alphaAt(1, 5), 255);
    // Only the finished file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(writable / "photo/barbecue"), fs::directory_iterator()), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PngWriterTest, ReplacesAnExistingFile) {
    cairo_surface_t* small = makeSurface(4, 4);
    cairo_surface_t* large = makeSurface(9, 5);
    ASSERT_TRUE(PngWriter::write(small, "shot.png"));
    // An absolute path is accepted too, as long as it lies inside the writable folder.
    ASSERT_TRUE(PngWriter::write(large, (writable / "shot.png").string()));
    cairo_surface_destroy(small);
    cairo_surface_destroy(large);
    EXPECT_EQ(TextureCache::instance().addImage("shot.png")->size(), Size(9, 5));
}

TEST_F(PngWriterTest, RefusedWritesLeaveNoFile) {
    cairo_surface_t* surface = makeSurface(4, 4);
    const std::string outside = (base / "outside.png").string();
    for (const std::string& path : {std::string("../outside.png"), outside, std::string("no/folder/x.png"),
                                    std::string(""), (root / "res/x.png").string()}) {
        EXPECT_FALSE(PngWriter::write(surface, path)) << path;
    }
    EXPECT_FALSE(PngWriter::write(nullptr, "null.png"));
    EXPECT_FALSE(Texture::createPlaceholder("box")->savePng("box.png"));
    EXPECT_FALSE(fs::exists(base / "outside.png"));
    EXPECT_FALSE(fs::exists(root / "res/x.png"));
    EXPECT_TRUE(fs::is_empty(writable));
    // Five refused paths, the null surface and the placeholder, which has no pixels to save.
    EXPECT_EQ(warnings.size(), 7u);

    FileUtils::resetForTests();  // no writable folder at all
    EXPECT_FALSE(PngWriter::write(surface, "x.png"));
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace engine
