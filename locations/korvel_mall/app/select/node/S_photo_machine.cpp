/*
 * Runs a booth whose curtain, popup and photo hand-out hang on a few shared flags. loadOther
 * builds the curtains, lamps and mask in the world root, and initData then applies the stored
 * status to them, so it has to come second. The mask is ignored while the curtain is open, which
 * leaves taps and drops to the booth itself. _isTouch swallows further taps while the curtain
 * moves. appearPhoto sends the new photos out through landPhoto, and freeAfter makes the booth
 * touchable again.
 */
#include "locations/korvel_mall/app/select/node/S_photo_machine.h"

#include <algorithm>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/S_normal.h"
#include "common/objects/pictures/D_photo.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

// Fingers down besides the one of this touch (a tap from code has none).
int otherFingers(double x, double y, const engine::TouchEvent& touches) {
    // The count covers all fingers, so this touch is taken off when it has an id at the point: two
    // fingers down then give 1.
    const int all = common::ZimoTool::instance().fingerNum();
    return std::max(0, all - (touches.idAt({x, y}) >= 0 ? 1 : 0));
}

}  // namespace

void S_photo_machine::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_photo_machine";
    _canPlaceRole = true;
    if (_imgName.empty()) _imgName = kPicture;
    const int status = common::Params::integer(params, "status", kClosed);
    _status = status == kOpen ? kOpen : kClosed;
}

void S_photo_machine::loadOther() {
    if (Main* m = Main::current()) m->_photoMachine = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return;
    // The curtains, the top and the lamps stand at fixed points of the floor that fit the
    // booth's place in the layout; each curtain is anchored at its outer edge.
    _doors[0] = engine::Sprite::create(kCurtain);
    // Opening scales the width to 0.3, and the anchor makes each curtain gather at its outer edge
    // instead of shrinking in place.
    _doors[0]->setAnchorPoint({0, 0.5});
    _doors[0]->setPosition(3425.5, 385);
    root->addChild(_doors[0], -8000);
    _doors[1] = engine::Sprite::create(kCurtain);
    _doors[1]->setFlippedX(true);
    _doors[1]->setAnchorPoint({1, 0.5});
    _doors[1]->setPosition(3629.5, 385);
    root->addChild(_doors[1], -8000);
    auto top = engine::Sprite::create(kTop);
    top->setPosition(3528.2, 487.2);
    root->addChild(top, -8000);
    for (int i = 1; i <= kLamps; ++i) {
        const std::size_t n = static_cast<std::size_t>(i - 1);
        _lampFrame[n] = i % 4;
        _lamps[n] = engine::Sprite::create("select/3/static/machine/lamp" + std::to_string(_lampFrame[n]) + ".png");
        _lamps[n]->setPosition(3350 + 35.4 * (i - 0.5), 530);
        root->addChild(_lamps[n], -8000);
    }
    std::weak_ptr<engine::Node> weak = weak_from_this();
    zk::A::cycle({{"delay", kLampStep}, {"fn", [weak] {
                      if (auto b = std::dynamic_pointer_cast<S_photo_machine>(weak.lock())) b->stepLamps();
                  }}})
        .at(this);

    _mask = common::S_normal::create(*root, {_position.x, 487.2}, {0.5, 1}, kMaskSize, -7000);
    _mask->onTouch = [weak](double x, double y, const engine::TouchEvent& touches) {
        auto b = std::dynamic_pointer_cast<S_photo_machine>(weak.lock());
        return b ? b->onTouchBegan2(x, y, touches) : false;
    };
    _mask->onDrop = [](common::DynamicNode& node, bool) {
        node.placeFloor();
        return true;
    };
    _mask->updateNodeData();
}

void S_photo_machine::stepLamps() {
    for (std::size_t n = 0; n < _lamps.size(); ++n) {
        _lampFrame[n] = (_lampFrame[n] + 1) % 3;
        if (_lamps[n]) _lamps[n]->setPicture("select/3/static/machine/lamp" + std::to_string(_lampFrame[n]) + ".png");
    }
}

