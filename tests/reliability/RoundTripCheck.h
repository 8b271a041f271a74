#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/records/Record.h"
#include "engine/math/Vec2.h"

namespace engine {
class Scene;
}

namespace reliability {

// What leaving a location and coming back must keep, seen on the live scene:
//   - every object the location held when it was left (an item, a piece or a character
//     whose record the saved layout or the character table holds) is there again, by
//     record type (a character by its name), at the same place in the world within a
//     unit; what was still moving or carried when the location was left, or moves when
//     it is entered again, only has to be there (a rider of the arcade's belt moves on the
//     belt's clock; the toy shop's train, standing away from its last save, comes back
//     there with all it draws). What the location's own rules took
//     away as it was left (its record left the stored layout, or a character went on to
//     another location) is not looked for;
//   - every item and character lies where a child can reach it: its middle inside the
//     stretch of world that some scroll brings on screen and its top above the lowest
//     line a finger reaches on any scroll (a thing lying on another movable thing, food
//     on a plate, by the place of what carries it). Things a piece keeps out of sight
//     (hidden, or cut away by the window of a clipping holder) are the piece's to show again.
//
// While it lives it looks at the location on the frames of a scene change that leaves it
// (a frame listener), and once more as its scene starts to leave, after every piece's own
// exit hook (a probe node it adds to each instance of the location's scene once entered):
// places are taken from that last look, and what was moving in the look before it counts
// as moving (the exit hooks stop it). A change without a fade gives no such frame: call
// look() before it.
class RoundTripCheck {
public:
    explicit RoundTripCheck(std::string scene);
    ~RoundTripCheck();
    RoundTripCheck(const RoundTripCheck&) = delete;
    RoundTripCheck& operator=(const RoundTripCheck&) = delete;

    // Notes the location as it stands now, when it is the running scene.
    void look();
    // The same once the location's exit hooks have run, keeping what the last look saw
    // moving as moving; nothing without a look at this instance before.
    void lookAsLeft();
    // The location was entered again: adds a line for each object that did not come back
    // where it was and for each thing out of a child's reach. Without a look at the
    // instance that was left (a reset rebuilt it, another floor opened) only the reach is
    // checked.
    void comeBack(std::vector<std::string>& problems);
    // Forgets the last look (the location was rebuilt on purpose).
    void forget();

    // One object as seen: its record type (a character's with its name), its record path,
    // its place in world units, and whether it stood still; and where it stands once the
    // location is entered again when the game's rules move it there (RoundTripRules).
    struct Seen {
        std::string key;
        std::string path;
        engine::Vec2 place;
        bool still = true;
        common::RecordPtr record;
        std::optional<engine::Vec2> placeOnEntering;
        engine::Vec2 expected() const { return placeOnEntering.value_or(place); }
    };
    // The objects of the running location that the saved layout keeps, and the lines for
    // those out of reach.
    static std::vector<Seen> objects();
    static std::vector<std::string> outOfReach();
    // The lines for the objects of before that after does not have at their place.
    static std::vector<std::string> missing(const std::vector<Seen>& before, const std::vector<Seen>& after);

private:
    std::string _scene;
    std::string _listenerKey;
    // The last look: from which instance of the location, on which layout.
    bool _looked = false;
    std::weak_ptr<engine::Scene> _lookedAt;
    std::string _layoutKey;
    common::RecordPtr _layoutRoot;
    std::vector<Seen> _before;
    // The instance of the location that has its probe, and what the probe finds the
    // check through while it lives.
    std::weak_ptr<engine::Scene> _probed;
    std::shared_ptr<RoundTripCheck*> _self = std::make_shared<RoundTripCheck*>(this);
};

}  // namespace reliability
