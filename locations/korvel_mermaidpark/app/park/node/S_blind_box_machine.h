#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/bases/S_slot_machine.h"
#include "engine/nodes/ClippingNode.h"

namespace korvel_mermaidpark {

// The blind-box machine on the platform. A tap or a coin starts it: the nine boxes on
// its shelves wobble, then a new blind box slides out of its exit and falls onto the
// platform. Variants come from a saved pool of 19 (variant 1 once, 2 to 7 three times),
// styles from a saved list of three without repeats; at Easter some boxes are egg boxes.
class S_blind_box_machine : public common::S_slot_machine {
public:
    static constexpr double kWidth = 238;
    static constexpr double kHeight = 340.5;
    static constexpr double kScale = 1.15;
    static constexpr int kShelves = 3;
    static constexpr int kBoxesPerShelf = 3;
    static constexpr int kVariants = 7;
    static constexpr int kStyles = 3;
    static constexpr const char* kTapSound = "sfx26112024";
    static constexpr const char* kCoinSound = "sfx26112025";
    static constexpr const char* kOutSound = "sfx26112026";
    static constexpr const char* kBoxEvent = "park_blind_box";
    // A dropped node whose bottom is at most this far below the machine's lands beside it.
    static constexpr double kDropReach = 10;
    static constexpr double kInteractiveHeightFactor = 1.5;

    std::string TAG() const override { return "S_blind_box_machine"; }
    void ctor(const nlohmann::json& params) override;
    void loadDisplay() override;
    void loadOther() override;
    void onEnterTransitionFinish() override;
    engine::Rect getInteractiveBox() const override;
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    bool slot(common::DynamicNode& coin) override;
    void slotEndEvent() override;
    bool machineJudgeNode(common::DynamicNode& node, bool behind) override;

    void playSoundEff(int id);
    void outBlindBox();
    std::shared_ptr<common::DynamicNode> createBlindBox();
    int getBlindBoxTag();
    int getBlindBoxId();
    void updateBlindBox();
    // One step of the title and screen animation.
    void screenStep();

    std::vector<int> _blindBoxPool;
    std::vector<int> _blindBoxIds;
    std::vector<std::shared_ptr<engine::Sprite>> _blindBoxTab;
    int _createBoxNum = 0;
    std::vector<int> _eggAppearIndex;
    std::shared_ptr<engine::Sprite> _title, _light, _outline, _question;
    engine::ClippingNodePtr _screen, _exitWindow;
    int _screenAngle = 0, _screenDir = 1, _lightAngle = 0;

private:
    void drawEggPlaces();
    void wobble(const std::shared_ptr<engine::Sprite>& box, bool last);
};

}  // namespace korvel_mermaidpark
