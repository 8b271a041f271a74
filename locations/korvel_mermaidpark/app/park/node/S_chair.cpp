/*
 * Takes in what is dropped on a park bench or stump and gives the bench its night look. A drop
 * enters through staticJudgeNode, which rebuilds the taken flags from the held children, picks a
 * seat from the drop's x and then hangs the node on the seat or, for a special seat, puts it on
 * the floor. A drop it cannot use goes on to the pond when the seat stands in one. The bench also
 * registers with the main layer, which is how S_chair_area finds it.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_chair.h"

#include "common/layers/WorldRoot.h"
#include "common/objects/ChildrenDayBalloon.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"

namespace korvel_mermaidpark {

void S_chair::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_chair";
    // A tag other than kStump becomes kBench, so the picture path, the seat count and band() have
    // two cases to cover.
    if (_tag != kStump) _tag = kBench;
    _imgName = "park/static/chair/" + std::to_string(_tag) + ".png";
    _canPlaceRole = true;
    _isLoadBalloon = common::Params::boolean(params, "isLoadBalloon", false);
    _isSpecial = common::Params::boolean(params, "isSpecial", false);
}

void S_chair::onRender() {
    common::StaticNode::onRender();
    if (_tag != kBench) return;
    if (Main* m = Main::current()) m->_redChair = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    if (common::Tool::isEaster()) setPositionX(getPositionX() + kEasterShift);
}

void S_chair::loadOther() {
    // The size of this list is the seat count: seatPoint divides by it, and seatFor must return an
    // index below it.
    _seats.assign(_tag == kBench ? 2 : 1, false);
    if (_isLoadBalloon)
        loadBallon({{"balloonTags", {1, 2}}, {"balloonPosList", {{25, 80}, {-12, 60}}}, {"pos", {10, 65}}, {"z", -8000}});
    if (_tag != kBench) return;
    _body_n = engine::Sprite::create("park/static/chair/n_1.png");
    _body_n->setAnchorPoint({0, 0});
    // Hidden and at opacity 0, so that the first night() fades it in from nothing.
    _body_n->setVisible(false);
    _body_n->setOpacity(0);
    addChild(_body_n);
}

// The park's balloons hang from no weight of their own, each tied at its picture's knot.
void S_chair::loadBallon(const nlohmann::json& info) {
    nlohmann::json params{{"basePicture", ""}, {"anchors", {{"1", {0.36, 0.07}}, {"2", {0.62, 0.08}}}}};
    // Absent keys are skipped because info is const, and reading a missing key from a const json
    // object is undefined.
    for (const char* key : {"balloonTags", "balloonPosList", "balloonSizeList"})
        if (info.contains(key)) params[key] = info[key];
    auto bunch = zk::create<common::ChildrenDayBalloon>(params);
    if (!bunch) return;
    bunch->setPosition(common::Params::point(info, "pos", {0, 0}));
    addChild(bunch, common::Params::number(info, "z", -8000));
    _balloons = bunch;
}

void S_chair::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (_tag != kBench) return;
    // A stump stays out of this list: it has no _body_n, so night() and daytime() return at once
    // for it.
    if (Main* m = Main::current()) m->_night_S_node.push_back(std::static_pointer_cast<common::StaticNode>(shared_from_this()));
}

std::size_t S_chair::seatFor(double x) const { return _tag == kBench && x >= kBenchSplitX ? 1 : 0; }

engine::Vec2 S_chair::seatPoint(std::size_t i) const {
    const Band& b = band();
    // The bench gives (10 + 200) / 4 = 52.5, so its seats are at x 52.5 and 157.5; the stump gives
    // 150 / 2 = 75.
    const double step = (b.x0 + b.x1) / (static_cast<double>(_seats.size()) * 2);
    return {step * (i == 0 ? 1 : 3), b.y0};
}

void S_chair::resetSeats() {
    std::fill(_seats.begin(), _seats.end(), false);
    for (const auto& child : getChildren()) {
        // Only what sits or lies on it: a piece standing on the seat (the pond stump's
        // fishing rod) takes no seat.
        auto* o = dynamic_cast<common::SceneObject*>(child.get());
        if (!o || !(o->isItem() || o->isRole())) continue;
        _seats[seatFor(o->getPositionX())] = true;
    }
}

bool S_chair::staticJudgeNode(common::DynamicNode& node, bool force) {
    const engine::Vec2 p = referencePoint(node);
    resetSeats();
    bool taken = false;
    engine::Vec2 at;
    // force lifts the lower limit alone; x must still lie within the seat's width.
    if (p.x > 0 && p.x < getContentSize().width && (p.y > -kReachBelow || force)) {
        const std::size_t seat = seatFor(p.x);
        if (auto* role = dynamic_cast<common::RoleNode*>(&node); role && node.isRole()) {
            if (role->_status == 1 && !_seats[seat]) {
                _seats[seat] = true;
                const double d = role->sitAction();
                // The pose's own lowering is taken off: on the bench, a d of 10 gives y 45 - 10 =
                // 35.
                at = seatPoint(seat) - engine::Vec2{0, d};
                taken = true;
            }
        } else if (node.isItem()) {
            // The stump does not look at its flag, so items pile up at its middle.
            if (_tag == kStump) {
                at = {getContentSize().width / 2, band().y0};
                taken = true;
            } else if (!_seats[seat]) {
                _seats[seat] = true;
                at = p;
                common::Tool::limitNodePos(at, band().x0, band().x1, band().y0, band().y1);
                taken = true;
            }
        }
    }
    if (!taken) {
        auto* pond = dynamic_cast<common::StaticNode*>(getParent());
        if (pond && pond->_categoryName == "s_pond") return pond->staticJudgeNode(node, false);
        return false;
    }
    // The point is meant for the node's bottom middle, so it is shifted to suit the node's own
    // anchor.
    const engine::Vec2 pos = at + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    if (_isSpecial) {
        common::WorldRoot* root = common::ZimoTool::instance().rootNode();
        // The node does not become a child here, so the next resetSeats finds the seat free again.
        node.placeFloor(root ? root->convertToNodeSpace(convertToWorldSpace(pos)) : pos);
        return true;
    }
    common::PlaceParams params;
    params.pos = pos;
    node.placeNode(this, params);
    return true;
}

void S_chair::roleTouchBegan(common::DynamicNode& node) {
    auto* role = dynamic_cast<common::RoleNode*>(&node);
    if (!role || role->_status == 1) return;
    role->_status = 1;
    role->resetLegs();
}

void S_chair::night() {
    if (!_body_n) return;
    // A daytime fade still running would end in Hide and take the night picture away again.
    _body_n->stopAllActions();
    _body_n->setVisible(true);
    _body_n->runAction(engine::FadeTo::create(kNightFade, 255));
}

void S_chair::daytime() {
    if (!_body_n) return;
    _body_n->stopAllActions();
    _body_n->runAction(engine::Sequence::create({engine::FadeTo::create(kNightFade, 0), engine::Hide::create()}));
}

}  // namespace korvel_mermaidpark
