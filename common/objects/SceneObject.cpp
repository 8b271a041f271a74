#include "common/objects/SceneObject.h"

#include <iterator>
#include <optional>
#include <string_view>

#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/ZimoTool.h"
#include "engine/Log.h"
#include "zk/geometry/TH.h"

namespace common {

namespace {

// The common params as one walk over a record's params finds them: each key is matched
// once, instead of being looked up in the params once per reading.
struct CommonParams {
    // The keys that are there but cannot be used, one bit each, in the order the
    // warning names them.
    enum Bad : unsigned {
        kPosition = 1u << 0,
        kAnchor = 1u << 1,
        kContentSize = 1u << 2,
        kZ = 1u << 3,
        kSize = 1u << 4,
        kAngle = 1u << 5,
        kTag = 1u << 6,
        kStatus = 1u << 7,
        kTblIndex = 1u << 8,
    };
    unsigned bad = 0;
    std::optional<engine::Vec2> position, anchor, contentSize;
    std::optional<double> z, size, angle;
    std::optional<int> tag, status, tblIndex;
    std::optional<bool> ignoreTouch, isFlipX, isFilpX;
    const std::string* imgName = nullptr;

    explicit CommonParams(const nlohmann::json& params) {
        if (!params.is_object()) return;
        for (auto it = params.begin(); it != params.end(); ++it) {
            const std::string_view key = it.key();
            const nlohmann::json& v = it.value();
            if (key == "position") position = pointOrNote(v, kPosition);
            else if (key == "anchor") anchor = pointOrNote(v, kAnchor);
            else if (key == "contentSize") contentSize = pointOrNote(v, kContentSize);
            else if (key == "z") z = numberOrNote(v, kZ);
            else if (key == "size") size = numberOrNote(v, kSize);
            else if (key == "angle") angle = numberOrNote(v, kAngle);
            else if (key == "tag") tag = integerOrNote(v, kTag);
            else if (key == "status") status = integerOrNote(v, kStatus);
            else if (key == "tblIndex") tblIndex = integerOrNote(v, kTblIndex);
            else if (key == "imgName") imgName = v.is_string() ? v.get_ptr<const std::string*>() : nullptr;
            else if (key == "ignoreTouch") ignoreTouch = Params::booleanOf(v);
            else if (key == "isFlipX") isFlipX = Params::booleanOf(v);
            else if (key == "isFilpX") isFilpX = Params::booleanOf(v);
        }
    }

    // A null value counts as missing: it falls back without a warning.
    std::optional<engine::Vec2> pointOrNote(const nlohmann::json& v, Bad flag) {
        auto p = Params::pointOf(v);
        if (!p && !v.is_null()) bad |= flag;
        return p;
    }
    std::optional<double> numberOrNote(const nlohmann::json& v, Bad flag) {
        auto n = Params::numberOf(v);
        if (!n && !v.is_null()) bad |= flag;
        return n;
    }
    std::optional<int> integerOrNote(const nlohmann::json& v, Bad flag) {
        auto n = Params::integerOf(v);
        if (!n && !v.is_null()) bad |= flag;
        return n;
    }

    // One line naming the common params that are there but cannot be used (a position as
    // text, a number out of range); the defaults stand in for them.
    void report(const std::string& type) const {
        if (!bad) return;
        static constexpr const char* kNames[] = {"position", "anchor", "contentSize", "z",       "size",
                                                 "angle",    "tag",    "status",      "tblIndex"};
        std::string names;
        for (unsigned i = 0; i < std::size(kNames); ++i)
            if (bad & (1u << i)) names += std::string(names.empty() ? "" : ", ") + "\"" + kNames[i] + "\"";
        engine::Log::warning("\"" + type + "\": params " + names + " cannot be used; the defaults are used");
    }
};

}  // namespace

SceneObject::SceneObject() { setAnchorPoint({0.5, 0.5}); }

void SceneObject::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    const CommonParams p(params);
    p.report(typeName());
    _position = p.position.value_or(engine::Vec2{0, 0});
    _z = p.z.value_or(0);
    _tag = p.tag.value_or(1);
    _size = p.size.value_or(1);
    if (_size == 0) _size = 1;
    _angle = p.angle.value_or(0);
    _status = p.status.value_or(0);
    _imgName = p.imgName ? *p.imgName : std::string();
    _anchor = p.anchor;
    _ignoreTouch = p.ignoreTouch.value_or(false);
    _tblIndex = p.tblIndex.value_or(0);
    _isFlipX = p.isFlipX.value_or(p.isFilpX.value_or(false));
    if (p.contentSize) _contentSizeParam = engine::Size{p.contentSize->x, p.contentSize->y};
    if (_categoryName.empty()) {
        // Type names are plain ASCII: lower-cased without the locale's help.
        _categoryName = _typeName;
        for (char& c : _categoryName)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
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
    // The world root and what holds it are no scene objects: the walk stops there.
    const engine::Node* root = ZimoTool::instance().rootNode();
    for (engine::Node* p = getParent(); p && p != root; p = p->getParent())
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
    // Furniture is the rarer question: most objects are neither items nor characters.
    if (!keepsUnmirroredPlace()) return false;
    auto* furniture = dynamic_cast<const SceneObject*>(getParent());
    return furniture && furniture->isFurniture() && furniture->_isFlip;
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
