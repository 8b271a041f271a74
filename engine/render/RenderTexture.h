#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Node;
class Texture;

// An off-screen picture that node trees are drawn into: an ARGB32 surface, one pixel a
// unit, transparent until something is drawn. Drawing goes through CairoRenderer, so
// stencils, tint and opacity look as they do on screen.
class RenderTexture {
public:
    // A width × height picture (each rounded up). nullptr, logged, when the size is not
    // a positive finite size Cairo can hold.
    static std::unique_ptr<RenderTexture> create(const Size& size);
    // Whether the surface is a render texture's, whose pixels change while it is shown
    // (so drawing keeps no copies made from it).
    static bool isDrawnInto(cairo_surface_t* surface);

    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int pixelsWide() const;
    int pixelsHigh() const;
    cairo_surface_t* surface() const { return _surface; }
    // The picture as a texture for a sprite; it shares the surface, so later drawing shows.
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    // Fills the whole picture with the colour (alpha 0: transparent again).
    void clear(const Color4& color);
    // Draws each node with all its descendants in its local pose: its own position,
    // scale and rotation inside its parent count, the parent's place on screen does not.
    // `origin` is the point of the nodes' parent space that lands on the picture's
    // lower-left corner. Null and hidden nodes draw nothing.
    void drawNodes(const std::vector<Node*>& nodes, const Vec2& origin);

    // Writes the picture as a PNG inside the writable folder, making the folders on
    // the way, replacing any file of that name only once the new one is complete.
    // False, logged, when it cannot be written.
    bool savePng(const std::string& path) const;

    // Draws the nodes' `rect` (in their parent's units) into a picture of its size —
    // transparent where nothing is drawn unless a background is given — and writes it
    // as a PNG at `path`. False when the picture cannot be made or written.
    static bool snapshot(const std::vector<Node*>& nodes, const Rect& rect, const std::string& path,
                         const std::optional<Color4>& background = std::nullopt);

private:
    explicit RenderTexture(cairo_surface_t* surface);

    cairo_surface_t* _surface = nullptr;  // owned
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
