#include "engine/resources/PixelPages.h"

#include <sys/mman.h>

#include <cstddef>

namespace engine {
namespace {

const cairo_user_data_key_t kPagesKey{};

struct Pages {
    void* at = nullptr;
    std::size_t bytes = 0;
};

void releasePages(void* data) {
    auto* pages = static_cast<Pages*>(data);
    munmap(pages->at, pages->bytes);
    delete pages;
}

}  // namespace

cairo_surface_t* PixelPages::create(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    void* at = stride > 0 && height > 0
                   ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                   : MAP_FAILED;
    if (at == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(at), CAIRO_FORMAT_ARGB32, width, height, stride);
    auto* pages = new Pages{at, bytes};
    if (cairo_surface_set_user_data(s, &kPagesKey, pages, releasePages) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        releasePages(pages);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    return s;
}

}  // namespace engine
