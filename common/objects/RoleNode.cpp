/*
 * Sets up a character from its params and moves it between standing, sitting, lying and one-legged
 * poses. Each pose method sets _status and then calls savePose, which writes the pose into the
 * record; initData takes it up again through the same methods. Body parts and legs are found by
 * number in _parts, which holds weak pointers, while _partNode, _leftLeg and _rightLeg hold shared
 * ones.
 */
#include "common/objects/RoleNode.h"

#include <cstdlib>

#include "common/layers/BaseMainLayer.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/RotateTo.h"

namespace common {

RoleNode::RoleNode() { _myType = "RoleNode"; }

void RoleNode::ctor(const nlohmann::json& params) {
    DynamicNode::ctor(params);
    _name = Params::text(params, "name");
    // A name stored as the number 21 becomes "21", which also gives role index 21 when the params
    // have no roleIndex; atoi makes 0 of a name that doesn't start with a number.
    if (_name.empty() && Params::number(params, "name")) _name = std::to_string(Params::integer(params, "name", 0));
    _roleIndex = Params::integer(params, "roleIndex", std::atoi(_name.c_str()));
    _sex = Params::integer(params, "sex", 1);
    // SceneObject::ctor leaves 0 when the params have no status; a character counts that as
    // standing.
    if (_status == 0) _status = 1;
    _categoryName = Params::text(params, "kind", "adult");
    _isDiyRole = Params::boolean(params, "isDiyRole", false);
    const bool boy = _sex == 1 || _sex == 4;
    // A child of sex 4 gets 1, an adult of sex 2 gets 5, and a baby, like other kinds, gets 3. A
    // soundIndex of 9 falls back to the same value below.
    const int byKind = _categoryName == "child" ? (boy ? 1 : 2) : _categoryName == "adult" ? (boy ? 4 : 5) : 3;
    _soundIndex = Params::integer(params, "soundIndex", byKind);
    if (_soundIndex < 1 || _soundIndex > 5) _soundIndex = byKind;
}

double RoleNode::sitDropOf(const std::string& kind) {
    if (kind == "baby") return 0.12;
    if (kind == "child") return 0.08;
    return 0;
}

void RoleNode::initData() {
    DynamicNode::initData();
    _liePose = Params::integer(_myInfo ? _myInfo->params : nlohmann::json(), "liePose", 0);
    const int leg = Params::integer(_myInfo ? _myInfo->params : nlohmann::json(), "raisedLeg", 0);
    // The record's place already has the pose's drop in it: only the pose is taken again.
    if (_status == 2) sitAction();
    else if (_status == 3 && _liePose != 0) lieLeftAction(true, _liePose);
    else if (_status == 3) lieAction();
    else if (_status == kOneLegStatus && leg != 0) legRaiseAction(leg, true);
}

void RoleNode::savePose() {
    if (!_myInfo) return;
    // While the location is built, a holder laying or seating a character again does so
    // from what the records keep; its own initData then takes the pose its record names.
    if (BaseMainLayer* layer = ZimoTool::instance().mainLayer(); layer && layer->restoringPieces()) return;
    // Asked before the writes below. A standing character whose record has no status key passes
    // null, so none is added; one saved as sitting has the key, and its 2 becomes 1.
    const bool named = _myInfo->params.contains("status");
    setParam("status", _status == 1 && !named ? nlohmann::json() : nlohmann::json(_status));
    // Null erases the key, so a lying pose or raised leg that no longer fits the status can't come
    // back at the next build.
    setParam("liePose", _status == 3 && _liePose != 0 ? nlohmann::json(_liePose) : nlohmann::json());
    setParam("raisedLeg", _status == kOneLegStatus && _raisedLeg != 0 ? nlohmann::json(_raisedLeg) : nlohmann::json());
}

// Nothing is moved here: the caller applies the drop. A child 200 units high returns 0.08 * 200 =
// 16, an adult 0.
double RoleNode::sitAction() {
    _status = 2;
    savePose();
    return sitDropOf(_categoryName) * getContentSize().height;
}

void RoleNode::lieAction() {
    _status = 3;
    // Cleared before savePose, so the record keeps no liePose and initData chooses this pose over
    // lieLeftAction.
    _liePose = 0;
    savePose();
}

void RoleNode::recovery() {
    _status = 1;
    savePose();
}

void RoleNode::setIgnoreDetect(bool flag) {
    _ignoreDetect = flag;
    for (const auto& part : _partNode) part->_ignoreDetect = flag;
}

// Places come from the content size at the first call and aren't updated later: at 200 by 400 the
// head sits at (100, 340) and the left hand at (30, 200).
void RoleNode::loadPartNodes() {
    if (!_partNode.empty()) return;
    const engine::Size size = getContentSize();
    auto part = [&](int n, const char* kind, int dir, engine::Vec2 at, double z) {
        auto node = RolePart::create(kind, dir);
        node->setPosition(at);
        addChild(node, z);
        _parts[n] = node;
        _partNode.push_back(node);
    };
    part(kHeadPart, "head", 1, {size.width / 2, size.height * 0.85}, 1);
    part(2, "body", 1, {size.width / 2, size.height * 0.5}, 0);
    part(kLeftHandPart, "hand", -1, {size.width * 0.15, size.height * 0.5}, 1);
    part(kRightHandPart, "hand", 1, {size.width * 0.85, size.height * 0.5}, 1);
    _backHead = engine::Node::create();
    _backHead->setPosition({size.width / 2, size.height * 0.85});
    addChild(_backHead, -1);
}

engine::Node* RoleNode::partOf(int part) const {
    auto it = _parts.find(part);
    return it == _parts.end() ? nullptr : it->second.lock().get();
}

void RoleNode::showHair() {
    for (const auto& [n, hair] : _hairs) hair->setVisible(true);
    _hairIsShow = true;
}

engine::Node* RoleNode::getHair(int part) {
    // A reference into the map, so the node made below is stored there and later calls return the
    // same one.
    std::shared_ptr<engine::Node>& hair = _hairs[part];
    if (!hair) {
        hair = engine::Node::create();
        addChild(hair);
    }
    return hair.get();
}

// The side is told by comparing with kLeftLegAt exactly, so callers must pass one of the two
// constants.
engine::Node* RoleNode::leg(std::shared_ptr<engine::Node>& part, double at) {
    if (!part) {
        part = RolePart::create("leg", at == kLeftLegAt ? -1 : 1);
        addChild(part);
        _parts[at == kLeftLegAt ? kLeftLegPart : kRightLegPart] = part;
    }
    // Set on every call, so the leg follows a changed width: at width 200 the legs stand at 60 and
    // 140.
    part->setPosition({getContentSize().width * at, 0});
    return part.get();
}

engine::Vec2 RoleNode::legRestPosition(int part) const {
    return {getContentSize().width * (part == kLeftLegPart ? kLeftLegAt : kRightLegAt), 0};
}

void RoleNode::legRaiseAction(int part, bool atBuild) {
    if (part != kLeftLegPart && part != kRightLegPart) return;
    engine::Node* leg = part == kLeftLegPart ? getLeftLeg() : getRightLeg();
    if (!leg) return;
    _status = kOneLegStatus;
    _raisedLeg = part;
    savePose();
    // The left leg lifts out to the left, the right one to the right.
    const double angle = part == kLeftLegPart ? kLegRaiseDegrees : -kLegRaiseDegrees;
    // An earlier swing still running would go on turning the leg against the new angle.
    leg->stopAllActions();
    if (atBuild)
        leg->setRotation(angle);
    else
        leg->runAction(engine::RotateTo::create(kLegRaiseTime, angle));
}

void RoleNode::standUp() {
    if (_status == 1) return;
    recovery();
    resetLegs();
}

// The getters make a leg that doesn't exist yet, so both legs exist afterwards.
void RoleNode::resetLegs() {
    _raisedLeg = 0;
    for (int part : {kLeftLegPart, kRightLegPart})
        if (engine::Node* leg = part == kLeftLegPart ? getLeftLeg() : getRightLeg()) {
            leg->setRotation(0);
            leg->setPosition(legRestPosition(part));
        }
}

engine::Node* RoleNode::getMouth() const {
    auto it = _parts.find(1);
    return it == _parts.end() ? nullptr : it->second.lock().get();
}

void RoleNode::loadChangeParticle() {
    auto effect = Tool::createParticle(kChangeParticle, this);
    effect->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    effect->setLocalZOrder(1000);
}

void RoleNode::lieLeftAction(bool, int pose) {
    _status = 3;
    // Never 0 here, which is how initData tells this pose from lieAction; a pose of 7 becomes 1.
    _liePose = pose == 2 ? 2 : 1;
    savePose();
}

void RoleNode::roleNodeFall() {
    // Gathered first, because an item that falls may leave the child list while it is being
    // walked.
    std::vector<std::shared_ptr<DynamicNode>> carried;
    for (const auto& c : getChildren())
        if (auto item = std::dynamic_pointer_cast<DynamicNode>(c); item && item->isItem() && item->_categoryName != kWornCategory)
            carried.push_back(item);
    for (const auto& item : carried) item->placeFloor();
    for (const auto& [i, weak] : _parts)
        if (auto part = std::dynamic_pointer_cast<RolePart>(weak.lock())) part->updatePlaceNode();
}

RolePart* RoleNode::partNode(int i) const {
    auto it = _parts.find(i);
    return it == _parts.end() ? nullptr : dynamic_cast<RolePart*>(it->second.lock().get());
}

}  // namespace common
