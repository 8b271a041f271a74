/*
 * Collects preload entries in call order, each method returning the list itself so that calls can
 * be chained; duplicates are kept.
 */
#include "startup/PreloadList.h"

namespace startup {

PreloadList& PreloadList::sound(const std::string& path) {
    _entries.push_back({"sound", path});
    return *this;
}

PreloadList& PreloadList::image(const std::string& path) {
    _entries.push_back({"image", path});
    return *this;
}

PreloadList& PreloadList::images(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) image(p);
    return *this;
}

PreloadList& PreloadList::images(int from, int to, const std::vector<Pattern>& patterns) {
    // Both ends count, and a run with from greater than to adds nothing. The number is the outer
    // loop, so all patterns of one n come before the next n.
    for (int n = from; n <= to; ++n)
        for (const Pattern& p : patterns) image(p.prefix + std::to_string(n) + p.suffix);
    return *this;
}

PreloadList& PreloadList::images(int from, int to,
                                 const std::function<std::vector<std::string>(int n)>& entriesFor) {
    for (int n = from; n <= to; ++n) images(entriesFor(n));
    return *this;
}

}  // namespace startup
