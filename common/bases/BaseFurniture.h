#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/objects/StaticNode.h"
#include "engine/nodes/Sprite.h"

namespace common {

class DecorationHost;

// Movable furniture of a room with a decoration mode (the DIY room): the child places,
// drags, mirrors and deletes it while decoration mode is on, and plays with it while the
// mode is off.
//
// It joins the layer's furniture lists when it is built and leaves them when it leaves
// the scene (DecorationHost). Touches in play mode go to furnitureOnTouchBegan/Moved/
// Ended; in decoration mode to renovationOnTouchBegan/Moved/Ended: a tap on the flip
// handle mirrors the piece, a tap on the delete handle removes it for good (as a drag
// onto the delete button does), a drag moves it and lets it go onto the floor (the floor
// point below it) or, for wall pieces (isPlaceWall), onto a wall rectangle. A piece let
// go where it cannot stand keeps _fail, joins the layer's failed list and shows red
// until it is dragged to a place where it stands; closing the mode removes it for good.
//
// Drops on the piece go to forwardLogic: true taken, false refused (the floor gets the
// thing), nothing: the piece sent it on itself.
//
// Record keys: flipLock (never mirrored), isFlip (saved mirror), isPlaceWall (it may hang
// on a wall as well as stand on the floor), notJump, detectStaticNode, depth (z offset on
// the floor), ignoreMoveHight.
class BaseFurniture : public StaticNode {
public:
    std::string TAG() const override { return "BaseFurniture"; }
    bool isFurniture() const override { return true; }

    void ctor(const nlohmann::json& params) override;
    // A piece whose record names no picture shows its type's default one.
    void loadDisplay() override;
    // The base's render, then the saved mirror and the furniture lists.
    void onRender() override;
    void onDestructor() override;

    // --- drops ---
    bool staticJudgeNode(DynamicNode& node, bool behind = false) override;
    virtual std::optional<bool> forwardLogic(DynamicNode& node, bool fromOther = false) { return false; }

    // --- decoration mode ---
    virtual void openRenovation();
    virtual void closeRenovation();
    // The handles go at once (the argument is the fade time; 0 = at once).
    void removeFlipBtn(double time = 0);
    void removeDeleteBtn(double time = 0);
    // The frame around the piece in decoration mode.
    void hideTexture();
    virtual void stopUpdate() {}
    // Per tick while decoration mode is on, when _isOpenSchEvent is set.
    virtual void schEvent() {}
    // Before a piece is removed for good: characters it holds and its own clean-up.
    virtual void deleteJudgeRole() {}
    virtual void cleanFunitureData() {}
    // Removes the piece for good: what it holds falls to the floor (releaseHeld), its
    // index goes back to the pool, its record goes.
    void removeForGood();

    // --- mirroring ---
    bool isFlipLocked() const;
    // Mirrors the piece (false when it is locked); the mirror is saved. Items and
    // characters lying on it go to the mirrored place on it.
    bool flipEffect();
    // Back to unmirrored.
    void resetFlip();
    // Mirrored pieces place their parts themselves.
    virtual void updateFlipPos(bool flag) {}
    // Once the children its record names are built under it (ZimoTool::build): a mirrored
    // piece mirrors the pieces among them. They are built after it and their records keep
    // their places in its unmirrored layout, so each visit shows them as the flip left them.
    void mirrorRecordChildren();

    // --- placing after a decoration drag ---
    // Whether the piece may stand where it is; places it there (floor point, wall) when so:
    // a piece that may hang on a wall hangs there when it was let go inside a wall
    // rectangle, else it stands on the floor point below, unless it stands only on walls.
    virtual bool judgePosEvent();
    virtual bool judgePosEventForWall();
    virtual void autoAdapterFloorForWall() {}
    bool isInside(const engine::Rect& rect) const;
    virtual void closeTipsStatus(bool close);
    virtual void placeToFloor(engine::Vec2 pos);
    virtual engine::Vec2 getFloorPoint(engine::Vec2 pos) const;
    virtual void updateZOrder(engine::Vec2 pos, bool force = false, std::optional<double> limit = std::nullopt);
    // The short show after a piece found its place: a hop unless _notJump.
    virtual void placeEffect();

    // --- touches ---
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchMoved2(double x, double y, const engine::TouchEvent& touches) override;
    void onTouchEnded2(double x, double y, const engine::TouchEvent& touches) override;
    virtual bool furnitureOnTouchBegan(double x, double y, const engine::TouchEvent& touches) { return false; }
    virtual void furnitureOnTouchMoved(double x, double y, const engine::TouchEvent& touches) {}
    virtual void furnitureOnTouchEnded(double x, double y, const engine::TouchEvent& touches) {}
    virtual bool renovationOnTouchBegan(double x, double y, const engine::TouchEvent& touches);
    virtual void renovationOnTouchMoved(double x, double y, const engine::TouchEvent& touches);
    virtual void renovationOnTouchEnded(double x, double y, const engine::TouchEvent& touches);

    // In decoration mode the flip and delete handles take touches wherever they are
    // drawn, also where they stand out of the piece's box.
    bool takesTouchBeyondBox(const engine::Vec2& screenPoint) const override;

    enum class TouchState { None, Drag, Flip, Delete };

    bool _fail = false;
    bool _isOpenSchEvent = false;
    bool _isCanRenovation = false;
    bool _isPlaceWall = false;
    // Stands only on a wall (wall decorations): let go elsewhere, it cannot stand.
    bool _wallOnly = false;
    bool _notJump = false;
    bool _detectStaticNode = false;
    bool _flipLock = false;
    double _depth = 0;
    bool _ignoreMoveHight = false;
    TouchState _touchState = TouchState::None;
    std::shared_ptr<engine::Sprite> _view;
    std::shared_ptr<engine::Sprite> _flipBtn;
    std::shared_ptr<engine::Sprite> _deleteBtn;

    // The current layer's decoration side, or nullptr.
    static DecorationHost* host();

    static constexpr const char* kFramePicture = "diyroom/ui/frame.png";
    static constexpr const char* kFlipPicture = "diyroom/ui/flip.png";
    static constexpr const char* kDeletePicture = "diyroom/ui/delete.png";

protected:
    void loadOther() override {}
    // Shows whether the piece can stand where it is (red when not).
    void showFail(bool fail);

private:
    // Every child piece mirrors across this piece's width, then mirrors its own parts
    // (its setFilpXStatus).
    void mirrorChildren(bool flag);
    void mirrorChild(StaticNode& piece, bool flag);
    void mirrorLying(DynamicNode& thing);
    bool hits(const engine::Sprite* handle, double x, double y) const;
    engine::Vec2 _grab;
    bool _joined = false;
};

}  // namespace common
