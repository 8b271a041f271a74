/*
 * Node trees are painted into one Cairo image surface, which the texture made in the constructor
 * shares, so a sprite can show what was drawn. A picture comes from create, which checks the size
 * and marks the surface before wrapping it. Drawing adds to the pixels already there until clear
 * replaces them. The static snapshot runs the whole path once: create, optional clear, drawNodes,
 * savePng.
 */
#include "engine/render/RenderTexture.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/render/CairoRenderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/PngWriter.h"
#include "engine/resources/Texture.h"

namespace engine {
namespace {

// Cairo tells user data keys apart by address, so the contents of this one don't matter.
const cairo_user_data_key_t kDrawnInto{};

}  // namespace

bool RenderTexture::isDrawnInto(cairo_surface_t* surface) {
    return surface && cairo_surface_get_user_data(surface, &kDrawnInto) != nullptr;
}

std::unique_ptr<RenderTexture> RenderTexture::create(const Size& size) {
    // Written so that NaN fails the test too.
    if (!(size.width > 0 && size.height > 0 && size.width <= 32767 && size.height <= 32767)) {
        Log::warning("RenderTexture: unusable size " + std::to_string(size.width) + " x " +
                     std::to_string(size.height));
        return nullptr;
    }
    // Rounding up keeps a fraction from losing its last pixel: 100.2 x 0.5 becomes 101 x 1.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(size.width)),
                                                          static_cast<int>(std::ceil(size.height)));
    // Cairo reports failure through the surface's status and never returns null, so a null test
    // would miss it.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::warning(std::string("RenderTexture: cannot make the picture: ") +
                     cairo_status_to_string(cairo_surface_status(surface)));
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Only a non-null pointer is needed for isDrawnInto to find the mark; being static, it needs
    // no destroy callback.
    static int mark = 1;
    cairo_surface_set_user_data(surface, &kDrawnInto, &mark, nullptr);
    return std::unique_ptr<RenderTexture>(new RenderTexture(surface));
}

// Takes over the reference create holds; the destructor gives it back.
RenderTexture::RenderTexture(cairo_surface_t* surface)
    : _surface(surface), _texture(Texture::createWithSurface("(render texture)", surface)) {}

RenderTexture::~RenderTexture() { cairo_surface_destroy(_surface); }

int RenderTexture::pixelsWide() const { return cairo_image_surface_get_width(_surface); }
int RenderTexture::pixelsHigh() const { return cairo_image_surface_get_height(_surface); }

void RenderTexture::clear(const Color4& color) {
    cairo_t* cr = cairo_create(_surface);
    // SOURCE replaces colour and alpha alike; with the default OVER, a colour of alpha 0 would
    // change nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(_surface);
}

void RenderTexture::drawNodes(const std::vector<Node*>& nodes, const Vec2& origin) {
    CairoRenderer renderer;
    // With origin (10, 20), a node at (10, 20) lands on (0, 0), the lower-left corner.
    renderer.beginOnSurface(_surface, AffineTransform::translation(-origin.x, -origin.y));
    for (Node* node : nodes)
        if (node) node->visit(renderer, AffineTransform::identity(), VisitState{});
    // Visiting only records steps; the pixels are painted here, so the flush has to follow.
    renderer.endFrame();
    cairo_surface_flush(_surface);
}

bool RenderTexture::savePng(const std::string& path) const {
    const FileUtils& files = FileUtils::instance();
    const std::string full = files.writableFullPath(path);
    if (!full.empty()) {
        const std::filesystem::path folder = std::filesystem::path(full).parent_path();
        std::error_code ec;
        // The error code overload doesn't throw; a failed check counts as a missing folder.
        if (!std::filesystem::is_directory(folder, ec) && !files.createDirectories(folder.string())) return false;
    }
    return PngWriter::write(_surface, path);
}

bool RenderTexture::snapshot(const std::vector<Node*>& nodes, const Rect& rect, const std::string& path,
                             const std::optional<Color4>& background) {
    std::unique_ptr<RenderTexture> picture = create(rect.size);
    if (!picture) {
        Log::warning("snapshot \"" + path + "\" not written: no picture of that size");
        return false;
    }
    if (background) picture->clear(*background);
    picture->drawNodes(nodes, rect.origin);
    return picture->savePng(path);
}

}  // namespace engine
