#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericItem.h"
#include "common/records/Record.h"

namespace korvel_mall::toyshop {

// A small toy of the toy shop, one of the kinds 2 to 4 by its tag (the dinosaur doll
// spits them out). Its landing sound is counted; a toy with a view (an animated toy)
// plays it when it has landed.
class D_toy : public common::GenericItem {
public:
    std::string TAG() const override { return "D_toy"; }
    void loadDisplay() override;
    void playClickSound(int kind, double h = 0) override;
    // The view's play after a landing; nothing without a view.
    virtual void toyAction();

    int _landings = 0;
    int _toyActions = 0;
    std::shared_ptr<engine::Node> _view;
    // The record of a toy not yet in the saved layout (one in the doll's mouth or in the
    // air), filed when it lands.
    common::RecordPtr _heldRecord;
};

}  // namespace korvel_mall::toyshop
