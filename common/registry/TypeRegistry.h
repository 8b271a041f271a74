#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/records/Record.h"

namespace common {

class SceneObject;
using SceneObjectPtr = std::shared_ptr<SceneObject>;

// Maps a record's type name to the class that builds it.
//
// The same name means different pieces in different places (S_box, S_dustbin, S_door,
// S_normal ...), so every class is registered in a scope: a scene folder
// ("korvel_home/home"), a package ("korvel_home"), or the shared types (""). A lookup
// tries the running scene's folder, then its package, then the shared types. Only
// registered classes are ever built: stored text selects among them and nothing else.
class TypeRegistry {
public:
    using Factory = std::function<SceneObjectPtr()>;

    static TypeRegistry& instance();

    void add(const std::string& scope, const std::string& typeName, Factory factory);
    // The factory for typeName seen from the given scene folder and package; nullptr when
    // none is registered. It stays valid while the registry lives.
    const Factory* find(const std::string& sceneFolder, const std::string& package, const std::string& typeName) const;
    bool contains(const std::string& scope, const std::string& typeName) const;
    // Every registered name in a scope, in name order (for tests and the monkey player).
    std::vector<std::string> names(const std::string& scope) const;

    // Registers T under typeName in scope.
    template <class T>
    void add(const std::string& scope, const std::string& typeName) {
        add(scope, typeName, [] { return std::static_pointer_cast<SceneObject>(std::make_shared<T>()); });
    }

private:
    // Hashed, as a lookup runs for every record built; names() sorts what it lists. A
    // factory stays where it is when more are added.
    std::unordered_map<std::string, std::unordered_map<std::string, Factory>> _scopes;
};

}  // namespace common
