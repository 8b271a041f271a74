/*
 * Keeps pictures as ARGB32 Cairo surfaces that are given ready-made, decoded from a file on
 * demand, or absent for a placeholder. A file picture gets its pixels through adopt(), whether a
 * worker or surface() decoded them, and loses them through releasePixels(); these two keep the
 * shared byte count in step. Asking for pixels stamps the picture with the shared use clock, by
 * which the cache finds idle ones. None of this state is locked, so it relies on use from one
 * thread.
 */
#include "engine/resources/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/resources/PictureLoader.h"
#include "engine/resources/PngWriter.h"

namespace engine {
namespace {

std::uint64_t gUseClock = 0;
// Covers file pictures only: a surface given to createWithSurface() is never added, as it cannot
// be released either.
std::size_t gFileBytes = 0;

std::size_t bytesOf(cairo_surface_t* s) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(s)) *
           static_cast<std::size_t>(cairo_image_surface_get_height(s));
}

// `surface` as an ARGB32 image surface of its own (a new reference), or nullptr.
// Opaque PNGs decode as RGB24 and grey masks as A8; keeping one pixel layout means alpha
// reads and drawing need no per-format code.
cairo_surface_t* asArgb32(cairo_surface_t* surface) {
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) return cairo_surface_reference(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    cairo_surface_t* own = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(own);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // A failed create gives an error surface, not null, and the drawing calls do nothing on it, so
    // the check can wait until here.
    if (cairo_surface_status(own) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(own);
        return nullptr;
    }
    return own;
}

}  // namespace

Texture::Texture(std::string name, cairo_surface_t* surface, int width, int height, Size size)
    : name_(std::move(name)), surface_(surface), width_(width), height_(height), size_(size) {}

Texture::~Texture() {
    // Must come first: it takes a file picture's bytes off the count and clears surface_, leaving
    // only a given surface for the next line.
    releasePixels();
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

std::shared_ptr<Texture> Texture::createPlaceholder(std::string name, Size size) {
    const bool usable = std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 &&
                        size.height > 0;
    if (!usable) size = kPlaceholderSize;
    // A size of 10.5 x 20 counts as 11 x 20 pixels, while size_ keeps the 10.5.
    const int width = static_cast<int>(std::ceil(size.width));
    const int height = static_cast<int>(std::ceil(size.height));
    return std::shared_ptr<Texture>(new Texture(std::move(name), nullptr, width, height, size));
}

std::shared_ptr<Texture> Texture::createWithSurface(std::string name, cairo_surface_t* surface) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        return nullptr;
    }
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    cairo_surface_t* own = asArgb32(surface);
    if (own == nullptr) return nullptr;
    return std::shared_ptr<Texture>(new Texture(std::move(name), own, width, height,
                                                Size(static_cast<double>(width), static_cast<double>(height))));
}

std::shared_ptr<Texture> Texture::createFromFile(std::string name, std::string fullPath, int width, int height) {
    auto texture = std::shared_ptr<Texture>(new Texture(std::move(name), nullptr, width, height,
                                                        Size(static_cast<double>(width), static_cast<double>(height))));
    texture->file_ = std::move(fullPath);
    return texture;
}

cairo_surface_t* Texture::surface() const {
    if (needsDecode()) {
        std::optional<PngDecoder::Result> ahead = PictureLoader::instance().takeOver(*this);
        // Without a worker's result the decode runs here and the caller waits for it. After a
        // failure needsDecode() is false, so later calls return nullptr without trying again.
        adopt(ahead ? std::move(*ahead) : PngDecoder::decode(file_, width_, height_));
    }
    lastUse_ = gUseClock;
    return surface_;
}

cairo_surface_t* Texture::readySurface() const {
    lastUse_ = gUseClock;
    return surface_;
}

void Texture::adopt(PngDecoder::Result read) const {
    if (!needsDecode()) {
        // The result's surface belongs to this call, so a late second decode must be destroyed or
        // it would leak.
        if (read.surface) cairo_surface_destroy(read.surface);
        return;
    }
    if (read.surface == nullptr) {
        broken_ = true;
        Log::warning("picture \"" + name_ + "\" " + read.why + "; using a placeholder");
        return;
    }
    surface_ = read.surface;
    // Counts as a use: a picture decoded ahead still has an old stamp, and the cache could release
    // it again before it was ever drawn.
    lastUse_ = gUseClock;
    gFileBytes += bytesOf(surface_);
}

std::size_t Texture::releasePixels() {
    if (!canReleasePixels()) return 0;
    // Measured before dispose() takes the surface; it is the same amount adopt() added.
    const std::size_t bytes = bytesOf(surface_);
    PictureLoader::dispose(surface_);
    surface_ = nullptr;
    gFileBytes -= bytes;
    return bytes;
}

std::uint64_t Texture::useClock() { return gUseClock; }
void Texture::advanceUseClock() { ++gUseClock; }
std::size_t Texture::fileBytesHeld() { return gFileBytes; }

Color3 Texture::placeholderColorFor(std::string_view name) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Plain char is signed on some platforms; the cast keeps the hash of non-ASCII names the
        // same on all of them.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    auto channel = [hash](int shift) {
        // Seven bits plus 64 give 64 to 191: a byte of 0x80 gives 64, 0xFF gives 191.
        return static_cast<std::uint8_t>(64 + ((hash >> shift) & 0x7Fu));
    };
    return {channel(0), channel(8), channel(16)};
}

std::uint8_t Texture::alphaAt(double px, double py) const {
    // Written so that NaN fails the test too.
    if (!(px >= 0 && py >= 0 && px <= size_.width && py <= size_.height) || width_ == 0 || height_ == 0) {
        return 0;
    }
    cairo_surface_t* pixels = surface();
    if (pixels == nullptr) return 255;
    // The right edge counts as inside, so px = 100 in a picture 100 wide must read column 99.
    const int x = std::min(static_cast<int>(px), width_ - 1);
    const int y = std::min(static_cast<int>(py), height_ - 1);
    // Cairo may hold back drawing on the surface; flushing completes it before the bytes are read
    // directly.
    cairo_surface_flush(pixels);
    const unsigned char* data = cairo_image_surface_get_data(pixels);
    if (data == nullptr) return 0;
    const int stride = cairo_image_surface_get_stride(pixels);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, sizeof pixel);
    // ARGB32 is a native-endian 32-bit value with alpha on top, so the shift works in either byte
    // order: 0x80400000 gives 128.
    return static_cast<std::uint8_t>(pixel >> 24);
}

bool Texture::savePng(std::string_view path) const {
    return PngWriter::write(surface(), path);
}

}  // namespace engine
