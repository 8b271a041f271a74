#pragma once

#include <string>

#include "locations/korvel_diyroom/app/diyroom/node/LaundryMachine.h"

namespace korvel_diyroom {

// The washing machine: a laundry machine whose run is a 20-second wash with running
// water. Garments inside look wet and creased from the moment they go in. A touch in
// decoration mode stops a wash at once and silently. Its door is S_washer_door, its knob
// S_washer_button; the record's run key is washStatus.
class S_washer : public LaundryMachine {
public:
    static const Table kTable;

    S_washer() : LaundryMachine(kTable) {}
    std::string TAG() const override { return "S_washer"; }

    void washStart() { runStart(); }
    void washStop(bool force = false) { runStop(force); }
    int& _washStatus = _runStatus;
};

}  // namespace korvel_diyroom
