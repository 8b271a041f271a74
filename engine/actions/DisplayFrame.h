#pragma once

#include <string>

#include "engine/actions/Action.h"

namespace engine {

// Swaps a node's picture, taking no time: the given node's when one is named (held
// weakly; nothing happens once it is gone), else the target's. The node must be a
// FrameDisplay; any other is logged and left as it is.
class DisplayFrame : public ActionInstant {
public:
    explicit DisplayFrame(std::string picture, WeakNodePtr node = {})
        : _picture(std::move(picture)), _node(std::move(node)), _named(!_node.expired()) {}
    static std::shared_ptr<DisplayFrame> create(std::string picture, WeakNodePtr node = {}) {
        return std::make_shared<DisplayFrame>(std::move(picture), std::move(node));
    }
    ActionPtr clone() const override;
    ActionPtr reverse() const override { return clone(); }

protected:
    void execute() override;

private:
    std::string _picture;
    WeakNodePtr _node;
    bool _named;
};

}  // namespace engine
