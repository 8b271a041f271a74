#include "common/bases/BaseFurniture.h"

#include <algorithm>
#include <cmath>

#include "common/layers/BaseMainLayer.h"
#include "common/layers/DecorationHost.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/generic/DefaultPicture.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/JumpBy.h"

namespace common {
namespace {

constexpr double kHopTime = 0.2;
constexpr double kHopHeight = 20;
// The hop is a relative move: it carries over any place set while it runs. A piece that
// a finger takes up or that is set on its floor point stops it first, so that it stands
// where it is put and not a hop's height lower once the hop would have ended.
constexpr int kHopTag = 0x4f01;
constexpr engine::Color3 kFailTint{255, 110, 110};
constexpr engine::Color3 kNoTint{255, 255, 255};
constexpr double kHandleZ = 1000;

}  // namespace

DecorationHost* BaseFurniture::host() { return dynamic_cast<DecorationHost*>(ZimoTool::instance().mainLayer()); }

void BaseFurniture::ctor(const nlohmann::json& params) {
    StaticNode::ctor(params);
    _flipLock = Params::boolean(params, "flipLock", false);
    _isFlip = Params::boolean(params, "isFlip", false);
    _isPlaceWall = Params::boolean(params, "isPlaceWall", false);
    _notJump = Params::boolean(params, "notJump", false);
    _detectStaticNode = Params::boolean(params, "detectStaticNode", false);
    _depth = Params::number(params, "depth", 0);
    _ignoreMoveHight = Params::boolean(params, "ignoreMoveHight", false);
}

void BaseFurniture::loadDisplay() {
    if (_imgName.empty() && !_contentSizeParam) _imgName = defaultPicture(*this, "static");
    StaticNode::loadDisplay();
}

void BaseFurniture::onRender() {
    StaticNode::onRender();
    if (_isFlip) {
        setFlippedX(!_isFlipX);
        mirrorChildren(true);
        updateFlipPos(true);
    }
    if (DecorationHost* h = host()) {
        _joined = true;
        h->furnitureJoined(*this);
        if (h->isDecorating()) openRenovation();
    }
}

void BaseFurniture::onDestructor() {
    StaticNode::onDestructor();
    if (!_joined) return;
    _joined = false;
    if (DecorationHost* h = host()) h->furnitureLeft(*this);
}

bool BaseFurniture::staticJudgeNode(DynamicNode& node, bool behind) {
    std::optional<bool> taken = forwardLogic(node, false);
    return taken.value_or(true);
}

// --- decoration mode ---

void BaseFurniture::openRenovation() {
    _isCanRenovation = true;
    const engine::Size s = getContentSize();
    if (!_view) {
        _view = engine::Sprite::create(kFramePicture);
        _view->setAnchorPoint({0.5, 0.5});
        addChild(_view, kHandleZ);
    }
    _view->setPosition({s.width / 2, s.height / 2});
    _view->setVisible(true);
    if (!_flipBtn && !isFlipLocked()) {
        _flipBtn = engine::Sprite::create(kFlipPicture);
        _flipBtn->setPosition({0, s.height});
        addChild(_flipBtn, kHandleZ + 1);
    }
    if (!_deleteBtn) {
        _deleteBtn = engine::Sprite::create(kDeletePicture);
        _deleteBtn->setPosition({s.width, s.height});
        addChild(_deleteBtn, kHandleZ + 1);
    }
}

void BaseFurniture::closeRenovation() {
    _isCanRenovation = false;
    _touchState = TouchState::None;
    hideTexture();
    removeFlipBtn(0);
    removeDeleteBtn(0);
    stopUpdate();
}

void BaseFurniture::hideTexture() {
    if (_view) _view->setVisible(false);
}

void BaseFurniture::removeFlipBtn(double) {
    if (_flipBtn) _flipBtn->removeFromParent();
    _flipBtn.reset();
}

void BaseFurniture::removeDeleteBtn(double) {
    if (_deleteBtn) _deleteBtn->removeFromParent();
    _deleteBtn.reset();
}

void BaseFurniture::removeForGood() {
    auto keep = shared_from_this();
    // What it holds goes to the floor first, so that no character keeps the index that
    // goes back to the pool, and no record goes with the piece's.
    releaseHeld();
    DecorationHost* h = host();
    if (h && _tblIndex != 0) h->garbageCollection(this);
    deleteJudgeRole();
    cleanFunitureData();
    if (h && _fail) h->furnitureFailed(*this, false);
    ZimoTool::instance().removeData(*this);
    removeFromParent();
}

// --- mirroring ---

bool BaseFurniture::isFlipLocked() const {
    if (_flipLock) return true;
    return _myInfo && Params::boolean(_myInfo->params, "flipLock", false);
}

bool BaseFurniture::flipEffect() {
    if (isFlipLocked()) return false;
    _isFlip = !_isFlip;
    setFlippedX(_isFlip != _isFlipX);
    mirrorChildren(_isFlip);
    updateFlipPos(_isFlip);
    setParam("isFlip", _isFlip ? nlohmann::json(true) : nlohmann::json());
    return true;
}

void BaseFurniture::resetFlip() {
    if (_isFlip) flipEffect();
}

void BaseFurniture::mirrorChildren(bool flag) {
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        if (auto* piece = dynamic_cast<StaticNode*>(c.get())) mirrorChild(*piece, flag);
        else if (auto* thing = dynamic_cast<DynamicNode*>(c.get())) mirrorLying(*thing);
    }
}

