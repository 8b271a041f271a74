#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

#include "common/records/Record.h"
#include "engine/math/Color.h"

namespace korvel_diyroom::bar {

// The room's item catalogue: the tab colours (colorInfo) and the rows the decoration bars
// offer (diyContentConfig), by tab 1 to 5, group and row, each counted from 1. Read once
// from the compiled-in table and never written: a piece is always built from a copy of
// its row's record (pieceRecord), so a piece that changes its params leaves the row as
// listed.
class Config {
public:
    static const nlohmann::json& table();

    static std::size_t tabCount();
    static std::size_t groupCount(int tab);
    // The groups of a tab (an empty list for a tab that does not exist).
    static const nlohmann::json& groups(int tab);
    // A row, or nullptr when there is none.
    static const nlohmann::json* row(int tab, int group, int row);
    // A new record for the piece of a row: a deep copy of its info, children included.
    static common::RecordPtr pieceRecord(const nlohmann::json& row);

    // Tab icon tint (selected or normal) and content background.
    static engine::Color3 iconColour(int tab, bool selected);
    static engine::Color3 contentColour(int tab);
};

}  // namespace korvel_diyroom::bar
