#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace common {

class BaseFurniture;
class SceneObject;

// What movable furniture needs of a main layer that has a decoration mode (the DIY
// room): its furniture lists, the mode, the wall rectangles and the drag hooks. The
// furniture finds it by asking the current main layer for this interface; in a location
// without one the furniture stays in play mode.
class DecorationHost {
public:
    virtual ~DecorationHost() = default;

    // A furniture piece was built, or leaves the scene.
    virtual void furnitureJoined(BaseFurniture& piece) = 0;
    virtual void furnitureLeft(BaseFurniture& piece) = 0;
    // A piece was let go where it cannot stand (failed true), or stands again (false).
    virtual void furnitureFailed(BaseFurniture& piece, bool failed) = 0;
    // Whether decoration mode is on.
    virtual bool isDecorating() const = 0;
    // Rectangles (x, y, width, height in root units) on which wall furniture may hang.
    virtual std::vector<engine::Rect> wallPlaceRects() const = 0;
    // A piece is picked up, dragged, let go in decoration mode.
    virtual void diyNodeTouchBegan() = 0;
    virtual void diyNodeTouchEnd() = 0;
    virtual void closeBtns(BaseFurniture* keep) = 0;
    virtual void deleteBtnJudge(BaseFurniture* dragged) = 0;
    // Whether the dragged piece was let go on the delete button.
    virtual bool isOnDeleteButton(const BaseFurniture& dragged) const = 0;
    // Gives a removed piece's table index back.
    virtual void garbageCollection(SceneObject* node) = 0;
};

}  // namespace common
