/*
 * Holds small items on top of a tissue box and replaces each tissue pulled from under it. Lifting
 * a child reaches nodeTouchBegan, which passes a hanging tissue to drawPaper; that shows the
 * effect, bounces the box and calls loadNewPaper for the next one. _pull remembers the pulls
 * already counted, so repeated reports of one tissue do not produce more.
 */
#include "locations/korvel_home/app/home/node/S_carton.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "zk/actions/A.h"

namespace korvel_home {
namespace {

constexpr const char* kPicture = "home/static/toilet/carton/1.png";
constexpr const char* kDrawParticle = "chouzhilz";
const engine::Vec2 kPaperBuildPos{49, -45.1};
constexpr double kMaxItemWidth = 65;

}  // namespace

void S_carton::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_carton";
}

void S_carton::loadDisplay() {
    _imgName = kPicture;
    common::StaticNode::loadDisplay();
}

void S_carton::loadOther() {
    addPictures(*this, {{"home/static/toilet/carton/2.png", {42.2, -4.7}, -100},
                        {"home/static/toilet/carton/3.png", {42.2, -16.0}, -200},
                        {"home/static/toilet/carton/4.png", {44.8, -20.4}, -80}});
    // Registers the box with the home layer, through which other nodes can reach it. With no
    // current layer this step is skipped.
    if (Main* main = Main::current()) main->_carton = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

engine::Rect S_carton::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Replaces the height instead of adding to it, so the drop area is a strip 30 high from the
    // bottom of the box, whatever the picture's height.
    box.size.height = kDropBoxHeight;
    return box;
}

bool S_carton::staticJudgeNode(common::DynamicNode& node, bool) {
    const engine::Vec2 p = referencePoint(node);
    // Only an item up to 65 wide is taken, with its reference point above y 5 and strictly between
    // the box's sides. Anything else is refused and left to the caller.
    if (!node.isItem() || p.y <= 5 || p.x <= 0 || p.x >= getContentSize().width || referenceWidth(node) > kMaxItemWidth)
        return false;
    placeBottomAt(node, judgeDynamicNode(node, p));
    return true;
}

engine::Vec2 S_carton::judgeDynamicNode(const common::DynamicNode& node, const engine::Vec2& p) const {
    const double w = referenceWidth(node, true);
    engine::Vec2 q = p;
    // Keeps the item's sides within x 5 to 60 and its bottom at y 5 to 10. An item 20 wide dropped
    // at (55, 30) is put at (50, 10).
    common::Tool::limitNodePos(q, 5 + w / 2, 60 - w / 2, 5, 10);
    return q;
}

void S_carton::nodeTouchBegan(common::DynamicNode& node) {
    if (common::TissuePull::isHangingTissue(node)) drawPaper(node);
}

void S_carton::drawPaper(common::DynamicNode& tissue) {
    if (!_pull.notePull(tissue)) return;
    auto effect = common::Tool::createParticle(kDrawParticle, this);
    effect->setPosition({getContentSize().width / 2, 0});
    effect->setLocalZOrder(500);
    // The resting scale is worked out from the sizes, not read from the node, which may be in the
    // middle of a bounce. Reading it then would make the box grow with quick pulls.
    const double s = _size / holderSize();
    // The old bounce is stopped before the scale is reset, so two bounces never drive the scale
    // together. At a resting scale of 0.5 the box goes to 0.6 and back in 0.2 seconds.
    if (_bounceAct) stopAction(_bounceAct);
    setScale(s);
    _bounceAct = zk::A::line({{"scaleTo", 0.1, s * 1.2}, {"scaleTo", 0.1, s}}).at(this);
    loadNewPaper();
}

void S_carton::loadNewPaper() {
    common::RecordPtr record = common::Record::make(
        kPaperType, {{"position", common::Params::fromPoint(kPaperBuildPos)}, {"tag", kPaperTag}});
    // The tissue starts at y -45.1, dips to -46, rises past its place to -36 and settles at -40,
    // with x staying at 49.
    common::TissuePull::makeTissue(*this, record, {std::nullopt, std::nullopt, std::nullopt},
                                   {{0.2, {49, -46}, std::nullopt, 2},
                                    {0.1, {49, -36}, std::nullopt, std::nullopt},
                                    {0.1, {49, -40}, std::nullopt, std::nullopt}});
}

void S_carton::paperGuide() { common::TissuePull::nudge(*this); }

}  // namespace korvel_home
