#pragma once

#include <memory>
#include <string>

#include "engine/resources/SpriteFrame.h"

namespace engine {

// Turns a picture name, as sprites are given it, into the frame to show.
class ResourceResolver {
public:
    // A frame of that name in SpriteFrameCache first; otherwise the name is a file path
    // loaded through TextureCache, and the result covers the whole texture (a logged
    // placeholder when the file is missing). Never nullptr.
    static std::shared_ptr<SpriteFrame> resolvePicture(const std::string& name);
};

}  // namespace engine
