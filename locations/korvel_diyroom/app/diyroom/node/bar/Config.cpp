/*
 * Parses the compiled-in catalogue once and answers lookups into it. Tab, group and row numbers
 * are range-checked before 1 is subtracted, so a number out of range gives an empty list, nullptr
 * or a default colour.
 */
#include "locations/korvel_diyroom/app/diyroom/node/bar/Config.h"

// Defined by the build from node/bar/Config.json (see this package's CMakeLists.txt).
std::string_view korvel_diyroom_catalogue_json();

namespace korvel_diyroom::bar {
namespace {

engine::Color3 colourOf(const nlohmann::json& c) {
    if (!c.is_array() || c.size() != 3) return {};
    return {c[0].get<std::uint8_t>(), c[1].get<std::uint8_t>(), c[2].get<std::uint8_t>()};
}

// groups returns a reference, so the empty list has to outlive the call.
const nlohmann::json& nothing() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

}  // namespace

// Parsing waits for the first call, and malformed text makes parse throw there.
const nlohmann::json& Config::table() {
    static const nlohmann::json parsed = nlohmann::json::parse(korvel_diyroom_catalogue_json());
    return parsed;
}

std::size_t Config::tabCount() { return table()["diyContentConfig"].size(); }

const nlohmann::json& Config::groups(int tab) {
    const nlohmann::json& tabs = table()["diyContentConfig"];
    if (tab < 1 || tab > static_cast<int>(tabs.size())) return nothing();
    return tabs[static_cast<std::size_t>(tab - 1)];
}

std::size_t Config::groupCount(int tab) { return groups(tab).size(); }

// Tab 1, group 2, row 3 reads [0][1][2]. A bad tab needs no check of its own: groups gives an
// empty list, so every group number fails. The pointer leads into the static table and must not be
// deleted.
const nlohmann::json* Config::row(int tab, int group, int row) {
    const nlohmann::json& g = groups(tab);
    if (group < 1 || group > static_cast<int>(g.size())) return nullptr;
    const nlohmann::json& rows = g[static_cast<std::size_t>(group - 1)];
    if (row < 1 || row > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(row - 1)];
}

// A row without info yields a record made from an empty object.
common::RecordPtr Config::pieceRecord(const nlohmann::json& row) {
    return common::Record::fromJson(row.value("info", nlohmann::json::object()), "catalogue");
}

// Each tab lists its normal colour first and its selected one second: tab 2, selected, reads
// [1][1].
engine::Color3 Config::iconColour(int tab, bool selected) {
    const nlohmann::json& icons = table()["colorInfo"]["icon"];
    if (tab < 1 || tab > static_cast<int>(icons.size())) return {};
    return colourOf(icons[static_cast<std::size_t>(tab - 1)][selected ? 1 : 0]);
}

engine::Color3 Config::contentColour(int tab) {
    const nlohmann::json& c = table()["colorInfo"]["content"];
    if (tab < 1 || tab > static_cast<int>(c.size())) return {};
    return colourOf(c[static_cast<std::size_t>(tab - 1)]);
}

}  // namespace korvel_diyroom::bar
