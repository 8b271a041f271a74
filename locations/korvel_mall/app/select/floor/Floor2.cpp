/*
 * Builds a floor whose look is fixed at build time by two conditions: the global night flag picks
 * between day and night backdrops, and the Christmas check adds the decorations. The clothes-shop
 * front is both a piece of scenery and the owner of the timer that brings the last toy-shop
 * pictures. Balloon bunches are kept as JSON rows, which loadBallon turns into nodes when it is
 * called separately. getBufferInfo also writes to the current Main, so it is more than a plain
 * query.
 */
#include "locations/korvel_mall/app/select/floor/Floor2.h"

#include "common/layers/WorldRoot.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Random.h"
#include "locations/korvel_mall/app/select/floor/FloorPicture.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/node/Clothesshop.h"
#include "zk/services/Globals.h"

namespace korvel_mall {
namespace {

constexpr double kSecondFrame = 1.0 / 60;

const std::vector<FloorGarland> kGarlands = {{1, {258.5, 743.6}, -5000}, {2, {460, 731}, -5000}, {3, {1425.6, 749}, -5000},
                             {1, {2362, 743}, 0},        {2, {2158, 721}, 0}};
const engine::Vec2 kBaubles[] = {{1749.4, 30}, {1909.5, 131.7}, {1602.2, 77}, {1772.9, 36.5}, {1953.5, 36.1}};

}  // namespace

void Floor2::loadNodes() {
    loadWall();
    loadBgModule();
}

void Floor2::loadWall() {
    addFloorPicture({"select/1.png", {0, 0}, {0, 0}, -8000, 1.408, 1.408});
    for (int i = 1; i <= 6; ++i) {
        // The row breaks after the third tile. Tiles 1 to 3 stand at 510, 837 and 1164; the fourth
        // is at 1214 + 981 = 2195 instead of 1491, and the sixth at 2849.
        const double x = i <= 3 ? 510.0 + 327 * (i - 1) : 1214.0 + 327 * (i - 1);
        addFloorPicture({"select/floor.png", {0, 0}, {x, 0}, -10000, 1.3, 1.3});
    }
}

void Floor2::loadBgModule() {
    // The flag is read once here, and nothing in this class swaps these two backdrops later, so a
    // change of the flag shows only when the floor is built again.
    const bool night = zk::Globals::instance().IS_KORVEL_NIGHT;
    addFloorPicture({"select/2/background/1.png", {0, 0}, {507, 222}, -10000, 1.064, 1.064});
    addFloorPicture({night ? "select/2/background/2_night.png" : "select/2/background/2.png", {0, 0}, {1426, 0}, -10000});
    addFloorPicture(
        {night ? "select/2/background/3_night.png" : "select/2/background/3.png", {1, 0}, {3755, 0}, -10000, 1.05, 1.08});
    addFloorPicture({"select/2/static/carpet.png", {0.5, 0.5}, {1810.7, 114.8}, -9000});
    // The clothes-shop front, with its waving pennant.
    std::shared_ptr<engine::Sprite> front;
    // Without a root the front stays null, and the pennant, the timer and the two late toy-shop
    // pictures are skipped with it; the signboard and decorations below are still tried.
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode()) {
        front = zk::create<Clothesshop>({{"pos", {970, 620}}});
        if (front) {
            front->setPosition(970, 620);
            front->setScale(0.98);
            root->addChild(front, -8000);
        }
    }
    if (front) {
        auto flag = engine::Sprite::create("select/2/static/flag.png");
        // The anchor at the top middle makes the pennant hang from its upper edge, at half the
        // front's width and 53 above its bottom. Depth -1 puts it behind the front itself.
        flag->setAnchorPoint({0.5, 1});
        flag->setPosition(front->getContentSize().width / 2, 53);
        front->addChild(flag, -1);
        common::Tool::flagAction(*flag, -4, 0, 0.8, 1, 1.05);
        std::weak_ptr<engine::Node> weak = front;
        front->scheduleOnce([weak](double) {
            if (!weak.lock()) return;
            // Depths -9002 and -9001 lie under the signboard's -9000, so these pictures go behind
            // it although they are added after it.
            addFloorPicture({"select/2/background/toyshop/2.png", {0.5, 0}, {2692, 476}, -9002});
            addFloorPicture({"select/2/background/toyshop/3.png", {0.5, 0}, {2706.75, 225.58}, -9001});
        }, kSecondFrame, "floor2.second");
    }
    loadToyshopSignboard();
    if (common::Tool::isChristmas()) addchristmasDecorate();
}

