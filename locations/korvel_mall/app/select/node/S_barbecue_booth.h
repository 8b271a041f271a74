#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objects/StaticNode.h"
#include "common/objects/pictures/D_food2.h"

namespace korvel_mall {

// The sky garden's barbecue booth (layout type S_barbecue_machine): a cook waving food
// and a sauce bottle over a glowing stove. A tap opens the barbecue popup; the skewers
// made there drop out of the booth as items when it closes. It takes part in the
// floor's guide with a hop and, every third turn, the cook's call.
class S_barbecue_booth : public common::StaticNode {
public:
    static constexpr double kSize = 1.15;
    static constexpr engine::Size kContent{166, 254};
    static constexpr const char* kTapSound = "sfx26109015";
    static constexpr const char* kGuideVoice = "v261044";
    static constexpr double kGuideVoiceFallback = 5;
    static constexpr const char* kLandSound = "sfx26107021";
    static constexpr const char* kPopupFrame = "select/4/static/machine/popup/frame.png";
    // The skewers' fall out of the booth.
    static constexpr double kDropX = 1715;
    static constexpr double kDropStartY = 360;
    static constexpr double kDropTargetY = 311;
    static constexpr int kDropSpread = 21;
    static constexpr double kDropInterval = 0.4;
    static constexpr double kDropTime = 0.3;
    static constexpr double kBoxTop = 740;

    std::string TAG() const override { return "S_barbecue_booth"; }
    void ctor(const nlohmann::json& params) override;
    void loadOther() override;
    // The cook, the stove and the glow, once the layout is built.
    void initData() override;
    void onEnterTransitionFinish() override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    engine::Rect getInteractiveBox() const override;
    std::optional<double> guideAction(bool isFirst) override;
    std::optional<double> guideAction() { return guideAction(false); }

    // Drops the new skewers out, one by one; the booth takes no taps or drops meanwhile.
    void appearBarbecue();
    // A skewer item joins _barbecues once (made by the popup or restored), in the order
    // of the skewers' picture numbers, and the barbecue counter is raised to its number.
    void addBarbecue(const std::shared_ptr<common::D_food2>& skewer);
    // The depth a skewer is filed at on its way to a landing point (the floor's).
    static double landingZ(engine::Vec2 target);

    std::vector<std::weak_ptr<common::D_food2>> _newBarbecue;
    std::vector<std::weak_ptr<common::D_food2>> _barbecues;
    int _guideVoiceTime = 0;
    bool _isTouch = false;
    std::shared_ptr<engine::Sprite> _light;
    std::shared_ptr<engine::Sprite> _body;
    std::shared_ptr<engine::Sprite> _glow;

private:
    void landed();
    std::size_t _falling = 0;
};

}  // namespace korvel_mall
