/*
 * Supplies the park scene's preload list and picks the class of its button layer. The main layer
 * comes through the shell scene, from the factory that registerPackage sets under this scene's
 * name.
 */
#include "locations/korvel_mermaidpark/app/park/scene/ParkScene.h"

#include "locations/korvel_mermaidpark/app/park/layer/ButtonLayer.h"
#include "startup/PreloadList.h"

namespace korvel_mermaidpark {

// A numbered range is crossed with its {prefix, suffix} pairs: 1 to 3 with {"park/static/lamp/1/",
// "_2"} stands for 1_2, 2_2 and 3_2 in that folder. A new picture inside a range therefore needs
// the range's upper end raised, not a new row.
const std::vector<common::PreloadEntry>& ParkScene::getResourcesInfos() const {
    // The list never changes: it is made once.
    static const std::vector<common::PreloadEntry> kList = startup::PreloadList()
        .sound("music/bgm26105003")
        .sound("music/bgm26102040")
        .images(1, 4,
                {{"park/background/", ""},
                 {"park/background/grass/", ""},
                 {"park/background/grass/n_", ""},
                 {"park/static/lamp/3/", ""}})
        .images(1, 4, {{"park/static/drawBoard/", ""}, {"park/static/tyre/", ""}})
        .images(1, 4, {{"park/static/mountain/waterfall/", ""}, {"park/static/tree/crown/", ""}})
        .images({"park/static/groove/mask", "park/static/lamp/2/1_2"})
        .images(1, 3,
                {{"park/static/tree/", ""},
                 {"park/static/lamp/1/", ""},
                 {"park/static/lamp/1/", "_2"},
                 {"park/static/lamp/1/", "_3"},
                 {"park/background/tree/", ""},
                 {"park/static/dustbin/", ""},
                 {"park/background/tree/n_", ""}})
        .images(1, 2,
                {{"park/static/stage/", ""},
                 {"park/static/streetlight/1_", ""},
                 {"park/static/streetlight/2_", ""},
                 {"park/background/night/hole", ""},
                 {"park/background/shrub/", ""},
                 {"park/background/shrub/n_", ""},
                 {"park/static/bunker/", ""},
                 {"park/static/bunker/", "_1"}})
        .images(1, 15, {{"park/static/botany/", ""}})
        .build();
    // The reference stays valid after the call because the list is a function-local static.
    return kList;
}

// Names other than "button" must reach the base call, or the shell's own layers would not be made.
std::shared_ptr<engine::Node> ParkScene::createLayer(const std::string& name) {
    if (name == "button") return std::make_shared<Button>();
    return startup::ShellScene::createLayer(name);
}

}  // namespace korvel_mermaidpark
