#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zk {

// The session globals of the game, in one object that the host sets up and tests may
// change at will. In memory only: what must outlive the run is in the store.
//
// The `game` object is GameBase::current(); CAMERA_PHOTO_PATH is IO::CAMERA_PHOTO_PATH().
struct Globals {
    // The scale of every location's world root ("S").
    double KORVEL_BG_SCALE2 = 1;
    // A global factor for heights that placements multiply in (the same as S here).
    double Y_FACTOR = 1;
    // The game's version, part of the hub's first-entry key; "" when the host set none.
    std::string KORVEL_VERSION;
    // Night in the mall's sky garden and the park, shared by the hub, the home and the park.
    bool IS_KORVEL_NIGHT = false;
    bool HIDE_FLOOR4 = false;
    // The festival ("christamas" selects the festival pictures); "" for none.
    std::string KORVEL_FESTIVAL_STATE;
    // The shared character table (KORVEL_NOW_ROLE_CONFIG) and the current saved layouts
    // (KORVEL_NOW_UI_CONFIGS) are kept by the scene-object framework's SavedLayouts, in
    // one place with their store copies.
    // Stage of the new-user guide: the hub's guide runs while it is at most 2.
    int KORVEL_NEWUSER_GUIDE_STAGE = 1;
    bool KORVEL_FIRST_TIME_ENTER_SELECT = true;
    // Snapshot counters: the number of the last picture of each kind (it names the file).
    // The mall keeps the booth's in its store as well, so its numbers go on in the next run.
    int KORVEL_PHOTO_NUM = 0;
    int BARBECUE_PHOTO_NUM = 0;
    // Category name of the piece that holds the toy shop's doll (set by the mall).
    std::string FIGURE_PARENT_ID;
    bool GARAGE_SAVE_PHOTO_LOCK = false;
    // Offsets of the design area on the screen (0: it fills the screen).
    double X_OFFSET = 0;
    double Y_OFFSET = 0;
    // Edge-scroll lines: a drag left of LEFT or right of RIGHT scrolls the world.
    double KORVEL_SCENE_LEFT = 100;
    double KORVEL_SCENE_RIGHT = 1180;  // V::w() - 100, taken at reset()
    // Set by the host; absent until then. The error hook reads them at each error.
    std::optional<std::string> ZK_CURRENT_UPDATE_MODULE;
    std::optional<std::string> CURRENT_MODULE_NAME;
    std::optional<std::string> CUR_VERSION;
    // The platform is never iOS here.
    bool isios = false;

    static Globals& instance();
    // Back to the start values; the edge-scroll line on the right follows the present
    // screen model.
    static void reset();
};

}  // namespace zk
