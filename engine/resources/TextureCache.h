#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/resources/Texture.h"

namespace engine {

// Decoded pictures by path, so each file is read once.
//
// A path that cannot be found, is refused by FileUtils, or does not decode as a PNG
// gives a placeholder texture of the size PictureSizeTable gives it (else
// Texture::kPlaceholderSize). A path refused or not decodable is logged once per path for
// the life of the cache; a path not found is not logged but kept in missingPictures(), so
// that the host can say how many there are in one line (no picture ships, so a run finds
// hundreds). A file found missing is not looked for again while the folders stay the same
// (MissingFileMemo), and a file found is not opened again for its size (a picture let
// go and asked for again keeps the size and place first found). Placeholders are cached
// like pictures: after a file is written or rewritten, drop its entry with
// removeTextureForKey so the next addImage reads it.
//
// A picture found on disk is decoded when it is first drawn or touched (see Texture), or
// ahead of that on PictureLoader's workers, and a drawn frame (frameDrawn) hands the
// finished decodes to their textures and lets go of the pixels of file pictures unused
// for kIdleFrames frames, least recently used first, while file pictures hold more than
// the budget. A picture on screen is never let go, so the budget bounds what lies off
// screen.
//
// One instance serves the whole process.
class TextureCache {
public:
    static TextureCache& instance();

    // Never nullptr.
    std::shared_ptr<Texture> addImage(const std::string& path);
    // Caches a picture drawn by the program (render to texture) under `key`, replacing
    // an entry of that key. The texture shares the surface (see Texture::createWithSurface).
    // An unusable surface gives a logged placeholder.
    std::shared_ptr<Texture> addImageFromSurface(const std::string& key, cairo_surface_t* surface);
    // The cached texture or nullptr; never reads a file.
    std::shared_ptr<Texture> getTextureForKey(const std::string& key) const;

    // Drops one entry; sprites holding the texture keep it alive until they let go.
    void removeTextureForKey(const std::string& key);
    // Lets go of every decoded picture that nothing but the cache holds, except those
    // `keep` names (a location left: its pictures go, the next one's preload list
    // stays). Placeholders hold no pixels and stay, and so do pictures the program drew
    // (addImageFromSurface), which no file can give back. Returns how many were let go.
    std::size_t releaseUnused(const std::unordered_set<std::string>& keep = {});
    // Bytes of decoded file pictures kept, beyond those on screen, and how long a picture
    // must have gone unused before its pixels may go.
    static constexpr std::size_t kPixelBudgetBytes = std::size_t{48} << 20;
    static constexpr std::uint64_t kIdleFrames = 120;
    // Called once a drawn frame: advances the use clock and, while file pictures hold more
    // than `budgetBytes`, lets go of idle ones' pixels. Returns the bytes freed.
    std::size_t frameDrawn(std::size_t budgetBytes = kPixelBudgetBytes);

    // The paths asked for and not found, each once, in the order first asked.
    const std::vector<std::string>& missingPictures() const { return missing_; }

    // Drops every entry and forgets which paths were already reported or found missing.
    void removeAll();

private:
    TextureCache() = default;
    void warnOnce(const std::string& path, const std::string& why);

    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unordered_set<std::string> reported_;
    std::vector<std::string> missing_;  // in the order first asked; each also in reported_
    std::unordered_set<std::string> drawn_;  // keys of addImageFromSurface
    // Where each file picture was found and its header's size, kept when its texture is
    // let go, so that entering a location again opens none of its files.
    struct Found {
        std::string fullPath;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<std::string, Found> found_;
};

}  // namespace engine