void BaseFurniture::mirrorLying(DynamicNode& thing) {
    // What lies on the piece goes to the mirrored place on it; its picture stays as it
    // is. Its record keeps the place in the unmirrored layout, which the flip leaves as
    // it was; one that keeps the place it is shown at saves the new one.
    thing.setPosition(thing.mirroredPlace());
    if (!thing.keepsUnmirroredPlace()) thing.updateNodeData();
}

void BaseFurniture::mirrorChild(StaticNode& piece, bool flag) {
    // The piece mirrors across this piece's width: its picture and its place.
    const double w = getContentSize().width;
    piece.setFlippedX(!piece.isFlippedX());
    const double a = piece.getAnchorPoint().x;
    const double pw = piece.getContentSize().width * piece.getScaleX();
    // The box [x - a pw, x + (1 - a) pw] maps to [w - x - (1 - a) pw, w - x + a pw].
    piece.setPositionX(w - piece.getPositionX() + (2 * a - 1) * pw);
    piece.setFilpXStatus(flag);
}

void BaseFurniture::mirrorRecordChildren() {
    if (!_isFlip || !_myInfo) return;
    const std::vector<RecordPtr>& records = _myInfo->child;
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* piece = dynamic_cast<StaticNode*>(c.get());
        if (piece && piece->_myInfo && std::find(records.begin(), records.end(), piece->_myInfo) != records.end())
            mirrorChild(*piece, true);
    }
}

// --- placing after a decoration drag ---

bool BaseFurniture::isInside(const engine::Rect& rect) const {
    return rect.containsPoint(getPosition());
}

bool BaseFurniture::judgePosEventForWall() {
    DecorationHost* h = host();
    if (!h) return false;
    for (const engine::Rect& r : h->wallPlaceRects())
        if (isInside(r)) return true;
    return false;
}

engine::Vec2 BaseFurniture::getFloorPoint(engine::Vec2) const { return ZimoTool::instance().getFloorPoint(*this); }

void BaseFurniture::placeToFloor(engine::Vec2 pos) {
    setPosition(pos);
    updateZOrder(pos);
}

void BaseFurniture::updateZOrder(engine::Vec2 pos, bool force, std::optional<double> limit) {
    double z = -pos.y * 10 + _depth;
    if (limit) z = std::min(z, *limit);
    if (force || z != getLocalZOrder()) setLocalZOrder(z);
}

