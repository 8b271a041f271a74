#pragma once

namespace korvel_mermaidpark {

// What the mermaid pedestals ask of the pond once it has registered as the main layer's
// _pond: a mermaid was seated (true) or taken off (false).
class MermaidCounter {
public:
    virtual ~MermaidCounter() = default;
    virtual void updateMermaid(bool isAdd = true) = 0;
};

}  // namespace korvel_mermaidpark
