#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Stand-in pictures at working sizes, for measuring drawing and memory as if the art
// shipped: each is a PNG of its path's size with a soft-edged, partly transparent
// shape in a colour of its own, written under a resource folder of the caller's.
class StandInArt {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    // The working size of the picture at a path: its row's size in the engine's
    // picture-size table (rounded up to whole pixels; the caller registers the
    // packages' rows first), else by its folder: backdrops (numbered pictures of
    // "background" folders) 800 x 720, furniture ("static", and the other pictures of
    // backgrounds) 240 x 300, everything else (items, characters, buttons) 90 x 90.
    static Size sizeFor(std::string_view path);
    // The picture paths that `korvel --list-missing` lists on standard error (one a line,
    // after its line saying how many were not found), each once, in the order listed.
    static std::vector<std::string> missingPictures(std::string_view log);
    // Writes a stand-in for every path under root (folders made as needed); returns how
    // many were written. A path that is absolute or climbs out of root is skipped.
    static int write(const std::filesystem::path& root, const std::vector<std::string>& paths);
};

}  // namespace support
