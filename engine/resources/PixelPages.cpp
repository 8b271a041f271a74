#include "engine/resources/PixelPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>

namespace engine {
namespace {

const cairo_user_data_key_t kPagesKey{};

// The whole mapping: the pixels and an inaccessible page on either side of them.
struct Pages {
    void* at = nullptr;
    std::size_t bytes = 0;
};

void releasePages(void* data) {
    auto* pages = static_cast<Pages*>(data);
    munmap(pages->at, pages->bytes);
    delete pages;
}

std::size_t pageBytes() {
    static const std::size_t bytes = [] {
        const long b = sysconf(_SC_PAGESIZE);
        return b > 0 ? static_cast<std::size_t>(b) : std::size_t{4096};
    }();
    return bytes;
}

// Maps `bytes` of pixels between two inaccessible pages, so that the system never joins
// them with a neighbouring mapping into one region: a region's pictures would then share
// its locks, and a worker mapping the next picture, or filling its new pages, would hold
// up every other thread's first touch of a picture in it (and a frame that maps a copy)
// for as long as it takes. The pixels' own address, or nullptr.
void* mapApart(std::size_t bytes, Pages& pages) {
    const std::size_t page = pageBytes();
    const std::size_t rounded = (bytes + page - 1) / page * page;
    const std::size_t whole = rounded + 2 * page;
    void* at = mmap(nullptr, whole, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    void* pixels = static_cast<unsigned char*>(at) + page;
    if (mprotect(pixels, rounded, PROT_READ | PROT_WRITE) != 0) {
        munmap(at, whole);
        return nullptr;
    }
    pages = {at, whole};
    return pixels;
}

}  // namespace

cairo_surface_t* PixelPages::create(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    Pages mapped;
    void* at = stride > 0 && height > 0 ? mapApart(bytes, mapped) : nullptr;
    if (!at) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(at), CAIRO_FORMAT_ARGB32, width, height, stride);
    auto* pages = new Pages{mapped};
    if (cairo_surface_set_user_data(s, &kPagesKey, pages, releasePages) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        releasePages(pages);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    return s;
}

}  // namespace engine
