#pragma once

#include <string>

#include "common/objects/generic/GenericItem.h"

namespace korvel_mermaidpark {

// A mermaid of the pond (supplied with the host; this stand-in keeps what the park asks
// of it). It lists itself in the main layer's mermaid list; while placeLock is set it may
// not be seated; it can face either way and turn to stone and back.
class D_mermaid : public common::GenericItem {
public:
    std::string TAG() const override { return "D_mermaid"; }
    void ctor(const nlohmann::json& params) override;
    void onRender() override;
    // A mermaid is stone unless the pond's dream is on.
    void initData() override;
    // Faces the other way when flag is true.
    void flipXEvent(bool flag);
    // Comes to life again after being stone.
    void activationEvent();
    // Turns to stone: a grey look.
    void petrifaction();

    bool _placeLock = false;
    bool _isStone = false;
};

}  // namespace korvel_mermaidpark
