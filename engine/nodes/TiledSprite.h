#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/resources/SpriteFrame.h"

namespace engine {

class TiledSprite;
using TiledSpritePtr = std::shared_ptr<TiledSprite>;

// One picture repeated over a rectangle (a long floor or wall strip). The content
// size is the rectangle; tiles start at its top-left corner and the last row and
// column are cut off at the edge. The anchor starts at the centre.
class TiledSprite : public Node {
public:
    TiledSprite();

    // The picture by frame name or file path (a placeholder when missing).
    static TiledSpritePtr create(const std::string& picture, const Size& area);

    std::string typeName() const override { return "TiledSprite"; }

    void setPicture(const std::string& picture);
    const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return _frame; }

    void draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) override;

private:
    std::shared_ptr<SpriteFrame> _frame;
};

}  // namespace engine
