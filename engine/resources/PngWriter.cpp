/*
 * Encodes a surface into a uniquely named temporary file, flushes it to disk and renames it to the
 * final path. Checks of the surface, path and folder come before anything is created, and each
 * later failure removes the temporary file. The failure exits of write go through fail, which logs
 * the reason and returns false.
 */
#include "engine/resources/PngWriter.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {
namespace {

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
    std::FILE* file = static_cast<std::FILE*>(closure);
    return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS
                                                        : CAIRO_STATUS_WRITE_ERROR;
}

bool fail(std::string_view path, std::string_view why) {
    Log::warning("PngWriter: cannot write \"" + std::string(path) + "\": " + std::string(why));
    return false;
}

}  // namespace

bool PngWriter::write(cairo_surface_t* surface, std::string_view path) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        return fail(path, "no picture");
    }
    const std::string full = FileUtils::instance().writableFullPath(path);
    if (full.empty()) return fail(path, "not inside the writable folder");
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(full).parent_path(), ec)) {
        return fail(path, "folder does not exist");
    }

    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    // mkstemp overwrites the six X's in place, hence the writable, null-terminated copy.
    std::string tempName = full + ".XXXXXX";
    std::vector<char> temp(tempName.begin(), tempName.end());
    temp.push_back('\0');
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail(path, "cannot create a temporary file");
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        ::unlink(temp.data());
        return fail(path, "cannot open the temporary file");
    }

    cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeToFile, file);
    bool ok = status == CAIRO_STATUS_SUCCESS;
    // Each call stands to the left of "&& ok" so that it runs even after an earlier failure;
    // otherwise fclose could be skipped and the descriptor would leak. The data is synced before
    // the rename, so the final name does not come to point at contents still unwritten.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        ::unlink(temp.data());
        return fail(path, status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status)
                                                         : "write error");
    }
    if (std::rename(temp.data(), full.c_str()) != 0) {
        ::unlink(temp.data());
        return fail(path, "cannot move the file into place");
    }
    return true;
}

}  // namespace engine
