/*
 * Builds a piece's picture path from folder, pattern and piece number; a repaint changes the
 * pattern alone.
 */
#include "locations/korvel_diyroom/app/diyroom/layer/PatternPicture.h"

namespace korvel_diyroom {

std::string PatternPicture::path(const std::string& folder, int pattern, int imgId) {
    return "diyroom/background/" + folder + "/" + std::to_string(pattern) + "/" + std::to_string(imgId) + ".png";
}

std::shared_ptr<PatternPicture> PatternPicture::create(const std::string& folder, int pattern, int imgId) {
    auto p = std::make_shared<PatternPicture>();
    p->_folder = folder;
    p->_imgId = imgId;
    // Must follow the two assignments above, since showPattern builds the path from _folder and
    // _imgId.
    p->showPattern(pattern);
    return p;
}

void PatternPicture::showPattern(int pattern) {
    _pattern = pattern;
    setPicture(path(_folder, pattern, _imgId));
}

}  // namespace korvel_diyroom
