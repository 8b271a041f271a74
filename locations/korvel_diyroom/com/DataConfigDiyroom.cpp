/*
 * Replaces the layout on each run but seeds the index values only when absent, so a NOW_TBLINDEX
 * that has reached 7 stays 7.
 */
#include "locations/korvel_diyroom/com/DataConfigDiyroom.h"

#include "locations/korvel_diyroom/app/diyroom/Config.h"
#include "startup/StoreDefaults.h"

namespace korvel_diyroom {

void DataConfigDiyroom::run() {
    using startup::StoreDefaults;
    StoreDefaults::registerLayout("diyroom", configJson());
    StoreDefaults::seedNumber("NOW_TBLINDEX", 2);
    StoreDefaults::seedTable("TBLINDEX_POOL", nlohmann::json::array());
}

}  // namespace korvel_diyroom
