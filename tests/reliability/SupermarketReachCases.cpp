/*
 * Lists four supermarket drops as plain data, with the carried item and the door to open named
 * only in some of them.
 */
#include "reliability/SupermarketReachCases.h"

namespace reliability {

std::vector<ReachCheck::DropCase> supermarketDropCases() {
    // Designated initialisers must follow the order in which DropCase declares its members; a
    // member left out takes its default.
    return {
        {.scene = "supermarket", .pieceType = "S_snackcupboard", .atY = 0.45, .why = "a snack cabinet's middle shelf"},
        {.scene = "supermarket", .pieceType = "S_frig", .opens = 1, .openWith = "S_frigdoor", .atY = 0.45,
         .why = "the refrigerator's middle shelf, its door opened"},
        {.scene = "supermarket", .pieceType = "S_balance", .item = "D_foodFruit", .atY = 0.85, .why = "the scales' pan"},
        {.scene = "supermarket", .pieceType = "S_cashier", .item = "D_normalgoods", .atX = 0.7, .atY = 0.85,
         .why = "the checkout's top"},
    };
}

}  // namespace reliability