void S_photo_machine::initData() {
    for (const auto& child : getChildren())
        if (auto* o = dynamic_cast<common::SceneObject*>(child.get()); o && !o->myType().empty()) o->setScale(kInsideScale);
    // The booth photos now in the world, in layout order (oldest first), for the cap.
    if (common::WorldRoot* root = common::ZimoTool::instance().rootNode())
        for (const auto& child : root->getChildren())
            if (auto photo = std::dynamic_pointer_cast<common::D_photo>(child); photo && photo->isBoothPhoto())
                _photos.push_back(photo);
    // A stored open curtain is set at once, without sound or movement. The mask has to be switched
    // off with it, or it would go on covering the opening.
    if (_status == kOpen) {
        for (const auto& door : _doors)
            if (door) door->setScaleX(kOpenCurtainScale);
        setMaskIgnored(true);
    }
}

void S_photo_machine::setMaskIgnored(bool ignored) {
    if (!_mask) return;
    _mask->_ignoreTouch = ignored;
    _mask->_ignoreDetect = ignored;
}

void S_photo_machine::onExitTransitionStart() {
    common::StaticNode::onExitTransitionStart();
    setParam("status", _status);
}

bool S_photo_machine::inCurtainArea(const engine::Vec2& p) const {
    // Only x is tested, both ends included: with a width of 200 the area runs from 50 to 150.
    // staticJudgeNode checks the height itself.
    const double w = getContentSize().width;
    return p.x >= 0.25 * w && p.x <= 0.75 * w;
}

bool S_photo_machine::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    if (_isTouch) return true;
    _isTouch = true;
    // The status flips before the test below, so kClosed there means the curtain was open when
    // tapped. Another finger on the screen turns the same tap into a plain closing.
    _status = _status == kOpen ? kClosed : kOpen;
    if (otherFingers(x, y, touches) == 0 && _status == kClosed && inCurtainArea(convertToNodeSpace({x, y}))) {
        // A tap into the open curtain: the popup opens and the curtain stays open.
        _status = kOpen;
        nextStep();
        _isTouch = false;
        return true;
    }
    openOrCloseCurtain(_status == kOpen);
    return true;
}

