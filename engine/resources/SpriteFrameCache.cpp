/*
 * Holds frames by name for the whole process, sharing ownership with whoever fetched them, so
 * removing an entry does not destroy a frame still in use. Nothing here fills the cache from a
 * sheet file; entries come from addSpriteFrame.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <utility>

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name) {
    // Null frames are kept out because removeSpriteFramesFromTexture dereferences every entry.
    if (!frame) return;
    // A name already present is given the new frame.
    frames_[name] = std::move(frame);
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromTexture(const std::string& texturePath) {
    std::erase_if(frames_, [&texturePath](const auto& entry) {
        return entry.second->texture()->name() == texturePath;
    });
}

void SpriteFrameCache::removeAllSpriteFrames() { frames_.clear(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& path) {
    // insert reports true only for a path not seen before, so repeated requests neither check the
    // file nor log again.
    if (reportedSheets_.insert(path).second) {
        const bool exists = FileUtils::instance().isFileExist(path);
        Log::warning("frame sheet \"" + path + "\" " +
                     (exists ? "not loaded (frame sheets are not supported)" : "not found"));
    }
    return false;
}

}  // namespace engine
