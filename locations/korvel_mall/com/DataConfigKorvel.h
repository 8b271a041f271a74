#pragma once

namespace korvel_mall {

// The mall package's data-config, run at every load of the package, in the package's
// namespace. In this order: the global BARBECUE_PHOTO_NUM = 0; seeds (only where the key
// has no value) the hub's first-entry key "KORVEL_FIRSET_ENTER_SCENE1_" + KORVEL_VERSION,
// the first entries of scenes 2 and 3, KORVEL_RECIPES_ID = 0 and scene 4; the global
// FIGURE_PARENT_ID = "s_figure_desk"; then scenes 5, 6 (2: done), 7 (2: done),
// BEAUTYROOM_PHOTO_NUM = 1, the mall's own IS_ACTIVE_MOUNTAIN = 1 and scene 8. First
// entries are 1 unless said. The mall registers no layout key.
class DataConfigKorvel {
public:
    static void run();

    static constexpr const char* kFigureParentId = "s_figure_desk";
};

}  // namespace korvel_mall