void S_photo_machine::openOrCloseCurtain(bool open) {
    setMaskIgnored(open);
    zk::soundEffect().play(open ? kOpenSound : kCloseSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (std::size_t i = 0; i < _doors.size(); ++i) {
        const auto& door = _doors[i];
        if (!door) continue;
        // This also drops an unlocking callback still pending from an earlier movement; the new
        // scale step on the second curtain carries a fresh one.
        door->stopAllActions();
        // Opening swings the first curtain to -4 and the second to 4, closing the other way round.
        // The sway takes 0.6 seconds beside the 0.8 seconds of scaling.
        const double sway = (i == 0 ? -4.0 : 4.0) * (open ? 1 : -1);
        zk::A::at(door, {{"easing", "sineout", {"rotateTo", 0.3, sway}}, {"rotateTo", 0.3, 0}});
        zk::Step::List scale{{"easing", "backout", {"scaleTo", 0.8, open ? kOpenCurtainScale : 1.0, 1.0}}};
        // The tap lock is released once, by the curtain started last, when its scaling ends.
        if (i == 1)
            scale.push_back({"fn", [weak] {
                                 if (auto b = std::dynamic_pointer_cast<S_photo_machine>(weak.lock())) b->_isTouch = false;
                             }});
        zk::A::at(door, std::move(scale));
    }
    // Without a second curtain that callback never comes, and every later tap would be swallowed.
    if (!_doors[1]) _isTouch = false;
}

bool S_photo_machine::staticJudgeNode(common::DynamicNode& node, bool) {
    // A character can go in only when its bottom is higher than the booth's, the curtain is open
    // and fewer than five children are counted. Everything else goes to the floor.
    if (node.isRole() && node.getBottomY() > getBottomY()) {
        engine::Vec2 p = referencePoint(node);
        if (common::ZimoTool::instance().getNodeChildNum(*this) < kMaxChildren && _status == kOpen && inCurtainArea(p) &&
            p.y > 0) {
            // The spot inside is clamped to x 53.5 to 173.5 and y 16 to 35, so a release at y 90
            // ends at 35.
            common::Tool::limitNodePos(p, 53.5, 173.5, 16, 35);
            common::PlaceParams params;
            params.pos = p;
            params.size = kInsideScale;
            node.placeNode(this, params);
            return true;
        }
    }
    node.placeFloor();
    return true;
}

void S_photo_machine::roleTouchEnded(common::DynamicNode& role, const engine::TouchEvent&) {
    // The finger that put the character in has lifted; any finger still down drags.
    if (role.holder().get() != this || common::ZimoTool::instance().fingerNum() != 0) return;
    nextStep();
}

void S_photo_machine::nextStep() {
    if (Main* m = Main::current()) m->loadPhotoMachinePopup();
}

void S_photo_machine::appearPhoto() {
    if (_newPhotos.empty()) return;
    _ignoreTouch = true;
    _ignoreDetect = true;
    _handingOut = _newPhotos;
    // Every new photo may have been thrown away already: then nothing keeps the booth.
    freeAfter(-1);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (std::size_t i = 0; i < _handingOut.size(); ++i) {
        // Photos land 20 to 50 to either side of kLandX, so x is 3331 to 3361 or 3401 to 3431.
        int d = zk::N::random(-50, -20);
        if (zk::N::random(1, 2) == 2) d = zk::N::random(20, 50);
        const int e = zk::N::random(10, 30);
        const engine::Vec2 landing{kLandX + d, _position.y - e};
        // Filed where it lands from now on: a floor left on the way keeps it there.
        if (auto photo = _handingOut[i].lock())
            common::ZimoTool::instance().saveOnItsWay(*photo, landing, landingZ(landing));
        // Photo i starts after 0.4 * i seconds and is done 0.7 later: the third starts at 0.8 and
        // ends at 1.5, so the flights overlap.
        const long n = static_cast<long>(i);
        // The booth keeps the time line, so a photo thrown away on its way still lets the
        // booth go at the end of its hop.
        zk::A::at(this, {{"delay", kPhotoEvery * static_cast<double>(i)},
                         {"fn", [weak, i, landing] {
                              if (auto b = std::dynamic_pointer_cast<S_photo_machine>(weak.lock())) b->landPhoto(i, landing);
                          }},
                         {"delay", kPhotoFlight},
                         {"fn", [weak, n] {
                              if (auto b = std::dynamic_pointer_cast<S_photo_machine>(weak.lock())) b->freeAfter(n);
                          }}});
    }
}

void S_photo_machine::landPhoto(std::size_t i, engine::Vec2 landing) {
    // The list may already be empty. With three photos of which the last two are gone,
    // freeAfter(0) clears it at 0.7 seconds, before the third one's turn at 0.8.
    if (i >= _handingOut.size()) return;
    auto photo = _handingOut[i].lock();
    // Thrown away before its turn: the others still come out.
    if (!photo) return;
    zk::Analytics::instance().event("photo_taken");
    zk::soundEffect().play(i % 2 == 0 ? "sfx26104103" : "sfx26104117");
    zk::soundEffect().play("sfx26107020");
    std::weak_ptr<common::D_photo> weakPhoto = photo;
    const double z = landingZ(landing);
    // The steps take 0.2, 0.3 and 0.2 seconds, together kPhotoFlight. A change to one of them has
    // to be matched there, or the booth is freed at the wrong moment.
    zk::A::at(photo, {{"moveBy", 0.2, engine::Vec2{0, -35}},
                      {"union", {"scaleTo", 0.3, photo->_size}, {"easing", "sinein", {"moveTo", 0.3, landing}}},
                      {"fn", [weakPhoto, z] {
                           auto p = weakPhoto.lock();
                           if (!p) return;
                           p->setLocalZOrder(z);
                           common::ZimoTool::instance().saveData(*p);
                           zk::soundEffect().play("sfx26107021");
                       }},
                      {"jumpBy", 0.2, engine::Vec2{0, 0}, 20, 1},
                      {"fn", [weakPhoto] {
                           if (auto p = weakPhoto.lock()) p->updateNodeData();
                       }}});
}

// A lower y gives a higher depth, so nearer photos cover farther ones: y 100 gives -734, y 80
// gives -534.
double S_photo_machine::landingZ(engine::Vec2 landing) { return -10 * landing.y + 266; }

engine::Vec2 S_photo_machine::handOutPoint() const { return {kLandX, _position.y - kMiddleDrop}; }

void S_photo_machine::freeAfter(long i) {
    // Passing -1 starts at index 0; passing the last index checks nothing and frees the booth.
    for (std::size_t k = static_cast<std::size_t>(i + 1); k < _handingOut.size(); ++k)
        if (!_handingOut[k].expired()) return;
    // A callback that comes after the booth was freed stops here, since going on would wipe photos
    // gathered in _newPhotos in the meantime.
    if (_handingOut.empty() && i >= 0) return;
    _ignoreTouch = false;
    _ignoreDetect = false;
    _newPhotos.clear();
    _handingOut.clear();
}

}  // namespace korvel_mall
