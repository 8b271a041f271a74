/*
 * Runs the dress-up popup: a working copy of the desk doll beside three bars with heads, bodies
 * and decorations. Taps and drops on the cells reach the ui events through the handlers registered
 * in onRender, and these change the working doll only. A decoration dragged off the doll comes
 * back through ui3Event as well, called by Figure. When the popup has closed, the result is put on
 * the desk doll.
 */
#include "locations/korvel_mall/app/toyshop/popup/PopupFigure.h"

#include "common/popups/BaseScrollview.h"
#include "common/popups/TabButton.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/toyshop/node/D_figure.h"
#include "locations/korvel_mall/app/toyshop/popup/Figure.h"
#include "locations/korvel_mall/app/toyshop/popup/ItemFigure.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {
namespace {

const engine::Vec2 kDollPosition{300, 70};
const engine::Vec2 kBarPosition{700, 260};
constexpr double kTabY = 500;
constexpr double kDropMargin = 20;

std::string cellImage(int barId, int id) {
    return "toyshop/static/figure/popup/" + std::to_string(barId) + "/" + std::to_string(id) + "_1.png";
}

}  // namespace

void PopupFigure::onRender() {
    common::BasePopup::onRender();
    loadButton();
    nlohmann::json parts = nlohmann::json::array({2, 2});
    nlohmann::json decorations = nlohmann::json::array({31, 21});
    if (Main* main = Main::current())
        if (auto doll = main->_figure.lock()) {
            // Held weakly, so the desk doll may go away while the popup is open; afterQuit checks
            // for that.
            _deskDoll = doll;
            parts = doll->_partIds;
            decorations = doll->_decIds;
        }
    _figure = zk::create<Figure>({{"partIds", parts}, {"decIds", decorations}});
    _figure->setPopup(this);
    _figure->setAnchorPoint({0, 0});
    _figure->setPosition(kDollPosition);
    _frame->addChild(_figure, 5);

    const int counts[] = {kVariants, kVariants, kKinds};
    for (int barId = 1; barId <= 3; ++barId) {
        std::vector<std::shared_ptr<common::BaseItem>> items;
        // Ids run from 1 without gaps and in list order. cell() relies on this when it takes item
        // id - 1.
        for (int id = 1; id <= counts[barId - 1]; ++id)
            items.push_back(common::BaseItem::create<ItemFigure>({{"imgName", "toyshop/static/figure/popup/ui/grid1.png"},
                                                                  {"image", cellImage(barId, id)},
                                                                  {"id", id},
                                                                  {"barId", barId},
                                                                  {"contentSize", {120, 120}}},
                                                                 *this));
        auto bar = common::BaseScrollview::create(
            {{"imgName", "toyshop/static/figure/popup/ui/bar.png"}, {"contentSize", {140, 400}}, {"showNum", 3}},
            std::move(items));
        bar->setPosition(kBarPosition);
        _frame->addChild(bar, 5);
        addBar(barId, bar);
        // The tabs stand 80 apart, at x 620, 700 and 780. The bars themselves share one position.
        addTab("toyshop/static/figure/popup/ui/tab" + std::to_string(barId) + ".png", barId,
               {620 + 80.0 * (barId - 1), kTabY});
    }
    answerUiEvent(1, {.tap = [this](int id) { ui1Event(id); },
                      .dropCopy = [this](int id, engine::Node& copy) { return ui1Event(id, &copy); }});
    answerUiEvent(2, {.tap = [this](int id) { ui2Event(id); },
                      .dropCopy = [this](int id, engine::Node& copy) { return ui2Event(id, &copy); }});
    // Bar 3 gets no tap handler, because a decoration needs a drop point to choose its hand.
    answerUiEvent(3, {.dropCopy = [this](int kind, engine::Node& copy) { return ui3Event(kind, copy).taken; }});
    // Comes last, when the bars, tabs and handlers are all in place.
    onUiButton(1);
}

void PopupFigure::afterEnter() { _canTouch = true; }

ItemFigure* PopupFigure::cell(int barId, int id) const {
    common::BaseScrollview* b = bar(barId);
    if (!b || id < 1 || id > static_cast<int>(b->_items.size())) return nullptr;
    return dynamic_cast<ItemFigure*>(b->_items[static_cast<std::size_t>(id - 1)].get());
}

// Tests the middle of the copy, not the finger, against the doll's box widened by 20 on each side:
// x from -20 to 242 and y from -20 to 388, edges included. The point is returned in the doll's
// space so that ui3Event can tell left from right.
std::optional<engine::Vec2> PopupFigure::onDoll(const engine::Node& copy) const {
    if (!_figure) return std::nullopt;
    const engine::Vec2 p = _figure->convertToNodeSpace(copy.getWorldBoundingBox().center());
    if (p.x < -kDropMargin || p.x > Figure::kWidth + kDropMargin || p.y < -kDropMargin ||
        p.y > Figure::kHeight + kDropMargin)
        return std::nullopt;
    return p;
}

bool PopupFigure::changePart(int part, int id, engine::Node* copy) {
    if (!_figure || id < 1 || id > kVariants) return false;
    // A tap passes no copy and so skips the position test.
    if (copy && !onDoll(*copy)) return false;
    // Parts count from 1 and the ids from 0, so the head (1) is entry 0. Keeping this list up to
    // date matters, as afterQuit reads it.
    _figure->_partIds[static_cast<std::size_t>(part - 1)] = id;
    if (auto& p = _figure->_parts[part])
        p->setPicture("toyshop/static/figure/popup/" + std::to_string(part) + "/" + std::to_string(id) + "_1.png");
    return true;
}

bool PopupFigure::ui1Event(int id, engine::Node* copy) { return changePart(Figure::kHead, id, copy); }
bool PopupFigure::ui2Event(int id, engine::Node* copy) { return changePart(Figure::kBody, id, copy); }

PopupFigure::Taken PopupFigure::ui3Event(int kind, engine::Node& copy, bool) {
    if (!_figure || kind < 1 || kind > kKinds) return {};
    const std::optional<engine::Vec2> at = onDoll(copy);
    if (!at) return {};
    // The doll's middle is x = 111: a held kind 4 dropped at x 150 becomes id 42, at exactly 111
    // it becomes 41. Kind 5 at x 150 stays 51, since only held things have a right-hand slot.
    const int hand = Figure::groupOf(kind) == Figure::kHeld && at->x > Figure::kWidth / 2 ? 2 : 1;
    _figure->touchDecorate(_figure->changeDecorate(kind * 10 + hand));
    // Only an accepted copy is removed here. After a refusal it stays in place, so the caller can
    // still let it fall.
    copy.removeFromParent();
    return {true, hand};
}

void PopupFigure::afterQuit() {
    zk::Analytics::instance().endPage(Main::kFigurePage);
    auto doll = _deskDoll.lock();
    // decIds() is read from the slots at this moment, so decorations pulled off or moved to the
    // other hand are carried over correctly.
    if (doll && _figure) doll->dress(_figure->partIds(), _figure->decIds());
}

}  // namespace korvel_mall::toyshop
