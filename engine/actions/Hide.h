#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Hides the node, taking no time; the reverse shows it.
class Hide : public ActionInstant {
public:
    static std::shared_ptr<Hide> create() { return std::make_shared<Hide>(); }
    ActionPtr clone() const override { return create(); }
    ActionPtr reverse() const override;

protected:
    void execute() override;
};

}  // namespace engine
