#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace common {
class D_photo;
class S_normal;
}

namespace korvel_mall {

// The photo booth on 2F: a curtained cabin with chaser lamps above it. A tap opens or
// closes its curtain; with the curtain open a tap into the curtain area, or a character
// put inside, opens the booth's popup. When the popup has closed, the photos taken in it
// slide one by one out of the booth's slot onto the floor in front. An invisible mask over
// the opening takes taps and sends drops to the floor while the curtain is closed. The
// curtain's state is kept in the record's status when the scene is left.
class S_photo_machine : public common::StaticNode {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr const char* kPicture = "select/3/static/machine/1.png";
    static constexpr const char* kCurtain = "select/3/static/machine/curtain.png";
    static constexpr const char* kTop = "select/3/static/machine/top.png";
    static constexpr const char* kOpenSound = "sfx26107004";
    static constexpr const char* kCloseSound = "sfx26107005";
    static constexpr int kMaxChildren = 5;
    static constexpr int kLamps = 10;
    static constexpr double kLampStep = 0.2;
    static constexpr double kOpenCurtainScale = 0.3;
    static constexpr double kInsideScale = 0.8;
    // Where a photo waits in the slot, and the x it lands around.
    static constexpr double kWaitScale = 0.22;
    static constexpr double kWaitZ = -7000;
    static constexpr double kLandX = 3381;
    static constexpr double kPhotoEvery = 0.4;
    // A photo's way out: down the slot, out to its landing point, its hop.
    static constexpr double kPhotoFlight = 0.7;
    static inline const engine::Size kMaskSize{227, 218};

    std::string TAG() const override { return "S_photo_machine"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool staticJudgeNode(common::DynamicNode& node, bool behind = false) override;
    void roleTouchEnded(common::DynamicNode& role, const engine::TouchEvent& touches) override;

    void openOrCloseCurtain(bool open);
    // Opens the popup through the main layer.
    void nextStep();
    // Hands out the photos taken while the popup was open.
    void appearPhoto();
    // Whether a point of the booth's units lies in the curtain area (the middle half).
    bool inCurtainArea(const engine::Vec2& p) const;
    // The lamp pictures' numbers now shown.
    const std::array<int, kLamps>& lampFrames() const { return _lampFrame; }
    // The depth of a photo lying at a landing point.
    static double landingZ(engine::Vec2 landing);
    // Where a photo waiting in the slot is filed until it is handed out: the middle of the
    // strip in front of the booth that photos land on.
    static constexpr double kMiddleDrop = 20;
    engine::Vec2 handOutPoint() const;

    // _status: the curtain, kOpen or kClosed.
    bool _isTouch = false;
    std::array<std::shared_ptr<engine::Sprite>, 2> _doors;
    std::shared_ptr<common::S_normal> _mask;
    std::vector<std::weak_ptr<common::D_photo>> _newPhotos;
    std::vector<std::weak_ptr<common::D_photo>> _photos;

private:
    void setMaskIgnored(bool ignored);
    void stepLamps();
    // Frees the booth when no photo after the i-th (from 0; -1: none at all) of the
    // hand-out still exists.
    void freeAfter(long i);
    void landPhoto(std::size_t i, engine::Vec2 landing);

    std::array<std::shared_ptr<engine::Sprite>, kLamps> _lamps;
    std::array<int, kLamps> _lampFrame{};
    std::vector<std::weak_ptr<common::D_photo>> _handingOut;
};

}  // namespace korvel_mall
