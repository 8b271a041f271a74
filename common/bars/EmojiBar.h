#pragma once

#include <memory>

#include "engine/Node.h"

namespace common {

// The emoji bar `_emojiBar` on the screen-fixed layer: a stand-in for the host's bar of
// faces, a small panel at the right edge of the screen that shows and hides.
class EmojiBar : public engine::Node {
public:
    static std::shared_ptr<EmojiBar> create();
    std::string typeName() const override { return "EmojiBar"; }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isShown() const { return isVisible(); }

    static constexpr double kWidth = 70;
    static constexpr double kHeight = 220;
};

}  // namespace common
