/*
 * Runs the house as a door with two states: a tap locks the house and plays the door's frames
 * forwards or backwards, and the step after the frames sets the new _state and lifts the lock.
 * Opening also sees to it that a worm is there, built from a record as a child of the house. A
 * small worm dropped on the house takes the same seat as a new one, and other drops go to the
 * floor.
 */
#include "locations/korvel_mall/app/select/node/S_worm_house.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/records/Record.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/node/GardenDrop.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {

void S_worm_house::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_worm_house";
    _imgName = "select/4/static/green/worm_house.png";
    _state = kClosed;
}

void S_worm_house::loadOther() {
    if (Main* m = Main::current()) m->_worm_house = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    _door = engine::Sprite::create(std::string(kDoorFrames) + "1.png");
    _door->setPosition(70, 164);
    // Far above the worm's z of 1, so the door covers whoever sits inside.
    addChild(_door, 1000);
}

bool S_worm_house::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    _isTouch = true;
    if (_state == kClosed)
        openDoor();
    else
        closeDoor();
    return true;
}

void S_worm_house::openDoor() {
    zk::soundEffect().play("sfx26109032");
    // Comes before the frames start, so the worm is already in its seat while the door opens.
    loadWorm();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(_door, {{"image", kDoorFrames, kFrames, kFrame}, {"fn", [weak] {
                          auto h = std::dynamic_pointer_cast<S_worm_house>(weak.lock());
                          if (!h) return;
                          h->_isTouch = false;
                          h->_state = kOpen;
                      }}});
}

void S_worm_house::closeDoor() {
    zk::soundEffect().play("sfx26109033");
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::at(_door, {{"reverse", {"image", kDoorFrames, kFrames, kFrame}}, {"fn", [weak] {
                          auto h = std::dynamic_pointer_cast<S_worm_house>(weak.lock());
                          if (!h) return;
                          h->_isTouch = false;
                          h->_state = kClosed;
                      }}});
}

// Looks for a worm among the house's children, so opening again adds no second one, while a worm
// that has moved to another parent no longer counts. If no record or object comes of it, the door
// still opens, on an empty house.
void S_worm_house::loadWorm() {
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(c.get()); o && o->_categoryName == "d_worm") return;
    const engine::Vec2 seat = wormSeat();
    auto records = common::Record::listFromJson(
        nlohmann::json::array({{{"node", "D_worm"},
                                {"params", {{"tag", 1}, {"position", {seat.x, seat.y}}, {"size", 0.6}, {"z", 1}}}}}),
        "new worm");
    if (records.empty()) return;
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::SceneObjectPtr worm = zt.loadUI(records.front(), this);
    if (!worm) return;
    zt.saveData(*worm);
    worm->updateNodeData();
}

bool S_worm_house::staticJudgeNode(common::DynamicNode& node, bool) {
    if (node.isItem() && node._categoryName == "d_worm" && GardenDrop::smallerThan(node, kWormLimit)) {
        common::PlaceParams p;
        p.pos = wormSeat();
        node.placeNode(this, p);
        return true;
    }
    node.placeFloor();
    return true;
}

}  // namespace korvel_mall
