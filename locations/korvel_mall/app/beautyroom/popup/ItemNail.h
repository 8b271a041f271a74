#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/popups/BaseItem.h"
#include "engine/math/Color.h"

namespace korvel_mall::beautyroom {

class PopupNail;

// A cell of the nail popup's four tool bars (barId 1 polish, 2 pattern, 3 nail shape,
// 4 ornament). A polish cell gives a brush that paints the nail at its tip while it
// moves, is held in a rectangle around the nail, and flies back to its cell when let go;
// the other cells give the base's copy, which the popup takes or refuses (a refused copy
// falls with the refusal sound). A tap on a cell calls the bar's handler with the id. A
// glow frame marks the cell while it is touched.
class ItemNail : public common::BaseItem {
public:
    static constexpr int kPolishBar = 1;
    static constexpr int kPatternBar = 2;
    static constexpr int kShapeBar = 3;
    static constexpr int kOrnamentBar = 4;
    static constexpr const char* kPickSound = "sfx26103020";
    static constexpr const char* kGlow = "beautyroom/nail/ui/grid2.png";
    static constexpr const char* kTipMarker = "common/help.png";
    // The brush's rectangle around the nail's middle, nail units.
    static constexpr double kBrushRectX = -90;
    static constexpr double kBrushRectY = -50;
    static constexpr double kBrushRectWidth = 220;
    static constexpr double kBrushRectHeight = 170;
    // The tip on the brush picture, brush units.
    static constexpr engine::Vec2 kTipPoint{24, 32};
    static constexpr double kBrushTurn = 60;
    static constexpr double kBrushFrameStep = 0.1;

    std::string TAG() const override { return "ItemNail"; }

    // The colour of polish id 1 ... 8; none for other ids.
    static std::optional<engine::Color3> getNailColorValue(int id);

    void onRender() override;
    void playClickSound() override;
    void showHighlight(bool on) override;
    std::shared_ptr<engine::Node> createMoveNode(double x, double y) override;
    void movedEven(double x, double y) override;
    void endedEven(double x, double y) override;
    void appear() override;

    // The world point of the brush's tip while a brush is out.
    std::optional<engine::Vec2> tipPoint() const;
    // The brush's rectangle in world units, while a finger is up.
    std::optional<engine::Rect> brushBounds() const;

    std::shared_ptr<engine::Sprite> _frameLight;
    std::shared_ptr<engine::Sprite> _head;

private:
    PopupNail* nailPopup() const;
    void loadLight();
};

}  // namespace korvel_mall::beautyroom
