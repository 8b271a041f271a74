#pragma once

#include <string>

#include "locations/korvel_mall/app/restaurant/node/StagePlace.h"

namespace korvel_mall::restaurant {

// The spot behind a stage microphone (a child of its S_microphone) where a singer
// stands: it shows nothing and takes no taps; the microphone hands it the characters
// let go over it. A singer brings in the singing track of its voice (tracks 5 to 9:
// boy, girl, cat and robot, man, woman), with the change effect and notes.
class S_microphone_place : public StagePlace {
public:
    // A singer's standing box.
    static constexpr double kWidth = 90;
    static constexpr double kHeight = 200;

    std::string TAG() const override { return "S_microphone_place"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;

    // The track of a voice kind (1 to 5; any other kind sings as a boy).
    static std::size_t voiceTrack(int soundIndex);

protected:
    engine::Vec2 spot() const override { return {getContentSize().width / 2, 0}; }
    std::size_t trackOf(const common::RoleNode& role) const override;
    void startPerforming(common::RoleNode& role, bool fresh) override;
    void stopPerforming(common::RoleNode& role) override;
};

}  // namespace korvel_mall::restaurant
