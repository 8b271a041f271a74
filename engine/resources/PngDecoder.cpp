#include "engine/resources/PngDecoder.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/resources/PixelPages.h"

namespace engine {
namespace {

// What one decode shares with libpng's callbacks. libpng reports a fatal error by a
// long jump back into decodeInto, so everything that must be cleaned up afterwards
// lives here, outside the jumped-over frame.
struct Decode {
    std::FILE* file = nullptr;
    int width = 0;
    int height = 0;
    cairo_surface_t* surface = nullptr;
    std::vector<png_bytep> rows;
    char message[160] = {};
    std::string why;  // set by the checks made between libpng calls
};

void onError(png_structp png, png_const_charp message) {
    auto* d = static_cast<Decode*>(png_get_error_ptr(png));
    std::snprintf(d->message, sizeof d->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

// Warnings are about chunks libpng skips (a bad checksum on a comment, say); the
// picture itself is whole.
void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* d = static_cast<Decode*>(png_get_io_ptr(png));
    if (std::fread(data, 1, length, d->file) != length) png_error(png, "the file ends too early");
}

// Rounds like Cairo's reader, so a picture gives the same pixels through either.
inline std::uint32_t premultiply(std::uint32_t alpha, std::uint32_t channel) {
    const std::uint32_t t = alpha * channel + 0x80;
    return (t + (t >> 8)) >> 8;
}

// RGBA bytes to native ARGB32 words, premultiplied, in place.
void toArgb32(png_bytep row, int width) {
    for (int x = 0; x < width; ++x) {
        png_bytep p = row + 4 * x;
        const std::uint32_t a = p[3];
        std::uint32_t pixel = 0;
        if (a == 0xFF) pixel = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        else if (a != 0)
            pixel = (a << 24) | (premultiply(a, p[0]) << 16) | (premultiply(a, p[1]) << 8) | premultiply(a, p[2]);
        std::memcpy(p, &pixel, sizeof pixel);
    }
}

// The libpng part of a decode; false with d.message or d.why set when the file was not
// read. Holds nothing that needs a destructor: libpng may jump out of any call.
bool decodeInto(png_structp png, png_infop info, Decode& d) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &d, readBytes);
    png_read_info(png, info);
    const std::uint32_t width = png_get_image_width(png, info);
    const std::uint32_t height = png_get_image_height(png, info);
    if (!PngDecoder::withinBudget(width, height, d.why)) return false;
    if (width != static_cast<std::uint32_t>(d.width) || height != static_cast<std::uint32_t>(d.height)) {
        // Drawing and alpha reads go by the first header's size: pixels of another size
        // would be read out of bounds.
        d.why = "changed size since it was first read";
        return false;
    }
    const int colour = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (depth < 8) png_set_packing(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) {
        d.why = "is a PNG of a kind that cannot be read";
        return false;
    }
    // Pages of their own: a picture let go gives its memory back to the system at once,
    // whichever thread decoded it.
    d.surface = PixelPages::create(d.width, d.height);
    if (cairo_surface_status(d.surface) != CAIRO_STATUS_SUCCESS) {
        d.why = std::string("cannot be held (") + cairo_status_to_string(cairo_surface_status(d.surface)) + ")";
        return false;
    }
    unsigned char* data = cairo_image_surface_get_data(d.surface);
    const int stride = cairo_image_surface_get_stride(d.surface);
    d.rows.resize(height);
    for (std::uint32_t y = 0; y < height; ++y) d.rows[y] = data + static_cast<std::ptrdiff_t>(y) * stride;
    png_read_image(png, d.rows.data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool PngDecoder::withinBudget(std::uint32_t width, std::uint32_t height, std::string& why) {
    const std::uint64_t bytes = std::uint64_t{width} * height * 4;
    if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && bytes <= kMaxBytes) return true;
    if (width == 0 || height == 0) {
        why = "not readable as PNG (size " + std::to_string(width) + " x " + std::to_string(height) + ")";
        return false;
    }
    why = "too large (" + std::to_string(width) + " x " + std::to_string(height) + " pixels; a picture may be at most " +
          std::to_string(kMaxSide) + " pixels a side and " + std::to_string(kMaxBytes >> 20) + " MB decoded)";
    return false;
}

PngDecoder::Result PngDecoder::decode(const std::string& fullPath, int width, int height) {
    Result result;
    Decode d;
    d.width = width;
    d.height = height;
    d.file = std::fopen(fullPath.c_str(), "rb");
    if (d.file == nullptr) {
        result.why = std::string("not readable as PNG (") + std::strerror(errno) + ")";
        return result;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool read = false;
    if (png && info) {
        read = decodeInto(png, info, d);
    } else {
        std::snprintf(d.message, sizeof d.message, "no memory for the decoder");
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(d.file);
    if (!read) {
        if (d.surface) cairo_surface_destroy(d.surface);
        result.why = !d.why.empty() ? d.why : std::string("is a damaged PNG (") + d.message + ")";
        return result;
    }
    for (png_bytep row : d.rows) toArgb32(row, width);
    cairo_surface_mark_dirty(d.surface);
    result.surface = d.surface;
    return result;
}

}  // namespace engine
