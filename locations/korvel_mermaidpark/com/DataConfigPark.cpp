/*
 * Prepares the stored data the park relies on, at each load of the package. run() seeds defaults
 * and, behind a marker, has the shared character table cleared of places in the park. The table
 * work expects the store to be in the shared namespace already, which run() arranges through a
 * scope guard.
 */
#include "locations/korvel_mermaidpark/com/DataConfigPark.h"

#include "common/records/SavedLayouts.h"
#include "engine/Log.h"
#include "startup/StoreDefaults.h"
#include "zk/store/Store.h"

namespace korvel_mermaidpark {
namespace {

constexpr const char* kCleanupMarker = "KORVEL_FIRSET_ENTER_SCENE8_NEW";

// Switches the store to the shared namespace for its lifetime.
struct SharedNamespace {
    // The destructor sets the flag to false instead of restoring an earlier value, so these guards
    // must not be nested.
    SharedNamespace() { zk::ST().setCommon(true); }
    ~SharedNamespace() { zk::ST().setCommon(false); }
    SharedNamespace(const SharedNamespace&) = delete;
    SharedNamespace& operator=(const SharedNamespace&) = delete;
};

bool placedInPark(const nlohmann::json& record) {
    if (!record.is_object()) return false;
    auto it = record.find("sceneId");
    // Compared as a double, so 8 and 8.0 both match, while the string "8" does not.
    return it != record.end() && it->is_number() && it->get<double>() == DataConfigPark::kParkSceneId;
}

}  // namespace

bool DataConfigPark::clearParkPlaces(nlohmann::json& table) {
    if (!table.is_array() && !table.is_object()) return false;
    // Iterating an object visits its values, so a list and a map of records take the same path.
    for (nlohmann::json& record : table) {
        if (!placedInPark(record)) continue;
        record.erase("sceneId");
        record.erase("nowIndex");
        record.erase("parentId");
    }
    return true;
}

void DataConfigPark::cleanUpCharacterTable() {
    common::SavedLayouts& saved = common::SavedLayouts::instance();
    // Changes to the table not yet written go to the store first, so that none is lost.
    saved.flush();
    zk::Store& st = zk::ST();
    std::optional<nlohmann::json> table = st.getTableText(common::SavedLayouts::kRoleTableKey);
    if (!table) return;
    if (!clearParkPlaces(*table)) {
        engine::Log::warning(std::string("the character table ") + common::SavedLayouts::kRoleTableKey +
                             " is not a table; the park's cleanup leaves it as it is");
        return;
    }
    st.setTableText(common::SavedLayouts::kRoleTableKey, *table);
    // The layouts' own copy is read again, so that it matches the table just written.
    saved.reloadRoles();
}

void DataConfigPark::run() {
    using startup::StoreDefaults;
    {
        SharedNamespace shared;
        StoreDefaults::seedNumber("IS_ACTIVE_MOUNTAIN", 1);
        if (!zk::ST().getNumber(kCleanupMarker)) {
            zk::ST().setNumber(kCleanupMarker, 1);
            cleanUpCharacterTable();
        }
    }
    StoreDefaults::seedNumber("DRAW_BOARD_INDEX", 1);
}

}  // namespace korvel_mermaidpark
