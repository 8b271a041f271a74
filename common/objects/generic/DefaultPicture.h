#pragma once

#include <string>

namespace common {

class SceneObject;

// The picture a scene object shows when its record names none: a path built from the
// running scene's folder, its type name and its variant, e.g. "home/static/s_clock/1.png".
// No art ships, so these resolve to labelled placeholders of a known size.
std::string defaultPicture(const SceneObject& object, const std::string& family);
// The same for a named category (a piece whose category is its family's, not its type's).
std::string defaultPicture(const SceneObject& object, const std::string& family, const std::string& category);
// The same with the variant given (an item whose kind is a param other than its tag).
std::string defaultPicture(const SceneObject& object, const std::string& family, const std::string& category,
                           int variant);

}  // namespace common
