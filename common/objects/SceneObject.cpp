#include "common/objects/SceneObject.h"

#include <algorithm>
#include <string_view>

#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "zk/geometry/TH.h"

namespace common {

namespace {

// One line naming the common params that are there but cannot be used (a position as
// text, a number out of range); the defaults stand in for them.
void reportUnusableParams(const std::string& type, const nlohmann::json& params) {
    if (!params.is_object()) return;
    std::string bad;
    auto note = [&](const char* key) { bad += std::string(bad.empty() ? "" : ", ") + "\"" + key + "\""; };
    for (const char* key : {"position", "anchor", "contentSize"})
        if (Params::has(params, key) && !Params::point(params, key)) note(key);
    for (const char* key : {"z", "size", "angle", "tag", "status", "tblIndex"}) {
        auto it = params.find(std::string_view(key));
        if (it != params.end() && !it->is_null() && !Params::usable(*it)) note(key);
    }
    if (!bad.empty())
        engine::Log::warning("\"" + type + "\": params " + bad + " cannot be used; the defaults are used");
}

}  // namespace

SceneObject::SceneObject() { setAnchorPoint({0.5, 0.5}); }

void SceneObject::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    reportUnusableParams(typeName(), params);
    _position = Params::point(params, "position", {0, 0});
    _z = Params::number(params, "z", 0);
    _tag = Params::integer(params, "tag", 1);
    _size = Params::number(params, "size", 1);
    if (_size == 0) _size = 1;
    _angle = Params::number(params, "angle", 0);
    _status = Params::integer(params, "status", 0);
    _imgName = Params::text(params, "imgName");
    _anchor = Params::point(params, "anchor");
    _ignoreTouch = Params::boolean(params, "ignoreTouch", false);
    _tblIndex = Params::integer(params, "tblIndex", 0);
    _isFlipX = Params::boolean(params, "isFlipX", Params::boolean(params, "isFilpX", false));
    if (auto cs = Params::point(params, "contentSize")) _contentSizeParam = engine::Size{cs->x, cs->y};
    if (_categoryName.empty()) {
        _categoryName = _typeName;
        std::transform(_categoryName.begin(), _categoryName.end(), _categoryName.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
}

void SceneObject::onRender() {
    zk::Class<engine::Sprite>::onRender();
    loadDisplay();
    loadOther();
}

void SceneObject::loadDisplay() {
    setAnchorPoint(_anchor.value_or(defaultAnchor()));
    if (!_imgName.empty()) setPicture(_imgName);
    if (_contentSizeParam && !hasPicture()) setContentSize(*_contentSizeParam);
    setPosition(_position);
    setRotation(_angle);
    double s = _size / holderSize();
    setScale(s);
    setFlippedX(_isFlipX);
}

namespace {
bool opaqueBelow(const engine::Node& node, double x, double y) {
    for (const auto& c : node.getChildren()) {
        if (!c->isVisible()) continue;
        if (!zk::TH::isTouchAlpha(*c, x, y) || opaqueBelow(*c, x, y)) return true;
    }
    return false;
}
}  // namespace

bool SceneObject::isTouchNotAlpha(double x, double y, bool descendants) const {
    if (!zk::TH::isTouchAlpha(*this, x, y)) return true;
    return descendants && opaqueBelow(*this, x, y);
}

SceneObjectPtr SceneObject::holder() const {
    if (auto h = _holder.lock()) return h;
    for (engine::Node* p = getParent(); p; p = p->getParent())
        if (auto* so = dynamic_cast<SceneObject*>(p)) return std::static_pointer_cast<SceneObject>(so->shared_from_this());
    return nullptr;
}

double SceneObject::holderSize() const {
    SceneObjectPtr h = holder();
    if (!h || h->_size == 0) return 1;
    return h->_size;
}

void SceneObject::updateNodeData(std::optional<engine::Vec2> savePosition) {
    if (!_myInfo) return;
    engine::Vec2 p = savePosition.value_or(savedPlace());
    _myInfo->params["position"] = Params::fromPoint(p);
    // A record without a depth or a size keeps none while they are the defaults (0 and
    // 1), so a visit that only restores a piece leaves its record as it was stored.
    if (getLocalZOrder() != 0 || _myInfo->params.contains("z")) _myInfo->params["z"] = getLocalZOrder();
    if (_size != 1 || _myInfo->params.contains("size")) _myInfo->params["size"] = _size;
    ZimoTool::instance().markDirty(this);
}

bool SceneObject::keepsUnmirroredPlace() const { return (isItem() || isRole()) && getRotation() <= kMirrorTurnLimit; }

bool SceneObject::liesOnMirroredFurniture() const {
    auto* furniture = dynamic_cast<const SceneObject*>(getParent());
    return furniture && furniture->isFurniture() && furniture->_isFlip && keepsUnmirroredPlace();
}

engine::Vec2 SceneObject::mirroredPlace() const {
    const engine::Node* parent = getParent();
    if (!parent) return getPosition();
    // The box [x - a w, x + (1 - a) w] maps to [W - x - (1 - a) w, W - x + a w].
    const double w = getContentSize().width * getScaleX();
    const double a = getAnchorPoint().x;
    return {parent->getContentSize().width - getPositionX() + (2 * a - 1) * w, getPositionY()};
}

engine::Vec2 SceneObject::savedPlace() const { return liesOnMirroredFurniture() ? mirroredPlace() : getPosition(); }

void SceneObject::clearNodeData() { _myInfo.reset(); }

nlohmann::json* SceneObject::param(const char* key) {
    if (!_myInfo || !_myInfo->params.contains(key)) return nullptr;
    return &_myInfo->params[key];
}

bool SceneObject::writeParam(const char* key, nlohmann::json value) {
    if (!_myInfo) return false;
    nlohmann::json& params = _myInfo->params;
    auto it = params.find(key);
    if (value.is_null()) {
        if (it == params.end()) return false;
        params.erase(it);
    } else {
        if (it != params.end() && *it == value) return false;
        params[key] = std::move(value);
    }
    return true;
}

void SceneObject::setParam(const char* key, nlohmann::json value) {
    // A changed record is stored with the frame's flush, so a flat battery cannot lose it.
    if (writeParam(key, std::move(value))) ZimoTool::instance().markDirty(this);
}

double SceneObject::getBottomY() const { return getCascadeBoundingBox().minY(); }

}  // namespace common
