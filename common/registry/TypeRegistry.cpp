/*
 * Keeps factories in two nested hash maps, scope first and type name second. add() fills them, and
 * find() searches from the narrowest scope to the shared one, so a scene's class hides a package's
 * class of the same name.
 */
#include "common/registry/TypeRegistry.h"

#include <algorithm>

namespace common {

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry r;
    return r;
}

void TypeRegistry::add(const std::string& scope, const std::string& typeName, Factory factory) {
    // A repeated name overwrites its factory in place, so a pointer from an earlier find() then
    // sees the new one.
    _scopes[scope][typeName] = std::move(factory);
}

const TypeRegistry::Factory* TypeRegistry::find(const std::string& sceneFolder, const std::string& package,
                                                const std::string& typeName) const {
    auto in = [&](const std::string& scope) -> const Factory* {
        auto s = _scopes.find(scope);
        if (s == _scopes.end()) return nullptr;
        auto f = s->second.find(typeName);
        return f == s->second.end() ? nullptr : &f->second;
    };
    for (const std::string* scope : {&sceneFolder, &package}) {
        // An empty folder or package would name the shared scope, which must come last.
        if (scope->empty()) continue;
        if (const Factory* f = in(*scope)) return f;
    }
    static const std::string kShared;
    return in(kShared);
}

bool TypeRegistry::contains(const std::string& scope, const std::string& typeName) const {
    auto s = _scopes.find(scope);
    return s != _scopes.end() && s->second.count(typeName);
}

std::vector<std::string> TypeRegistry::names(const std::string& scope) const {
    std::vector<std::string> out;
    auto s = _scopes.find(scope);
    if (s == _scopes.end()) return out;
    out.reserve(s->second.size());
    for (const auto& [name, f] : s->second) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace common
