#include "locations/korvel_mermaidpark/app/park/ParkSkeletons.h"

#include "engine/skeleton/ArmatureDataCache.h"

namespace korvel_mermaidpark {
namespace {

// The backup rabbit: a body with head, ears and paws over a shadow on the ground. It
// breathes slowly, and its dance is a bounce of 1.6 s a loop.
engine::ArmatureData rabbit() {
    engine::ArmatureData d;
    d.name = "banwt";
    d.size = {120, 180};
    d.bones = {
        {"banwt_yy", "", {60, 8}, {90, 20}},
        {"banwt_body", "", {60, 60}, {80, 90}},
        {"banwt_head", "banwt_body", {40, 100}, {70, 60}},
        {"banwt_ear_l", "banwt_head", {20, 60}, {18, 40}},
        {"banwt_ear_r", "banwt_head", {50, 60}, {18, 40}},
        {"banwt_paw_l", "banwt_body", {5, 50}, {22, 22}},
        {"banwt_paw_r", "banwt_body", {75, 50}, {22, 22}},
    };
    d.movements = {{"banwt_hux", 2.0, true}, {"banwut_tiaow", 1.6, true}};
    return d;
}

// The disco ball: a ball hanging from its cord, with five light bars that show while it
// spins.
engine::ArmatureData discoBall() {
    engine::ArmatureData d;
    d.name = "caideng";
    d.size = {150, 150};
    d.bones = {
        {"cd_ball", "", {75, 75}, {110, 110}},
        {"cd2", "cd_ball", {10, 55}, {20, 120}},
        {"cd4", "cd_ball", {32, 55}, {20, 120}},
        {"cd6", "cd_ball", {55, 55}, {20, 120}},
        {"cd8", "cd_ball", {78, 55}, {20, 120}},
        {"cd10", "cd_ball", {100, 55}, {20, 120}},
    };
    d.movements = {{"zhuan", 1.2, true}};
    return d;
}

}  // namespace

void registerParkSkeletons() {
    engine::ArmatureDataCache& cache = engine::ArmatureDataCache::instance();
    cache.add("bone/banwt", rabbit());
    cache.add("bone/caideng", discoBall());
}

}  // namespace korvel_mermaidpark
