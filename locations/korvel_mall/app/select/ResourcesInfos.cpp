/*
 * Holds the picture lists loaded ahead for the hub's floors and joins them for a caller. images
 * turns plain paths into entries; resInfosCommon and resInfosFloor keep the results in statics and
 * hand out references to them. getRessourcesInfo copies from both into a vector the caller owns,
 * so changing that one leaves the shared lists as they are.
 */
#include "locations/korvel_mall/app/select/ResourcesInfos.h"

#include <initializer_list>
#include <string>

namespace korvel_mall {
namespace {

// The entries keep the order of the paths, and repeated paths are not filtered out.
std::vector<common::PreloadEntry> images(std::initializer_list<const char*> paths) {
    std::vector<common::PreloadEntry> out;
    out.reserve(paths.size());
    for (const char* p : paths) out.push_back({"image", p});
    return out;
}

}  // namespace

const std::vector<common::PreloadEntry>& ResourcesInfos::resInfosCommon() {
    // Made on the first call and const from then on, so the returned reference stays valid.
    static const auto list = images({"select/chair/chair_2_2"});
    return list;
}

const std::vector<common::PreloadEntry>& ResourcesInfos::resInfosFloor(int floor) {
    // All four floor lists are made on the first call, whichever floor is asked for; the number
    // only selects the one returned. Each list is complete in itself, which is why the elevator's
    // inside and frame appear in all of them.
    static const auto floor1 = images({
        "common/elevator/inside", "common/elevator/btn_1", "common/elevator/number1", "common/elevator/arrow",
        "common/elevator/screen_2", "common/elevator/door_2", "common/elevator/door_1", "common/elevator/screen_1",
        "common/elevator/frame", "select/1/static/cabinet/0", "select/chair/chair_2", "select/chair/chair_6",
        "select/1/static/machine/1", "select/1/static/machine/3", "select/1/static/machine/light",
        "select/1/static/machine/2", "select/1/static/machine/claw/clip1", "select/1/static/machine/claw/1",
        "select/1/static/machine/doll/5", "select/1/static/machine/doll/4", "select/1/static/machine/doll/3",
        "select/1/static/machine/doll/2", "select/1/static/machine/doll/1", "select/1/static/florist/3",
        "select/1/static/florist/2", "select/1/static/florist/2_1", "select/1/static/florist/wrapper/3",
        "select/1/static/florist/wrapper/2", "select/1/static/florist/wrapper/1", "select/1/static/hangpotted/1",
        "select/1/static/hangpotted/2", "common/toilet/door/1", "common/toilet/carton", "common/toilet/mask",
        "common/toilet/2", "common/toilet/3", "common/toilet/1", "common/lamp/light1", "common/lamp/line1",
        "common/lamp/1_1", "common/pout/2", "common/pout/1_2", "common/pout/1", "common/vase/2_1", "common/vase/1_1",
        "common/scissors/2", "common/flower/28_1", "common/flower/27_1", "common/flower/26_1", "common/plant/8_2",
        "common/plant/7_2", "common/plant/6_2", "common/plant/5_2", "common/plant/4_2", "common/plant/leaf1_3",
        "common/plant/leaf1_2", "common/plant/leaf1_1", "common/plant/1_2", "select/1/static/door1/2",
        "select/1/static/door1/1", "loading/3/4_1", "loading/3/3_1", "loading/3/2_2", "loading/3/2_1",
        "supermarket/cart/2", "select/screen/heart/1", "select/screen/1_2", "select/screen/1_1",
        "select/screen/shut/1", "select/screen/part_2", "select/screen/part_1", "select/1/static/board",
        "select/1/background/gamingroom/door2", "select/1/background/gamingroom/door1",
        "select/1/background/gamingroom/pixel_road", "select/1/background/gamingroom/screen",
        "select/1/background/gamingroom/2", "select/1/background/gamingroom/1", "select/1/background/gamingroom/top",
        "select/1/background/1", "select/1/background/right2", "select/1/background/right", "select/floor",
        "select/1",
    });
    // The other floors: what their builders show first.
    static const auto floor2 = images({
        "common/elevator/inside", "common/elevator/frame", "select/2/background/1", "select/2/background/2",
        "select/2/background/3", "select/2/static/carpet", "select/2/background/clothesshop/base", "select/2/static/flag",
        "select/2/background/toyshop/1", "select/floor", "select/1",
    });
    // Unlike floors 1 to 3, floor 4 does not list select/floor and select/1.
    static const auto floor3 = images({"common/elevator/inside", "common/elevator/frame", "select/floor", "select/1"});
    static const auto floor4 = images({"common/elevator/inside", "common/elevator/frame", "select/4/background/wall"});
    // Static because the method returns a reference: a local empty vector would be gone by the
    // time the caller read it.
    static const std::vector<common::PreloadEntry> none;
    switch (floor) {
        case 1: return floor1;
        case 2: return floor2;
        case 3: return floor3;
        case 4: return floor4;
        // Any number outside 1 to 4 gets the empty list, so callers need no range check.
        default: return none;
    }
}

std::vector<common::PreloadEntry> ResourcesInfos::getRessourcesInfo(int floorIndex) {
    // A copy, so the insert below does not grow the shared common list.
    std::vector<common::PreloadEntry> out = resInfosCommon();
    const auto& own = resInfosFloor(floorIndex);
    // The common entry stays in front: floor 4 gives 1 + 3 = 4 entries, and an unknown floor just
    // the common one. The range lies in another vector, so out may reallocate while it grows.
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

}  // namespace korvel_mall
