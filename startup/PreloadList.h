#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/scenes/BaseScene.h"

namespace startup {

// Builds a scene's preload list in the order of the calls: single entries, and numbered
// runs in which every n of the run adds one entry per pattern (prefix + n + suffix), so
//     PreloadList().images(1, 2, {{"park/static/stage/", ""}, {"park/static/bunker/", "_1"}})
// gives stage/1, bunker/1_1, stage/2, bunker/2_1.
class PreloadList {
public:
    struct Pattern {
        std::string prefix;
        std::string suffix;
    };

    PreloadList& sound(const std::string& path);
    PreloadList& image(const std::string& path);
    PreloadList& images(const std::vector<std::string>& paths);
    // For n = from .. to: one image per pattern, in the patterns' order.
    PreloadList& images(int from, int to, const std::vector<Pattern>& patterns);
    // For n = from .. to: the images that entriesFor(n) names, for runs whose entries
    // depend on n in other ways (an offset number, an entry only for some n).
    PreloadList& images(int from, int to, const std::function<std::vector<std::string>(int n)>& entriesFor);

    std::vector<common::PreloadEntry> build() const { return _entries; }

private:
    std::vector<common::PreloadEntry> _entries;
};

}  // namespace startup
