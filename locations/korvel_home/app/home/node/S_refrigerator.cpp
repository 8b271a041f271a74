/*
 * Takes dropped items onto shelf bands and blows cold air for its doors. staticJudgeNode passes an
 * item within the side limits to judgeDynamicNode, which picks band, scale, point and depth;
 * without a place, the node goes to the floor. initData applies the same shrink to restored items,
 * so a visit looks as the last one ended. The doors call loadColdParticle and stopColdParticle,
 * which share the one kept effect in _particle.
 */
#include "locations/korvel_home/app/home/node/S_refrigerator.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {

constexpr const char* kColdSound = "sfx26105040";
constexpr const char* kKeptAir = "bingxianglz";
constexpr const char* kAirBurst = "bingxiangdakailz";
constexpr int kForwardToRefrigerator = 3;

}  // namespace

void S_refrigerator::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_refrigerator";
    _imgName = "home/static/refrigerator/inside.png";
}

void S_refrigerator::loadOther() {
    const double cw = getContentSize().width;
    // The forwarding area over the whole inside; built in code, so it keeps no record
    // and is never saved.
    auto area = common::Record::make("S_normal", {{"position", {0, 0}},
                                                  {"contentSize", {cw, getContentSize().height}},
                                                  {"tag", kForwardToRefrigerator},
                                                  {"anchor", {0, 0}},
                                                  {"z", kAreaDepth}});
    if (auto normal = common::ZimoTool::instance().loadUI(area, this)) normal->clearNodeData();
    addPictures(*this, {{"home/static/refrigerator/mask1.png", {cw / 2, 0}, 3000, {0.5, 0}},
                        {"home/static/refrigerator/mask2.png", {108.8, 218.1}, 2000},
                        {"home/static/refrigerator/shadow.png", {126.9, 39.1}, -1}});
    if (Main* m = Main::current()) m->_refrigerator = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_refrigerator::initData() {
    auto haze = addPictures(*this, {{"home/static/refrigerator/coldmask/1.png", {108.5, 204.3}, kAirDepth},
                                    {"home/static/refrigerator/coldmask/2.png", {108.2, 63.1}, kAirDepth}});
    for (auto& h : haze) h->setScaleX(1.1);
    for (const auto& c : std::vector<engine::NodePtr>(getChildren())) {
        auto* item = dynamic_cast<common::DynamicNode*>(c.get());
        // Items placed in the lower bands rest at 225 or less and those in the top band at 295 or
        // more, so 260 tells them apart. Changing the bands or the clamp below means checking this
        // line too. Dividing by _size undoes the refrigerator's own scale: an item of size 1 in a
        // refrigerator of size 1.25 gets 0.64.
        if (item && item->isItem() && referencePoint(*item).y <= kShrinkBelow)
            item->setScale(kShrink * item->_size / _size);
    }
}

engine::Rect S_refrigerator::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Keeps the left edge, bottom and width of the world box but replaces its height with the
    // fixed drop reach.
    return {box.minX(), box.minY(), box.size.width, kDropHeight};
}

bool S_refrigerator::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 pos = referencePoint(node);
    if (node.isItem() && pos.x > 0 && pos.x < getContentSize().width) {
        if (auto place = judgeDynamicNode(node, pos)) {
            common::PlaceParams p;
            p.z = place->z;
            p.size = place->size;
            placeBottomAt(node, place->point, p);
            return true;
        }
    }
    placeFloor(node, 0, true);
    // Both outcomes return true, so a refused item or a character counts as handled here, on the
    // floor.
    return true;
}

std::optional<S_refrigerator::Place> S_refrigerator::judgeDynamicNode(common::DynamicNode& node, const engine::Vec2& pos) {
    // Measured before any shrinking. The overall limit of 90 comes first, so the bottom band's own
    // limit of 160 does not come into play.
    const double height = common::DropBox::of(*this, node.getCascadeBoundingBox()).height;
    if (height > kMaxItemHeight) return std::nullopt;
    Place place;
    place.size = node._size;
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        const Band& band = kBands[i];
        // The bands run from top to bottom, so the first line strictly below the drop wins. A drop
        // at 200 skips 270 and takes 185; one at exactly 185 goes on to 115. An item too tall for
        // the chosen band is refused, not tried on a lower one.
        if (band.minY >= pos.y) continue;
        if (height >= band.maxHeight) return std::nullopt;
        // Below the top band things are shown shrunk. Decided by the band they go to, as a
        // visit decides by where they rest, so a thing let go just under the top band's
        // line keeps its size on the next visit.
        if (i > 0) {
            place.size = kShrink * node._size;
            node.setScale(place.size);
        }
        // Must follow setScale, so that the clamp below uses the size the item will be shown at.
        const common::DropBox own = common::DropBox::of(*this, node.getWorldBoundingBox());
        const double w = own.width, h = own.height;
        // Taller items get less room upward: in the top band a height of 60 gives 35, so the
        // bottom stays between 295 and 305.
        const double d = std::min(65 - h / 2, 40.0);
        place.point = pos;
        common::Tool::limitNodePos(place.point, kMinX + w / 2, kMaxX - w / 2, band.minY + 25, band.minY + d);
        // Items lower on a band are drawn in front of higher ones: in the top band y 300 gives
        // 3700, y 295 gives 3705.
        place.z = band.depth - place.point.y;
        return place;
    }
    return std::nullopt;
}

void S_refrigerator::loadColdParticle() {
    const double cw = getContentSize().width, ch = getContentSize().height;
    // The kept effect is made at the first call and restarted afterwards; the burst is made anew
    // at each call.
    if (_particle) {
        _particle->resetSystem();
    } else {
        _particle = std::static_pointer_cast<engine::ParticleSystem>(common::Tool::createParticle(kKeptAir, this, false));
        _particle->setPosition(cw / 2, ch / 2 - 40);
        _particle->setLocalZOrder(kAirDepth);
        _particle->setScaleY(0.55);
    }
    zk::soundEffect().play(kColdSound);
    auto burst = common::Tool::createParticle(kAirBurst, this);
    burst->setPosition(cw / 2, ch / 2);
    burst->setLocalZOrder(kAirDepth);
    burst->setScale(0.9);
}

void S_refrigerator::stopColdParticle() {
    // There is no effect yet if no door has been opened, hence the check.
    if (_particle) _particle->stopSystem();
}

}  // namespace korvel_home
