#pragma once

#include <utility>
#include <vector>

namespace common {

// What a host-supplied piece is, and the few numbers in which the pieces of one family
// differ. Each location keeps a table of its host types (type name to traits) and
// registers it with registerHostPieces; the family classes read their part of the traits.
enum class HostFamily {
    Display,  // stays as it is: a picture holding its children (posters, signs, floor art)
    Hidden,   // an invisible wall: not drawn, takes no touch
    Surface,  // takes items on its top band (S_baseSurface)
    Seat,     // seats characters, and takes an item on a free place (S_baseSeat)
    Toilet,   // seats one character and flushes (S_baseToilet)
    Hook,     // hangs items that can hang (S_baseHook)
    Door,     // opens and closes on a tap (S_baseSwingDoor)
    Lamp,     // switches on a tap (S_baseSwitchLamp)
    Button,   // a sound and a press on a tap (S_baseButton)
    Bin,      // swallows what is let go over it (S_plainDustbin)
    Tissues,  // a tissue box: a pulled tissue is followed by the next (S_plainCarton)
    Dispenser,  // a machine: a tap gives one thing into its tray, which takes things back (S_baseDispenser)
};

// How a door opens: its leaf folds toward its hinge, or the whole piece moves by the
// record's openPos (a tent's flap, a sliding panel).
enum class DoorOpening { Fold, Move };

struct HostPieceTraits {
    HostFamily family = HostFamily::Display;

    // Surface: the band where the bottoms of the items rest, as shares of the picture's
    // height from its bottom, and the most items it holds (0: any number).
    double bandFrom = 0.78;
    double bandTo = 0.92;
    int capacity = 0;
    // A piece with shelves inside (a cabinet): the shelf floors in picture units from its
    // bottom, bottom up; a drop goes onto the highest floor below it (the lowest floor
    // also takes drops below it), kShelfSpan high. Without them, the top band.
    std::vector<double> shelves;
    // A sound of its own when it takes a thing (a checkout's scanner), after the landing.
    const char* takeSound = nullptr;

    // Seat and toilet: the places side by side (0: one for every 90 units of width), the
    // seat line as a share of the height,
    // whether only babies sit (the nursery's baby chairs and carts), and whether an item
    // may take a free place.
    int seats = 1;
    double seatAt = 0.45;
    bool babiesOnly = false;
    bool takesItems = true;

    // Door.
    DoorOpening opening = DoorOpening::Fold;
    const char* openSound = nullptr;
    const char* closeSound = nullptr;

    // Lamp: the switching-on sound (off: offSound). Button: the sound of a press, and
    // of the second kind of key or side (altSound: a black piano key, typeId 2; a
    // machine's right-hand button, dir "Right").
    const char* sound = nullptr;
    const char* offSound = nullptr;
    const char* altSound = nullptr;

    // Dispenser: the type and tag of the thing a tap gives into the tray (the band), when
    // the tray is empty; none: a tap only presses it.
    const char* gives = nullptr;
    int givesTag = 1;

    // The table's shorthands, one a family.
    static HostPieceTraits display() { return {}; }
    static HostPieceTraits hidden() { return of(HostFamily::Hidden); }
    static HostPieceTraits surface(double from = 0.78, double to = 0.92, int capacity = 0) {
        HostPieceTraits s = of(HostFamily::Surface);
        s.bandFrom = from;
        s.bandTo = to;
        s.capacity = capacity;
        return s;
    }
    static HostPieceTraits shelved(std::vector<double> floors, int capacity = 0) {
        HostPieceTraits s = of(HostFamily::Surface);
        s.shelves = std::move(floors);
        s.capacity = capacity;
        return s;
    }
    // A counter that sounds as it takes a thing.
    static HostPieceTraits counter(const char* takeSound, double from = 0.78, double to = 0.92) {
        HostPieceTraits s = surface(from, to);
        s.takeSound = takeSound;
        return s;
    }
    static HostPieceTraits seat(int seats = 1, double at = 0.45) {
        HostPieceTraits s = of(HostFamily::Seat);
        s.seats = seats;
        s.seatAt = at;
        return s;
    }
    // A seat for one character and nothing else (an office chair).
    static HostPieceTraits chair(double at = 0.45) {
        HostPieceTraits s = seat(1, at);
        s.takesItems = false;
        return s;
    }
    // A movable seat item for babies only.
    static HostPieceTraits babySeat(double at = 0.3) {
        HostPieceTraits s = seat(1, at);
        s.babiesOnly = true;
        s.takesItems = false;
        return s;
    }
    static HostPieceTraits toilet(double at = 0.55) {
        HostPieceTraits s = of(HostFamily::Toilet);
        s.seatAt = at;
        return s;
    }
    static HostPieceTraits hook() { return of(HostFamily::Hook); }
    static HostPieceTraits door(const char* open = nullptr, const char* close = nullptr,
                              DoorOpening opening = DoorOpening::Fold) {
        HostPieceTraits s = of(HostFamily::Door);
        s.openSound = open;
        s.closeSound = close;
        s.opening = opening;
        return s;
    }
    static HostPieceTraits lamp(const char* on = nullptr, const char* off = nullptr) {
        HostPieceTraits s = of(HostFamily::Lamp);
        s.sound = on;
        s.offSound = off;
        return s;
    }
    static HostPieceTraits button(const char* sound = nullptr, const char* alt = nullptr) {
        HostPieceTraits s = of(HostFamily::Button);
        s.sound = sound;
        s.altSound = alt;
        return s;
    }
    static HostPieceTraits bin() { return of(HostFamily::Bin); }
    static HostPieceTraits tissues() { return of(HostFamily::Tissues); }
    // A machine whose tray lies between the shares from and to of its height, holding up
    // to capacity things; a tap presses it with the sound and gives a `gives` of the tag
    // while the tray is empty.
    static HostPieceTraits dispenser(const char* gives, int tag, double from, double to, int capacity = 1,
                                     const char* sound = nullptr) {
        HostPieceTraits s = surface(from, to, capacity);
        s.family = HostFamily::Dispenser;
        s.gives = gives;
        s.givesTag = tag;
        s.sound = sound;
        return s;
    }

private:
    static HostPieceTraits of(HostFamily f) {
        HostPieceTraits s;
        s.family = f;
        return s;
    }
};

}  // namespace common
