#pragma once

#include <memory>
#include <vector>

#include "common/layers/FloorBuilder.h"
#include "engine/Node.h"

namespace korvel_mall {

class Main;

// The sky garden's builder (3F): three skies and three sets of clouds for day, dusk and
// night, the wall and the floor and canopy tiles, the café signboard and backdrops with
// the waving ribbon, the lawn by day and by night, the greenhouse, the two night masks
// and, at Christmas, garlands. It also owns the day and night switch that the sun and
// the moon start: the night flag, the fades of the backdrops, the masks and the dusk
// tint, the night-aware pieces and the speaker's change of track.
class Floor4 : public common::FloorBuilder {
public:
    // The switch's opacities and times.
    static constexpr int kMaskStep = 50;
    static constexpr int kDuskTintOpacity = 20;
    static constexpr double kDuskDelay = 0.1;
    static constexpr double kDuskToNight = 1;
    static constexpr double kFade = 1;
    static constexpr double kDayFade = 0.75;
    static constexpr double kHalfFade = 0.5;
    static constexpr const char* kToNightSound = "sfx26109063";
    static constexpr const char* kToDaySound = "sfx26109064";
    // The skies: ten screens wide, one floor high.
    static constexpr double kSkyHeight = 720;

    // Makes the main layer's backdrop lists anew and the masks' night opacity 255.
    Floor4();

    void loadNodes() override;
    std::vector<engine::Vec2> getFloorEdgePos() const override;
    std::vector<common::BufferScreen> getBufferInfo() override;
    // The music stops when the floor is left.
    void onExitTransitionStart() override;

    // --- the switch ---
    void toNight();
    void toDay();
    // The look of the night flag as it is at build time.
    void dayAndNightNodeInit();
    void duskEffect();
    void nightEffect();
    void daytime();
    // Lighten or darken the night masks by one step, within 0 to 255.
    void nightMaskSub();
    void nightMaskAdd();

    // --- the build, in its order ---
    void loadSkies();
    void loadCloud();
    void loadWall();
    void loadBgModule();
    void loadMid();
    void loadMid_night();
    void loadGreenhouse();
    void loadNightMaks();
    void addchristmasDecorate();

    int _nightMaskValue = 255;
    std::shared_ptr<engine::Node> _duskMask;

private:
    // The speaker's change of track; skipped when the floor has no speaker.
    static void switchSpeaker(Main& m);
};

}  // namespace korvel_mall
