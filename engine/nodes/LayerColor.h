#pragma once

#include <memory>

#include "engine/Node.h"

namespace engine {

class LayerColor;
using LayerColorPtr = std::shared_ptr<LayerColor>;

// A solid rectangle over its content box. The colour is the node's colour and the
// colour's alpha its opacity, so fades and tints act on it like on any node. It takes
// no touches unless a caller turns them on.
class LayerColor : public Node {
public:
    // The rectangle covers the window, anchored at its lower-left corner.
    static LayerColorPtr create(const Color4& color);
    static LayerColorPtr create(const Color4& color, const Size& size);

    std::string typeName() const override { return "LayerColor"; }

    void draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) override;
};

}  // namespace engine
