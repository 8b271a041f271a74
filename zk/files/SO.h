#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/math/Rect.h"

namespace zk {

// Snapshots (`SO.shot`): node trees drawn into a picture and written as a PNG file.
class SO {
public:
    struct Shot {
        // Each drawn with all its descendants in its own pose inside its parent; the
        // parent's place on screen does not count.
        std::vector<engine::Node*> nodes;
        // The part to cut out, in the units of the nodes' parent; its size is the
        // picture's size in pixels.
        engine::Rect rect;
        // The file to write, inside the writable folder (usually on CAMERA_PHOTO_PATH);
        // missing folders are made, an existing file is replaced.
        std::string path{};
        // Stencils of clipping nodes always apply, so this changes nothing; it is kept
        // so that callers can say what they draw.
        bool isClippingNode = false;
        // false: what the nodes do not cover stays transparent; true: opaque white.
        bool renderBackground = false;
        // The kind of picture ("photo"), for the caller's own bookkeeping.
        std::string category{};
    };

    // Draws and writes the picture; when the call returns the file is complete and any
    // cached picture of that path has been dropped, so the next sprite of it shows the
    // new file. Returns the path, or nothing (logged) when the picture could not be
    // made or written; an older file of that name is then left as it was.
    static std::optional<std::string> shot(const Shot& shot);
};

}  // namespace zk
