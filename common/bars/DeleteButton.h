#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/nodes/Sprite.h"

namespace common {

// The decoration mode's delete button: out of sight (quitPos) until a piece is dragged,
// then shown (enterPos); a piece let go on it is removed for good. Made with
// {anchor, enterPos, quitPos}, in its parent's units.
class DeleteButton : public engine::Sprite {
public:
    static std::shared_ptr<DeleteButton> create(const nlohmann::json& params);
    std::string typeName() const override { return "DeleteButton"; }

    // Shows the button while node (the dragged piece) is given, hides it for none.
    void updateState(const engine::Node* node);
    bool isShown() const { return _shown; }
    // Whether a dragged piece's screen box meets the shown button.
    bool covers(const engine::Node& node) const;

    engine::Vec2 _enterPos;
    engine::Vec2 _quitPos;
    static constexpr const char* kPicture = "diyroom/ui/delete_button.png";

private:
    bool _shown = false;
};

}  // namespace common
