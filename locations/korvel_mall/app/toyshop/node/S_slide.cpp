/*
 * Takes things let go over a slide, sends them down a curve and hands them to the ball pit that is
 * its parent. staticJudgeNode decides by place and size, sets the thing at the top and calls
 * slideDown, which saves the landing point first, then starts the movement and a delayed callback
 * for the landing. Refused things go through placeFloor, which also passes them to the pit.
 * Without a pit as parent both ways end on the ordinary floor.
 */
#include "locations/korvel_mall/app/toyshop/node/S_slide.h"

#include <cmath>
#include <memory>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/Random.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

void S_slide::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_slide";
    _size = kSize;
    _canPlaceRole = true;
}

void S_slide::loadDisplay() {
    _imgName = "toyshop/static/slide/1.png";
    common::StaticNode::loadDisplay();
}

void S_slide::loadOther() {
    auto front = engine::Sprite::create("toyshop/static/slide/2.png");
    front->setAnchorPoint({0, 0});
    front->setPosition({0, 0});
    addChild(front, 500);
}

void S_slide::initData() {
    // Items and characters that are already on the slide get the same marks as one that has just
    // been set at the top.
    for (const auto& c : getChildren())
        if (auto* o = dynamic_cast<common::DynamicNode*>(c.get()); o && (o->isItem() || o->isRole())) setIgnoreDetct(*o, true);
}

void S_slide::setIgnoreDetct(common::DynamicNode& node, bool ignore) {
    node._ignoreDetect = ignore;
    node._ignoreTouch = ignore;
}

void S_slide::nodeTouchBegan(common::DynamicNode& node) { setIgnoreDetct(node); }
void S_slide::roleTouchBegan(common::DynamicNode& node) { setIgnoreDetct(node); }

engine::Rect S_slide::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.height = S_oceanUnder::kDropReach;
    return box;
}

// Null when the parent is not a pit, so callers have to check the result.
S_oceanUnder* S_slide::pit() const { return dynamic_cast<S_oceanUnder*>(getParent()); }

bool S_slide::staticJudgeNode(common::DynamicNode& node, bool) {
    const bool role = node.isRole();
    const double s = (role ? kRoleScale : kItemScale) * node._size;
    // The box the thing has at slide scale: measured at its present scale, then brought
    // to the scale it takes on the slide.
    const engine::Vec2 o = convertToNodeSpace(node.convertToWorldSpace({0, 0}));
    const engine::Vec2 e = convertToNodeSpace(node.convertToWorldSpace({1, 0}));
    const double now = std::hypot(e.x - o.x, e.y - o.y);
    // s / _size is the scale the thing will have in the slide's units. If that is 0.4 and the
    // present scale is 0.5, f is 0.8 and a box 100 wide counts as 80.
    const double f = now > 0 ? (s / _size) / now : 1;
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const double w = box.width * f;
    const double h = box.height * f;
    const engine::Vec2 p = box.bottom;
    // How far the thing's bottom is from the slide's foot, in its own heights.
    const double rate = h > 0 ? std::fabs(p.y) / h : 1;
    const bool inStrip = p.x > 0 && p.x < kStripRight;
    double dy = 0;
    bool taken = false;
    if (role) {
        // A character is also taken close to the slide's foot, above or below it: one 200 high
        // with its bottom at y -30 has a rate of 0.15. Items do not have this second way in.
        if ((p.y > kMinHeight || rate < 0.2) && inStrip) {
            taken = true;
            if (auto* r = dynamic_cast<common::RoleNode*>(&node)) {
                r->eatFeedback();
                // Lowers the whole path for the sitting pose: a result of 30 from sitAction gives
                // dy = -40.
                dy = -r->sitAction() - 10;
                // A tall character's head would catch on the way down: what it holds falls.
                if (h >= kMaxHeight)
                    if (common::RolePart* head = r->partNode(common::RoleNode::kHeadPart)) head->updatePlaceNode();
            }
        }
    } else {
        // Items must fit by width and height; for characters the height only decides whether the
        // head part is told to update.
        taken = w < kMaxItemWidth && h < kMaxHeight && p.y > kMinHeight && inStrip;
    }
    if (!taken) {
        // A thing refused inside the strip, such as an item that is too wide, goes to the front.
        // Left of the strip it goes behind, and right of it only when let go above kMinHeight.
        placeFloor(node, 0, p.x <= 0 || (p.x >= kStripRight && p.y > kMinHeight));
        return true;
    }
    common::PlaceParams params;
    params.size = s;
    params.noIgnore = true;
    params.high = 0;
    placeBottomAt(node, kTop, params);
    setIgnoreDetct(node, true);
    // Must follow the placing: the curve starts from the thing's present position, and its offset
    // is measured at slide scale.
    slideDown(node, dy);
    return true;
}

