#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"

namespace engine {

class MeshSprite;
using MeshSpritePtr = std::shared_ptr<MeshSprite>;

// A picture that can be bent: a grid of columns x rows vertices lies over it, corners
// and edges included, and moving a vertex stretches the picture's triangles around it.
// Vertices are numbered from 1, row by row from the top, left to right in a row (for
// 3 x 4: 1 2 3 along the top, 10 11 12 along the bottom). A vertex's offset is from its
// place at rest, in node units.
class MeshSprite : public Sprite {
public:
    static MeshSpritePtr create(const std::string& picture, int columns, int rows);
    std::string typeName() const override { return "MeshSprite"; }

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    int vertexCount() const { return _columns * _rows; }
    // Where vertex n lies at rest and where it lies now (node units); (0, 0) for a
    // number out of range.
    Vec2 restPoint(int n) const;
    Vec2 vertex(int n) const;
    Vec2 offset(int n) const;
    // Moves vertex n to its rest place plus offset; a number out of range is ignored.
    void setOffset(int n, const Vec2& offset);
    bool isAtRest() const;

    void draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) override;

private:
    int _columns = 2;
    int _rows = 2;
    std::vector<Vec2> _offsets;
};

}  // namespace engine
