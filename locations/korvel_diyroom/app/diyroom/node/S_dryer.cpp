/*
 * Holds the pictures, positions, sounds and record key that S_dryer hands to LaundryMachine, whose
 * shared code then runs as a dryer.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_dryer.h"

namespace korvel_diyroom {

// C++20 wants designated initialisers in the order Table declares its fields, so a new entry
// belongs at its field's place.
const LaundryMachine::Table S_dryer::kTable{
    .category = "s_dryer",
    .picture = "diyroom/static/machine/dryer/dryer.png",
    .knobCategory = "s_dryer_button",
    .runKey = "dryStatus",
    .drum = {97.7, 84.7},
    .overlays = {95.4, 85.6},
    .rimScale = 1,
    .display = {engine::Vec2{72.1, 182.5}, {85.3, 182.5}, {108.3, 182.5}, {123.4, 182.5}, {96.7, 182.6}},
    .firstSlot = {98.0, 103.2},
    .slotStep = 5.3,
    .floorDrop = -260,
    .floorDropScaled = true,
    .loopSound = "sfx26116098",
    .loopBack = 0.817,
    .loopEnd = 13.395,
    .openSound = "sfx26116094",
    .particle = "hongganjilz",
    .particleY = 80,
    .wetLook = false,
    .decorationStop = false,
};

}  // namespace korvel_diyroom
