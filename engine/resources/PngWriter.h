#pragma once

#include <cairo.h>

#include <string_view>

namespace engine {

// Encodes a Cairo image surface as a PNG file inside the writable folder.
//
// The path is relative to the writable folder (or absolute inside it); anything else is
// refused. The folder must already exist: callers make it with FileUtils::createDirectories.
// The file is written beside its final name and renamed into place, so a reader sees
// either the old complete file or the new complete file, never half of one; an existing
// file is replaced. Failures are logged and leave any earlier file untouched.
class PngWriter {
public:
    static bool write(cairo_surface_t* surface, std::string_view path);
};

}  // namespace engine
