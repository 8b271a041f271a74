#pragma once

#include <memory>
#include <string>

#include "common/bases/S_baseLamp.h"
#include "locations/korvel_mermaidpark/app/park/node/StageMember.h"

namespace korvel_mermaidpark {

// A spotlight of the stage: a ceiling lamp (type 1, two beams) or the floor lamp (type
// 2, one beam), mirrored on the stage's left half. A tap switches it; while lit it
// swings and counts towards the stage's lit lamps. Its status (1 on, 2 off) lasts.
class S_spotlight : public common::S_baseLamp, public StageMember {
public:
    static constexpr int kOn = 1;
    static constexpr int kOff = 2;
    static constexpr int kCeiling = 1;
    static constexpr int kFloor = 2;
    static constexpr const char* kOnSound = "sfx26104119";
    static constexpr const char* kOffSound = "sfx26104114";
    static constexpr double kBeamFade = 0.15;
    static constexpr double kPulseTime = 0.1;
    static constexpr double kPulseScale = 1.05;
    static constexpr double kBeamZ = 100;
    static constexpr double kFlipBracketShift = 20;

    std::string TAG() const override { return "S_spotlight"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    void loadDisplay() override;
    void loadLamp() override;
    void loadLight() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void openLight() override;
    void closeLight() override;

    void doRotateAction();
    void dealWithFilp();
    void changeStatus(int status);

    void initStateDeal() override;
    void pauseCycleAct() override;
    void resumeCycleAct() override;
    bool countsAsLamp() const override { return true; }
    bool isLit() const override { return _status == kOn; }

    std::string folder() const { return "park/static/lamp/" + std::to_string(_type) + "/"; }

    int _type = kCeiling;
    bool _isTouch = false;
    std::shared_ptr<engine::Sprite> _lamp, _bracket, _beam, _beam2;
    // The swing's half period drawn at its last start.
    double _swingTime = 0;

private:
    // The switched-off look: the swing ends where it stands and the beams fade out.
    // report: the stage hears of it once the first beam has faded.
    void offLook(bool report);
};

}  // namespace korvel_mermaidpark
