#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/LaundryMachine.h"

namespace korvel_diyroom {

// The tumble dryer: a laundry machine whose run is a 20-second drying with its hum. It
// holds the garments and changes nothing on them. Its door is S_dryer_door, its knob
// S_dryer_button; the record's run key is dryStatus.
class S_dryer : public LaundryMachine {
public:
    static const Table kTable;

    S_dryer() : LaundryMachine(kTable) {}
    std::string TAG() const override { return "S_dryer"; }

    void dryStart() { runStart(); }
    void dryStop() { runStop(); }
    int& _dryStatus = _runStatus;
};

}  // namespace korvel_diyroom
