/*
 * Runs a drawer that slides open and shut and holds items. The tag picks a row with its open place
 * and content scale; without a row neither door method does anything and placeDrawer refuses. A
 * tap takes the _isTouch lock and starts openDoor or closeDoor, whose callback releases it. Drops
 * reach placeDrawer only while the status is open.
 */
#include "locations/korvel_home/app/home/node/S_drawer.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "engine/Log.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/S_step.h"
#include "zk/actions/A.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {

// A rectangle stored as [x, y, width, height].
std::optional<engine::Rect> rectParam(const nlohmann::json& params, const char* key) {
    // A missing key is silent and a malformed value is logged; both give nothing, so placeDrawer
    // falls back to the drawer's full width.
    if (!common::Params::has(params, key)) return std::nullopt;
    const nlohmann::json& v = params[key];
    // The size is tested before any element is read, because indexing a const json array past its
    // end is undefined. A value such as [0, 0, -5, 10] fails on its negative width.
    if (v.is_array() && v.size() == 4 && std::all_of(v.begin(), v.end(), common::Params::usable) &&
        v[2].get<double>() >= 0 && v[3].get<double>() >= 0)
        return engine::Rect(v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>());
    engine::Log::warning(std::string("S_drawer: ") + key + " is not [x, y, width, height]; the drawer's own width is used");
    return std::nullopt;
}

}  // namespace

std::optional<S_drawer::Row> S_drawer::row(int tag) {
    static constexpr engine::Vec2 kWardrobeFront{155.2, 32.5};
    static constexpr engine::Vec2 kCabinetFront{68.7, 27.1};
    switch (tag) {
        case 1: return Row{{168.7, -23.7}, kWardrobeFront, 0.9};
        case 2: return Row{{528.9, 98.8}, kCabinetFront, 0.7};
        case 3: return Row{{544.2, 9.9}, kCabinetFront, 0.7};
        case 4: return Row{{559.7, -87.7}, kCabinetFront, 0.7};
        default: return std::nullopt;
    }
}

void S_drawer::ctor(const nlohmann::json& params) {
    common::S_baseDrawer::ctor(params);
    _categoryName = "s_drawer";
    _imgPath = common::Params::text(params, "imgPath", "home/static/drawer/");
    // Leaves only two states for the rest of the class: 0 becomes closed silently, while a value
    // such as 5 is logged first.
    if (_status != kOpen) {
        if (_status != 0 && _status != kClosed)
            engine::Log::warning("S_drawer: status " + std::to_string(_status) + " is neither shut (1) nor open (2); shut");
        _status = kClosed;
    }
    _row = row(_tag);
    if (!_row) engine::Log::warning("S_drawer: the home has no drawer of tag " + std::to_string(_tag) + "; it stays shut");
    _canPlaceRect = rectParam(params, "canPlaceRect");
    if (_imgName.empty()) _imgName = _imgPath + std::to_string(_tag) + "_1.png";
    // Shut until initData opens a drawer saved open.
    _ignoreDetect = true;
}

void S_drawer::loadDisplay() {
    common::S_baseDrawer::loadDisplay();
    if (!_row) return;
    _mask = engine::Sprite::create(_imgPath + std::to_string(_tag) + "_2.png");
    _mask->setPosition(_row->frontPos);
    addChild(_mask, kFrontZ);
}

void S_drawer::loadOther() {
    if (_tag != kStepDrawerTag) return;
    if (Main* main = Main::current()) main->_drawer3 = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_drawer::initData() {
    // Comes before the loop: with time 0 it finishes at once and makes the contents touchable, and
    // the loop then locks only items of a drawer that is not open.
    if (_status == kOpen) openDoor({}, 0);
    const double scale = _row ? _row->contentScale : 1;
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<common::DynamicNode*>(child.get());
        if (!item || !item->isItem()) continue;
        // The drawer's own scale is divided out because its children inherit it: size 1, content
        // scale 0.9 and drawer size 0.5 give 1.8, which shows as 0.9.
        item->setScale(item->_size * scale / _size);
        if (_status != kOpen) item->_ignoreTouch = true;
        common::Tool::cascadeSetIgnoreDetect(*item, true);
    }
}

bool S_drawer::someoneOnStep() {
    Main* main = Main::current();
    // No Main, or no step in it, counts as nobody standing there, so the drawer can still be used.
    if (!main) return false;
    auto step = std::dynamic_pointer_cast<S_step>(main->_step.lock());
    return step && step->getRoleNum() > 0;
}

