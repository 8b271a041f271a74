/*
 * Builds a sliding drawer from its record or the built-in table, and takes small items in and out
 * of it. Construction runs in steps: ctor reads the record, loadOther finds the holder, the
 * numbers and the pictures, and initData prepares items already inside. From then on _orientation
 * decides who gets a touch or drop. Pushed in, the mask takes them, sliding the drawer on a tap
 * and passing drops to the holder. Slid out, drops go through staticJudgeNode and touches beside
 * the front go to the items.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_drawer.h"

#include <cmath>

#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_diyroom/app/diyroom/node/StorageFurniture.h"
#include "zk/actions/A.h"
#include "zk/geometry/ND.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
namespace {

// Reads drawerInfo, or gives nothing if viewPos is missing or rect is not exactly four numbers;
// loadOther then falls back on the table. The rect runs minX, maxX, minY, maxY, not corner by
// corner. contentSize and dis may be absent.
std::optional<S_drawer::Info> infoOf(const nlohmann::json& j) {
    const auto rect = j.find("rect");
    const auto view = common::Params::point(j, "viewPos");
    if (rect == j.end() || !rect->is_array() || rect->size() != 4 || !view) return std::nullopt;
    for (const auto& v : *rect)
        if (!v.is_number()) return std::nullopt;
    S_drawer::Info info{};
    if (auto cs = common::Params::point(j, "contentSize")) info.contentSize = engine::Size{cs->x, cs->y};
    if (auto d = j.find("dis"); d != j.end() && d->is_number()) info.dis = d->get<double>();
    info.viewPos = *view;
    info.minX = (*rect)[0].get<double>();
    info.maxX = (*rect)[1].get<double>();
    info.minY = (*rect)[2].get<double>();
    info.maxY = (*rect)[3].get<double>();
    return info;
}

}  // namespace

// Row order is picture size, travel, inside picture point, then minX, maxX, minY, maxY. Model 3,
// drawer 1 is thus 97 by 80, slides 30, and takes items between x 13 and 80 and y 40 and 60. An
// unlisted pair gives nothing, which keeps the drawer shut.
std::optional<S_drawer::Info> S_drawer::tableInfo(int parentModel, int drawer) {
    using S = engine::Size;
    switch (parentModel) {
    case 1:
    case 2:
        if (drawer == 1) return Info{std::nullopt, 30, {60, 21}, 10, 105, 15, 45};
        if (drawer == 2) return Info{std::nullopt, 25, {60, 28.5}, 10, 105, 15, 45};
        break;
    case 3:
        if (drawer == 1) return Info{S{97, 80}, 30, {49.4, 43.3}, 13, 80, 40, 60};
        break;
    case 4:
        if (drawer == 1) return Info{S{119, 55}, 30, {60, 22.7}, 13, 105, 15, 45};
        if (drawer == 2) return Info{S{119, 55}, 25, {60, 26.6}, 13, 105, 15, 45};
        break;
    case 5:
        if (drawer == 1) return Info{S{154, 95}, 50, {76.8, 35.6}, 10, 140, 40, 70};
        break;
    case 6:
        if (drawer == 1) return Info{S{202, 60}, 30, {100.2, 33.5}, 10, 140, 40, 70};
        break;
    case 7:
        if (drawer == 1) return Info{std::nullopt, 45, {110.6, 73.1}, 20, 200, 60, 80};
        break;
    case 8:
        if (drawer == 1) return Info{std::nullopt, 45, {110.7, 73.1}, 20, 200, 60, 80};
        break;
    default:
        break;
    }
    return std::nullopt;
}

void S_drawer::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_drawer";
    _tag = common::Params::integer(params, "tag", 1);
    // Without a parentTag the holder's tag is used (read once the drawer has its holder).
    _parentTag = common::Params::integer(params, "parentTag", 0);
    _imgPre = common::Params::text(params, "imgPre", "");
    _orientation = 1;
    if (const auto info = params.find("drawerInfo"); info != params.end() && info->is_object()) _info = infoOf(*info);
    // Taken before any slide can move the node, since updateNodeData saves this point and not the
    // live position.
    _inPos = _position;
}

void S_drawer::loadOther() {
    if (auto* storage = dynamic_cast<StorageFurniture*>(getParent()))
        storage->_drawers.push_back(std::static_pointer_cast<S_drawer>(shared_from_this()));
    // The holder's tag has to be settled before the next two steps, which build the picture folder
    // and pick the table row from it. Under a holder tagged 3, drawer 1 loads draw1_1.png from the
    // folder ending in s_drawercabinet/3/.
    if (_parentTag == 0)
        if (auto* holder = dynamic_cast<common::SceneObject*>(getParent())) _parentTag = holder->_tag;
    if (_imgPre.empty()) _imgPre = "diyroom/static/s_drawercabinet/" + std::to_string(_parentTag) + "/";
    if (!_info) _info = tableInfo(_parentTag, _tag);
    const std::string front = _imgPre + "draw" + std::to_string(_tag) + "_1.png";
    setPicture(front);
    // Comes after setPicture so that the listed size has the last word, and before the width is
    // read, because the inside picture, front and mask are centred on that width.
    if (_info && _info->contentSize) setContentSize(*_info->contentSize);
    const double w = getContentSize().width;
    // Must exist before the mask is made: innerHeight gives 0 without it, and the mask would have
    // no height.
    _view = common::Tool::addPicture(*this, _imgPre + "draw" + std::to_string(_tag) + "_2.png",
                                     _info ? _info->viewPos : engine::Vec2{w / 2, 0}, kViewZ);
    _view->setAnchorPoint({0.5, 0});
    _top = common::Tool::addPicture(*this, front, {w / 2, 0}, kTopZ);
    _top->setAnchorPoint({0.5, 0});
    // The front mask catches taps and drops while the drawer is in; it is never saved.
    _mask = common::S_normal::create(*this, {w / 2, 0}, {0.5, 0}, {w, innerHeight()}, _z + kMaskZ);
    _mask->onTouch = [this](double x, double y, const engine::TouchEvent& t) { return onTouchBegan2(x, y, t); };
    // While the drawer is in, a drop on its front counts as a drop on the holder. Once it is out,
    // or without a StaticNode as holder, the mask refuses.
    _mask->onDrop = [this](common::DynamicNode& node, bool behind) {
        if (isOut()) return false;
        auto* holder = dynamic_cast<common::StaticNode*>(getParent());
        return holder && holder->staticJudgeNode(node, behind);
    };
}

double S_drawer::innerHeight() const {
    return _view ? _view->getContentSize().height * _view->getScaleY() + _view->getPositionY() : 0;
}

bool S_drawer::isGarment(const common::SceneObject& node) {
    return node._categoryName == "d_clothes" || node._categoryName == "d_hat";
}

// Items loaded with the room did not pass through staticJudgeNode, so their detection is switched
// off here and large ones and garments are shrunk. With a width of 119, an item 114 wide or more
// is set to its _size / 1.2.
void S_drawer::initData() {
    const double w = getContentSize().width, h = innerHeight();
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (!item || !item->isItem()) continue;
        common::Tool::cascadeSetIgnoreDetect(*item, true);
        const engine::Rect box = zk::ND::getBoundingBox(*item, true);
        if (box.size.width >= w - 5 || box.size.height >= 0.8 * h || isGarment(*item))
            item->setScale(item->_size / 1.2);
    }
}

// The caller's position is ignored on purpose: a drawer saved while out would otherwise start
// lower at the next build.
void S_drawer::updateNodeData(std::optional<engine::Vec2>) { common::StaticNode::updateNodeData(_inPos); }

bool S_drawer::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    _fingerId = touches.idAt({x, y});
    drawerEvent({x, y});
    return true;
}

// The item handed a touch is carried by the world under that finger, which follows its
// moves; the end of the touch forgets it.
void S_drawer::onTouchMoved2(double, double, const engine::TouchEvent&) {}

void S_drawer::onTouchEnded2(double, double, const engine::TouchEvent&) { _moveNode.reset(); }

void S_drawer::drawerEvent(engine::Vec2 p) {
    // Set for the length of a slide, so a second tap cannot flip _orientation halfway and leave
    // the drawer off its two resting places.
    if (_isTouch) return;
    if (!_top || !_top->getWorldBoundingBox().containsPoint(p)) {
        judgeTouchChild(p.x, p.y);
        return;
    }
    // A drawer without its numbers stays shut.
    if (!_info) return;
    _isTouch = true;
    _orientation = -_orientation;
    zk::soundEffect().play(isOut() ? kOutSound : kInSound);
    const double d = _info->dis.value_or(kDefaultTravel);
    std::vector<common::DynamicNode*> items;
    for (const auto& c : getChildren())
        if (auto* item = dynamic_cast<common::DynamicNode*>(c.get()); item && item->isItem()) items.push_back(item);
    if (isOut())
        for (auto* item : items) item->setLocalZOrder(std::abs(item->getLocalZOrder()));
    // Moves by a relative step: with a travel of 30, going out adds -30 to y and coming in adds
    // 30, which cancel out only because each slide runs to its end.
    zk::A::line({{"easing", "backOut", {"moveBy", kSlideTime, engine::Vec2{0, d * _orientation}}},
                 {"fn", [this] {
                      _isTouch = false;
                      const bool in = !isOut();
                      // The mask works only while the drawer is in; left active when out, it would
                      // lie over the items and take their touches.
                      _mask->_ignoreDetect = !in;
                      _mask->_ignoreTouch = !in;
                      if (in)
                          for (const auto& c : getChildren())
                              if (auto* item = dynamic_cast<common::DynamicNode*>(c.get()); item && item->isItem())
                                  item->setLocalZOrder(-item->getLocalZOrder());
                      updateNodeData();
                  }}})
        .at(this);
}

bool S_drawer::judgeDetect(common::DynamicNode& node) { return isOut() && staticJudgeNode(node); }

bool S_drawer::judgeTouchChild(double x, double y) {
    if (!isOut()) return false;
    // Walks a copy of the child list, since carrying an item may take it out of the drawer during
    // the loop. The first hit in child order wins, and _fingerId must already hold the finger of
    // this touch.
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(c);
        if (!item || !item->isItem() || !item->getWorldBoundingBox().containsPoint({x, y})) continue;
        if (common::WorldRoot* root = common::ZimoTool::instance().rootNode()) root->carry(*item, _fingerId, {x, y});
        _moveNode = item;
        return true;
    }
    return false;
}

// Tests and places in one go: true means the item now lies in the drawer, false means it was left
// as it was. Position is worked out for the item's bottom centre and turned into its own anchor
// only near the end.
bool S_drawer::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!_info) return false;
    const double h = innerHeight();
    const engine::Rect ib = node.getInteractiveBox();
    const engine::Rect cascade = zk::ND::getBoundingBox(node, true);
    const double bw = cascade.size.width, bh = cascade.size.height;
    engine::Vec2 p = convertToNodeSpace({ib.midX(), ib.minY()});
    // With maxX at 105, an item 115.5 wide or more is refused, as is one at least 1.2 times the
    // inner height.
    if (p.y <= 0 || !node.isItem() || node._canPlaceRole || bw >= 1.1 * _info->maxX || bh >= 1.2 * h) return false;
    common::Tool::limitNodePos(p, _info->minX + bw / 2, _info->maxX - bw / 2, _info->minY, _info->maxY);
    // An item reaching past two thirds of the inner height is set with its top level with the
    // inside's top. At h 60, one 30 high at y 15 reaches 45, over 40, so it moves to y 30; one 65
    // high gets 0.
    if (bh + p.y >= h / 1.5) p.y = std::max(0.0, h - bh);
    const bool clothes = node._categoryName == "d_clothes";
    double size = node._size;
    if (bw >= 0.8 * getContentSize().width || bh >= 0.8 * h || isGarment(node)) size = node._size / 1.2;
    if (clothes) p.y = 10;
    if (!isOut()) return false;
    // Taken from the bottom edge before the anchor shift, so items standing higher are drawn
    // further back whatever their anchors.
    const double z = -p.y;
    p = p + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    if (!clothes && p.y <= 0) p.y = 6;
    common::PlaceParams place;
    place.pos = p;
    place.z = z;
    place.size = size;
    node.placeNode(this, place);
    node.placeToNotStack();
    common::Tool::cascadeSetIgnoreDetect(node, true);
    return true;
}

// Undoes what staticJudgeNode set on placing, so that a lifted item can take part in stacking and
// detection again.
void S_drawer::nodeTouchBegan(common::DynamicNode& node) {
    node.takeOutoNotStack();
    common::Tool::cascadeSetIgnoreDetect(node, false);
}

}  // namespace korvel_diyroom
