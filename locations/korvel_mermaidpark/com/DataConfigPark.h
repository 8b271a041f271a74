#pragma once

#include <nlohmann/json.hpp>

namespace korvel_mermaidpark {

// The park package's data-config, run at every load of the package. In this order:
//   1. in the shared namespace: seeds IS_ACTIVE_MOUNTAIN = 1 (the puzzle mountain
//      closed) when absent; then, once per device (while the marker
//      KORVEL_FIRSET_ENTER_SCENE8_NEW has no value), stores the marker 1 first and then
//      cleans up the shared character table (below); the store is switched back to the
//      package's namespace whatever happens;
//   2. in the package's namespace: seeds DRAW_BOARD_INDEX = 1 when absent.
// The park registers no layout key.
class DataConfigPark {
public:
    static void run();

    // Every character that the shared table places in the park (sceneId 8) loses its
    // place: sceneId, nowIndex and parentId are removed from its record, its other fields
    // stay. The table is read from its stored text as data and written back as text; a
    // stored value that is not a table is left as it is.
    static void cleanUpCharacterTable();
    // The same on a table in memory (a list, or a map of records); false when it is not
    // a table.
    static bool clearParkPlaces(nlohmann::json& table);

    static constexpr int kParkSceneId = 8;
};

}  // namespace korvel_mermaidpark
