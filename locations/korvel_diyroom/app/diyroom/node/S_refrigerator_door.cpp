/*
 * Keeps a door's picture, place, panel and the refrigerator's cold air in step with one status
 * number. doorEvent changes the status, runs openDoor or closeDoor and saves the result; initData
 * takes the same path silently to show the saved state. _isDoorMove locks out further events
 * meanwhile: opening releases it at once, closing only when its squash has ended. The parent
 * refrigerator is looked up at each use, and the steps that need it are skipped when there is
 * none.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator_door.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {

// The open place comes first, the closed one second. In models 1 to 3 any door number other than 2
// gets door 1's places. A door without places changes its picture but is not moved.
std::optional<S_refrigerator_door::Places> S_refrigerator_door::places(int model, int door) {
    switch (model) {
    case 1:
        return door == 2 ? Places{{220.22, 64}, {207, 80}} : Places{{219.69, 215.48}, {207, 221}};
    case 2:
        return door == 2 ? Places{{254, 135}, {237.34, 150}} : Places{{-19, 135}, {0, 150}};
    case 3:
        return door == 2 ? Places{{254.44, 135}, {237, 151}} : Places{{-19, 135}, {0, 151}};
    case 4:
        if (door == 1) return Places{{213.87, -26}, {104.4, 8}};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

engine::Vec2 S_refrigerator_door::panelPlace(int model) {
    switch (model) {
    case 2:
        return {33.0, 169.6};
    case 3:
        return {35.9, 169.7};
    case 4:
        return {160.7, 181.9};
    default:
        return {142.9, 64.3};
    }
}

void S_refrigerator_door::ctor(const nlohmann::json& params) {
    common::S_baseDoor::ctor(params);
    _categoryName = "s_refrigerator_door";
    _tag = common::Params::integer(params, "tag", 1);
    _parentTag = common::Params::integer(params, "parentTag", 1);
    _status = common::Params::integer(params, "status", kClosed) == kOpen ? kOpen : kClosed;
    if (!_anchor) _anchor = _tag == 2 ? engine::Vec2{1, 0.5} : engine::Vec2{0, 0.5};
    _imgPre = "diyroom/static/s_refrigerator/" + std::to_string(_parentTag) + "/";
    // picture() joins _imgPre, _tag and _status, so all three are set before it: model 3, door 2,
    // open gives "3/door2_1.png" in the refrigerator folder.
    _imgName = picture();
    if (auto p = places(_parentTag, _tag)) {
        _doorInfo = *p;
        _hasPlaces = true;
    }
    _isDouble = common::Params::boolean(params, "isDouble", false);
}

std::string S_refrigerator_door::picture() const {
    return _imgPre + "door" + std::to_string(_tag) + "_" + std::to_string(_status) + ".png";
}

S_refrigerator* S_refrigerator_door::refrigerator() const { return dynamic_cast<S_refrigerator*>(getParent()); }

engine::Vec2 S_refrigerator_door::placeOf(engine::Vec2 p) const {
    S_refrigerator* r = refrigerator();
    if (!r || !r->_isFlip) return p;
    const double a = getAnchorPoint().x;
    const double pw = getContentSize().width * getScaleX();
    // Mirrors the door's whole span, not just its anchor point. With refrigerator width 300, p.x
    // 207, anchor 0 and door width 100, the span 207 to 307 becomes -7 to 93, so x is -7.
    return {r->getContentSize().width - p.x + (2 * a - 1) * pw, p.y};
}

void S_refrigerator_door::loadOther() {
    closeDoor(true);
    if (_tag != 1) return;
    _startPos = panelPlace(_parentTag);
    _temp = common::Tool::addPicture(*this, kPanel, _startPos, 1);
}

double S_refrigerator_door::restScale() const {
    // Divides the holder's size out: size 1 in a holder of size 2 rests at 0.5. A holder size of 0
    // is not divided by.
    auto* holder = dynamic_cast<const common::SceneObject*>(getParent());
    return holder && holder->_size != 0 ? _size / holder->_size : _size;
}

void S_refrigerator_door::settle() {
    stopAllActions();
    setScale(restScale());
    // Stopping the actions also drops closeDoor's last step, which would have released the lock,
    // so it is released here.
    _isDoorMove = false;
}

void S_refrigerator_door::initData() {
    // Built in a mirrored refrigerator (whose children are built after it), the door
    // mirrors itself here.
    if (S_refrigerator* r = refrigerator(); r && r->_isFlip) {
        setFlippedX(true);
        setTemp(true);
    }
    settle();
    doorEvent(true);
}

void S_refrigerator_door::doorEvent(bool noSnd) {
    if (_isDoorMove) return;
    _isDoorMove = true;
    // Swaps the two states: 1 % 2 + 1 = 2 and 2 % 2 + 1 = 1.
    if (!noSnd) _status = _status % 2 + 1;
    if (_status == kOpen) openDoor(noSnd);
    else closeDoor(noSnd);
    setParam("status", _status);
}

void S_refrigerator_door::openDoor(bool noSnd) {
    if (!noSnd) zk::soundEffect().play(kOpenSound);
    if (_temp) _temp->setVisible(false);
    if (S_refrigerator* r = refrigerator()) r->loadColdParticle(_tag);
    // The picture goes first because placeOf measures the door's width.
    setPicture(picture());
    if (_hasPlaces) setPosition(placeOf(_doorInfo.open));
    updateNodeData();
    _isDoorMove = false;
}

void S_refrigerator_door::closeDoor(bool noSnd) {
    if (!noSnd) zk::soundEffect().play(kCloseSound);
    if (_temp) _temp->setVisible(true);
    if (S_refrigerator* r = refrigerator()) r->stopColdParticle(_tag);
    setPicture(picture());
    if (_hasPlaces) setPosition(placeOf(_doorInfo.close));
    // The squash ends 0.15 seconds later; the weak pointer lets the last step do nothing if the
    // door is gone by then. The node data is updated there, with the scale back at rest.
    std::weak_ptr<engine::Node> self = weak_from_this();
    const double rest = restScale();
    zk::A::at(this, {{"scaleTo", kSquashTime, rest * kSquash},
                     {"scaleTo", kBackTime, rest},
                     {"fn", [self] {
                          auto d = std::dynamic_pointer_cast<S_refrigerator_door>(self.lock());
                          if (!d) return;
                          d->updateNodeData();
                          d->_isDoorMove = false;
                      }}});
}

void S_refrigerator_door::setTemp(bool isFlip) {
    if (!_temp) return;
    if (isFlip) _temp->setPositionX(getContentSize().width - _startPos.x);
    else _temp->setPosition(_startPos);
}

bool S_refrigerator_door::staticJudgeNode(common::DynamicNode& node, bool behind) {
    S_refrigerator* r = refrigerator();
    return r && r->staticJudgeNode(node, behind);
}

}  // namespace korvel_diyroom
