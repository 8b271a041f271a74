#pragma once

#include <memory>
#include <string>

#include "engine/nodes/Sprite.h"
#include "locations/korvel_mall/app/restaurant/node/StagePlace.h"

namespace korvel_mall::restaurant {

// The restaurant's stage, owner of the ukulele and its track (4). The ukulele rests on
// its stand on the stage; a character let go over the stage (and not taken by a
// microphone) steps onto the ukulele's spot, takes it up with the change effect, and
// the ukulele's track comes in with its notes. Lifted off, the character leaves the
// ukulele on its stand and the track goes out. One plays at a time: while the spot is
// taken the stage refuses characters (they go to the floor).
class S_stage : public StagePlace {
public:
    static constexpr const char* kUkulele = "restaurant/static/stage/ukulele.png";
    // The ukulele's spot and its stand, in stage units.
    static constexpr engine::Vec2 kSpot{430, 30};
    static constexpr engine::Vec2 kStand{470, 30};
    // Where the played ukulele sits on its player: a share of the player's height.
    static constexpr double kHeldAt = 0.4;
    static constexpr double kHeldZ = 1000;

    std::string TAG() const override { return "S_stage"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;

    std::shared_ptr<engine::Sprite> _ukulele;

protected:
    engine::Vec2 spot() const override { return kSpot; }
    std::size_t trackOf(const common::RoleNode& role) const override;
    void startPerforming(common::RoleNode& role, bool fresh) override;
    void stopPerforming(common::RoleNode& role) override;

private:
    void restUkulele();
};

}  // namespace korvel_mall::restaurant
