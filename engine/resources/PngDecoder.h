#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Reads a PNG file into an ARGB32 Cairo image surface (premultiplied alpha), with the
// same pixels Cairo's own reader gives, but checked first against a pixel budget and
// with words for what is wrong with a damaged file (Cairo reports every damaged file as
// "out of memory").
//
// A file's size is checked twice against the budget: from its header when it is first
// found (TextureCache), and again before its pixels are allocated here, since the file
// may have changed since. Every call has a decoder of its own and logs nothing, so
// decoding may run on any thread.
class PngDecoder {
public:
    // The pixel budget of one picture: a side at most kMaxSide pixels, and at most
    // kMaxBytes once decoded (four bytes a pixel). The game's largest pictures are
    // about 2700 x 530; a wide backdrop strip of 8192 x 1024 still fits.
    static constexpr std::uint32_t kMaxSide = 8192;
    static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

    // Whether a width x height picture is within the budget; if not, `why` says so
    // (as "too large (...)").
    static bool withinBudget(std::uint32_t width, std::uint32_t height, std::string& why);

    struct Result {
        cairo_surface_t* surface = nullptr;  // a new reference, or nullptr when the file was not read
        std::string why;                     // what was wrong, when it was not
    };
    // Decodes the file at fullPath, which must still be width x height as its header said.
    static Result decode(const std::string& fullPath, int width, int height);
};

}  // namespace engine
