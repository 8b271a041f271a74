/*
 * Prints its report from the destructor, using the texture cache's list of missing pictures, and
 * prints nothing when that list is empty.
 */
#include "apps/korvel/MissingPictureReport.h"

#include <string>
#include <vector>

#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"

namespace korvel {

MissingPictureReport::~MissingPictureReport() {
    const std::vector<std::string>& missing = engine::TextureCache::instance().missingPictures();
    if (missing.empty()) return;
    const std::string& root = engine::FileUtils::instance().resourceRoot();
    // An empty root is shown as a dot, the working directory. One path reads "1 picture was", two
    // read "2 pictures were".
    _err << "korvel: " << missing.size() << (missing.size() == 1 ? " picture was" : " pictures were")
         << " not found under " << (root.empty() ? std::string(".") : root)
         << "; placeholder boxes are drawn in their place";
    if (!_listAll) {
        _err << " (--list-missing lists them)\n";
        return;
    }
    _err << ":\n";
    for (const std::string& path : missing) _err << path << '\n';
    _err.flush();
}

}  // namespace korvel
