#include "engine/resources/TextureCache.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/MissingFileMemo.h"
#include "engine/resources/PictureLoader.h"
#include "engine/resources/PictureSizeTable.h"
#include "engine/resources/PngDecoder.h"

namespace engine {
namespace {

// The size a PNG's header gives, without decoding it; nullopt (and `why`) for a file
// that is not a PNG or gives no usable size. The header is the eight-byte signature and
// the IHDR chunk, whose first fields are the width and height, big-endian.
std::optional<std::pair<int, int>> pngSize(const std::string& fullPath, std::string& why) {
    std::ifstream in(fullPath, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        why = "not readable as PNG (too short)";
        return std::nullopt;
    }
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        why = "not readable as PNG (no PNG header)";
        return std::nullopt;
    }
    auto field = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    const std::uint32_t width = field(16), height = field(20);
    // Refused before anything is decoded: a header of a few bytes may claim gigabytes.
    if (!PngDecoder::withinBudget(width, height, why)) return std::nullopt;
    return std::pair<int, int>(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    if (auto found = textures_.find(path); found != textures_.end()) return found->second;

    std::shared_ptr<Texture> texture;
    if (auto known = found_.find(path); known != found_.end()) {
        texture = Texture::createFromFile(path, known->second.fullPath, known->second.width, known->second.height);
        textures_[path] = texture;
        return texture;
    }
    const std::string fullPath = MissingFileMemo::instance().fullPathFor(path);
    if (fullPath.empty()) {
        const bool relative = !path.empty() && path.front() != '/';
        if (relative && !FileUtils::isSafeRelativePath(path)) warnOnce(path, "refused (unsafe path)");
        else if (reported_.insert(path).second) missing_.push_back(path);
    } else {
        std::string why;
        if (const auto size = pngSize(fullPath, why)) {
            texture = Texture::createFromFile(path, fullPath, size->first, size->second);
            found_[path] = {fullPath, size->first, size->second};
            // Written since it was found missing (a snapshot): it is missing no more.
            if (reported_.contains(path)) std::erase(missing_, path);
        } else {
            warnOnce(path, why);
        }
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
    found_.erase(key);
    // The file may have been written since: look for it again.
    MissingFileMemo::instance().forget(key);
}

std::size_t TextureCache::releaseUnused(const std::unordered_set<std::string>& keep) {
    const std::size_t released = std::erase_if(textures_, [&](const auto& entry) {
        const std::shared_ptr<Texture>& t = entry.second;
        return t.use_count() == 1 && !t->isPlaceholder() && !keep.contains(entry.first) &&
               !drawn_.contains(entry.first);
    });
#if defined(__GLIBC__)
    // What the decoding workers allocated and the main thread freed stays in the workers'
    // heaps until handed back: without this, each location visited adds to the process.
    // A worker does it, as it takes a while and waits for the other threads' use of memory.
    if (released > 0) PictureLoader::trimHeaps();
#endif
    return released;
}

std::size_t TextureCache::frameDrawn(std::size_t budgetBytes) {
    PictureLoader::instance().frameDone();
    Texture::advanceUseClock();
    if (Texture::fileBytesHeld() <= budgetBytes) return 0;
    const std::uint64_t now = Texture::useClock();
    std::vector<Texture*> idle;
    for (const auto& [key, t] : textures_)
        if (t->canReleasePixels() && t->lastUse() + kIdleFrames < now) idle.push_back(t.get());
    std::sort(idle.begin(), idle.end(), [](const Texture* a, const Texture* b) { return a->lastUse() < b->lastUse(); });
    std::size_t freed = 0;
    for (Texture* t : idle) {
        if (Texture::fileBytesHeld() <= budgetBytes) break;
        freed += t->releasePixels();
    }
    return freed;
}

void TextureCache::removeAll() {
    // Nothing is left decoding for an entry dropped here.
    PictureLoader::instance().cancelAll();
    PictureLoader::instance().waitIdle();
    textures_.clear();
    found_.clear();
    reported_.clear();
    missing_.clear();
    drawn_.clear();
}

void TextureCache::warnOnce(const std::string& path, const std::string& why) {
    if (!reported_.insert(path).second) return;
    Log::warning("picture \"" + path + "\" " + why + "; using a placeholder");
}

}  // namespace engine
