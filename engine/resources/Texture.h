#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/resources/PngDecoder.h"

namespace engine {

// A decoded picture kept on the CPU: a Cairo ARGB32 image surface (premultiplied alpha)
// and its size in pixels. One pixel is one point; the engine has no content scale.
//
// A picture read from a file (createFromFile) knows its size from the file's header and
// decodes its pixels when they are first asked for (surface(), alphaAt(), savePng()), so
// pictures that are never drawn or touched take no memory. Its pixels can be let go
// again (releasePixels) and are read back from the file on the next use; TextureCache
// does that for pictures unused for a while when they hold too much in all. A file that
// turns out not to decode (or to have changed size) makes the texture a placeholder of
// the header's size from then on, logged once.
//
// Drawing need not wait for a decode: a renderer may ask PictureLoader to decode a
// picture ahead on its workers (needsDecode tells whether there is anything to decode)
// and draw it once its pixels are there (readySurface). The pixels are handed over on the
// main thread (adopt), and every member function is called on the main thread.
//
// A placeholder stands in for a picture that could not be read. It holds no surface,
// has the size it was made with (kPlaceholderSize unless the picture-size table gives
// one; it may have fractions) and counts as opaque everywhere inside, so layout and hit
// tests behave as if the picture were a filled box. The renderer draws it as a box in
// placeholderColor() labelled with name(); its pixel counts are the size rounded up.
class Texture {
public:
    // Side lengths of a placeholder whose picture has no working size, in points.
    static constexpr Size kPlaceholderSize{100, 100};

    // `size` must be positive and finite; anything else gives kPlaceholderSize.
    static std::shared_ptr<Texture> createPlaceholder(std::string name, Size size = kPlaceholderSize);
    // Takes its own reference to `surface` (the caller keeps its own), so later drawing
    // into the surface shows in the texture. A surface that is not ARGB32 is copied into
    // one first. Returns nullptr for a null, failed or non-image surface.
    static std::shared_ptr<Texture> createWithSurface(std::string name, cairo_surface_t* surface);
    // A PNG at `fullPath` whose header gave width x height (both positive); nothing is
    // decoded yet.
    static std::shared_ptr<Texture> createFromFile(std::string name, std::string fullPath, int width, int height);

    // The same name always gives the same colour: mid-tone, so a dark or light label reads.
    static Color3 placeholderColorFor(std::string_view name);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The path or cache key the texture was made for.
    const std::string& name() const { return name_; }
    bool isPlaceholder() const { return surface_ == nullptr && (file_.empty() || broken_); }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size size() const { return size_; }
    // nullptr for a placeholder. A file's picture is decoded here when it holds no pixels
    // (taken over from PictureLoader when it was asked for there).
    cairo_surface_t* surface() const;
    // The pixels if they are there now, else nullptr; never decodes. Counts as a use.
    cairo_surface_t* readySurface() const;
    // A file's picture whose pixels are not there and that has not failed to decode.
    bool needsDecode() const { return surface_ == nullptr && !file_.empty() && !broken_; }
    // The full path of a file's picture, else empty.
    const std::string& file() const { return file_; }
    // Takes the result of decoding the file (PngDecoder): its pixels, or, when it failed,
    // the texture becomes a placeholder, logged once. Ignored (its surface destroyed) when
    // the texture needs no decode any more.
    void adopt(PngDecoder::Result read) const;
    Color3 placeholderColor() const { return placeholderColorFor(name_); }

    // Alpha 0-255 of the pixel at (px, py), in texture pixels with the origin at the TOP-left
    // corner of the image as stored and y growing downwards (callers working in node space,
    // where y grows upwards, flip with py = height - y). Fractions pick the pixel they fall
    // in; the right and bottom edges count as inside, like Rect::containsPoint. Outside the
    // image the answer is 0. A placeholder answers 255 everywhere inside.
    std::uint8_t alphaAt(double px, double py) const;

    // Writes the picture as a PNG into the writable folder (see PngWriter). False for a
    // placeholder or when the write fails.
    bool savePng(std::string_view path) const;

    // A file's picture: whether its pixels are decoded now; lets them go (the next use
    // reads the file again) and returns how many bytes that freed. Pictures made from a
    // surface keep theirs: no file could give them back.
    bool holdsPixels() const { return surface_ != nullptr; }
    bool canReleasePixels() const { return !file_.empty() && surface_ != nullptr; }
    std::size_t releasePixels();
    // The use clock's value when the pixels were last asked for.
    std::uint64_t lastUse() const { return lastUse_; }

    // A count that TextureCache advances once a drawn frame, and the bytes of pixels all
    // file pictures hold now.
    static std::uint64_t useClock();
    static void advanceUseClock();
    static std::size_t fileBytesHeld();

private:
    Texture(std::string name, cairo_surface_t* surface, int width, int height, Size size);

    std::string name_;
    std::string file_;                            // full path of a file's picture, else empty
    mutable cairo_surface_t* surface_ = nullptr;  // owned reference, ARGB32 image surface
    mutable bool broken_ = false;                 // the file did not decode as its header said
    mutable std::uint64_t lastUse_ = 0;
    int width_ = 0;
    int height_ = 0;
    Size size_;  // in points: the pixel counts, or a placeholder's exact size
};

}  // namespace engine
