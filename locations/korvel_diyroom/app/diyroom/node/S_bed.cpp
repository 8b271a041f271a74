/*
 * Puts together a bed from four pictures and decides where a node dropped on it ends up.
 * forwardLogic tries three outcomes in turn: a character lies down, an item rests on the mattress,
 * and whatever is left goes to the floor. _status guards the single sleeping place; it is
 * recounted from the children before each character drop and reset when a character is touched.
 * The pillow sprite, not the model table, gives the lying position, so mirroring the parts also
 * moves the place to lie.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_bed.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
namespace {

// An item let go at or above this share of the bed's height does not lie on it; above
// the second share it lands behind the bed.
constexpr double kItemTop = 0.85;
constexpr double kBehindTop = 0.95;
// The lying character's mouth ends this far above the pillow point.
constexpr double kMouthOverPillow = 5;

// Each row gives pillow, quilt, boardX and bottom in the bed's own units. A new row also needs the
// upper bound of 5 in model() raised, or its number falls back to the first row.
const S_bed::Model kModels[] = {
    {{166.44, 284}, {159, 165}, 157, {157.61, 25}},
    {{162.17, 277.7}, {160.45, 174}, 161, {176, 28}},
    {{153.54, 299}, {160.6, 172}, 158, {158.23, 30}},
    {{165, 293}, {157, 166}, 156, {157, 28}},
    {{150.44, 278}, {150, 173}, 151, {150, 110}},
};

}  // namespace

const S_bed::Model& S_bed::model(int tag) { return kModels[tag >= 1 && tag <= 5 ? tag - 1 : 0]; }

void S_bed::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_bed";
    _status = 0;
    _imgPre = common::Params::text(params, "imgPre", "diyroom/static/s_bed/" + std::to_string(_tag));
    _imgName = _imgPre + ".png";
    _canPlaceRole = true;
}

void S_bed::loadOther() {
    const Model& m = model(_tag);
    struct Part {
        const char* picture;
        double z;
        engine::Vec2 anchor;
        engine::Vec2 at;
    };
    // The order matters: _pillow is taken from index 0.
    const Part parts[kPartCount] = {{"/1.png", kPillowZ, {0.5, 0.5}, m.pillow},
                                    {"/2.png", kQuiltZ, {0.5, 0.5}, m.quilt},
                                    {"/3.png", kQuiltZ, {0.5, 0}, {m.boardX, 0}},
                                    {"/4.png", -5, {0.5, 0}, m.bottom}};
    for (int i = 0; i < kPartCount; ++i) {
        auto s = engine::Sprite::create(_imgPre + parts[i].picture);
        s->setAnchorPoint(parts[i].anchor);
        s->setPosition(parts[i].at);
        addChild(s, parts[i].z);
        _parts[i] = s;
    }
    _pillow = _parts[0];
}

bool S_bed::holdsRole() const {
    for (const auto& c : getChildren())
        if (auto* d = dynamic_cast<common::SceneObject*>(c.get()); d && d->isRole()) return true;
    return false;
}

void S_bed::initData() {
    if (holdsRole()) _status = 1;
}

void S_bed::updateSeatStatus() { _status = holdsRole() ? 1 : 0; }

std::optional<bool> S_bed::forwardLogic(common::DynamicNode& node, bool) {
    // A recount from the children, so a _status left over from earlier cannot block or open the
    // place wrongly.
    if (node.isRole()) updateSeatStatus();
    const engine::Vec2 p = referencePoint(node, true);
    const engine::Size size = getContentSize();
    const double w = node.getInteractiveBox().size.width;

    bool behind = false;
    if (p.y > 0) {
        auto* role = dynamic_cast<common::RoleNode*>(&node);
        if (role && role->isRole() && _status == 0 && p.x > 0 && p.x < size.width) {
            _status = 1;
            // The pose comes before the measuring below, because the mouth's height is taken from
            // the lying character.
            role->lieAction();
            // The lying character goes down until its mouth is just above the pillow,
            // where the pillow is shown (the other end of a mirrored bed).
            engine::Vec2 target = _pillow ? _pillow->getPosition() : model(_tag).pillow;
            if (engine::Node* mouth = role->getMouth()) {
                const double roleY = convertToNodeSpace(role->getParent()->convertToWorldSpace(role->getPosition())).y;
                const double mouthY = convertToNodeSpace(mouth->convertToWorldSpace({0, 0})).y;
                // The character's position is shifted by its distance to its mouth. With the
                // pillow at y 284, the character at 100 and its mouth at 180, target.y is 284 +
                // 100 - 180 + 5 = 209, which puts the mouth at 289.
                target.y += roleY - mouthY + kMouthOverPillow;
            } else {
                target.y += kMouthOverPillow;
            }
            common::PlaceParams params;
            params.pos = target;
            // At the pillow's z of 50 the character stays below the quilt's 100, so the quilt
            // covers the body.
            params.z = kPillowZ;
            zk::soundEffect().play(kLieSound);
            role->placeNode(this, params);
            return true;
        }
        if (node.isItem() && p.x < size.width && p.y < kItemTop * size.height) {
            engine::Vec2 q = p;
            const double r = zk::N::random(0.0, 5.0);
            // Half the item's width is kept free at both ends: on a bed 300 wide, an item 60 wide
            // stays between x 30 and 270. The random r varies the top limit from 195 to 200.
            common::Tool::limitNodePos(q, w / 2, size.width - w / 2, kMattressLow, kMattressHigh - r);
            placeBottomAt(node, q);
            return true;
        }
        // On a bed 400 high, items let go below 340 were offered the mattress above; from 340 to
        // 380 they land in front, and over 380 behind.
        if (p.y > kBehindTop * size.height) behind = true;
    }
    placeFloor(node, 0, behind);
    return true;
}

void S_bed::updateFlipPos(bool flag) { updatePartFlipPos(flag); }

void S_bed::updatePartFlipPos(bool isFlip) {
    const double w = getContentSize().width;
    for (const auto& part : _parts) {
        if (!part) continue;
        // The mirror works from the present position, whatever isFlip says, so a second call moves
        // the parts back. At a width of 320 a pillow at 166.44 goes to 153.56.
        part->setPositionX(w - part->getPositionX());
        part->setFlippedX(isFlip);
    }
}

void S_bed::roleTouchBegan(common::DynamicNode& node) {
    _status = 0;
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role) return;
    role->_status = 1;
    role->resetLegs();
}

void S_bed::nodeTouchBegan(common::DynamicNode& node) { node.takeOutoNotStack(); }

}  // namespace korvel_diyroom