bool BaseFurniture::judgePosEvent() {
    if (_isPlaceWall && judgePosEventForWall()) return true;
    if (_wallOnly) return false;
    // On the world root, a floor piece stands on the floor point below where it was let go.
    if (getParent() == ZimoTool::instance().rootNode()) placeToFloor(getFloorPoint(getPosition()));
    return true;
}

void BaseFurniture::closeTipsStatus(bool close) { showFail(!close); }

void BaseFurniture::showFail(bool fail) { setColor(fail ? kFailTint : kNoTint); }

void BaseFurniture::placeEffect() {
    if (_notJump) return;
    stopActionByTag(kHopTag);
    auto hop = engine::JumpBy::create(kHopTime, {0, 0}, kHopHeight, 1);
    hop->setTag(kHopTag);
    runAction(hop);
}

// --- touches ---

bool BaseFurniture::hits(const engine::Sprite* handle, double x, double y) const {
    return handle && handle->isVisible() && handle->getWorldBoundingBox().containsPoint({x, y});
}

bool BaseFurniture::takesTouchBeyondBox(const engine::Vec2& p) const {
    return _isCanRenovation && isRunning() && (hits(_flipBtn.get(), p.x, p.y) || hits(_deleteBtn.get(), p.x, p.y));
}

bool BaseFurniture::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    if (_isCanRenovation) return renovationOnTouchBegan(x, y, touches);
    return furnitureOnTouchBegan(x, y, touches);
}

void BaseFurniture::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (_touchState != TouchState::None) renovationOnTouchMoved(x, y, touches);
    else furnitureOnTouchMoved(x, y, touches);
}

void BaseFurniture::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (_touchState != TouchState::None) renovationOnTouchEnded(x, y, touches);
    else furnitureOnTouchEnded(x, y, touches);
}

bool BaseFurniture::renovationOnTouchBegan(double x, double y, const engine::TouchEvent&) {
    DecorationHost* h = host();
    if (hits(_flipBtn.get(), x, y)) {
        _touchState = TouchState::Flip;
        return true;
    }
    if (hits(_deleteBtn.get(), x, y)) {
        _touchState = TouchState::Delete;
        return true;
    }
    if (!getParent()) return false;
    _touchState = TouchState::Drag;
    stopActionByTag(kHopTag);
    _grab = getPosition() - getParent()->convertToNodeSpace({x, y});
    if (h) {
        h->closeBtns(this);
        h->diyNodeTouchBegan();
    }
    return true;
}

void BaseFurniture::renovationOnTouchMoved(double x, double y, const engine::TouchEvent&) {
    if (_touchState != TouchState::Drag || !getParent()) return;
    setPosition(getParent()->convertToNodeSpace({x, y}) + _grab);
    if (DecorationHost* h = host()) h->deleteBtnJudge(this);
}

void BaseFurniture::renovationOnTouchEnded(double x, double y, const engine::TouchEvent&) {
    const TouchState state = _touchState;
    _touchState = TouchState::None;
    DecorationHost* h = host();
    if (state == TouchState::Flip) {
        if (hits(_flipBtn.get(), x, y)) flipEffect();
        return;
    }
    // A finger that slid off the delete handle before it was lifted deletes nothing.
    if (state == TouchState::Delete) {
        if (hits(_deleteBtn.get(), x, y)) removeForGood();
        return;
    }
    if (state != TouchState::Drag) return;
    const bool onDelete = h && h->isOnDeleteButton(*this);
    if (h) h->deleteBtnJudge(nullptr);
    if (onDelete) {
        h->diyNodeTouchEnd();
        removeForGood();
        return;
    }
    stopActionByTag(kHopTag);
    const bool stands = judgePosEvent();
    const bool wasFailed = _fail;
    _fail = !stands;
    showFail(_fail);
    if (h && wasFailed != _fail) h->furnitureFailed(*this, _fail);
    if (stands) {
        updateNodeData();
        placeEffect();
    }
    if (h) h->diyNodeTouchEnd();
    if (h && _isCanRenovation) openRenovation();
}

}  // namespace common
