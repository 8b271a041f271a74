#include "engine/resources/TextureCache.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/resources/PngDecoder.h"
#include "engine/resources/ResourceTest.h"
#include "support/PngBytes.h"

namespace engine {
namespace {

using TextureCacheTest = ResourceTest;

int countContaining(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST_F(TextureCacheTest, PngFoundThroughASearchPathKeepsSizeAndAlpha) {
    // 40 x 20, top 8 rows transparent, the rest opaque.
    writePng(root / "res/home/static/bed/1/n.png", 40, 20, 8);
    auto texture = TextureCache::instance().addImage("home/static/bed/1/n.png");

    ASSERT_FALSE(texture->isPlaceholder());
    ASSERT_NE(texture->surface(), nullptr);
    EXPECT_EQ(cairo_image_surface_get_format(texture->surface()), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(texture->pixelsWide(), 40);
    EXPECT_EQ(texture->pixelsHigh(), 20);
    EXPECT_EQ(texture->size(), Size(40, 20));
    EXPECT_EQ(texture->name(), "home/static/bed/1/n.png");
    EXPECT_TRUE(warnings.empty());

    struct Probe {
        double x, y;
        int alpha;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Probe probes[] = {
        {0, 0, 0},       {39, 7, 0},     {20, 7.99, 0},  // top rows: origin is the top-left
        {0, 8, 255},     {39.5, 19.5, 255},
        {40, 20, 255},   // the far edges count as inside
        {-0.01, 10, 0},  {40.01, 10, 0}, {10, 20.01, 0}, {nan, 10, 0}, {10, nan, 0},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(texture->alphaAt(p.x, p.y), p.alpha) << p.x << "," << p.y;
    }
    EXPECT_EQ(TextureCache::instance().addImage("home/static/bed/1/n.png"), texture);
    EXPECT_EQ(TextureCache::instance().getTextureForKey("home/static/bed/1/n.png"), texture);
}

TEST_F(TextureCacheTest, OpaquePngIsOpaqueEverywhere) {
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 6, 4);
    ASSERT_EQ(cairo_surface_write_to_png(rgb, (root / "src/opaque.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(rgb);

    auto texture = TextureCache::instance().addImage("opaque.png");
    ASSERT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(cairo_image_surface_get_format(texture->surface()), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(texture->alphaAt(0, 0), 255);
    EXPECT_EQ(texture->alphaAt(5.5, 3.5), 255);
}

// A picture not found is not logged but listed once, for the host's one line; one that
// is refused or does not decode is logged once.
TEST_F(TextureCacheTest, MissingOrUnreadablePictureGivesPlaceholderListedOrLoggedOncePerPath) {
    writeText(root / "res/broken.png", "not a png");
    TextureCache& cache = TextureCache::instance();
    for (int round = 0; round < 3; ++round) {
        for (const char* path : {"missing/a.png", "missing/b.png", "broken.png", "../escape.png"}) {
            auto texture = cache.addImage(path);
            EXPECT_TRUE(texture->isPlaceholder()) << path;
            EXPECT_EQ(texture->surface(), nullptr);
            EXPECT_EQ(texture->size(), Texture::kPlaceholderSize);
            EXPECT_EQ(texture->name(), path);
        }
        // An unload of a still-missing picture does not log it again.
        cache.removeTextureForKey("missing/a.png");
    }
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(countContaining(warnings, "\"broken.png\" not readable as PNG"), 1);
    EXPECT_EQ(countContaining(warnings, "\"../escape.png\" refused"), 1);
    EXPECT_EQ(cache.missingPictures(), (std::vector<std::string>{"missing/a.png", "missing/b.png"}));

    // Written since, the picture is found and no longer listed; removeAll forgets the list.
    writePng(root / "res/missing/a.png", 4, 4);
    cache.removeTextureForKey("missing/a.png");
    EXPECT_FALSE(cache.addImage("missing/a.png")->isPlaceholder());
    EXPECT_EQ(cache.missingPictures(), (std::vector<std::string>{"missing/b.png"}));
    cache.removeAll();
    EXPECT_TRUE(cache.missingPictures().empty());
}

TEST_F(TextureCacheTest, PlaceholderIsOpaqueInsideItsBox) {
    auto texture = TextureCache::instance().addImage("nothing-here.png");
    EXPECT_EQ(Texture::kPlaceholderSize, Size(100, 100));
    EXPECT_EQ(texture->alphaAt(0, 0), 255);
    EXPECT_EQ(texture->alphaAt(50, 50), 255);
    EXPECT_EQ(texture->alphaAt(100, 100), 255);
    EXPECT_EQ(texture->alphaAt(100.5, 50), 0);
    EXPECT_EQ(texture->alphaAt(50, -1), 0);
}

TEST_F(TextureCacheTest, UnloadMakesARewrittenFileReadAgain) {
    TextureCache& cache = TextureCache::instance();
    writePng(root / "res/photo.png", 10, 10);
    EXPECT_EQ(cache.addImage("photo.png")->size(), Size(10, 10));

    writePng(root / "res/photo.png", 30, 20);
    EXPECT_EQ(cache.addImage("photo.png")->size(), Size(10, 10));  // still the cached one
    cache.removeTextureForKey("photo.png");
    EXPECT_EQ(cache.addImage("photo.png")->size(), Size(30, 20));
}

TEST_F(TextureCacheTest, FileWrittenAfterAPlaceholderIsReadAfterUnload) {
    TextureCache& cache = TextureCache::instance();
    EXPECT_TRUE(cache.addImage("photo/1.png")->isPlaceholder());
    writePng(writable / "photo/1.png", 12, 7);
    cache.removeTextureForKey("photo/1.png");
    auto texture = cache.addImage("photo/1.png");
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->size(), Size(12, 7));
}

TEST_F(TextureCacheTest, RemoveAllDropsEveryEntry) {
    TextureCache& cache = TextureCache::instance();
    writePng(root / "res/a.png", 2, 2);
    cache.addImage("a.png");
    cache.addImage("gone.png");
    cache.removeAll();
    EXPECT_EQ(cache.getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("gone.png"), nullptr);
}

// Released: decoded pictures nobody else holds. Kept: one still shown, one named to
// keep, placeholders (no pixels, and no second look on disk) and pictures the program
// drew, which no file could give back.
TEST_F(TextureCacheTest, ReleasingLetsGoOnlyOfDecodedPicturesNobodyHolds) {
    TextureCache& cache = TextureCache::instance();
    for (const char* name : {"shown", "named", "dropped"}) writePng(root / "res/left" / (std::string(name) + ".png"), 8, 8, 0);
    std::shared_ptr<Texture> shown = cache.addImage("left/shown.png");
    cache.addImage("left/named.png");
    cache.addImage("left/dropped.png");
    cache.addImage("left/missing.png");
    cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cache.addImageFromSurface("left/drawn", drawn);
    cairo_surface_destroy(drawn);
    EXPECT_EQ(cache.releaseUnused({"left/named.png"}), 1u);
    EXPECT_NE(cache.getTextureForKey("left/drawn"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("left/shown.png"), shown);
    EXPECT_NE(cache.getTextureForKey("left/named.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("left/dropped.png"), nullptr);
    ASSERT_NE(cache.getTextureForKey("left/missing.png"), nullptr);
    EXPECT_TRUE(cache.getTextureForKey("left/missing.png")->isPlaceholder());
    // A released picture is read again when asked for.
    EXPECT_FALSE(cache.addImage("left/dropped.png")->isPlaceholder());
    shown.reset();
    EXPECT_EQ(cache.releaseUnused(), 3u);
}

// A picture let go and asked for again (a location entered again) is not looked for or
// opened again for its size; dropping its entry makes the next ask read the disk.
TEST_F(TextureCacheTest, APictureLetGoKeepsWhereItWasFoundAndItsSize) {
    TextureCache& cache = TextureCache::instance();
    writePng(root / "res/again/a.png", 12, 6);
    EXPECT_EQ(cache.addImage("again/a.png")->size(), Size(12, 6));
    EXPECT_EQ(cache.releaseUnused(), 1u);
    writePng(root / "src/again/a.png", 30, 30);  // would be found first if looked for
    auto again = cache.addImage("again/a.png");
    EXPECT_EQ(again->size(), Size(12, 6));
    EXPECT_EQ(again->alphaAt(2, 2), 255);
    again.reset();
    cache.removeTextureForKey("again/a.png");
    EXPECT_EQ(cache.addImage("again/a.png")->size(), Size(30, 30));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TextureCacheTest, SurfaceTextureSharesTheDrawnSurface) {
    TextureCache& cache = TextureCache::instance();
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    auto texture = cache.addImageFromSurface("canvas", canvas);
    EXPECT_EQ(cache.getTextureForKey("canvas"), texture);
    EXPECT_EQ(texture->alphaAt(2, 2), 0);

    // Drawing after the texture was made shows through it; the cache keeps the surface
    // alive after the drawer lets go of its own reference.
    cairo_t* cr = cairo_create(canvas);
    cairo_rectangle(cr, 0, 0, 4, 4);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(canvas);
    EXPECT_EQ(texture->alphaAt(2, 2), 255);
    EXPECT_EQ(texture->alphaAt(6, 6), 0);

    auto bad = cache.addImageFromSurface("broken canvas", nullptr);
    EXPECT_TRUE(bad->isPlaceholder());
    EXPECT_EQ(warnings.size(), 1u);
}

// A picture on disk takes no memory until it is drawn or touched; then it holds its
// pixels, and letting them go gives them back, read again from the file on the next use.
TEST_F(TextureCacheTest, FilePicturesDecodeOnFirstUseAndCanLetTheirPixelsGo) {
    writePng(root / "res/lazy/a.png", 40, 20, 8);
    const std::size_t before = Texture::fileBytesHeld();
    auto texture = TextureCache::instance().addImage("lazy/a.png");
    EXPECT_EQ(texture->size(), Size(40, 20));
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(Texture::fileBytesHeld(), before);

    EXPECT_EQ(texture->alphaAt(5, 10), 255);  // a touch decodes it
    EXPECT_TRUE(texture->holdsPixels());
    EXPECT_EQ(Texture::fileBytesHeld(), before + 40 * 4 * 20);

    EXPECT_EQ(texture->releasePixels(), 40u * 4 * 20);
    EXPECT_EQ(Texture::fileBytesHeld(), before);
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->alphaAt(5, 2), 0);
    EXPECT_EQ(texture->alphaAt(5, 10), 255);
    EXPECT_TRUE(warnings.empty());

    // Pictures the program drew have no file to come back from.
    cairo_surface_t* canvas = makeSurface(4, 4);
    auto drawn = TextureCache::instance().addImageFromSurface("lazy/drawn", canvas);
    cairo_surface_destroy(canvas);
    EXPECT_EQ(drawn->releasePixels(), 0u);
    EXPECT_EQ(drawn->alphaAt(1, 1), 255);
}

// After a drawn frame, idle pictures' pixels go, oldest first, only while file pictures
// hold more than the budget; a picture used within the idle frames stays.
TEST_F(TextureCacheTest, ADrawnFrameLetsIdlePicturesGoWhileOverTheBudget) {
    TextureCache& cache = TextureCache::instance();
    const std::size_t base = Texture::fileBytesHeld();
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const char* name : {"old", "older", "recent"}) {
        writePng(root / "res/budget" / (std::string(name) + ".png"), 10, 10);
        pictures.push_back(cache.addImage("budget/" + std::string(name) + ".png"));
    }
    constexpr std::size_t kOne = 10 * 10 * 4;
    pictures[1]->surface();
    cache.frameDrawn(std::numeric_limits<std::size_t>::max());
    pictures[0]->surface();
    for (std::uint64_t i = 0; i < TextureCache::kIdleFrames; ++i) cache.frameDrawn(std::numeric_limits<std::size_t>::max());
    pictures[2]->surface();
    cache.frameDrawn(std::numeric_limits<std::size_t>::max());
    ASSERT_EQ(Texture::fileBytesHeld(), base + 3 * kOne);

    // Within budget: nothing goes.
    EXPECT_EQ(cache.frameDrawn(base + 3 * kOne), 0u);
    // One over: the oldest idle one goes (the oldest of two idle for long enough).
    EXPECT_EQ(cache.frameDrawn(base + 3 * kOne - 1), kOne);
    EXPECT_FALSE(pictures[1]->holdsPixels());
    EXPECT_TRUE(pictures[0]->holdsPixels());
    // However small the budget, a picture used within the idle frames stays.
    EXPECT_EQ(cache.frameDrawn(0), kOne);
    EXPECT_FALSE(pictures[0]->holdsPixels());
    EXPECT_TRUE(pictures[2]->holdsPixels());
    EXPECT_EQ(Texture::fileBytesHeld(), base + kOne);
    // A picture let go comes back when drawn again.
    EXPECT_NE(pictures[1]->surface(), nullptr);
    EXPECT_EQ(pictures[1]->alphaAt(3, 3), 255);
}

// A file whose header reads but whose pixels do not, or which was rewritten at another
// size after its header was read, draws as a placeholder of the header's size (never
// reading pixels out of its bounds), warned once.
TEST_F(TextureCacheTest, AFileThatDoesNotDecodeAsItsHeaderSaidBecomesAPlaceholder) {
    TextureCache& cache = TextureCache::instance();
    writePng(root / "res/bad/cut.png", 30, 30);
    std::filesystem::resize_file(root / "res/bad/cut.png", 40);  // the header and no pixels
    writePng(root / "res/bad/resized.png", 12, 6);

    auto cut = cache.addImage("bad/cut.png");
    auto resized = cache.addImage("bad/resized.png");
    EXPECT_EQ(cut->size(), Size(30, 30));
    EXPECT_EQ(resized->size(), Size(12, 6));
    writePng(root / "res/bad/resized.png", 400, 300);

    for (int round = 0; round < 2; ++round) {
        for (const auto& t : {cut, resized}) {
            EXPECT_EQ(t->surface(), nullptr) << t->name();
            EXPECT_TRUE(t->isPlaceholder()) << t->name();
            EXPECT_EQ(t->alphaAt(1, 1), 255) << t->name();
        }
    }
    EXPECT_EQ(cut->size(), Size(30, 30));
    EXPECT_EQ(resized->size(), Size(12, 6));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(countContaining(warnings, "\"bad/cut.png\" is a damaged PNG (the file ends too early)"), 1);
    EXPECT_EQ(countContaining(warnings, "\"bad/resized.png\" changed size"), 1);
}

// A header over the pixel budget is refused before anything is decoded (a 45-byte file
// may claim gigabytes), and a damaged file is named with what is wrong with it; each
// draws as its placeholder box and is logged once.
TEST_F(TextureCacheTest, OversizedOrDamagedPngsAreRefusedWithWhatIsWrong) {
    using support::PngBytes;
    const std::string good = PngBytes::rows(4, 4);
    const std::string palette = std::string(5, '\0') + std::string(5, '\0');  // two rows of four indices
    struct Case {
        const char* name;
        std::string bytes;
        const char* said;  // "" for a file within the budget that is not decoded here
    } cases[] = {
        {"claims-30000-square", PngBytes::signature() + PngBytes::header(30000, 30000) + PngBytes::chunk("IEND", ""),
         "too large (30000 x 30000 pixels"},
        {"one-pixel-too-wide", PngBytes::signature() + PngBytes::header(PngDecoder::kMaxSide + 1, 1), "too large"},
        {"over-the-bytes", PngBytes::signature() + PngBytes::header(4096, 2049), "too large (4096 x 2049"},
        {"at-the-budget", PngBytes::signature() + PngBytes::header(4096, 2048), ""},
        {"bad-checksum",
         PngBytes::signature() + PngBytes::header(4, 4) + PngBytes::chunk("IDAT", PngBytes::compressed(good), 1) +
             PngBytes::chunk("IEND", ""),
         "is a damaged PNG (IDAT: CRC error)"},
        {"short-pixel-data",
         PngBytes::signature() + PngBytes::header(4, 4) +
             PngBytes::chunk("IDAT", PngBytes::compressed(good.substr(0, good.size() / 2))) + PngBytes::chunk("IEND", ""),
         "is a damaged PNG (Not enough image data)"},
        {"garbage-pixel-data",
         PngBytes::signature() + PngBytes::header(4, 4) + PngBytes::chunk("IDAT", "these bytes are not compressed") +
             PngBytes::chunk("IEND", ""),
         "is a damaged PNG (IDAT: incorrect header check)"},
        {"palette-without-colours",
         PngBytes::signature() + PngBytes::header(4, 2, 3) + PngBytes::chunk("IDAT", PngBytes::compressed(palette)) +
             PngBytes::chunk("IEND", ""),
         "is a damaged PNG (IDAT: Missing PLTE before IDAT)"},
        {"cut-in-its-pixels",
         (PngBytes::signature() + PngBytes::header(4, 4) + PngBytes::chunk("IDAT", PngBytes::compressed(good))).substr(0, 50),
         "is a damaged PNG (the file ends too early)"},
    };
    TextureCache& cache = TextureCache::instance();
    const std::size_t held = Texture::fileBytesHeld();
    for (const Case& c : cases) {
        PngBytes::write(root / "res/damaged" / (std::string(c.name) + ".png"), c.bytes);
        const std::string path = "damaged/" + std::string(c.name) + ".png";
        for (int round = 0; round < 2; ++round) {
            auto texture = cache.addImage(path);
            if (!*c.said) {
                EXPECT_FALSE(texture->isPlaceholder()) << c.name;
                continue;
            }
            EXPECT_EQ(texture->surface(), nullptr) << c.name;
            EXPECT_TRUE(texture->isPlaceholder()) << c.name;
            EXPECT_EQ(texture->alphaAt(1, 1), 255) << c.name;
            cache.releaseUnused();
        }
        if (*c.said) {
            EXPECT_EQ(countContaining(warnings, "\"" + path + "\" " + c.said), 1) << c.name << ::testing::PrintToString(warnings);
        }
    }
    EXPECT_EQ(countContaining(warnings, "out of memory"), 0) << ::testing::PrintToString(warnings);
    EXPECT_EQ(warnings.size(), std::size(cases) - 1) << ::testing::PrintToString(warnings);
    EXPECT_EQ(Texture::fileBytesHeld(), held);
}

// The pixels of every kind of PNG are those Cairo's own reader gives.
TEST_F(TextureCacheTest, DecodedPixelsMatchCairosReader) {
    using support::PngBytes;
    auto ihdr = [](int w, int h, int depth, int colour, int interlace = 0) {
        return PngBytes::chunk("IHDR", PngBytes::be32(static_cast<std::uint32_t>(w)) +
                                           PngBytes::be32(static_cast<std::uint32_t>(h)) +
                                           std::string{static_cast<char>(depth), static_cast<char>(colour), 0, 0,
                                                       static_cast<char>(interlace)});
    };
    // Rows of w pixels of `bytes` bytes each, every byte from its row, column and channel.
    auto raw = [](int w, int h, int bytes) {
        std::string out;
        for (int y = 0; y < h; ++y) {
            out += '\0';
            for (int x = 0; x < w * bytes; ++x) out += static_cast<char>((x * 37 + y * 91 + (x % bytes) * 53) & 0xFF);
        }
        return out;
    };
    auto png = [](const std::string& head, const std::string& between, const std::string& rows) {
        return PngBytes::signature() + head + between + PngBytes::chunk("IDAT", PngBytes::compressed(rows)) +
               PngBytes::chunk("IEND", "");
    };
    std::string plte, trns;
    for (int i = 0; i < 256; ++i) {
        plte += std::string{static_cast<char>(i), static_cast<char>(255 - i), static_cast<char>(i * 7)};
        trns += static_cast<char>(i * 3);
    }
    const struct {
        const char* name;
        std::string bytes;
    } kinds[] = {
        {"rgba", png(ihdr(7, 5, 8, 6), "", raw(7, 5, 4))},
        {"rgb", png(ihdr(7, 5, 8, 2), "", raw(7, 5, 3))},
        {"palette-with-transparency",
         png(ihdr(7, 5, 8, 3), PngBytes::chunk("PLTE", plte) + PngBytes::chunk("tRNS", trns), raw(7, 5, 1))},
        {"grey", png(ihdr(7, 5, 8, 0), "", raw(7, 5, 1))},
        {"grey-alpha", png(ihdr(7, 5, 8, 4), "", raw(7, 5, 2))},
        {"rgba-16-bit", png(ihdr(7, 5, 16, 6), "", raw(7, 5, 8))},
        {"rgba-interlaced", png(ihdr(1, 1, 8, 6, 1), "", raw(1, 1, 4))},
    };
    for (const auto& kind : kinds) {
        const std::filesystem::path file = root / "res/kinds" / (std::string(kind.name) + ".png");
        PngBytes::write(file, kind.bytes);
        cairo_surface_t* theirs = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(theirs), CAIRO_STATUS_SUCCESS) << kind.name;
        cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(theirs),
                                                               cairo_image_surface_get_height(theirs));
        cairo_t* cr = cairo_create(expected);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, theirs, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(expected);

        cairo_surface_t* ours = TextureCache::instance().addImage("kinds/" + std::string(kind.name) + ".png")->surface();
        ASSERT_NE(ours, nullptr) << kind.name << ::testing::PrintToString(warnings);
        const int w = cairo_image_surface_get_width(expected), h = cairo_image_surface_get_height(expected);
        ASSERT_EQ(cairo_image_surface_get_width(ours), w);
        ASSERT_EQ(cairo_image_surface_get_height(ours), h);
        for (int y = 0; y < h; ++y) {
            const unsigned char* a = cairo_image_surface_get_data(ours) + y * cairo_image_surface_get_stride(ours);
            const unsigned char* b = cairo_image_surface_get_data(expected) + y * cairo_image_surface_get_stride(expected);
            EXPECT_EQ(std::memcmp(a, b, static_cast<std::size_t>(w) * 4), 0) << kind.name << " row " << y;
        }
        cairo_surface_destroy(expected);
        cairo_surface_destroy(theirs);
    }
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
}

TEST(TexturePlaceholderColor, SameNameSameColour) {
    const Color3 first = Texture::placeholderColorFor("home/static/bed/1/n.png");
    EXPECT_EQ(Texture::placeholderColorFor("home/static/bed/1/n.png"), first);
    EXPECT_EQ(Texture::createPlaceholder("home/static/bed/1/n.png")->placeholderColor(), first);
    EXPECT_NE(Texture::placeholderColorFor("home/static/bed/2/n.png"), first);
    for (const char* name : {"", "a", "shop/ui/coin.png", "garage/car/wheel.png"}) {
        const Color3 c = Texture::placeholderColorFor(name);
        for (int channel : {c.r, c.g, c.b}) {
            EXPECT_GE(channel, 64) << name;
            EXPECT_LE(channel, 191) << name;
        }
    }
}

}  // namespace
}  // namespace engine
