#pragma once

#include "common/bases/S_baseDoor.h"

namespace korvel_garage {

// A freezer door (tag 1 left, tag 2 right): a tap opens or closes it; the freezer is
// told each time, so that its cold air follows the doors.
class S_freezerdoor : public common::S_baseDoor {
public:
    std::string TAG() const override { return "S_freezerdoor"; }
    void ctor(const nlohmann::json& params) override;
    // Registers with the freezer that holds it.
    void loadOther() override;
    void doorEvent() override;

    bool _isOpen = false;

private:
    std::string picture() const;
};

}  // namespace korvel_garage
