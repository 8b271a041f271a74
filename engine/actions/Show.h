#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Makes the node visible, taking no time; the reverse hides it.
class Show : public ActionInstant {
public:
    static std::shared_ptr<Show> create() { return std::make_shared<Show>(); }
    ActionPtr clone() const override { return create(); }
    ActionPtr reverse() const override;

protected:
    void execute() override;
};

}  // namespace engine
