#pragma once

#include <memory>
#include <string>

#include "common/popups/BaseItem.h"

namespace korvel_mall {

class BarbecueStick;
class PopupBarbecue;

// A cell of the barbecue's food bar. Its drag copy is a food (Barbecue) that goes onto
// the first skewer with room it meets: on release over it, or after hovering over the
// same skewer for kHoverSeconds.
//
// Params: imgName (the cell), contentSize, image (frame 1 of the food), moveImagePre,
// imgNum, id, barId (1).
class ItemFood : public common::BaseItem {
public:
    static constexpr double kCheckInterval = 0.1;
    static constexpr double kHoverSeconds = 1;
    static constexpr double kCopyScale = 1.2;
    static constexpr double kStickFactor = 5;
    static constexpr double kNarrowWidth = 80;
    static constexpr const char* kPickSound = "sfx26103020";

    std::string TAG() const override { return "ItemFood"; }
    void ctor(const nlohmann::json& params) override;
    void createContent() override;
    int onTouchBegan(double x, double y, const engine::TouchEvent& touches) override;
    void playClickSound() override;
    void beganEven(double x, double y) override;
    std::shared_ptr<engine::Node> createMoveNode(double x, double y) override;
    void movedEven(double x, double y) override;
    void endedEven(double x, double y) override;

    // The first skewer of the popup with room that the copy meets, or nullptr.
    std::shared_ptr<BarbecueStick> checkCrash() const;

    std::string _moveImagePre;
    int _imgNum = 1;
    bool _hasOpenCheck = false;
    bool _checkCrashAction = false;
    bool _hasDelayAction = false;

private:
    std::shared_ptr<PopupBarbecue> popup() const;
    void pollStick();
    void startHover(const std::shared_ptr<BarbecueStick>& stick);
    void hoverTick();
    void stopChecks();
    void sendTo(BarbecueStick& stick);
    std::weak_ptr<BarbecueStick> _hoverStick;
    double _hoverTime = 0;
};

}  // namespace korvel_mall
