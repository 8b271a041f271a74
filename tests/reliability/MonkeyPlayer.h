#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "reliability/RoundTripCheck.h"

namespace engine {
class Scene;
}
namespace korvel {
class GameSession;
}

namespace reliability {

// A child at the screen: random taps, drags, two-finger gestures, back presses and
// waits of random length, in one location, through the program's own host. Most
// touches aim at a live scene object (a random one on screen) so that pieces are
// opened, filled and emptied; the rest land anywhere.
//
// The system back key leaves the location (to the location list); so may a door or
// the reset button. Whenever the location has been left the monkey enters it again
// and checks that the records it finds are the ones stored when it left.
//
// Same seed, same events: a failure names the seed and the events before it.
class MonkeyPlayer {
public:
    // Called after every burst of events and at the end, with all fingers up and the
    // location entered; adds the problems it finds.
    using Check = std::function<void(std::vector<std::string>& problems)>;

    MonkeyPlayer(korvel::GameSession& session, std::string scene, std::uint64_t seed);

    // Plays `events` events in bursts of `burst`, checking after each burst. Returns the
    // problems found (empty: none), each the first time it was seen with the events
    // before it; play stops early when the location cannot be entered or kMaxProblems
    // kinds of problem were seen.
    std::vector<std::string> play(long events, int burst, const Check& check);

    // Leaves the location for the location list and enters it again, comparing its
    // records with the ones stored when it left.
    std::vector<std::string> leaveAndComeBack();

    // The last events played, oldest first, for a failure message.
    std::string recentEvents() const;
    long played() const { return _played; }
    long reentries() const { return _reentries; }

    static constexpr std::size_t kRecentEvents = 25;
    static constexpr std::size_t kMaxProblems = 10;

private:
    void playOne();
    void tap();
    void drag();
    void twoFingers();
    void back();
    void wait();

    // A point on a random live object on screen (jittered), or anywhere on screen.
    engine::Vec2 pickPoint();
    engine::Vec2 anywhere();
    void steps(int frames);
    void note(std::string event);
    // Whether the monkey's location is the running scene, entered and idle.
    bool inLocation() const;
    // Enters the location again after it was left, and compares its records with the
    // ones stored when it was left.
    void comeBack(std::vector<std::string>& problems);

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(_random); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_random); }

    korvel::GameSession& _session;
    std::string _scene;
    // The layout key of the location, as last seen while play was in it.
    std::string _locationKey;
    std::uint64_t _seed;
    std::mt19937_64 _random;
    std::deque<std::string> _recent;
    long _played = 0;
    long _reentries = 0;
    // The points pickPoint aims at, as found in a frame of a scene.
    std::vector<engine::Vec2> _centres;
    std::uint64_t _centresFrame = ~std::uint64_t{0};
    std::weak_ptr<engine::Scene> _centresScene;
    // The round-trip check, on unless KORVEL_MONKEY_ROUND_TRIP=0.
    std::optional<RoundTripCheck> _roundTrip;
};

}  // namespace reliability
