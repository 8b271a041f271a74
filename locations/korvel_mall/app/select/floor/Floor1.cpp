/*
 * Lays out one floor as a fixed set of pictures and pieces with hard-coded places and depths.
 * loadNodes clears the lists kept on the current Main and lays the tiles, then puts up the
 * backdrops and the two door pieces. One backdrop doubles as the timer for the late pictures, so
 * the second batch depends on the first. The balloons are not part of loadNodes and need their own
 * call to loadBallon.
 */
#include "locations/korvel_mall/app/select/floor/Floor1.h"

#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mall/app/select/floor/FloorPicture.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"

namespace korvel_mall {
namespace {

constexpr double kSecondFrame = 1.0 / 60;

const std::vector<FloorGarland> kGarlands = {{1, {170, 743}, -5000},  {2, {374, 745}, -5000},  {1, {594, 743}, -5000},
                             {1, {3570, 720}, 5000},  {2, {2500, 720}, 5000}, {3, {3250, 720}, 5000}};

}  // namespace

void Floor1::loadNodes() {
    loadWall();
    loadBgModule();
}

void Floor1::loadWall() {
    // These lists live on the layer, not on this builder, so entries from an earlier build would
    // stay in them unless emptied here.
    if (Main* m = Main::current()) {
        m->_wallHandings.clear();
        m->_flowerHandings.clear();
        m->_flowerRack.clear();
    }
    addFloorPicture({"select/1.png", {0, 0}, {0, 0}, -8000, 1.408, 1.408});
    // Tiles start 327 apart from x 440: the second is at 767 and the ninth at 440 + 327 * 8 =
    // 3056.
    for (int i = 1; i <= 9; ++i) addFloorPicture({"select/floor.png", {0, 0}, {440.0 + 327 * (i - 1), 0}, -10000, 1.3, 1.3});
}

void Floor1::loadBgModule() {
    addFloorPicture({"select/1/background/right.png", {1, 0}, {3755, -1}, -10000, 1.01, 1.01});
    addFloorPicture({"select/1/background/right2.png", {1, 0}, {3755, -1}, -2262, 1.01, 1.01});
    auto owner = addFloorPicture({"select/1/background/1.png", {0, 0}, {508, 234}, -10000});
    addFloorObject({{"node", "S_shopGaming"},
                    {"params", {{"position", {2424.86, 220.88}}, {"anchor", {0, 0}}, {"pos", {2424.86, 220.88}}, {"z", -8000}}}});
    addFloorObject({{"node", "S_signboard"},
                    {"params",
                     {{"imgName", "select/1/static/door1/signboard.png"}, {"position", {1243.6, 552}}, {"anchor", {0.5, 0}},
                      {"z", -5000}}}});
    // The timer belongs to the backdrop, so without that picture the late ones are not added. The
    // callback holds it weakly and calls a static method, so it needs neither the node nor this
    // builder kept alive.
    if (owner) {
        std::weak_ptr<engine::Node> weak = owner;
        owner->scheduleOnce([weak](double) {
            if (weak.lock()) loadOtherBg();
        }, kSecondFrame, "floor1.second");
    }
    if (common::Tool::isChristmas()) addchristmasDecorate();
}

void Floor1::loadOtherBg() {
    addFloorPicture({"common/toilet/topmask.png", {0.5, 0}, {3521.4, 585.2}, -2262});
    addFloorPicture({"select/1/background/florist1.png", {0, 0}, {1642.2, 237.4}, -8800, 1.0526, 1.0526});
    addFloorPicture({"select/1/background/florist2.png", {0.5, 1}, {2037.0, 661.6}, -4000, 1.01, 1});
}

void Floor1::addchristmasDecorate() {
    addFloorGarlands(kGarlands);
}

void Floor1::loadBallon() {
    addBalloonBunch({2060, 0}, 2000, {{"balloonTags", {7, 10, 23}}, {"balloonPosList", {{-20, 70}, {30, 133}, {50, 50}}}});
    addBalloonBunch({1570, 203}, -8000, {{"balloonTags", {6, 2, 3}}, {"balloonPosList", {{-34, 70}, {0, 90}, {50, 80}}}});
}

std::vector<engine::Vec2> Floor1::getFloorEdgePos() const {
    // The points run left to right except at 669 to 668, where the edge drops from 208 to 162
    // almost upright.
    return {{20, 0},     {80, 282},   {390, 282},  {462, 208},  {669, 208},  {668, 162},  {1019, 158},
            {1020, 193}, {2522, 191}, {2554, 134}, {2783, 134}, {2796, 221}, {3683, 226}, {3733, 0}};
}

std::vector<common::BufferScreen> Floor1::getBufferInfo() {
    return {{{78, -16}, 1, -8000}, {{-95, 7.3}, 1.01, -8000}};
}

}  // namespace korvel_mall
