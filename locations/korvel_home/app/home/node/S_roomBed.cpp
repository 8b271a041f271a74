/*
 * Decides where a dropped character or item lands on the bed, and shows a sleeper again after
 * loading. A drop enters at staticJudgeNode: characters go through judgeRole, items through the
 * bands of judgeItem. A sleeper is shown turned, resized and shifted by its kind. That shift is
 * added in staticJudgeNode and initData and taken off in roleTouchBegan, so all three must get the
 * same value from getRoleOffset. _isPlaceRole admits one sleeper at a time; it is not saved, and
 * initData sets it again from the children.
 */
#include "locations/korvel_home/app/home/node/S_roomBed.h"

#include <string_view>

#include "common/objects/RoleNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"

namespace korvel_home {
namespace {

struct KindFactor {
    std::string_view kind;
    double factor;
};
struct KindOffset {
    std::string_view kind;
    engine::Vec2 offset;
};

// The sleeper's size by kind: it lies at this factor times its own size.
constexpr KindFactor kSleeperSizes[] = {
    {"baby", 1},     {"tree", 0.55},      {"apple", 0.55}, {"octopusLifeguard", 0.6}, {"clam", 0.6},
    {"octopusSister", 0.8}, {"alien", 0.9}, {"star", 0.6}, {"banana", 0.8},          {"pineapple", 0.75},
    {"bread", 0.6},  {"kzFather", 0.7},   {"shark", 0.7},
};
// Used for kinds missing from the table and for adults, whom getRoleSize handles before it reads
// the table.
constexpr double kOtherSleeperSize = 0.81;
// One adult, the one whose name number is 48, lies smaller than the others.
constexpr std::string_view kSmallAdultName = "48";
constexpr double kSmallAdultSize = 0.7;

// The sleeper's shift by kind, added after it is laid down and taken off when it gets up.
constexpr KindOffset kSleeperOffsets[] = {
    {"adult", {106, 70}},          {"child", {70, 70}},   {"kz", {90, 70}},        {"kzFather", {130, 90}},
    {"kzMother", {136, 80}},       {"peasecod", {80, 70}}, {"baby", {50, 55}},      {"tree", {20, 70}},
    {"apple", {20, 100}},          {"octopusLifeguard", {20, 120}}, {"clam", {20, 120}}, {"octopusSister", {20, 100}},
    {"alien", {20, 50}},           {"star", {20, 80}},    {"banana", {20, 60}},    {"pineapple", {35, 70}},
    {"bread", {20, 70}},           {"banger", {80, 70}},  {"shark", {50, 70}},     {"icecream", {60, 70}},
    {"capsule", {50, 75}},         {"officer", {120, 70}},
};
constexpr engine::Vec2 kOtherSleeperOffset{60, 70};

}  // namespace

void S_roomBed::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_roomBed";
    if (_imgName.empty()) _imgName = "home/static/bed/1.png";
    _ignoreTouch = true;
    _canPlaceRole = true;
}

// The base loads first because mask2 is centred on the content size. The last number of each row
// is a depth: the desk at 2 lies behind a sleeper (6) but in front of the toy box in its slot (1).
void S_roomBed::loadDisplay() {
    common::StaticNode::loadDisplay();
    const engine::Size size = getContentSize();
    addPictures(*this, {{"home/static/bed/mask1.png", {39.6, 320.3}, 9999},
                        {"home/static/bed/mask2.png", {size.width / 2, size.height / 2}, 9999},
                        {"home/static/bed/desk.png", {261.2, 102.5}, 2},
                        {"home/static/bed/cabinet.png", {498.6, 88.1}, 0},
                        {"home/static/bed/drawermask1.png", {509.6, 184.2}, 600},
                        {"home/static/bed/drawermask2.png", {520.6, 82.7}, 500},
                        {"home/static/bed/drawermask3.png", {535.9, -4.6}, 400},
                        {"home/static/bed/shadow.png", {333.3, 321.6}, 0},
                        {"home/static/bed/topfront.png", {259.0, 272.5}, 1000}});
}

void S_roomBed::loadOther() {
    Main* main = Main::current();
    if (main && main->_sceneName == "home") main->_bed = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

// Brings children loaded with the bed back to the state a drop leaves them in. Children that are
// not DynamicNode, such as the bed's own pictures, are skipped.
void S_roomBed::initData() {
    for (const auto& child : getChildren()) {
        auto* node = dynamic_cast<common::DynamicNode*>(child.get());
        if (!node) continue;
        if (node->isRole()) {
            // The saved place is the one before the shift.
            changeStatus(kTaken);
            // Dividing by _size cancels the bed's own scale, which its children inherit: a tree of
            // size 1 on a bed of size 1.1 gets 0.55 / 1.1 = 0.5.
            node->setScale(node->_size * getRoleSize(*node) / _size);
            node->setRotation(kSleepAngle);
            node->setPosition(node->getPosition() + getRoleOffset(*node));
        } else if (node->_categoryName == kBasketKind && node->getPositionY() < kToyBoxRestoreBelowY) {
            // The same flag that staticJudgeNode sets when the toy box is dropped into its slot.
            node->_ignoreDetect = true;
        }
    }
}

// The lower left corner stays put, so the box grows to the right and upwards: 500 x 400 becomes
// 600 x 640.
engine::Rect S_roomBed::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.width *= kInteractiveWidth;
    box.size.height *= kInteractiveHeight;
    return box;
}

double S_roomBed::getRoleSize(const common::DynamicNode& node) {
    if (node._categoryName == "adult") {
        auto* role = dynamic_cast<const common::RoleNode*>(&node);
        return role && role->_name == kSmallAdultName ? kSmallAdultSize : kOtherSleeperSize;
    }
    for (const KindFactor& k : kSleeperSizes)
        if (node._categoryName == k.kind) return k.factor;
    return kOtherSleeperSize;
}

