/*
 * Holds the fixed list of starting characters and adds the absent ones to the character table of
 * SavedLayouts. Names alone decide what is absent, so a record with another kind still counts as
 * held.
 */
#include "common/roles/RoleRoster.h"

#include <cmath>
#include <set>

#include "common/records/SavedLayouts.h"

namespace common {

const std::vector<RoleRoster::Entry>& RoleRoster::entries() {
    static const std::vector<Entry> list = {
        {"9", "child"},   {"ky", "child"},  {"diy1", "adult"}, {"kx", "child"},   {"1", "adult"},
        {"2", "adult"},   {"3", "adult"},   {"4", "adult"},    {"5", "adult"},    {"6", "adult"},
        {"7", "adult"},   {"8", "child"},   {"10", "child"},   {"11", "child"},   {"12", "child"},
        {"13", "child"},  {"14", "child"},  {"15", "child"},
    };
    return list;
}

RecordPtr RoleRoster::record(const Entry& entry) {
    return Record::make(kRoleType, {{"name", entry.name}, {"kind", entry.kind}});
}

std::string RoleRoster::nameOf(const Record& record) {
    auto it = record.params.find("name");
    if (it == record.params.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) {
        double d = it->get<double>();
        // Whole numbers match their text: 9 and 9.0 both give "9", while 9.5 gives "". The bound
        // keeps the cast within range and the value exact.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    }
    return "";
}

int RoleRoster::seed() {
    SavedLayouts& saved = SavedLayouts::instance();
    // This is a reference to the live table, so the push_back below changes what storeRoles()
    // writes.
    std::vector<RecordPtr>& roles = saved.roles();
    std::set<std::string> held;
    for (const RecordPtr& r : roles)
        if (r) held.insert(nameOf(*r));
    int added = 0;
    for (const Entry& e : entries()) {
        if (held.count(e.name)) continue;
        roles.push_back(record(e));
        // Recording the name also keeps a repeated roster entry from joining twice.
        held.insert(e.name);
        ++added;
    }
    // A second run adds nothing and so asks for no write.
    if (added > 0) saved.storeRoles();
    return added;
}

}  // namespace common
