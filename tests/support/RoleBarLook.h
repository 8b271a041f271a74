#pragma once

#include <string>
#include <vector>

#include "common/bars/RoleBar.h"
#include "common/objects/RoleNode.h"
#include "support/Harness.h"

namespace test {

// The names of the characters in the role bar, in cell order.
inline std::vector<std::string> barNames(const common::RoleBar& bar) {
    std::vector<std::string> out;
    for (const auto& r : bar._items) out.push_back(r->_name);
    return out;
}

// The live character of a type with that name, or nullptr.
inline common::RoleNode* roleNamed(const Harness& h, const std::string& type, const std::string& name) {
    for (int n = 1; auto* r = h.as<common::RoleNode>(type, n); ++n)
        if (r->_name == name) return r;
    return nullptr;
}

}  // namespace test
