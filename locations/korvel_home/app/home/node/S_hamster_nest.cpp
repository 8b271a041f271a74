/*
 * Draws the hamster's house and seats one hamster in it. A drop is accepted when the node is the
 * hamster, the house is free and the drop is above the house's lower edge; it then marks the house
 * taken until a touch on a node empties it again. Other drops go through handToHolder.
 */
#include "locations/korvel_home/app/home/node/S_hamster_nest.h"

#include "common/objects/DynamicNode.h"
#include "locations/korvel_home/app/home/node/D_hamster.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"

namespace korvel_home {

void S_hamster_nest::ctor(const nlohmann::json& params) {
    PetHome::ctor(params);
    _categoryName = "s_hamster_nest";
}

void S_hamster_nest::loadDisplay() {
    PetHome::loadDisplay();
    setContentSize({256, 159});
    addPictures(*this, {{"home/static/hamsterarea/hamsternest/1.png", {28.8, 0}, 0, {0, 0}},
                        {"home/static/hamsterarea/hamsternest/3.png", {86.7, 24.7}, 500},
                        {"home/static/hamsterarea/hamsternest/2.png", {61.5, 9.0}, 500},
                        {"home/static/hamsterarea/hamsternest/shadow.png", {123.8, -14.6}, -1, {0.5, 0}}});
}

void S_hamster_nest::initData() {
    // A hamster that is already a child at start gets the same 0.8 that a drop passes as its size.
    // Both the type and the name must match, so a D_hamster with another name keeps its scale.
    for (const auto& c : getChildren())
        if (auto* h = dynamic_cast<D_hamster*>(c.get()); h && h->_name == "hamster") h->setScale(kHamsterSize);
}

bool S_hamster_nest::staticJudgeNode(common::DynamicNode& node, bool behind) {
    auto* hamster = dynamic_cast<D_hamster*>(&node);
    if (hamster && hamster->_name == "hamster" && !isTaken() && referencePoint(node).y > 0) {
        common::PlaceParams p;
        p.pos = kSeat;
        p.high = 5;
        p.size = kHamsterSize;
        node.placeNode(this, p);
        changeStatus(kTaken);
        return true;
    }
    return handToHolder(node, behind);
}

}  // namespace korvel_home
