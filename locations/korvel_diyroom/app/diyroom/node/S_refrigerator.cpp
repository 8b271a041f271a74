/*
 * Stores items on the shelves of four fridge models and gives off cold air at the doors. A drop
 * enters forwardLogic, which measures it in fridge units, picks a shelf with judgeRect, checks
 * with judgeDoor that no closed door is in the way, and then places the item or sends it to the
 * floor. _rectTbl holds the shelves for the present facing and is rebuilt when the fridge is
 * flipped. Particles are kept by door number, so a door's stream can be stopped and started again.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator.h"

#include <algorithm>
#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator_door.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {

// Rectangles are x, y, width and height in the fridge's units. Tags without a case of their own
// get the two shelves of the default. The order counts, since judgeRect falls back on the first
// shelf touched.
std::vector<engine::Rect> S_refrigerator::shelves(int model) {
    using R = engine::Rect;
    switch (model) {
    case 2:
    case 3:
        return {R{15, 222.54, 86, 58.53},  R{136, 222.54, 86, 58.53}, R{15, 152.54, 86, 58.53},
                R{136, 152.54, 86, 58.53}, R{15, 83, 86, 58.53},      R{136, 83, 86, 58.53},
                R{15, 27.54, 86, 44},      R{136, 27.54, 86, 44}};
    case 4:
        return {R{15, 127.74, 172, 83.72}, R{19, 27, 168, 92.14}};
    default:
        return {R{13, 168, 174, 110}, R{13, 28, 174, 110}};
    }
}

void S_refrigerator::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_refrigerator";
    _imgPre = common::Params::text(params, "imgPre", "diyroom/static/s_refrigerator/" + std::to_string(_tag));
    _imgName = _imgPre + "/1.png";
    _rectTbl = shelves(_tag);
}

engine::Rect S_refrigerator::inUnits(const engine::Rect& screen) const {
    const engine::Vec2 a = convertToNodeSpace({screen.minX(), screen.minY()});
    const engine::Vec2 b = convertToNodeSpace({screen.maxX(), screen.maxY()});
    // In a mirrored fridge the converted corners change sides; min and abs still give a proper
    // lower left corner and a positive size.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void S_refrigerator::initData() {
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        if (!item || !item->isItem()) continue;
        common::Tool::cascadeSetIgnoreDetect(*item, true);
        const engine::Rect box = inUnits(item->getInteractiveBox());
        const engine::Vec2 centre{box.midX(), box.midY()};
        // Multiplying by kFit allows for an item that forwardLogic stored at its size divided by
        // kFit, so the full height is compared with the shelf. Dividing by the fridge's own _size
        // turns the item's size into a child's scale.
        for (const engine::Rect& shelf : _rectTbl)
            if (shelf.containsPoint(centre) && box.size.height * kFit >= shelf.size.height)
                item->setScale(item->_size / kFit / _size);
    }
}

// The shelf holding the item's bottom centre wins; otherwise the first one touched is taken. In
// model 1, an item 30 high dropped at x 100, y 150 is between the shelves, but reaches y 180 and
// so gets the upper one, which starts at 168.
std::optional<std::size_t> S_refrigerator::judgeRect(const common::DynamicNode& node) const {
    const engine::Rect b = inUnits(node.getInteractiveBox());
    const engine::Vec2 p{b.midX(), b.minY()};
    const engine::Rect moved{p.x, p.y, b.size.width, b.size.height};
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < _rectTbl.size(); ++i) {
        if (!_rectTbl[i].intersectsRect(moved)) continue;
        if (_rectTbl[i].containsPoint(p)) return i;
        if (!first) first = i;
    }
    return first;
}

bool S_refrigerator::judgeDoor(const common::DynamicNode& node) const {
    // Both boxes are compared in screen units, so neither is converted.
    const engine::Rect item = node.getInteractiveBox();
    for (const auto& c : getChildren())
        if (auto* door = dynamic_cast<S_refrigerator_door*>(c.get());
            door && door->_status == S_refrigerator_door::kClosed && door->getInteractiveBox().intersectsRect(item))
            return true;
    return false;
}

// The empty answer comes back in both cases; by then the item has been either shelved or put on
// the floor.
std::optional<bool> S_refrigerator::forwardLogic(common::DynamicNode& node, bool) {
    engine::Rect b = inUnits(node.getInteractiveBox());
    const engine::Rect cascade = inUnits(node.getCascadeBoundingBox());
    // The larger of the two boxes counts in each direction, so parts hanging on the item are
    // measured too when they stick out.
    b.size.width = std::max(b.size.width, cascade.size.width);
    b.size.height = std::max(b.size.height, cascade.size.height);
    engine::Vec2 p{b.minX() + b.size.width / 2, b.minY()};
    const std::optional<std::size_t> index = judgeRect(node);
    // The index is tested before it is used, as judgeRect may find no shelf. The limit is kFit
    // times the shelf because an item somewhat too large can still be shrunk to fit.
    const bool taken = p.y > 0 && !node._canPlaceRole && node.isItem() && index &&
                       b.size.width <= _rectTbl[*index].size.width * kFit &&
                       b.size.height <= _rectTbl[*index].size.height * kFit && !judgeDoor(node);
    if (!taken) {
        placeFloor(node);
        return std::nullopt;
    }
    const engine::Rect s = _rectTbl[*index];
    // Clothes keep their size even when they reach the shelf's edges; other items that do so are
    // divided by kFit.
    double size = node._size;
    if (node._categoryName != "d_clothes" && (b.size.height >= s.size.height || b.size.width >= s.size.width))
        size = node._size / kFit;
    // The item may rest up to kShelfLift above the shelf, but no higher than its headroom: one 108
    // high on a shelf 110 high can rise by 2 at most.
    double top = s.minY() + kShelfLift;
    if (kShelfLift + b.size.height >= s.size.height) top = s.minY() + s.size.height - b.size.height;
    common::Tool::limitNodePos(p, s.minX() + b.size.width / 2 + 5, s.maxX() - b.size.width / 2, s.minY(), top);
    if (node.getRotation() >= kTiltedFrom) p.x = s.midX();
    common::PlaceParams params;
    params.pos = p + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    params.z = 0;
    params.high = 5;
    params.size = size;
    node.placeNode(this, params);
    node.placeToNotStack();
    common::Tool::cascadeSetIgnoreDetect(node, true);
    return std::nullopt;
}

// Reverses the last two steps of storing, so the item taken out can stack and take drops again.
void S_refrigerator::nodeTouchBegan(common::DynamicNode& node) {
    node.takeOutoNotStack();
    common::Tool::cascadeSetIgnoreDetect(node, false);
}

// The first point is for the lasting stream and the second for the single burst. A door number the
// model lacks gives nothing, such as door 2 of model 4, and loadColdParticle then stays silent.
std::optional<std::pair<engine::Vec2, engine::Vec2>> S_refrigerator::coldPoints(int door) const {
    const double w = getContentSize().width, h = getContentSize().height;
    using P = std::pair<engine::Vec2, engine::Vec2>;
    switch (_tag) {
    case 1:
        if (door == 1) return P{{w / 2, h - 50}, {w / 2, h / 2 + 20}};
        if (door == 2) return P{{w / 2, 130}, {w / 2, h / 2}};
        break;
    case 2:
    case 3:
        if (door == 1) return P{{70, 280}, {60, h / 2}};
        if (door == 2) return P{{180, 280}, {180, h / 2}};
        break;
    case 4:
        if (door == 1) return P{{w / 2, 196}, {w / 2, h / 2}};
        break;
    default:
        break;
    }
    return std::nullopt;
}

void S_refrigerator::loadColdParticle(int door) {
    const auto points = coldPoints(door);
    if (!points) return;
    // The first opening creates an empty entry, which fails the cast and so gets a new stream;
    // later openings restart the one kept.
    auto& kept = _particles[door];
    if (auto* ps = dynamic_cast<engine::ParticleSystem*>(kept.get())) {
        ps->resetSystem();
    } else {
        kept = common::Tool::createParticle(kColdParticle, this, false);
        kept->setPosition(points->first);
        kept->setLocalZOrder(kParticleZ);
    }
    zk::soundEffect().play(kColdSound);
    auto burst = common::Tool::createParticle(kBurstParticle, this);
    burst->setPosition(points->second);
    burst->setLocalZOrder(kParticleZ);
}

void S_refrigerator::stopColdParticle(int door) {
    const auto it = _particles.find(door);
    if (it == _particles.end()) return;
    // The stream stops giving off particles but stays in the map, ready for the next opening.
    if (auto* ps = dynamic_cast<engine::ParticleSystem*>(it->second.get())) ps->stopSystem();
}

void S_refrigerator::updateFlipPos(bool flag) {
    common::BaseFurniture::updateFlipPos(flag);
    // Read after the base call, so that the doors and shelves follow the facing it leaves behind.
    const bool mirrored = _isFlip;
    for (const auto& c : std::vector<engine::NodePtr>(getChildren()))
        if (auto* door = dynamic_cast<S_refrigerator_door*>(c.get())) {
            door->setFlippedX(mirrored);
            door->setTemp(mirrored);
            door->settle();
            door->doorEvent(true);
            door->updateNodeData();
        }
    const double w = getContentSize().width;
    // Mirroring starts from the plain table each time, so repeated flips do not add up. In a
    // fridge 200 wide, a shelf at x 19 and 168 wide moves to 200 - 19 - 168 = 13.
    _rectTbl = shelves(_tag);
    if (mirrored)
        for (engine::Rect& r : _rectTbl) r.origin.x = w - r.origin.x - r.size.width;
}

}  // namespace korvel_diyroom
