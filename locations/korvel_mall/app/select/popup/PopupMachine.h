#pragma once

#include <string>

#include "common/popups/BasePopup.h"

namespace korvel_mall {

// Stand-in for the claw machine's popup: a panel that opens and closes. It keeps what
// its opener hands it: hasCoin (a coin started the machine) and the floor (newIndex).
class PopupMachine : public common::BasePopup {
public:
    static constexpr const char* kFrame = "select/1/static/machine/popup/frame.png";

    std::string TAG() const override { return "PopupMachine"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;

    bool _hasCoin = false;
    int _newIndex = 1;
};

}  // namespace korvel_mall
