#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace korvel {
class GameSession;
}

namespace reliability {

// Whether a child's finger reaches what a location offers, through the real touch walk
// of the world root, with the role bar hidden by its button or shown as on entry.
//
// touches(): every live object that answers a finger (an item or a character a finger
// may lift now, a piece with a tap or drop rule of its own) that nothing shuts away
// (hidden, `_ignoreTouch`, held in a holder that keeps it) must have a scroll position
// and a point on screen where a touch is offered to it before anything in front takes
// the touch. The walk is read without touching; where a piece in front might take the
// touch, a real touch on a freshly built copy of the location settles it.
//
// drops(): for every case of dropCases() in the location, one item of the kind the rule
// is meant for is carried onto the piece by touch events (after the taps the case asks
// for) and must be taken by it.
//
// Each problem is one line: the location, what failed, the object's type and record
// path. exceptions() lists what is known and why; a problem that matches one is left
// out of the result.
class ReachCheck {
public:
    // Entering a location for the check: its scene name and the enter parameters, and
    // whether the role bar stays shown (else its button hides it).
    struct Where {
        std::string scene;
        nlohmann::json params = nlohmann::json::object();
        bool roleBarShown = false;
    };

    static std::vector<std::string> touches(korvel::GameSession& session, const Where& where);
    static std::vector<std::string> drops(korvel::GameSession& session, const Where& where);

    // A known failure: scene and object type (for a drop case also "type#n"), and what
    // part of the check it covers ("touch" or "drop"), with the reason it stands.
    struct Exception {
        std::string scene;
        std::string type;
        std::string what;
        std::string reason;
    };
    static const std::vector<Exception>& exceptions();

    // A drop to try: in scene (on the floor entered with `entry`, when it names one),
    // onto the n-th live piece of pieceType (from 1, in build order), after tapping it
    // (or the first live piece of openWith, its door) `opens` times (a drawer or a door
    // that must open first), at the point `openAt` of its box when that is given (the
    // side of a cabinet whose door a tap there opens), else where a touch reaches it;
    // the item: the first one the piece holds when item is empty, else the n-th live
    // object of that type; the middle of the item's bottom edge is carried onto the
    // point at `at` of the piece's box (0..1 across and up).
    struct DropCase {
        std::string scene;
        std::string pieceType;
        int n = 1;
        int opens = 0;
        std::string openWith{};
        std::string item{};
        int itemN = 1;
        double atX = 0.5, atY = 0.5;
        std::string why{};
        nlohmann::json entry = nlohmann::json::object();
        std::optional<std::pair<double, double>> openAt{};
        // The piece (type, n-th from 1) whose drawer holds the item: tapped open, and the
        // item taken out by touch first (else the item is put beside the piece from code).
        std::string itemFrom{};
        int itemFromN = 1;
    };
    static const std::vector<DropCase>& dropCases();
};

}  // namespace reliability
