/*
 * Turns the list of missing pictures that a run printed into PNG files that can stand in for them.
 * missingPictures cuts the paths out of the log text; write takes such a list, asks sizeFor how
 * large each picture should be and draws it with cairo. The functions keep no state of their own,
 * but sizeFor reads the engine's picture-size table, so what write draws depends on the rows
 * registered before it runs.
 */
#include "support/StandInArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "engine/resources/PictureSizeTable.h"

namespace support {

// A table row wins over the folder rules. Among those, background is tried before static, so a
// path with both folders counts as background.
StandInArt::Size StandInArt::sizeFor(std::string_view path) {
    // Whole pixels, rounded up as the engine's placeholders are.
    if (const std::optional<engine::Size> row = engine::PictureSizeTable::instance().sizeFor(path))
        return {static_cast<int>(std::ceil(row->width)), static_cast<int>(std::ceil(row->height))};
    // Matches whole folder names, at the start or deeper down: static/a.png and city/static/a.png
    // match, but statics/a.png does not.
    auto has = [&](std::string_view folder) {
        return path.starts_with(std::string(folder) + "/") || path.find("/" + std::string(folder) + "/") != std::string_view::npos;
    };
    // Numbered pictures of a background folder are the backdrops; its other pictures
    // (doors, fences, lights, shadows) are drawn at furniture size.
    const std::size_t slash = path.rfind('/');
    const std::string_view file = path.substr(slash == std::string_view::npos ? 0 : slash + 1);
    // A path ending in a slash leaves an empty name, on which front() must not be called.
    const bool numbered = !file.empty() && file.front() >= '0' && file.front() <= '9';
    if (has("background")) return numbered ? Size{800, 720} : Size{240, 300};
    if (has("static")) return {240, 300};
    return {90, 90};
}

std::vector<std::string> StandInArt::missingPictures(std::string_view log) {
    // The list is the last thing a run writes: every line after the count's line.
    static constexpr std::string_view kHeading = " not found under ";
    std::vector<std::string> out;
    const std::size_t heading = log.rfind(kHeading);
    if (heading == std::string_view::npos) return out;
    std::size_t at = log.find('\n', heading);
    std::unordered_set<std::string> seen;
    // A newline that ends the log starts no further line, and a heading with no newline after it
    // gives an empty list.
    while (at != std::string_view::npos && at + 1 < log.size()) {
        const std::size_t from = at + 1;
        at = log.find('\n', from);
        std::string path(log.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (!path.empty() && seen.insert(path).second) out.push_back(std::move(path));
    }
    return out;
}

int StandInArt::write(const std::filesystem::path& root, const std::vector<std::string>& paths) {
    int written = 0;
    for (const std::string& path : paths) {
        const std::filesystem::path relative(path);
        // The test goes by whole path parts: a/../b.png is skipped although it stays inside root,
        // while a..b.png is written.
        if (path.empty() || relative.is_absolute() ||
            std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; }))
            continue;
        const std::filesystem::path file = root / relative;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) continue;
        const Size size = sizeFor(path);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
        cairo_t* cr = cairo_create(s);
        const std::size_t hash = std::hash<std::string>{}(path);
        // Each channel comes from one byte of the hash and stays between 0.3 and 0.8: a byte of
        // 255 gives 0.3 + 0.5.
        const double r = 0.3 + 0.5 * static_cast<double>(hash & 0xFF) / 255;
        const double g = 0.3 + 0.5 * static_cast<double>((hash >> 8) & 0xFF) / 255;
        const double b = 0.3 + 0.5 * static_cast<double>((hash >> 16) & 0xFF) / 255;
        // A rounded body with a soft edge over a faint wash, so both opaque and partly
        // transparent pixels are composited, as in real art.
        cairo_set_source_rgba(cr, r, g, b, 0.25);
        cairo_paint(cr);
        // For 90 x 90 the radius is 18 and the arc centres lie 22 from the edges, which leaves 4
        // pixels of bare wash round the body.
        const double w = size.width, h = size.height, radius = std::min(w, h) / 5;
        cairo_new_sub_path(cr);
        cairo_arc(cr, w - radius - 4, radius + 4, radius, -1.5708, 0);
        cairo_arc(cr, w - radius - 4, h - radius - 4, radius, 0, 1.5708);
        cairo_arc(cr, radius + 4, h - radius - 4, radius, 1.5708, 3.14159);
        cairo_arc(cr, radius + 4, radius + 4, radius, 3.14159, 4.71239);
        cairo_close_path(cr);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgba(shade, 0, r, g, b, 1);
        cairo_pattern_add_color_stop_rgba(shade, 1, r * 0.6, g * 0.6, b * 0.6, 0.9);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
        cairo_destroy(cr);
        if (cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS) ++written;
        cairo_surface_destroy(s);
    }
    return written;
}

}  // namespace support
