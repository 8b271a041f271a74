/*
 * Swaps the garment a character wears for a bath garment. replace decides whether a change is due,
 * replaceCloth then remembers the worn garment, has getBathCloth build the new one on the piece,
 * moves it onto the character and drops the old one beside the piece. Nodes and saved records
 * change together, so the order of the steps matters.
 */
#include "common/bases/BathChange.h"

#include <algorithm>
#include <string>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/objects/StaticNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "zk/random/N.h"
#include "zk/services/Globals.h"

namespace common {
namespace {

const engine::Vec2 kGarmentBuildPos{27, 17};
const engine::Vec2 kGarmentWornPos{50, 100};
constexpr double kThrownMinY = 120;

// The old garment falls from a screen point to the floor, offered to no piece.
void settleGarment(DynamicNode& garment, const engine::Vec2& screenPoint) {
    WorldRoot* root = ZimoTool::instance().rootNode();
    if (!root) return;
    garment.setHolder(nullptr);
    garment.changeParentKeepingWorld(root, garment.getLocalZOrder());
    // A position counts in the parent's space, so the screen point is converted to the root's and
    // set after the move to the root; placeFloor then starts from there.
    garment.setPosition(root->convertToNodeSpace(screenPoint));
    garment.placeFloor();
}

}  // namespace

int BathChange::bathGarmentTag(const RoleNode& role) {
    const int sex = role.getRoleSex();
    return sex == 1 || sex == 4 ? kBathGarmentBoy : kBathGarmentGirl;
}

// Returns the first garment among the children, so replaceCloth has to ask before the new one is
// put on.
DynamicNode* BathChange::getClothesNode(const RoleNode& role) {
    for (const auto& c : role.getChildren())
        if (auto* d = dynamic_cast<DynamicNode*>(c.get()); d && d->isItem() && d->_categoryName == kGarmentCategory)
            return d;
    return nullptr;
}

std::shared_ptr<DynamicNode> BathChange::replace(StaticNode& piece, RoleNode& role, const Rules& rules) {
    if (role._isSpecialRole) return nullptr;
    if (rules.babyKeepsClothes && role.isBaby()) return nullptr;
    // A character already in a bath garment is left as it is, so a repeated call builds no second
    // one.
    if (DynamicNode* worn = getClothesNode(role); worn && isBathGarment(worn->_tag)) return nullptr;
    return replaceCloth(piece, role, rules);
}

std::shared_ptr<DynamicNode> BathChange::getBathCloth(StaticNode& piece, RoleNode& role, const Rules& rules) {
    RecordPtr record = Record::make(kGarmentType, {{"tag", bathGarmentTag(role)},
                                                   {"position", Params::fromPoint(kGarmentBuildPos)},
                                                   {"isNew", true}});
    auto garment = std::dynamic_pointer_cast<DynamicNode>(ZimoTool::instance().loadUI(record, &piece));
    if (!garment) {
        engine::Log::warning(std::string(kGarmentType) + " could not be built: the character bathes in its clothes");
        return nullptr;
    }
    if (rules.markNewAgain && garment->_myInfo) garment->_myInfo->params["isNew"] = true;
    return garment;
}

std::shared_ptr<DynamicNode> BathChange::replaceCloth(StaticNode& piece, RoleNode& role, const Rules& rules) {
    std::shared_ptr<DynamicNode> old;
    // The shared pointer keeps the old garment alive while it changes parents.
    if (DynamicNode* worn = getClothesNode(role)) old = std::static_pointer_cast<DynamicNode>(worn->shared_from_this());
    std::shared_ptr<DynamicNode> garment = getBathCloth(piece, role, rules);
    // Nothing on the character has changed yet, so a failed build leaves it in its old garment.
    if (!garment) {
        if (rules.resetHair) role.roleInitHair();
        return nullptr;
    }

    PlaceParams wear;
    wear.pos = kGarmentWornPos;
    wear.z = 1;
    wear.noIgnore = true;
    garment->placeNode(&role, wear);
    role.setClothesNode(*garment);
    if (garment->_status == 2) garment->setNodeStatus(1);
    if (rules.ownChangeParticle) {
        role.loadChangeParticle();
    } else {
        auto effect = Tool::createParticle(RoleNode::kChangeParticle, &role);
        effect->setPosition({role.getContentSize().width / 2, role.getContentSize().height / 2});
        effect->setLocalZOrder(1000);
    }

    if (old) {
        // The record of the worn garment lives in the character's record, which the
        // layout's own re-filing does not search: it leaves that record first.
        if (role._myInfo && old->_myInfo) role._myInfo->removeChild(old->_myInfo.get());
        // Whatever state it was worn in, the garment has to be seen and touched on the floor.
        old->setVisible(true);
        old->setNodeStatus(2);
        old->_ignoreTouch = false;
        const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
        // With the piece's left edge at 400 and a draw of 50, x is 350. With the character's
        // bottom at 50, a garment height of 80, a draw of 40 and a scale of 0.5, y is 50 + 120 *
        // 0.5 = 110, which the lower bound raises to 120.
        const double x = piece.getWorldBoundingBox().minX() - zk::N::random(40, 70);
        double y = role.getWorldBoundingBox().minY() +
                   (old->getContentSize().height + zk::N::random(30, 50)) * scale;
        settleGarment(*old, {x, std::max(y, kThrownMinY)});
    }
    if (rules.resetHair) role.roleInitHair();
    // The character's record changed (its garments): the character table is stored.
    ZimoTool::instance().markDirty(&role);
    return garment;
}

}  // namespace common
