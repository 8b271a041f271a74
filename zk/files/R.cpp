/*
 * Clears pictures from two separate engine caches, frames and textures, so forgetting a picture
 * completely takes a call to both methods.
 */
#include "zk/files/R.h"

#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace zk {

void R::removeSpriteFrameByImageName(const std::string& path) {
    auto& frames = engine::SpriteFrameCache::instance();
    frames.removeSpriteFrameByName(path);
    frames.removeSpriteFramesFromTexture(path);
}

void R::unloadTexture(const std::string& path) { engine::TextureCache::instance().removeTextureForKey(path); }

}  // namespace zk
