/*
 * A frame built here on a cache miss is not registered, so asking twice for such a name gives two
 * separate frame objects.
 */
#include "engine/resources/ResourceResolver.h"

#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace engine {

std::shared_ptr<SpriteFrame> ResourceResolver::resolvePicture(const std::string& name) {
    if (auto frame = SpriteFrameCache::instance().getSpriteFrameByName(name)) return frame;
    return SpriteFrame::createWithTexture(TextureCache::instance().addImage(name));
}

}  // namespace engine
