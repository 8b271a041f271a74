/*
 * Keeps a sprite at one of two points and tests nodes against it while shown.
 */
#include "common/bars/DeleteButton.h"

#include "common/records/Params.h"

namespace common {

std::shared_ptr<DeleteButton> DeleteButton::create(const nlohmann::json& params) {
    auto b = std::make_shared<DeleteButton>();
    b->setPicture(kPicture);
    b->setAnchorPoint(Params::point(params, "anchor").value_or(engine::Vec2{0.5, 0.5}));
    b->_enterPos = Params::point(params, "enterPos").value_or(engine::Vec2{0, 0});
    // Without quitPos the button stays at enterPos, and hiding it changes only _shown.
    b->_quitPos = Params::point(params, "quitPos").value_or(b->_enterPos);
    b->setPosition(b->_quitPos);
    return b;
}

void DeleteButton::updateState(const engine::Node* node) {
    _shown = node != nullptr;
    setPosition(_shown ? _enterPos : _quitPos);
}

bool DeleteButton::covers(const engine::Node& node) const {
    // The button keeps a box at quitPos too, so _shown has to be checked first.
    return _shown && getWorldBoundingBox().intersectsRect(node.getWorldBoundingBox());
}

}  // namespace common
