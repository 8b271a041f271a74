/*
 * Passes no colour, which makes the canvas erase, and widens the brush; gives 0 once the canvas is
 * gone.
 */
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawEarser.h"

#include "locations/korvel_mermaidpark/app/park/node/draw/Draw.h"

namespace korvel_mermaidpark {

int DrawEarser::paint(const engine::Vec2& from, const engine::Vec2& to) {
    auto board = _drawBoard.lock();
    return board ? board->draw(from, to, std::nullopt, Draw::kStroke, kBrushScale) : 0;
}

}  // namespace korvel_mermaidpark
