#pragma once

#include <memory>
#include <string>

#include "common/objects/generic/GenericItem.h"
#include "common/records/Record.h"

namespace korvel_mall::toyshop {

// A small toy of the toy shop, one of the kinds 2 to 4 by its tag (the dinosaur doll
// spits them out). Such a toy is a wind-up toy: its view, a little key on its back,
// keeps turning, and toyAction() makes the key whirr round and spring out once (the
// doll runs it when a spat toy has landed). Every landing plays its sound, a plastic toy's
// clack (the ball pit's ball sounds, one a kind); other toys clack with the first.
class D_toy : public common::GenericItem {
public:
    static constexpr const char* kViewPicture = "toyshop/dynamic/d_toy/key.png";
    static constexpr const char* kLandSounds[3] = {"sfx26106017", "sfx26106018", "sfx26106019"};
    // The key turns once in this many seconds, and four times as fast in a wiggle.
    static constexpr double kTurnTime = 2;
    static constexpr double kWiggleTime = 0.6;
    static constexpr int kWiggleTag = 0x7a01;
    static constexpr int kTurnTag = 0x7a02;

    std::string TAG() const override { return "D_toy"; }
    void loadDisplay() override;
    void loadOther() override;
    void onEnter() override;
    void playClickSound(int kind, double h = 0) override;
    // The view's play after a landing; nothing without a view.
    virtual void toyAction();

    static bool isWindUp(int tag) { return tag >= 2 && tag <= 4; }
    // The landing sound of a toy kind.
    static const char* landSound(int tag) { return kLandSounds[isWindUp(tag) ? tag - 2 : 0]; }

    int _landings = 0;
    int _toyActions = 0;
    std::shared_ptr<engine::Node> _view;
    // The record of a toy not yet in the saved layout (one in the doll's mouth or in the
    // air), filed when it lands.
    common::RecordPtr _heldRecord;
};

}  // namespace korvel_mall::toyshop
