#include "locations/korvel_garage/app/garage/node/GarageShelf.h"

#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_garage {

void GarageShelf::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _ignoreTouch = true;
}

std::optional<engine::Vec2> GarageShelf::ruleTarget(const ShelfRule& r, engine::Vec2 p, double w, double h, double cw,
                                                    std::optional<engine::Vec2> offset) {
    if (r.maxW && !(w < *r.maxW)) return std::nullopt;
    if (r.maxH && !(h < *r.maxH)) return std::nullopt;
    const double hi = r.hiFromWidth ? cw - r.hi : r.hi;
    if (!(p.x - r.windowHalf * w / 2 > r.lo && p.x + r.windowHalf * w / 2 < hi)) return std::nullopt;
    const ShelfRule::Band* band = nullptr;
    for (const auto& b : r.bands)
        if (b.inclusive ? p.y >= b.from : p.y > b.from) {
            band = &b;
            break;
        }
    if (!band) return std::nullopt;
    if (offset && r.offsetBeforeClamp) p = p + *offset;
    const double clampHi = r.clampFromWidth ? cw - r.clampHi : r.clampHi;
    common::Tool::limitNodePos(p, w / 2 + r.clampLo, clampHi - w / 2, band->minY, band->maxY);
    if (offset && !r.offsetBeforeClamp) p = p + *offset;
    return p;
}

bool GarageShelf::placeByRule(common::DynamicNode& node) {
    const ShelfRule& r = rule();
    const engine::Rect box = node.getWorldBoundingBox();
    const common::DropBox d = common::DropBox::of(*this, box);
    // The anchor offset is taken at the scale the item will have on the shelf.
    const double oldX = node.getScaleX(), oldY = node.getScaleY();
    node.setScale(node._size / (_size == 0 ? 1 : _size));
    const engine::Vec2 offset = common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    node.setScale(oldX, oldY);
    auto target = ruleTarget(r, d.bottom, r.sizeFactor * box.size.width, r.sizeFactor * box.size.height,
                             getContentSize().width, offset);
    if (!target) return false;
    common::PlaceParams params;
    params.pos = *target;
    params.high = r.high;
    params.noSnd = r.noSnd;
    node.placeNode(this, params);
    if (r.sound) zk::soundEffect().play(r.sound);
    return true;
}

void GarageShelf::pulse(engine::Sprite& picture) {
    picture.setAnchorPoint({0.5, 1});
    const double t = 0.5 + zk::N::random(3, 10) / 10.0;
    zk::A::cycle({{"scaleTo", t, 1.02}, {"scaleTo", t, 1}}).at(&picture);
}

bool GarageShelf::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!accepts(node) || !placeByRule(node)) toFloor(node);
    return true;
}

}  // namespace korvel_garage
