#pragma once

#include <string>

namespace zk {

// Picture cache drops (`R`): after a file is rewritten, dropping its cached picture
// makes the next sprite of that path read the new file.
class R {
public:
    // Drops the sprite frame of that name and every frame cut from the picture file.
    static void removeSpriteFrameByImageName(const std::string& path);
    // Drops the decoded picture of that path; sprites that show it keep it until they
    // let go.
    static void unloadTexture(const std::string& path);
};

}  // namespace zk
