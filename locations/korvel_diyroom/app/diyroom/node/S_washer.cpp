/*
 * Supplies the washer's settings as one constant table, which the class's constructor hands to the
 * shared laundry machine base; no behaviour is defined here.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_washer.h"

namespace korvel_diyroom {

// Designated initialisers must follow the order in which Table declares its members, so a line
// moved here alone stops compiling. drum and overlays hold equal points but are separate values.
const LaundryMachine::Table S_washer::kTable{
    .category = "s_washer",
    .picture = "diyroom/static/machine/washer/washer.png",
    .knobCategory = "s_washer_button",
    .runKey = "washStatus",
    .drum = {98.4, 99.7},
    .overlays = {98.4, 99.7},
    .rimScale = 1.05,
    .display = {engine::Vec2{85.8, 198.1}, {98.4, 198.1}, {116.7, 198.1}, {129.3, 198.1}, {107.5, 197.9}},
    .firstSlot = {98.7, 105.7},
    .slotStep = 5.4,
    .floorDrop = -40,
    .floorDropScaled = false,
    .loopSound = "sfx26116097",
    .loopBack = 0.894,
    .loopEnd = 8.322,
    .openSound = "sfx26116095",
    .particle = "xiyijilz",
    .particleY = 90,
    .wetLook = true,
    .decorationStop = true,
};

}  // namespace korvel_diyroom