bool S_drawer::onTouchBegan2(double, double, const engine::TouchEvent&) {
    if (!_isTouch || !_row) return true;
    if (_tag == kStepDrawerTag && someoneOnStep()) return true;
    // Holds off further taps until the slide ends. The _row test above matters here: without a row
    // the door methods return without calling back, and the lock would stay on.
    _isTouch = false;
    auto ready = [this] { _isTouch = true; };
    if (_status == kOpen) closeDoor(ready);
    else openDoor(ready);
    return true;
}

void S_drawer::openDoor(Callback callback, double time) {
    if (!_row) return;
    // The status changes as the slide begins, but detection and touch come back only in the
    // callback at its end.
    changeStatus(kOpen);
    // Runs on this drawer's own action (or at once), so the drawer is there.
    auto opened = [this, callback] {
        _ignoreDetect = false;
        openTouch();
        updateNodeData();
        if (callback) callback();
    };
    if (time <= 0) {
        slideAtOnce(true);
        setPosition(_row->openPos);
        opened();
        return;
    }
    slide(true, {"easing", "backOut", {"moveTo", time, _row->openPos}}, opened);
}

void S_drawer::closeDoor(Callback callback) {
    if (!_row) return;
    changeStatus(kClosed);
    // Closing works the other way round from opening: detection and contents are shut off before
    // the drawer moves.
    _ignoreDetect = true;
    openTouch(true);
    auto closed = [this, callback] {
        // Again at the end: an item that was still hopping in when the slide began
        // unlocks itself when its hop ends.
        openTouch(true);
        updateNodeData();
        if (callback) callback();
    };
    // _position is the closed place, since opening moves the node without changing that field
    // here.
    slide(false, {"easing", "sineOut", {"moveTo", kSlideTime, _position}}, closed);
}

void S_drawer::openTouch(bool isOpen) {
    for (const auto& child : getChildren())
        if (auto* o = dynamic_cast<common::DynamicNode*>(child.get())) o->_ignoreTouch = isOpen;
}

void S_drawer::changeStatus(int status) {
    _status = status;
    setParam("status", status);
}

// Ignores the argument and passes the closed place, so an update while open does not record the
// open position.
void S_drawer::updateNodeData(std::optional<engine::Vec2>) { common::S_baseDrawer::updateNodeData(_position); }

bool S_drawer::staticJudgeNode(common::DynamicNode& node, bool) {
    if (_status != kOpen || node.isRole()) return false;
    return placeDrawer(node);
}

bool S_drawer::placeDrawer(common::DynamicNode& node) {
    if (!_row) return false;
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const double width = getContentSize().width;
    const double limit = _canPlaceRect ? common::DropBox::of(*this, *_canPlaceRect).width : width;
    const double w = box.width, h = box.height;
    engine::Vec2 p = box.bottom;
    // The factor lets an item be larger than the plain limits: heights up to about 115 pass, and a
    // limit of 100 admits widths up to about 142.
    if (!(p.x > kEdge && p.x < width - kEdge && kFitFactor * h < kMaxFitHeight && kFitFactor * w < limit))
        return false;
    if (_tag == 1) {
        // Along the wardrobe drawer, sunk to its floor.
        common::Tool::limitNodePos(p, 35 + w / 2, 250 - w / 2);
        // An item 100 wide and 40 high gets x between 85 and 200 and y 70 - 20 = 50, so its middle
        // is at height 70.
        p.y = 70 - h / 2;
    } else {
        // In the middle of a cabinet drawer.
        p.x = width / 2;
        // Low items keep some of their drop height: at h 40, y stays between 25 and 40. From h 60
        // up the middle is fixed at 55, so h 80 gives y 15.
        p.y = h < 60 ? std::clamp(p.y, 45 - h / 2, 60 - h / 2) : 55 - h / 2;
    }
    // Matters for cabinet items higher than 110: h 114 would give y -2.
    p.y = std::max(p.y, 0.0);
    common::PlaceParams params;
    params.high = kItemHop;
    params.size = node._size * _row->contentScale;
    placeBottomAt(node, p, params);
    common::Tool::cascadeSetIgnoreDetect(node, true);
    return true;
}

void S_drawer::nodeTouchBegan(common::DynamicNode& node) { common::Tool::cascadeSetIgnoreDetect(node, false); }

}  // namespace korvel_home
