#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace common {

class DynamicNode;
class EmojiBar;
class RoleBar;
class ScreenButton;

// The screen-fixed layer `_fixedNode` of the world root: it stays on screen while the
// world scrolls (z 999999, scale 1 / KORVEL_BG_SCALE2, its units are screen points) and
// holds the host's bars and screen icons:
//   - the role bar `_bar` along the bottom edge, shown by default;
//   - the emoji bar `_emojiBar` at the right edge, shown by default;
//   - the screen icons, the bars' buttons at the right end of the bottom strip: each
//     shows or hides its bar.
// A popup sends the icons and the bars away while it is open and brings them back, as
// they were, when it closes.
class FixedLayer : public engine::Node {
public:
    static std::shared_ptr<FixedLayer> create();
    std::string typeName() const override { return "FixedLayer"; }

    // Sends the screen icons (and the bars) away (a popup opened).
    virtual void exitAllIcons();
    // Brings the screen icons back, the bars as they were before.
    virtual void enterAllIcons();
    // Lets the icons take touches again after a drag that hid them (DIY room).
    virtual void updateIconTouch();

    // The screen x of the left and right button columns (the back button's column and
    // its mirror), inside the safe area.
    static double getButtonX_Left();
    static double getButtonX_Right();
    static constexpr double kButtonColumnInset = 60;

    bool iconsShown() const { return _iconsShown; }

    // The role bar's and the emoji bar's buttons.
    void toggleRoleBar();
    void toggleEmojiBar();

    // A node let go over the layer: a character over the role bar goes back into it
    // (true); anything else is left to the drop protocol.
    bool takeDrop(DynamicNode& node);

    // Puts the layer where the screen's lower-left corner is, whatever the world root's
    // scroll.
    void keepOnScreen();
    void onEnter() override;
    void update(double dt) override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               const engine::VisitState& parentState) override;

    std::shared_ptr<RoleBar> _bar;
    std::shared_ptr<EmojiBar> _emojiBar;
    std::shared_ptr<ScreenButton> _roleBarIcon;
    std::shared_ptr<ScreenButton> _emojiBarIcon;

    static constexpr double kIconArea = 140;
    static constexpr double kIconScale = 0.55;

protected:
    bool _iconsShown = true;
    // Whether each bar was shown when the icons were sent away.
    bool _barShown = true;
    bool _emojiBarShown = true;
};

}  // namespace common
