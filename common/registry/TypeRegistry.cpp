#include "common/registry/TypeRegistry.h"

namespace common {

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry r;
    return r;
}

void TypeRegistry::add(const std::string& scope, const std::string& typeName, Factory factory) {
    _scopes[scope][typeName] = std::move(factory);
}

TypeRegistry::Factory TypeRegistry::find(const std::string& sceneFolder, const std::string& package,
                                         const std::string& typeName) const {
    for (const std::string* scope : {&sceneFolder, &package}) {
        if (scope->empty()) continue;
        auto s = _scopes.find(*scope);
        if (s == _scopes.end()) continue;
        auto f = s->second.find(typeName);
        if (f != s->second.end()) return f->second;
    }
    auto shared = _scopes.find("");
    if (shared != _scopes.end()) {
        auto f = shared->second.find(typeName);
        if (f != shared->second.end()) return f->second;
    }
    return {};
}

bool TypeRegistry::contains(const std::string& scope, const std::string& typeName) const {
    auto s = _scopes.find(scope);
    return s != _scopes.end() && s->second.count(typeName);
}

std::vector<std::string> TypeRegistry::names(const std::string& scope) const {
    std::vector<std::string> out;
    auto s = _scopes.find(scope);
    if (s == _scopes.end()) return out;
    for (const auto& [name, f] : s->second) out.push_back(name);
    return out;
}

}  // namespace common