void S_slide::slideDown(common::DynamicNode& node, double dy) {
    // The curve's points are meant for the bottom middle of the thing; o shifts them to suit the
    // thing's own anchor.
    const engine::Vec2 o = common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    const engine::Vec2 end = o + engine::Vec2{kLanding.x, kLanding.y + dy};
    S_oceanUnder* ocean = pit();
    // Saved at its landing point in the pit before it moves, so that leaving the shop
    // during the slide keeps it there.
    engine::Vec2 q = end;
    common::ZimoTool& zt = common::ZimoTool::instance();
    if (ocean) {
        // Goes through world coordinates because the landing point is in the slide's units, while
        // the record and the later placing use the pit's.
        q = ocean->convertToNodeSpace(convertToWorldSpace(end));
        // The old record goes first, so that the thing is not saved in two places.
        zt.removeData(node);
        if (node.isRole()) node._status = 1;
        zt.saveData(node, q, ocean);
    }
    // Position and scale change over the same time, so the thing has grown from slide scale to its
    // own size when it lands.
    node.runAction(engine::Spawn::create(
        {engine::BezierTo::create(kSlideTime, o + engine::Vec2{kControl1.x, kControl1.y + dy},
                                  o + engine::Vec2{kControl2.x, kControl2.y + dy}, end),
         engine::ScaleTo::create(kSlideTime, node._size / _size)}));
    // A ball makes one full turn on the way; other things lean by 6 degrees and are upright again
    // after 0.2 + 0.55 + 0.25 = 1 s.
    if (node._categoryName == "d_ball") {
        node.runAction(engine::Ease::create(engine::RotateBy::create(kSlideTime, 360),
                                            engine::Easing(engine::Easing::Curve::SineOut)));
    } else {
        node.runAction(engine::Sequence::create({engine::RotateTo::create(0.2, -6), engine::DelayTime::create(0.55),
                                                 engine::RotateTo::create(0.25, 0)}));
    }
    const char* sound = kSlideSounds[engine::Random::instance().integer(0, 1)];
    if (zk::soundEffect().has(sound)) zk::soundEffect().play(sound);
    // The callback belongs to an action of the thing itself, so a strong pointer in it would make
    // the thing keep itself alive. The pit is held weakly too and looked up again on landing.
    std::weak_ptr<engine::Node> weak = node.shared_from_this();
    std::weak_ptr<engine::Node> weakPit = ocean ? ocean->shared_from_this() : nullptr;
    node.runAction(engine::Sequence::create({engine::DelayTime::create(kSlideTime), engine::CallFunc::create([weak, weakPit, q] {
        auto thing = std::dynamic_pointer_cast<common::DynamicNode>(weak.lock());
        if (!thing) return;
        if (auto* r = dynamic_cast<common::RoleNode*>(thing.get())) {
            r->_status = 0;
            r->recovery();
        }
        setIgnoreDetct(*thing);
        auto landing = std::dynamic_pointer_cast<S_oceanUnder>(weakPit.lock());
        // Reached when the slide has no pit as parent or the pit is gone by the time of landing.
        if (!landing) {
            common::ZimoTool::instance().placeNodeToFloor(thing.get(), {});
            return;
        }
        thing->setRotation(0);
        common::PlaceParams params;
        params.pos = q;
        // The record was written with this same q before the slide began.
        params.noSave = true;
        params.high = 5;
        thing->placeNode(landing.get(), params);
        landing->rectBallMove(q);
    })}));
}

void S_slide::placeFloor(common::DynamicNode& node, double, bool behind) {
    // Only a thing in front and higher than the slide's foot is lowered, to 5 to 10 world units
    // below that foot; a lower one keeps its height.
    if (!behind && node.getBottomY() > getBottomY()) {
        const double drop = static_cast<double>(engine::Random::instance().integer(5, 10));
        const double worldY = getBottomY() - drop;
        // Both heights are converted into the parent's units and only their difference is used, so
        // the x of 0 does not matter for a parent that is not turned.
        const engine::Vec2 at = node.getParent()->convertToNodeSpace({0, worldY});
        const engine::Vec2 zero = node.getParent()->convertToNodeSpace({0, node.getBottomY()});
        node.setPositionY(node.getPositionY() + (at.y - zero.y));
    }
    // Back to its own size under its present holder before the pit measures it.
    node.setScale(node._size / node.holderSize());
    if (S_oceanUnder* ocean = pit()) {
        // The pit judges the lowered position afresh: near its foot the thing goes to the floor,
        // higher up among the balls.
        ocean->staticJudgeNode(node);
        return;
    }
    common::StaticNode::placeFloor(node);
}

}  // namespace korvel_mall::toyshop
