#pragma once

#include <string>
#include <vector>

#include "common/records/Record.h"

namespace common {

// The host's starting characters. When the game starts, every one of them that the
// shared character table does not hold yet (by name) joins it with no location, and the
// table is stored at once; characters already in the table keep their records as they
// are, so a table saved by an earlier version (holding the home's owner only) gains the
// others.
//
// The roster: the home's owner "9", the hub guide's "ky" and "diy1", "kx", the adults
// "1" to "7" and the children "8" and "10" to "15", each once with its kind.
class RoleRoster {
public:
    struct Entry {
        const char* name;
        const char* kind;
    };
    static const std::vector<Entry>& entries();
    // A fresh record of an entry: a character with no location.
    static RecordPtr record(const Entry& entry);
    // The name of a character record ("" when it has none); a number is read as its text.
    static std::string nameOf(const Record& record);

    // Adds the missing roster characters to the table and stores it; returns how many
    // were added.
    static int seed();

    static constexpr const char* kRoleType = "R_role";
};

}  // namespace common
