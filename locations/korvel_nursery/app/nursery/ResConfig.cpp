/*
 * Builds the nursery's preload list from folders and the names inside them. The list is made on
 * the first call and shared by later ones. Its four music tracks are the ones the main layer
 * plays, written here without their extension.
 */
#include "locations/korvel_nursery/app/nursery/ResConfig.h"

#include <string>

#include "startup/PreloadList.h"

namespace korvel_nursery {
namespace {

// Every entry of a picture folder: the folder + each name.
std::vector<std::string> folder(const std::string& path, const std::vector<std::string>& names) {
    // The path must end with a slash, since nothing is put between it and a name. A name may
    // itself hold a subfolder: "nursery/static/bed1/" with "2/stick" gives
    // "nursery/static/bed1/2/stick".
    std::vector<std::string> out;
    for (const std::string& n : names) out.push_back(path + n);
    return out;
}

}  // namespace

// When a track in Main::musicFiles changes, its entry here has to change too, or the new track is
// not preloaded. Pictures follow the same rule: the path given here has to match the one used to
// create the sprite, less ".png".
const std::vector<common::PreloadEntry>& ResConfig::list() {
    // The list never changes: it is made once.
    static const std::vector<common::PreloadEntry> kList = startup::PreloadList()
        .sound("music/bgm26108001")
        .sound("music/bgm26108004")
        .sound("music/bgm26108005")
        .sound("music/bgm26108006")
        .images(folder("nursery/background/screen2/", {"1", "2", "bar", "floor"}))
        .images(folder("nursery/background/screen3/", {"1", "1_2", "2", "3_1", "3_2", "4"}))
        .images(folder("nursery/background/screen4/", {"1", "1_1", "2", "3", "4", "5", "6", "mask"}))
        .images(folder("nursery/background/screen1/",
                       {"1_1", "1_2", "2", "3", "4", "5", "6", "lamp", "wall1", "wall2", "wall3", "wall4"}))
        .image("nursery/background/mask")
        .images(folder("nursery/static/dustbin/", {"close", "open", "shadow", "dustbin2"}))
        .images(folder("nursery/static/cabinet2/", {"1", "2"}))
        .images(folder("nursery/static/bathtub/", {"shadow", "wave", "wave2", "tap_1", "tap_2"}))
        .images(folder("nursery/static/bed1/", {"1", "2", "2/1", "2/2", "2/stick", "3/1", "3/2", "3/3", "curtain/1",
                                                "quilt1", "quilt2", "quilt3", "shadow", "top", "wheel"}))
        .images(folder("nursery/static/box/", {"1", "2"}))
        .images(folder("nursery/static/carton/", {"1_1", "1_2"}))
        .images(folder("nursery/static/disinfect/", {"1", "2", "3", "4", "door/1", "door/2", "top"}))
        .images(folder("nursery/static/piano/", {"1"}))
        .images(folder("nursery/static/sheep/", {"1", "2"}))
        .images(folder("nursery/static/ufo/star/", {"1"}))
        .images(folder("nursery/static/washstand/",
                       {"1", "7", "mask", "mask2", "wave", "2/1", "2/mask", "2/tap", "2/water"}))
        .images(folder("nursery/static/", {"carpet", "dustbin2", "dustbin3"}))
        .build();
    // Callers get a reference to the static list, so no copy is made per call.
    return kList;
}

}  // namespace korvel_nursery
