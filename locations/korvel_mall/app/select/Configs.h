#pragma once

#include <vector>

#include "common/records/Record.h"

namespace korvel_mall {

// The hub's floor tables (floor 1 B1 to 4, the sky garden) and their Christmas twins,
// compiled into the program from the JSON files beside this one. A floor without a
// table yet opens with no records.
class Configs {
public:
    static std::vector<common::RecordPtr> table(int floor, bool christmas);
};

}  // namespace korvel_mall
