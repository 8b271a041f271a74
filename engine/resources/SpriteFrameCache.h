#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/resources/SpriteFrame.h"

namespace engine {

// Named sprite frames. One instance serves the whole process.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Adds or replaces the frame of that name; a null frame is ignored.
    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
    // nullptr when absent.
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Drops every frame cut from the texture of that path (Texture::name()).
    void removeSpriteFramesFromTexture(const std::string& texturePath);
    void removeAllSpriteFrames();

    // Frame sheets are not read: the game ships none. Logs once per path that the sheet
    // was not loaded (or not found), adds nothing and returns false.
    bool addSpriteFramesWithFile(const std::string& path);

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, std::shared_ptr<SpriteFrame>> frames_;
    std::unordered_set<std::string> reportedSheets_;
};

}  // namespace engine
