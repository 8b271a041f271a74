#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"

namespace korvel_diyroom {

// One piece of a repaintable floor or wall group: a picture that keeps its number inside
// a pattern folder, so a repaint can show the same piece of another pattern.
class PatternPicture : public engine::Sprite {
public:
    // folder is "ground" or "wall"; the picture is "diyroom/background/<folder>/<pattern>/<imgId>.png".
    static std::shared_ptr<PatternPicture> create(const std::string& folder, int pattern, int imgId);
    static std::string path(const std::string& folder, int pattern, int imgId);

    std::string typeName() const override { return "PatternPicture"; }

    // Shows this piece of another pattern.
    void showPattern(int pattern);

    std::string _folder;
    int _imgId = 1;
    int _pattern = 1;
};

}  // namespace korvel_diyroom
