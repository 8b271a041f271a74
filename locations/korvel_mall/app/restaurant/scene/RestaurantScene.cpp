/*
 * Builds the list of pictures to load ahead for the restaurant, mostly from numbered names. The
 * first call makes it and later calls return the same list. The groups add up to 28 + 8 + 1 + 6 =
 * 43 entries.
 */
#include "locations/korvel_mall/app/restaurant/scene/RestaurantScene.h"

#include "startup/PreloadList.h"

namespace korvel_mall {

const std::vector<common::PreloadEntry>& RestaurantScene::getResourcesInfos() const {
    const auto n = [](int i) { return std::to_string(i); };
    // The list never changes: it is made once.
    static const std::vector<common::PreloadEntry> kList = startup::PreloadList()
        .images(1, 5,
                [&](int i) {
                    std::vector<std::string> v = {"restaurant/background/" + n(i), "restaurant/static/desk" + n(i),
                                                  "restaurant/static/stage/curtain/" + n(i),
                                                  "restaurant/static/oven/door/" + n(i)};
                    // These two sets have only four pictures, so 5 is left out: four names for
                    // each of five numbers plus two for each of four make 28.
                    if (i < 5) {
                        v.push_back("restaurant/static/stage/music/2_" + n(i));
                        v.push_back("restaurant/static/refrigerator/door/" + n(i));
                    }
                    return v;
                })
        .images(1, 2,
                [&](int i) {
                    // The basket numbers are shifted by two: i = 1 and 2 give basket1_3 and
                    // basket1_4.
                    return std::vector<std::string>{"restaurant/dynamic/basket1_" + n(i + 2),
                                                    "restaurant/static/cabinet" + n(i),
                                                    "restaurant/static/chair" + n(i), "restaurant/static/stage/" + n(i)};
                })
        .image("couture/static/cashier")
        .images(1, 3, {{"restaurant/static/stage/bg", ""}, {"restaurant/static/stage/music/", ""}})
        .build();
    // The reference stays valid after the scene is gone, as the list is static.
    return kList;
}

}  // namespace korvel_mall
