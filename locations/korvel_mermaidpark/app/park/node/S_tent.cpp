/*
 * Takes drops while its door is open and closes over them with a zipper animation. staticJudgeNode
 * answers for every drop: it lays a character down in the pose of its category, places a small
 * item, or sends the rest to the floor, and returns true in all three cases. The children are
 * themselves the record of the contents: getRoleNum counts the characters among them, and initData
 * gives restored ones their pose again. A tap runs closeTent or openTent, which change the
 * children's z around the animation and store the new status when it ends.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_tent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {

// Base scale of a character by category. Lying down, it is multiplied by the putFactor from kPut,
// so an adult lies at 0.76 * 0.75 = 0.57.
const std::map<std::string, double> kRoleSize = {
    {"adult", 0.76},  {"child", 0.81},   {"kzFather", 0.85}, {"kzMother", 0.81}, {"kz", 0.81},
    {"baby", 0.81},   {"capsule", 0.76}, {"tree", 0.7},      {"shark", 0.81},    {"banger", 0.85},
    {"alien", 1},     {"banana", 0.81},  {"clam", 0.76},     {"octopusLifeguard", 0.76},
    {"octopusSister", 0.8}, {"apple", 0.65}, {"coconut", 0.81}, {"star", 0.76}, {"bread", 0.8}};
constexpr double kDefaultRoleSize = 0.81;

// Each entry holds the putFactor, the lying angle in degrees and the offset of the character's
// centre from the point (165, 165) in the tent. A category missing here or in kRoleSize gets the
// default, so a new one works but may need its own entry to lie well.
const std::map<std::string, S_tent::PutConfig> kPut = {
    {"adult", {0.75, 75, {-20, 0}}},      {"child", {0.75, 75, {0, -20}}},    {"kzFather", {0.7, 85, {-55, 40}}},
    {"kzMother", {0.75, 75, {-25, 10}}},  {"kz", {0.75, 75, {0, -10}}},       {"baby", {0.75, 75, {0, 0}}},
    {"capsule", {0.75, 90, {0, 40}}},     {"tree", {0.75, 105, {0, 35}}},     {"shark", {0.75, 90, {0, 35}}},
    {"banger", {0.75, 85, {0, 30}}},      {"alien", {0.75, 95, {40, 0}}},     {"banana", {0.75, 85, {30, 0}}},
    {"clam", {0.65, 75, {20, -40}}},      {"octopusLifeguard", {0.65, 75, {27, -50}}},
    {"octopusSister", {0.75, 75, {0, -30}}}, {"apple", {0.65, 75, {0, -20}}}, {"coconut", {0.75, 75, {40, -30}}},
    {"star", {0.75, 75, {0, 0}}},         {"bread", {0.75, 75, {0, 0}}}};
const S_tent::PutConfig kDefaultPut{0.75, 75, {0, 0}};

constexpr const char* kCloseSound = "sfx26112017";
constexpr const char* kOpenSound = "sfx26112016";
constexpr const char* kLaySound = "sfx26102046";

// Child character 16 wears hair whose part 2 does not fit lying in the tent.
bool hidesHair(const common::RoleNode& role) { return role._categoryName == "child" && role._name == "16"; }

}  // namespace

double S_tent::getRoleSize(const common::SceneObject& node) {
    auto it = kRoleSize.find(node._categoryName);
    return it == kRoleSize.end() ? kDefaultRoleSize : it->second;
}

S_tent::PutConfig S_tent::getPutConfig(const common::SceneObject& node) {
    auto it = kPut.find(node._categoryName);
    return it == kPut.end() ? kDefaultPut : it->second;
}

void S_tent::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_tent";
    _canPlaceRole = true;
    _status = common::Params::integer(params, "status", kOpen) == kClosed ? kClosed : kOpen;
    _tentImgPre = common::Tool::isEaster() ? "park/static/tent/open_easter/" : "park/static/tent/open/";
    // The tent has no picture of its own to take a size from, so the size is given outright and
    // loadOther adds the visible parts as sprites.
    _imgName.clear();
    _contentSizeParam = engine::Size{kWidth, kHeight};
}

std::string S_tent::zipperFrame(int n) const { return _tentImgPre + "1_" + std::to_string(n) + ".png"; }

void S_tent::loadOther() {
    setContentSize({kWidth, kHeight});
    auto add = [this](const std::string& name, engine::Vec2 pos, double z, double scale) {
        auto s = engine::Sprite::create(name);
        s->setAnchorPoint({0, 0});
        s->setPosition(pos);
        s->setScale(scale);
        addChild(s, z);
        return s;
    };
    add("park/static/tent/shadow.png", {0, 0}, -20, 1);
    add("park/static/tent/2.png", {147, 10}, -10, 1.3);
    const double y = common::Tool::isEaster() ? -kEasterDrop : 0;
    // The zipper starts on the frame where its animation would have ended: 6 when closed, 1 when
    // open. At z 10 it covers the contents, which sit at -1 or 1, in front of the back part at
    // -10.
    _zipper = add(zipperFrame(_status == kClosed ? kFrames : 1), {0, y}, 10, 1.577);
}

void S_tent::initData() {
    for (const auto& c : getChildren()) {
        auto* obj = dynamic_cast<common::SceneObject*>(c.get());
        // The tent's own sprites are among the children too; only scene objects with a type are
        // contents.
        if (!obj || obj->myType().empty()) continue;
        if (_status == kClosed) obj->setLocalZOrder(-1);
        if (obj->isRole()) {
            const PutConfig put = getPutConfig(*obj);
            // Scale and angle are worked out again from the tables, by the same product that
            // staticJudgeNode uses, while the restored position is left alone.
            obj->setScale(getRoleSize(*obj) * put.putFactor);
            obj->setRotation(put.angle);
        }
    }
}

engine::Rect S_tent::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Only the height grows, from 270 to 486 for an unscaled tent; the origin and the width stay
    // as they are.
    box.size.height *= kBoxHeightFactor;
    return box;
}

bool S_tent::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (_isTouch) return true;
    // Held until the animation's callback, so a tap in the meantime is swallowed and cannot start
    // a second zipper run.
    _isTouch = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto done = [weak] {
        if (auto t = std::dynamic_pointer_cast<S_tent>(weak.lock())) t->_isTouch = false;
    };
    if (_status == kOpen)
        closeTent(done);
    else
        openTent(done);
    return true;
}

void S_tent::closeTent(std::function<void()> callback) {
    zk::soundEffect().play(kCloseSound);
    // The contents go down before the first frame, while openTent raises them only after its last,
    // so they stay low through the motion both ways. Six frames at 1/12 s take half a second.
    controlChildrenZorder(true);
    std::vector<std::string> frames;
    for (int n = 1; n <= kFrames; ++n) frames.push_back(zipperFrame(n));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _zipper->runAction(engine::Sequence::create({engine::Animate::create(frames, kFrameTime), engine::CallFunc::create([weak, callback] {
                                                     auto t = std::dynamic_pointer_cast<S_tent>(weak.lock());
                                                     if (!t) return;
                                                     t->changeState(kClosed);
                                                     if (callback) callback();
                                                 })}));
}

void S_tent::openTent(std::function<void()> callback) {
    zk::soundEffect().play(kOpenSound);
    std::vector<std::string> frames;
    for (int n = kFrames; n >= 1; --n) frames.push_back(zipperFrame(n));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _zipper->runAction(engine::Sequence::create({engine::Animate::create(frames, kFrameTime), engine::CallFunc::create([weak, callback] {
                                                     auto t = std::dynamic_pointer_cast<S_tent>(weak.lock());
                                                     if (!t) return;
                                                     t->controlChildrenZorder(false);
                                                     // Until this point the status is still closed, so a
                                                     // drop during the opening goes to the floor.
                                                     t->changeState(kOpen);
                                                     if (callback) callback();
                                                 })}));
}

void S_tent::controlChildrenZorder(bool down) {
    for (const auto& c : getChildren()) {
        auto* obj = dynamic_cast<common::SceneObject*>(c.get());
        if (obj && !obj->myType().empty()) obj->setLocalZOrder(down ? -1 : 1);
    }
}

void S_tent::changeState(int status) {
    _status = status;
    setParam("status", status);
}

int S_tent::getRoleNum() const {
    int n = 0;
    for (const auto& c : getChildren())
        if (auto* obj = dynamic_cast<common::SceneObject*>(c.get()); obj && obj->isRole()) ++n;
    return n;
}

bool S_tent::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 o = common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    const common::DropBox box = common::DropBox::of(*this, node.getWorldBoundingBox());
    engine::Vec2 t = box.bottom - o;
    const bool fits = node.isRole() || (box.width < kItemMaxWidth && box.height < kItemMaxHeight);
    // The size limit binds items only, but the last test binds both: once a character lies inside,
    // further items are refused as well, so they have to go in first. The x limits are exclusive,
    // while y = -20 still counts.
    const bool takes = node._categoryName != "d_kite" && _status == kOpen && t.x > kTakeMinX && t.x < kTakeMaxX &&
                       t.y >= kTakeMinY && fits && getRoleNum() == 0;
    if (!takes) {
        placeFloor(node, kFloorAllowance);
        return true;
    }
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        if (hidesHair(*role)) role->getHair(2)->setVisible(false);
        role->roleNodeFall();
        role->_status = 4;
        const double r = getRoleSize(*role);
        const PutConfig put = getPutConfig(*role);
        // A wide character is laid higher: a drop box 140 wide gives 140 / 2 - 50 = 20, and one up
        // to 100 wide gives 0.
        const double lift = std::max(0.0, box.width / 2 - kLiftFrom);
        const double scale = r * put.putFactor;
        role->setRotation(put.angle);
        // From the centre to the anchor of the lying character, at its lying scale and
        // angle (a positive angle turns clockwise).
        const engine::Vec2 a = role->getAnchorPoint();
        const engine::Size& size = role->getContentSize();
        // Vector from the anchor to the centre of the upright character at its lying scale. With
        // anchor (0.5, 0), height 200 and scale 0.57 it is (0, 57).
        const engine::Vec2 up{(0.5 - a.x) * size.width * scale, (0.5 - a.y) * size.height * scale};
        const double rad = put.angle * M_PI / 180;
        // Turns that vector clockwise by the angle and reverses it. For (0, 57) at 75 degrees the
        // result is about (-55, -15), so the feet lie to the left and a little below the centre.
        const engine::Vec2 toAnchor{-(up.x * std::cos(rad) + up.y * std::sin(rad)), -(-up.x * std::sin(rad) + up.y * std::cos(rad))};
        const engine::Vec2 centre{kLieCentre + put.offset.x, kLieCentre + put.offset.y + lift};
        zk::soundEffect().play(kLaySound);
        common::PlaceParams p;
        // An adult with a lift of 20 has its centre at (145, 185); adding (-55, -15) puts the
        // anchor at about (90, 170).
        p.pos = centre + toAnchor;
        p.z = 1;
        p.size = scale;
        p.angle = put.angle;
        p.high = 5;
        role->placeNode(this, p);
        // Set again so that the character ends with status 4 whatever placeNode did to it.
        role->_status = 4;
        return true;
    }
    const double w = box.width;
    // The half widths keep the whole item inside x 240 to 350: one 60 wide has its middle held to
    // 270 to 320. Its y is held to a strip 10 high, shifted by o.y.
    common::Tool::limitNodePos(t, kTakeMinX + w / 2, 350 - w / 2, 45 + o.y, 55 + o.y);
    t.x += o.x;
    common::PlaceParams p;
    p.pos = t;
    p.z = 1;
    node.placeNode(this, p);
    return true;
}

void S_tent::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    // Items need nothing undone; only a character was turned and scaled to lie down.
    if (!role) return;
    role->setIgnoreDetect(false);
    // The anchor of a lying character is off to one side of its body, so it moves 0.4 * 270 = 108
    // to the right before standing up: an adult laid at x 90 rises at 198.
    role->setPositionX(role->getPositionX() + kStandUpShare * kHeight);
    role->setRotation(0);
    // Puts back the character's own size in place of the reduced lying scale.
    role->setScale(role->_size);
    role->recovery();
    // The hair hidden for lying down shows again when the character stands up.
    if (hidesHair(*role)) role->getHair(2)->setVisible(true);
}

}  // namespace korvel_mermaidpark
