#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"

namespace korvel_mall::beautyroom {

// The camera's field of the salon's photo corner: its box (in the world's units) is what
// a photo holds. It shows nothing and takes no taps or drops.
//
// takePhoto() (the corner's button) draws what stands in the frame into a photo: the
// corner's own backdrop, frame and mat (S_shot_bg, S_shot_frame, S_shot_area) and every
// character and item on the floor whose foot stands in the salon's photo area
// (Main::getShotEdgePos), each as it is drawn in the salon. The photo is one of the
// mall's photos (the photo booth's files, numbers and cap of 15, counted among the
// salon's photos): it comes out of the button and lands on the floor in front of it,
// saved, ready to be pinned on the photo wall.
class S_shot_clip : public common::StaticNode {
public:
    static constexpr const char* kShutterSound = "sfx26107018";
    static constexpr const char* kOutSound = "sfx26107020";
    static constexpr const char* kLandSound = "sfx26107021";
    // The photo's size: the field's 485 x 560 shrinks to 82 x 95, which the photo wall
    // takes (under 105 x 100).
    static constexpr double kPhotoSize = 0.17;
    // Taps on the button during a shot are ignored; the photo comes out after it.
    static constexpr double kShotPause = 0.6;
    static constexpr double kOutDelay = 1.0 / 30;
    static constexpr double kFlight = 0.4;
    // Where the photo lands, from where it comes out: beside the photo area, so that the
    // next photo does not show it.
    static constexpr engine::Vec2 kLanding{80, -100};

    std::string TAG() const override { return "S_shot_clip"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;

    // The field in the world root's units.
    engine::Rect field() const;
    // What a photo now would show, in drawing order.
    std::vector<engine::Node*> subjects() const;
    // Takes a photo when no shot runs; the photo comes out at `outAt` (world-root units).
    // False while a shot runs.
    bool takePhoto(engine::Vec2 outAt);
    bool isShooting() const { return _isShooting; }

private:
    void flash();
    void bringOut(int number, engine::Vec2 outAt);
    bool _isShooting = false;
};

}  // namespace korvel_mall::beautyroom