// Depends on the kind alone, so the shift subtracted on lifting equals the one added on laying
// down.
engine::Vec2 S_roomBed::getRoleOffset(const common::DynamicNode& node) {
    if (!node.isRole()) return {0, 0};
    for (const KindOffset& k : kSleeperOffsets)
        if (node._categoryName == k.kind) return k.offset;
    return kOtherSleeperOffset;
}

bool S_roomBed::staticJudgeNode(common::DynamicNode& node, bool) {
    if (node.isRole()) {
        auto* role = dynamic_cast<common::RoleNode*>(&node);
        if (!role) return false;
        // Measured before judgeRole turns the character, so the bounds apply to the pose in which
        // it was dropped.
        const engine::Vec2 ref = common::DropBox::of(*this, node.getWorldBoundingBox()).bottom;
        std::optional<common::PlaceParams> place = judgeRole(*role, ref);
        if (!place) return false;
        node.placeNode(this, *place);
        // Must follow placeNode, which sets the unshifted place; a shift added earlier would be
        // overwritten.
        node.setPosition(node.getPosition() + getRoleOffset(node));
        return true;
    }
    std::optional<ItemPlace> place = judgeItem(node);
    if (!place) return false;
    common::PlaceParams params;
    params.z = place->z;
    params.high = kItemHop;
    placeBottomAt(node, place->bottom, params);
    // Later drops near the bed must not fall into the toy box.
    if (place->toyBox) node._ignoreDetect = true;
    return true;
}

// Tries the bands from top to bottom and returns the first that fits. Between y 237 and 270 the
// mattress and desk bands overlap, and the mattress wins. Only the slot ignores the exact drop
// point: a toy box let go at (300, 40) lands at (336.9, 0).
std::optional<S_roomBed::ItemPlace> S_roomBed::judgeItem(const common::DynamicNode& node) const {
    const common::DropBox box = common::DropBox::of(*this, node.getWorldBoundingBox());
    const double w = box.width, h = box.height;
    engine::Vec2 p = box.bottom;

    // The mattress.
    if (p.y > 237 && p.x > 75 && p.x < 570) {
        // Half the width keeps the item's sides within 75 to 550: one 50 wide, dropped at (80,
        // 400), lands at (100, 330).
        common::Tool::limitNodePos(p, 75 + w / 2, 550 - w / 2, 265, 330);
        return ItemPlace{p};
    }
    // The desk: its left end takes only narrow things, its right part the rest; the
    // middle, where the drawing board stands, takes nothing.
    if (p.y > 90 && p.y < 270 && p.x > 85 && p.x < 435 && w < 200 && h < 115) {
        if (p.x > 85 && p.x < 130 && w < 65) {
            common::Tool::limitNodePos(p, 95 + w / 2, 125 - w / 2, 115, 120);
        } else if (p.x > 330 && p.x < 435) {
            // The upper limit sinks with the height, so the item's top stays at 180 or lower: one
            // 60 wide and 40 high gets x 360 to 390 and y 110 to 140.
            common::Tool::limitNodePos(p, 330 + w / 2, 420 - w / 2, 110, 180 - h);
        } else {
            // Also reached by an item 65 or wider at the left end. The search stops here, without
            // trying the slot below.
            return std::nullopt;
        }
        return ItemPlace{p};
    }
    // The toy box's slot under the desk.
    if (node._categoryName == kBasketKind && node._tag == kToyBoxTag && p.y > -15 && p.y < 100 && p.x > 241 &&
        p.x < 448)
        return ItemPlace{kToyBoxSlot, kToyBoxZ, true};
    return std::nullopt;
}

std::optional<common::PlaceParams> S_roomBed::judgeRole(common::RoleNode& role, const engine::Vec2& ref) {
    // All refusals happen here, before the character is changed, so a refused one keeps its pose,
    // angle and scale.
    if (_isPlaceRole != kFree || !(ref.x > kSleeperMinX && ref.x < kSleeperMaxX && ref.y > kSleeperAboveY))
        return std::nullopt;
    partNodeFall(role);
    role.setRotation(kSleepAngle);
    const double size = role._size * getRoleSize(role);
    // Its middle on the sleeping point, measured at the size it will lie at.
    const double oldScaleX = role.getScaleX(), oldScaleY = role.getScaleY();
    // The scale is set only for measuring, by the same formula as in initData, and put back below;
    // the lasting size travels undivided in place.size.
    role.setScale(size / _size);
    const engine::Vec2 target = kSleepPoint + common::Tool::getChangeAnchorOffset(role, {0.5, 0.5});
    role.setScale(oldScaleX, oldScaleY);
    changeStatus(kTaken);
    common::PlaceParams place;
    place.pos = target;
    place.high = 0;
    place.size = size;
    place.z = kSleeperZ;
    return place;
}

void S_roomBed::partNodeFall(common::RoleNode& role) { role.play_sleep(); }

// Reverses the laying down: angle, size factor and shift. It expects a node that carries the
// shift: a child shown at (240, 420) goes back to (170, 350). The bed is then free for the next
// sleeper.
void S_roomBed::roleTouchBegan(common::DynamicNode& node) {
    node.setRotation(0);
    node.setScale(node._size / _size);
    node.setPosition(node.getPosition() - getRoleOffset(node));
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        role->setIgnoreDetect(false);
        role->recovery();
    }
    changeStatus(kFree);
}

// A basket lifted out of the slot becomes a drop target again; for one lifted from elsewhere on
// the bed this changes nothing.
void S_roomBed::nodeTouchBegan(common::DynamicNode& node) {
    if (node._categoryName == kBasketKind) node._ignoreDetect = false;
}

}  // namespace korvel_home
