#pragma once

#include <functional>
#include <optional>
#include <string>

#include "locations/korvel_mall/com/photo/PhotoNumbers.h"
#include "zk/files/SO.h"

namespace korvel_mall {

// Taking one snapshot picture of a kind, in this order: its number (PhotoNumbers); the
// cached picture of that path is dropped (the booth's sprite frame, the barbecue's
// texture); the caller's pose; the render step (SO.shot) into the file;
// the pose undone, even when nothing was written. The number is used only when the file
// was written: a failed picture makes nothing and the next one gets the same number.
class PhotoShot {
public:
    struct Taken {
        int number = 0;
        std::string path;
    };

    // shot: the nodes, the rectangle and the options of the render step; its path is
    // set here. Nothing when the picture could not be written (logged by SO.shot).
    static std::optional<Taken> take(PhotoKind kind, zk::SO::Shot shot, const std::function<void()>& pose = {},
                                     const std::function<void()>& undoPose = {});
};

}  // namespace korvel_mall
