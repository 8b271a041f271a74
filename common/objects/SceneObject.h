#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/records/Record.h"
#include "engine/nodes/Sprite.h"
#include "zk/core/Class.h"

namespace common {

class SceneObject;
class StaticNode;
using SceneObjectPtr = std::shared_ptr<SceneObject>;
using WeakSceneObject = std::weak_ptr<SceneObject>;

// A scene object: a piece of furniture (StaticNode), an item (DynamicNode) or a
// character (RoleNode), built from a layout record that it keeps as _myInfo.
//
// Hook order: ctor(params), onRender (the base's loadDisplay, then loadOther),
// initData once the whole layout is built and registered, onEnterTransitionFinish,
// onExitTransitionStart, onDestructor. Subclasses call the base first in ctor,
// onRender and onDestructor, and never in loadOther or initData.
//
// Fields keep the names the pieces use (_myInfo, _size, _status ...).
class SceneObject : public zk::Class<engine::Sprite> {
public:
    SceneObject();

    std::string typeName() const override { return _typeName.empty() ? TAG() : _typeName; }

    // Reads the common params (position, z, tag, size, anchor, angle, imgName, status,
    // ignoreTouch, tblIndex, contentSize, isFlipX).
    void ctor(const nlohmann::json& params) override;
    // loadDisplay, then loadOther.
    void onRender() override;
    // Anchor, position, picture _imgName, rotation, scale _size / holder's _size.
    virtual void loadDisplay();
    virtual void loadOther() {}
    // Once the whole layout is built and every piece has registered itself.
    virtual void initData() {}

    // The family: "StaticNode", "DynamicNode" or "RoleNode".
    const std::string& myType() const { return _myType; }
    bool isStatic() const { return _myType == "StaticNode"; }
    bool isItem() const { return _myType == "DynamicNode"; }
    bool isRole() const { return _myType == "RoleNode"; }
    // Whether the object is movable furniture of the decoration mode (BaseFurniture).
    virtual bool isFurniture() const { return false; }

    // Writes the present position, z, size and params into the record and marks the
    // layout to be stored. A piece with a fixed home place (a door saved open) gives the
    // position to save instead of the present one.
    virtual void updateNodeData(std::optional<engine::Vec2> savePosition = std::nullopt);
    // An item or character lying straight on mirrored furniture keeps, in its record, its
    // place in the furniture's unmirrored layout, as the pieces built from the furniture's
    // records do: it is built at the mirror of that place, a flip of the furniture moves
    // it to the mirrored place, and its saves write the unmirrored one. One turned more
    // than kMirrorTurnLimit degrees keeps the place it is shown at.
    bool liesOnMirroredFurniture() const;
    bool keepsUnmirroredPlace() const;
    static constexpr double kMirrorTurnLimit = 10;
    // The place that shows the object's box mirrored across its parent's width.
    engine::Vec2 mirroredPlace() const;
    // The place its record keeps: where it is, or on mirrored furniture the mirror of it.
    engine::Vec2 savedPlace() const;
    // Forgets the own record (the object is no longer saved).
    void clearNodeData();
    // A params key of the own record (nullptr without a record).
    nlohmann::json* param(const char* key);
    // Writes one key of the own params (null removes it); a change marks the layout to be
    // stored, which happens once a frame at most.
    void setParam(const char* key, nlohmann::json value);
    // Writes one key of the own params in memory only, for a value that changes in every
    // frame and is stored at a moment its piece chooses (or with the layout's next write);
    // true when the record changed.
    bool writeParam(const char* key, nlohmann::json value);

    // True when the screen point falls on an opaque pixel of the object's picture; with
    // descendants, also on an opaque pixel of a visible descendant's picture.
    bool isTouchNotAlpha(double x, double y, bool descendants = false) const;

    // Parts the object draws beyond its own box or picture that take its touches (the
    // handles of furniture in decoration mode, a vehicle's filler): a touch there reaches
    // the object as a touch on its picture does.
    virtual bool takesTouchBeyondBox(const engine::Vec2& screenPoint) const { return false; }

    // The screen box used where drops meet the object (default: its own box).
    virtual engine::Rect getInteractiveBox() const { return getWorldBoundingBox(); }
    // The world y of the lowest point of the object's box (children included when they
    // are visible).
    double getBottomY() const;
    // Moves the node under another parent keeping its local numbers.
    void changeParent(engine::Node* parent, double z) { engine::Node::changeParent(parent, z); }

    // The scene object that holds this one in the saved layout (may differ from the
    // scene parent when a piece moved the node onto the world root).
    SceneObjectPtr holder() const;
    void setHolder(const SceneObjectPtr& h) { _holder = h; }
    // The holder's size factor, 1 for the world root.
    double holderSize() const;

    // Where the object was built in the layout: scene folder and package, for lookups
    // of sibling types.
    RecordPtr _myInfo;
    std::string _myType;
    std::string _typeName;
    std::string _categoryName;
    engine::Vec2 _position;
    double _size = 1;
    double _angle = 0;
    double _z = 0;
    int _tag = 1;
    int _status = 0;
    std::string _imgName;
    std::optional<engine::Vec2> _anchor;
    bool _ignoreTouch = false;
    bool _ignoreDetect = false;
    bool _noIgnore = false;
    int _tblIndex = 0;
    bool _canPlaceRole = false;
    bool _isFlipX = false;
    // Movable furniture (isFurniture) may be mirrored.
    bool _isFlip = false;
    std::optional<engine::Size> _contentSizeParam;

protected:
    // The anchor a family uses when the record gives none.
    virtual engine::Vec2 defaultAnchor() const { return {0.5, 0.5}; }

private:
    WeakSceneObject _holder;
};

}  // namespace common
