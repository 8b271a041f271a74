#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Takes the target away from its parent. The node is kept alive until its last action
// ends, so later steps of the same sequence still run; then it is cleaned up.
class RemoveSelf : public ActionInstant {
public:
    static std::shared_ptr<RemoveSelf> create() { return std::make_shared<RemoveSelf>(); }
    ActionPtr clone() const override { return create(); }
    ActionPtr reverse() const override { return create(); }

protected:
    void execute() override;
};

}  // namespace engine
