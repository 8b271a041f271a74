/*
 * Takes the snapshot first and clears the cached frames and texture of its path only after
 * success, so a failed shot leaves both caches as they were.
 */
#include "zk/files/SO.h"

#include "engine/Log.h"
#include "engine/render/RenderTexture.h"
#include "zk/files/R.h"

namespace zk {

std::optional<std::string> SO::shot(const Shot& shot) {
    std::optional<engine::Color4> background;
    if (shot.renderBackground) background = engine::Color4{255, 255, 255, 255};
    if (!engine::RenderTexture::snapshot(shot.nodes, shot.rect, shot.path, background)) {
        engine::Log::warning("SO.shot: no picture written at \"" + shot.path + "\"");
        return std::nullopt;
    }
    R::removeSpriteFrameByImageName(shot.path);
    R::unloadTexture(shot.path);
    return shot.path;
}

}  // namespace zk
