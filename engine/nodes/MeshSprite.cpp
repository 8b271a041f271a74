/*
 * Lays a movable grid over a sprite's picture and keeps one offset per vertex. Undisturbed, it
 * draws as a plain sprite; otherwise each grid cell becomes two triangles that map rest positions
 * to moved ones.
 */
#include "engine/nodes/MeshSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace engine {

MeshSpritePtr MeshSprite::create(const std::string& picture, int columns, int rows) {
    auto mesh = std::make_shared<MeshSprite>();
    // At least two each way, because restPoint() divides by columns - 1 and rows - 1.
    mesh->_columns = std::max(2, columns);
    mesh->_rows = std::max(2, rows);
    mesh->_offsets.assign(static_cast<std::size_t>(mesh->_columns * mesh->_rows), Vec2{0, 0});
    mesh->setPicture(picture);
    return mesh;
}

Vec2 MeshSprite::restPoint(int n) const {
    if (n < 1 || n > vertexCount()) return {0, 0};
    const Rect r = pictureRect();
    // In a 3 x 4 grid, vertex 8 has column 7 % 3 = 1 and row 7 / 3 = 2. On a 100 x 90 picture at
    // (0, 0) it rests at (50, 90 - 60) = (50, 30).
    const int col = (n - 1) % _columns, row = (n - 1) / _columns;
    return {r.minX() + r.size.width * col / (_columns - 1), r.maxY() - r.size.height * row / (_rows - 1)};
}

Vec2 MeshSprite::offset(int n) const {
    if (n < 1 || n > vertexCount()) return {0, 0};
    return _offsets[static_cast<std::size_t>(n - 1)];
}

Vec2 MeshSprite::vertex(int n) const { return restPoint(n) + offset(n); }

void MeshSprite::setOffset(int n, const Vec2& offset) {
    if (n < 1 || n > vertexCount()) return;
    _offsets[static_cast<std::size_t>(n - 1)] = offset;
}

bool MeshSprite::isAtRest() const {
    return std::all_of(_offsets.begin(), _offsets.end(), [](const Vec2& o) { return o.x == 0 && o.y == 0; });
}

void MeshSprite::draw(Renderer& renderer, const AffineTransform& transform, const VisitState& state) {
    const auto& frame = getSpriteFrame();
    if (!frame) return;
    if (isAtRest()) {
        Sprite::draw(renderer, transform, state);
        return;
    }
    std::vector<Renderer::MeshTriangle> triangles;
    for (int row = 0; row + 1 < _rows; ++row)
        for (int col = 0; col + 1 < _columns; ++col) {
            // For row 1, column 0 of a 3 x 4 grid these are 4, 5, 7 and 8, giving triangles 4 5 7
            // and 5 8 7, which share the edge 5-7.
            const int tl = row * _columns + col + 1, tr = tl + 1, bl = tl + _columns, br = bl + 1;
            for (const auto& corners : {std::array<int, 3>{tl, tr, bl}, std::array<int, 3>{tr, br, bl}}) {
                Renderer::MeshTriangle t;
                for (int i = 0; i < 3; ++i) {
                    // The rest point says which part of the picture to take, the moved vertex
                    // where it goes.
                    t.from[i] = restPoint(corners[static_cast<std::size_t>(i)]);
                    t.to[i] = vertex(corners[static_cast<std::size_t>(i)]);
                }
                triangles.push_back(t);
            }
        }
    renderer.drawMeshPicture(*frame, pictureRect(), triangles, transform, state);
}

}  // namespace engine
