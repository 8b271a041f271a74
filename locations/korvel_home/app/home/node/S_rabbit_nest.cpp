/*
 * Keeps one occupant in a hutch and tracks whether it is taken. A drop that staticJudgeNode
 * accepts is seated with a hop, marks the hutch taken and sets off a short squash; initData seats
 * restored characters without the hop. Touching the occupant sets the status back to empty, which
 * is what lets the next drop in.
 */
#include "locations/korvel_home/app/home/node/S_rabbit_nest.h"

#include "common/objects/RoleNode.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

namespace korvel_home {

void S_rabbit_nest::ctor(const nlohmann::json& params) {
    PetHome::ctor(params);
    _categoryName = "s_rabbit_nest";
    _canPlaceRole = true;
}

void S_rabbit_nest::loadDisplay() {
    _imgName = "home/static/rabbitnest/1.png";
    PetHome::loadDisplay();
}

// A character saved in the hutch comes back seated, and the hutch is taken by whatever
// it holds (otherwise a restored occupant could never free it).
void S_rabbit_nest::initData() {
    // Loops over a copy, so a change to the child list while seating cannot upset the iteration.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* d = dynamic_cast<common::DynamicNode*>(c.get())) {
            if (d->isRole()) seat(*d, false);
            if (_isPlace != kTaken) changeStatus(kTaken);
        }
}

void S_rabbit_nest::seat(common::DynamicNode& node, bool hop) {
    const double w = getContentSize().width;
    common::PlaceParams p;
    p.high = hop ? 5 : 0;
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        // The sitting pose returns an offset that is taken off the seat height: with a width of
        // 100 and an offset of 12 the character goes to (65, 28).
        double d = role->sitAction();
        p.pos = engine::Vec2{w / 2 + 15, 40 - d};
    } else {
        p.pos = engine::Vec2{w / 2 + 15, 38};
    }
    if (hop) node.placeNode(this, p);
    else node.setPosition(*p.pos);
}

bool S_rabbit_nest::staticJudgeNode(common::DynamicNode& node, bool) {
    engine::Vec2 ref = referencePoint(node);
    const double w = getContentSize().width;
    if (isTaken() || ref.x < 20 || ref.x > w - 20 || ref.y <= 10) return false;
    seat(node, true);
    changeStatus(kTaken);
    feekbackEvent();
    return true;
}

void S_rabbit_nest::feekbackEvent() {
    if (_feekbackAct && _feekbackAct->isRunning()) return;
    // The targets are absolute scales ending at s, so repeated squashes do not drift. A _size of
    // 0.9 in a holder of size 1.5 gives s = 0.6.
    const double s = _size / holderSize();
    _feekbackAct = runAction(engine::Sequence::create({engine::ScaleTo::create(0.1, 1.02 * s, 0.98 * s),
                                                       engine::ScaleTo::create(0.1, 1 * s, 1.02 * s),
                                                       engine::ScaleTo::create(0.1, s, s)}));
}

void S_rabbit_nest::nodeTouchBegan(common::DynamicNode& node) { changeStatus(kEmpty); }

// Picking up the occupant frees the hutch whatever its pose; a seated one stands up.
void S_rabbit_nest::roleTouchBegan(common::DynamicNode& role) {
    changeStatus(kEmpty);
    if (auto* r = dynamic_cast<common::RoleNode*>(&role); r && r->_status != 1) r->recovery();
}

}  // namespace korvel_home
