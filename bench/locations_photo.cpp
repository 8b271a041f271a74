// The hub's snapshot pictures: the photo booth's shot of its stage and the barbecue's
// shot of a skewer, each drawn and written as a PNG file (SO.shot) in its picture pose.
// Targets: each shot within half a frame (8 ms), three skewers within one frame (16.7 ms).
// The files go to a folder under TMPDIR; every file is synced to its disk before it is
// renamed into place, so on a slow disk the wall time is mostly that sync (compare the
// CPU column, or run with TMPDIR=/dev/shm).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "zk/files/IO.h"
#include "zk/files/SO.h"

namespace {

// The booth's stage pose and picture rectangle (in the stage's own units).
constexpr double kStageScale = 0.3696;
const engine::Rect kStageRect{26, 144, 484, 409};

// A writable folder of its own for the pictures, removed at the end.
class PictureFolder {
public:
    PictureFolder() {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        std::string pattern = (std::filesystem::temp_directory_path() / "korvel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _dir = pattern;
        engine::FileUtils::instance().setWritablePath(_dir.string());
    }
    ~PictureFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
        engine::TextureCache::instance().removeAll();
    }

private:
    std::filesystem::path _dir;
};

// A real picture in the cache: a disc of colour on a transparent ground (so alpha
// blending and the stencil's alpha test have work to do), or a filled box.
std::string picture(const std::string& name, int w, int h, double r, double g, double b, bool disc = true) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, r, g, b, 1);
    if (disc) {
        cairo_scale(cr, w / 2.0, h / 2.0);
        cairo_arc(cr, 1, 1, 0.98, 0, 2 * M_PI);
    } else {
        cairo_rectangle(cr, 0, 0, w, h);
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    engine::TextureCache::instance().addImageFromSurface(name, s);
    cairo_surface_destroy(s);
    return name;
}

// A frame: a box with its middle cut out.
std::string framePicture(const std::string& name, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, 0.9, 0.6, 0.2, 1);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, 30, 30, w - 60, h - 60);
    cairo_fill(cr);
    cairo_destroy(cr);
    engine::TextureCache::instance().addImageFromSurface(name, s);
    cairo_surface_destroy(s);
    return name;
}

engine::SpritePtr sprite(const std::string& name, double x, double y, int z = 0) {
    auto s = engine::Sprite::create(name);
    s->setPosition(x, y);
    s->setLocalZOrder(z);
    return s;
}

// The booth's stage: a clipping node whose stencil is a rounded picture tested by its
// alpha, holding the backdrop, three portraits, a frame, 30 stickers and the colour
// filter laid over them for the shot.
engine::ClippingNodePtr makeStage() {
    const double cx = kStageRect.midX(), cy = kStageRect.midY();
    auto stencil = sprite(picture("bench/stage/mask.png", 484, 409, 1, 1, 1), cx, cy);
    auto stage = engine::ClippingNode::create(stencil);
    stage->setAlphaThreshold(0.05);
    stage->addChild(sprite(picture("bench/stage/bg.png", 484, 409, 0.6, 0.8, 1, false), cx, cy));
    const std::string portrait = picture("bench/stage/portrait.png", 180, 240, 0.9, 0.7, 0.6);
    for (int i = 0; i < 3; ++i) stage->addChild(sprite(portrait, kStageRect.minX() + 90 + 152 * i, cy - 40, 10));
    stage->addChild(sprite(framePicture("bench/stage/frame.png", 484, 409), cx, cy, 20));
    const std::string sticker = picture("bench/stage/sticker.png", 64, 64, 1, 0.3, 0.5);
    for (int i = 0; i < 30; ++i) {
        auto s = sprite(sticker, kStageRect.minX() + 20 + (i * 67) % 460, kStageRect.minY() + 20 + (i * 41) % 380, 30);
        s->setRotation(i * 12);
        s->setScale(0.8 + 0.02 * i);
        stage->addChild(s);
    }
    auto filter = sprite(picture("bench/stage/filter.png", 484, 409, 1, 0.9, 0.6, false), cx, cy, 100);
    filter->setOpacity(90);
    stage->addChild(filter);
    return stage;
}

void BM_BoothShot(benchmark::State& state) {
    PictureFolder folder;
    auto holder = engine::Node::create();
    auto stage = makeStage();
    holder->addChild(stage);
    const engine::Rect rect{kStageRect.minX() * kStageScale, kStageRect.minY() * kStageScale,
                            kStageRect.size.width * kStageScale, kStageRect.size.height * kStageScale};
    const zk::SO::Shot shot{.nodes = {stage.get()}, .rect = rect, .path = zk::IO::CAMERA_PHOTO_PATH() + "/photo/1.png",
                            .isClippingNode = true, .category = "photo"};
    for (auto _ : state) {
        stage->setScale(kStageScale);
        benchmark::DoNotOptimize(zk::SO::shot(shot));
        stage->setScale(1);
    }
}
BENCHMARK(BM_BoothShot)->Unit(benchmark::kMillisecond);

// A skewer on the popup (at the screen's origin) in its picture pose: turned to -90
// degrees at scale 0.45, with three foods, each with a sauce layer over it.
engine::SpritePtr makeSkewer(engine::Node& popup, double x) {
    auto stick = sprite(picture("bench/skewer/stick.png", 24, 330, 0.8, 0.6, 0.3, false), x, 345);
    const std::string food = picture("bench/skewer/food.png", 110, 115, 0.8, 0.4, 0.1);
    const std::string sauce = picture("bench/skewer/sauce.png", 110, 115, 0.5, 0.1, 0.1);
    for (int i = 0; i < 3; ++i) {
        auto f = sprite(food, 12, 80 + 85 * i, 5);
        auto s = sprite(sauce, 55, 57.5, 1);
        s->setOpacity(96);
        f->addChild(s);
        stick->addChild(f);
    }
    popup.addChild(stick, 100);
    return stick;
}

// One skewer's picture: pose, the skewer's box widened by 3 on the left and 4 on the
// right, the shot, the pose undone.
void shootSkewer(engine::Sprite& stick, int n) {
    stick.setScale(0.45);
    stick.setRotation(-90);
    engine::Rect box = stick.getCascadeBoundingBox();
    box.origin.x -= 3;
    box.size.width += 7;
    benchmark::DoNotOptimize(zk::SO::shot(
        {.nodes = {&stick}, .rect = box, .path = zk::IO::CAMERA_PHOTO_PATH() + "/photo/barbecue/" + std::to_string(n) + ".png"}));
    stick.setScale(1.4);
    stick.setRotation(0);
}

void BM_SkewerShot(benchmark::State& state) {
    PictureFolder folder;
    auto popup = engine::Node::create();
    auto stick = makeSkewer(*popup, 210);
    for (auto _ : state) shootSkewer(*stick, 1);
}
BENCHMARK(BM_SkewerShot)->Unit(benchmark::kMillisecond);

// The barbecue popup closing with three full skewers.
void BM_ThreeSkewerShots(benchmark::State& state) {
    PictureFolder folder;
    auto popup = engine::Node::create();
    std::vector<engine::SpritePtr> sticks;
    for (double x : {210.0, 345.0, 480.0}) sticks.push_back(makeSkewer(*popup, x));
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) shootSkewer(*sticks[i], i + 1);
    }
}
BENCHMARK(BM_ThreeSkewerShots)->Unit(benchmark::kMillisecond);

}  // namespace
