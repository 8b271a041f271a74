#include "engine/resources/TextureCache.h"

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/MissingFileMemo.h"
#include "engine/resources/PictureSizeTable.h"

namespace engine {
namespace {

std::shared_ptr<Texture> decodePng(const std::string& path, const std::string& fullPath,
                                   std::string& why) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(fullPath.c_str());
    const cairo_status_t status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        why = std::string("not readable as PNG (") + cairo_status_to_string(status) + ")";
        cairo_surface_destroy(surface);
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Texture::createWithSurface(path, surface);
    cairo_surface_destroy(surface);
    if (!texture) why = "not readable as PNG";
    return texture;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    if (auto found = textures_.find(path); found != textures_.end()) return found->second;

    std::shared_ptr<Texture> texture;
    const std::string fullPath = MissingFileMemo::instance().fullPathFor(path);
    if (fullPath.empty()) {
        const bool relative = !path.empty() && path.front() != '/';
        const bool refused = relative && !FileUtils::isSafeRelativePath(path);
        warnOnce(path, refused ? "refused (unsafe path)" : "not found");
    } else {
        std::string why;
        texture = decodePng(path, fullPath, why);
        if (!texture) warnOnce(path, why);
    }
    if (!texture) {
        texture = Texture::createPlaceholder(
            path, PictureSizeTable::instance().sizeFor(path).value_or(Texture::kPlaceholderSize));
    }
    textures_[path] = texture;
    drawn_.erase(path);
    return texture;
}

std::shared_ptr<Texture> TextureCache::addImageFromSurface(const std::string& key,
                                                           cairo_surface_t* surface) {
    std::shared_ptr<Texture> texture = Texture::createWithSurface(key, surface);
    if (!texture) {
        warnOnce(key, "drawn picture is not a usable image surface");
        texture = Texture::createPlaceholder(key);
    }
    textures_[key] = texture;
    drawn_.insert(key);
    return texture;
}

std::shared_ptr<Texture> TextureCache::getTextureForKey(const std::string& key) const {
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
    drawn_.erase(key);
    // The file may have been written since: look for it again.
    MissingFileMemo::instance().forget(key);
}

std::size_t TextureCache::releaseUnused(const std::unordered_set<std::string>& keep) {
    return std::erase_if(textures_, [&](const auto& entry) {
        const std::shared_ptr<Texture>& t = entry.second;
        return t.use_count() == 1 && !t->isPlaceholder() && !keep.contains(entry.first) &&
               !drawn_.contains(entry.first);
    });
}

void TextureCache::removeAll() {
    textures_.clear();
    reported_.clear();
    drawn_.clear();
}

void TextureCache::warnOnce(const std::string& path, const std::string& why) {
    if (!reported_.insert(path).second) return;
    Log::warning("picture \"" + path + "\" " + why + "; using a placeholder");
}

}  // namespace engine