void Floor2::loadToyshopSignboard() {
    addFloorObject({{"node", "S_signboard"},
                    {"params",
                     {{"imgName", "select/2/background/toyshop/1.png"}, {"position", {2696, 543}}, {"anchor", {0.5, 0}},
                      {"z", -9000}}}});
}

void Floor2::addchristmasDecorate() {
    addFloorGarlands(kGarlands);
    for (const engine::Vec2& at : kBaubles) {
        // The draw gives 4 or 5 for each bauble, so the mix differs between builds. The path is
        // kept in a named string because the picture row holds only a pointer to its characters,
        // which must last through the call.
        const std::string picture = "christmas/select/ball/" + std::to_string(engine::Random::instance().integer(4, 5)) + ".png";
        addFloorPicture({picture.c_str(), {0.5, 0}, at, -8000});
    }
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    _particle = common::Tool::createParticle("waijingxuelz", root, false);
    _particle->setLocalZOrder(-9000);
    _particle->setScale(0.8);
    _particle->setPosition(1826, 630);
}

nlohmann::json Floor2::getBalloonInfo() {
    // Each row has as many points as tags, and as many sizes where sizes are given; keep the lists
    // the same length when editing. The text is parsed again on each call.
    return nlohmann::json::parse(R"([
        {"position": [910, 216], "balloonTags": [10, 11], "balloonPosList": [[25, 80], [-12, 60]]},
        {"position": [510, 0], "z": 2000, "balloonTags": [20, 22, 23], "balloonPosList": [[0, 80], [-15, 63], [17, 50]]},
        {"position": [2310, 0], "z": 2000, "balloonTags": [11, 20, 22, 23],
         "balloonPosList": [[-15, 102], [17, 90], [-15, 50], [17, 50]], "balloonSizeList": [1.1, 0.9, 0.9, 1]},
        {"position": [2500, 210], "balloonTags": [9, 8], "balloonPosList": [[-34, 102], [17, 60]], "balloonSizeList": [0.9, 1]},
        {"position": [2910, 210], "balloonTags": [24, 25], "balloonPosList": [[-5, 102], [27, 60]]},
        {"position": [3310, 0], "z": 2000, "balloonTags": [9, 12, 26], "balloonPosList": [[-40, 102], [40, 102], [-8, 56]]},
        {"position": [1410, 290], "z": -9200, "balloonTags": [6, 12], "balloonPosList": [[-4, 102], [0, 102]]}
    ])");
}

void Floor2::loadBallon() {
    // The loop keeps the returned JSON alive until it ends, so the row references stay valid.
    // Every row needs a two-number position, since a const lookup does not create a missing key; z
    // may be left out, as in the first row, which then lands at -8000.
    for (const nlohmann::json& row : getBalloonInfo())
        addBalloonBunch({row["position"][0].get<double>(), row["position"][1].get<double>()}, row.value("z", -8000), row);
}

std::vector<engine::Vec2> Floor2::getFloorEdgePos() const {
    return {{20, 0}, {80, 282}, {390, 282}, {440, 226}, {3683, 226}, {3733, 0}};
}

std::vector<common::BufferScreen> Floor2::getBufferInfo() {
    // Sets this floor's side values on the layer as a side effect; with no current Main only the
    // screens are returned.
    if (Main* m = Main::current()) {
        m->_left = 265;
        m->_right = 150;
    }
    return {{{78, -16}, 1, -8000}, {{-110, 0}, 1.01, -8000}};
}

}  // namespace korvel_mall
