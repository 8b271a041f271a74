/*
 * Opens and closes a refrigerator door and keeps the stickers on it in step. doorEvent flips and
 * records the status, then openDoor or closeDoor moves the door, swaps its picture and drives the
 * parent's cold air. initData repeats the open look for a door saved open, without the door sound
 * or the carton's guide. _pos holds the closed place throughout, and _isDoorMove blocks taps while
 * the closing animation runs.
 */
#include "locations/korvel_home/app/home/node/S_refrigerator_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/S_carton.h"
#include "locations/korvel_home/app/home/node/S_refrigerator.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {

void S_refrigerator_door::ctor(const nlohmann::json& params) {
    common::S_baseDoor::ctor(params);
    _categoryName = "s_refrigerator_door";
    _imgNamePre = common::Params::text(params, "imgNamePre", "home/static/refrigerator/door1/");
    _pos = _position;
    // The hinge is the door's left edge.
    _anchor = engine::Vec2{0, 0.5};
    // Anything but open becomes closed, so the status is 1 or 2, which the flip in doorEvent
    // relies on.
    _status = common::Params::integer(params, "status", kClosed) == kOpen ? kOpen : kClosed;
    _imgName = _imgNamePre + "1.png";
}

S_refrigerator* S_refrigerator_door::refrigerator() const { return dynamic_cast<S_refrigerator*>(getParent()); }

void S_refrigerator_door::initData() {
    if (_status == kOpen) {
        showOpen();
        photoHide();
        if (S_refrigerator* f = refrigerator()) f->loadColdParticle();
    }
    // Passes the closed place even when the door is shown open; storing the shown one would shift
    // the door by kOpenOffset again at the next visit.
    updateNodeData(_pos);
}

void S_refrigerator_door::showOpen() {
    setPosition(openPlace());
    setPicture(_imgNamePre + "2.png");
}

void S_refrigerator_door::doorEvent() {
    if (_isDoorMove) return;
    // Turns 1 into 2 and 2 into 1.
    _status = _status % 2 + 1;
    if (_status == kOpen) openDoor();
    else closeDoor();
    setParam("status", _status);
}

void S_refrigerator_door::openDoor() {
    zk::soundEffect().play(kOpenSound);
    if (S_refrigerator* f = refrigerator()) f->loadColdParticle();
    showOpen();
    photoHide();
    updateNodeData(_pos);
    if (Main* m = Main::current())
        if (auto* carton = dynamic_cast<S_carton*>(m->_carton.lock().get())) carton->paperGuide();
}

void S_refrigerator_door::closeDoor() {
    zk::soundEffect().play(kCloseSound);
    if (S_refrigerator* f = refrigerator()) f->stopColdParticle();
    _isDoorMove = true;
    setPosition(_pos);
    setPicture(_imgNamePre + "1.png");
    photoShow();
    // Read before the squash starts, so the last scaling returns to the exact scale. The lock
    // keeps a second tap from reading a half-squashed one.
    const double sx = getScaleX(), sy = getScaleY();
    zk::A::at(this, {{"fn", [this] { updateNodeData(_pos); }},
                     {"scaleTo", kSquashTime, sx * kSquash, sy * kSquash},
                     {"scaleTo", kBackTime, sx, sy},
                     {"fn", [this] { _isDoorMove = false; }}});
}

void S_refrigerator_door::photoHide() {
    for (const auto& c : getChildren()) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (!item || !isSticker(*item)) continue;
        item->setVisible(false);
        // A hidden sticker must also stop taking touches; photoShow undoes both together.
        item->_ignoreTouch = true;
    }
}

void S_refrigerator_door::photoShow() {
    for (const auto& c : getChildren()) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (!item || !isSticker(*item)) continue;
        item->setVisible(true);
        item->_ignoreTouch = false;
    }
}

bool S_refrigerator_door::staticJudgeNode(common::DynamicNode& node, bool) {
    if (_status != kClosed || !isSticker(node)) {
        placeFloor(node, 0, true);
        return true;
    }
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const double w = box.width, h = box.height;
    engine::Vec2 point = box.bottom + engine::Vec2{0, h / 2};
    // Keeps the sticker inside the door: on a door 300 high, a 40 by 40 sticker is held to x 23 to
    // 180 and y 5 to 240.
    common::Tool::limitNodePos(point, kStickerMinX + w / 2, kStickerMaxX - w / 2, kStickerMinY,
                               getContentSize().height - kStickerTopMargin - h);
    common::PlaceParams p;
    p.z = kStickerDepth;
    placeBottomAt(node, point, p);
    // The status is read when the check runs, not when it is planned, so a door opened in the
    // meantime hides the new sticker.
    plan([this] {
        if (_status == kOpen) photoHide();
        else photoShow();
    }, kStickerCheck);
    return true;
}

void S_refrigerator_door::nodeTouchBegan(common::DynamicNode& node) {
    if (isSticker(node)) node.setVisible(true);
}

}  // namespace korvel_home
