#include "reliability/ShopReachCases.h"

namespace reliability {

std::vector<ReachCheck::DropCase> shopDropCases() {
    return {
        // The restaurant: a character from the role bar onto each microphone and onto the
        // stage's ukulele (clear of the microphones), onto a chair; a cup back onto its
        // table.
        {"restaurant", "S_microphone_place", 1, 0, "", "R_role", 1, 0.5, 0.5, "the first microphone's singer"},
        {"restaurant", "S_microphone_place", 2, 0, "", "R_role", 1, 0.5, 0.5, "the second microphone's singer"},
        {"restaurant", "S_stage", 1, 0, "", "R_role", 1, 0.72, 0.2, "the stage's ukulele"},
        {"restaurant", "S_chair", 1, 0, "", "R_role", 1, 0.5, 0.4, "a dining chair"},
        {"restaurant", "S_desk", 1, 0, "", "", 1, 0.5, 0.85, "a dining table"},
    };
}

}  // namespace reliability
