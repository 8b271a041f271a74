#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Size.h"

namespace engine {

// Working sizes, in points, of pictures that may be absent from the resource folder.
// A picture that cannot be read becomes a placeholder of its row's size (see
// TextureCache), so boxes, hit tests, stencils and drop rules meet a piece of the size it
// is meant to have; a picture on disk keeps its own size whatever the table says.
//
// Rows come as JSON text, one text per source (a package, or the shared pictures):
//
//     {"rows": [{"path": "home/static/bathtub/1.png", "size": [310, 180], "notes": "..."},
//               {"path": "home/background/back/*", "size": [1024, 700], "notes": "..."}]}
//
// A path is either exact or a folder followed by "/*", which covers every picture below
// that folder, at any depth. An exact row wins over a folder; of two folders the deeper
// wins. Other keys of the text and of a row (such as "notes") are for readers.
//
// A row that cannot be used (no path, a "*" elsewhere than a final "/*", a size that is
// not two numbers above 0 and at most kMaxSide, a path given twice in one source) is
// logged and skipped; the other rows stand. A text that is not a JSON object with a
// "rows" list adds nothing and is logged.
//
// One instance serves the whole process. Rows are read before the pictures they size
// are first asked for: a placeholder already made keeps its size.
class PictureSizeTable {
public:
    static constexpr double kMaxSide = 16384;

    static PictureSizeTable& instance();

    // Replaces the rows of `source` with those of `jsonText`; returns how many were taken.
    int addRows(std::string_view source, std::string_view jsonText);
    void removeRows(std::string_view source);
    void clear();

    // The working size of `path`, or nothing when no row covers it.
    std::optional<Size> sizeFor(std::string_view path) const;

private:
    PictureSizeTable() = default;
    void rebuild();

    struct Row {
        std::string path;  // for a folder row: the folder with its final '/'
        bool folder = false;
        Size size;
    };
    // Rows by source, in the order they were given.
    std::map<std::string, std::vector<Row>, std::less<>> sources_;
    // Every source's rows merged: exact paths, and folders (with their final '/').
    std::map<std::string, Size, std::less<>> exact_;
    std::map<std::string, Size, std::less<>> folders_;
};

}  // namespace engine
