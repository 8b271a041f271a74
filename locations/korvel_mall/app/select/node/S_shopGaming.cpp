/*
 * Assembles the arcade's front in onRender and passes its touches on to the main layer. Pieces
 * added to the front itself use local coordinates, while the picture on the world root, the
 * signboard and the door add _pos to theirs. ctor must therefore have set _pos before onRender
 * runs. Drops are all accepted and sent on to a floor point.
 */
#include "locations/korvel_mall/app/select/node/S_shopGaming.h"

#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/select/floor/FloorPicture.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "zk/services/Globals.h"

namespace korvel_mall {
namespace {

std::string picture(const char* file) { return std::string(S_shopGaming::kFolder) + file; }

void addPicture(engine::Node& on, const std::string& file, engine::Vec2 anchor, engine::Vec2 at, int z,
                double scale = 1) {
    auto s = engine::Sprite::create(file);
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    s->setScale(scale);
    on.addChild(s, z);
}

}  // namespace

void S_shopGaming::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_shopGaming";
    _imgName = picture("base.png");
    // _position is passed as the fallback for a record without "pos", so this comes after the base
    // ctor.
    _pos = common::Params::point(params, "pos", _position);
}

void S_shopGaming::onRender() {
    common::StaticNode::onRender();
    loadDisplay2();
    loadSignboard();
    loadDoor();
}

// The second picture sits on the world root, so its place is shifted by hand: with _pos at (100,
// 50) it lands at (456, 49). Without a root it is left out and the rest is still built.
void S_shopGaming::loadDisplay2() {
    addPicture(*this, picture("top.png"), {0.5, 0}, {443, 339}, 4);
    addPicture(*this, picture("1.png"), {0, 0}, {35.93, 75}, 3);
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode())
        addPicture(*root, picture("2.png"), {0, 0}, {356 + _pos.x, -1 + _pos.y}, -5010);
    auto screen = engine::Sprite::create(picture("screen.png"));
    screen->setAnchorPoint({0, 0});
    screen->setPosition(41.83, 124.08);
    addChild(screen, 2);
    // This one is a child of the screen, so its position counts from the screen's lower left
    // corner and it moves with the screen.
    addPicture(*screen, picture("pixel_road.png"), {0.5, 0.5}, {137.55, 102.96}, 50, 1.29);
}

void S_shopGaming::loadSignboard() {
    addFloorObject({{"node", "S_signboard"},
                    {"params",
                     {{"imgName", picture("signboard.png")}, {"position", {589 + _pos.x, 262.9 + _pos.y}},
                      {"anchor", {0.5, 0}}, {"z", -5000}}}});
}

void S_shopGaming::loadDoor() {
    // The two leaf anchors mirror each other, 0.92 and 0.08. The door's z of -5100 is the lowest
    // of the three used beside the front; the picture has -5010 and the signboard -5000.
    addFloorObject({{"node", "S_door"},
                    {"params",
                     {{"imgName", picture("door1.png")},
                      {"imgPre", picture("door")},
                      {"position", {575 + _pos.x, 4 + _pos.y}},
                      {"anchor", {0.5, 0}},
                      {"specialId", 1},
                      {"leftAnchor", {0.92, 0}},
                      {"rightAnchor", {0.08, 0}},
                      {"z", -5100}}}});
}

bool S_shopGaming::staticJudgeNode(common::DynamicNode& node, bool) {
    // Always onto the walkable floor under the node.
    node.setScale(node._size * zk::Globals::instance().KORVEL_BG_SCALE2);
    // The scale is set first, so getFloorPoint sees the node at its floor size. It is computed
    // from _size and not from the current scale, so repeated drops do not compound it.
    node.placeFloor(common::ZimoTool::instance().getFloorPoint(node));
    return true;
}

// The touch is claimed even when there is no main layer to receive it.
bool S_shopGaming::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_shopGaming::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeMove(x, y, touches, this);
}

void S_shopGaming::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (common::BaseMainLayer* m = common::ZimoTool::instance().mainLayer()) m->touchSuperRootNodeEnd(x, y, touches, this);
}

}  // namespace korvel_mall
