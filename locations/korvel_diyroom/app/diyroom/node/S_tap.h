#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/bases/S_tap.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "zk/sound/SoundEvent.h"

namespace korvel_diyroom {

// The tap of a bathtub or of a sink. A touch switches it off (1) or on (2); the status
// is saved at once and again when the room is left. A bathtub tap (models 1 to 3) shows
// a shower with a positional water sound and fills its tub; a sink tap shows a lever on
// some models (4, 6, 7, 8) and starts or stops its sink's water. A tap standing on
// anything else changes no water.
class S_tap : public common::S_tap {
public:
    static constexpr const char* kTouchSound = "sfx26102052";
    static constexpr const char* kWaterSound = "sfx26108005";
    static constexpr const char* kShowerFile = "particles/kipo_water.plist";
    // A toggle keeps the tap busy this long.
    static constexpr double kBusyTime = 0.2;
    // A bathtub's tap fills it after this.
    static constexpr double kFillDelay = 0.5;

    struct ShowerRow {
        engine::Vec2 position;
        double rotation;
        double z;
        double scale;
        engine::Vec2 flipPosition;
        double flipRotation;
    };
    struct LeverRow {
        const char* prefix;
        engine::Vec2 position;
    };
    static const ShowerRow* showerRow(int tag);
    static const LeverRow* leverRow(int tag);

    std::string TAG() const override { return "S_tap"; }
    void ctor(const nlohmann::json& params) override;
    void initData() override;
    void onExitTransitionStart() override;

    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    // The lever picture: 1 open, anything else closed; nothing without a lever.
    void openOrClose(int mode);
    void setFilpXStatus(bool flag) override;
    void createWaterParticle();
    void stopWaterParticle();

    std::optional<engine::Vec2> _flipXPos;
    std::weak_ptr<engine::Node> _bathtub;
    std::shared_ptr<engine::ParticleSystem> _showerParti;
    std::shared_ptr<engine::Sprite> _button;
    engine::Vec2 _buttonStart;
    std::string _buttonPre;
    zk::SoundHandle _waterSound = zk::kEmptySoundHandle;
    bool _isTouch = false;

protected:
    void loadOther() override;

private:
    void placeShower(bool flipped);
};

}  // namespace korvel_diyroom
