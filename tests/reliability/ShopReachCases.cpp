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
        // The beauty salon: a character onto each kind of chair; the photo wall's photo
        // taken off and pinned again.
        {"beautyroom", "S_nail_chair", 1, 0, "", "R_role", 1, 0.5, 0.4, "the nail chair"},
        {"beautyroom", "S_shampoo_chair", 1, 0, "", "R_role", 1, 0.5, 0.4, "a shampoo chair"},
        {"beautyroom", "S_perm_chair", 1, 0, "", "R_role", 1, 0.5, 0.4, "the perm chair"},
        {"beautyroom", "S_dressing_chair", 1, 0, "", "R_role", 1, 0.5, 0.4, "a dressing chair"},
        {"beautyroom", "S_photowall", 1, 0, "", "", 1, 0.5, 0.5, "the photo wall"},
        // The toy shop: the plain toy into the train's first carriage (what is at most 88
        // wide and 60 high rides), the wind-up toy into the toy box (at most 160 wide).
        {"toyshop", "S_carriage", 1, 0, "", "D_toy", 1, 0.5, 0.5, "the train's first carriage"},
        {"toyshop", "S_box", 1, 0, "", "D_toy", 2, 0.5, 0.6, "the toy box"},
    };
}

}  // namespace reliability
