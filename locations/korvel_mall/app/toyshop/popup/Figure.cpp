/*
 * Builds the dress-up doll from its part and decoration ids and handles pulling a decoration off
 * it. Rendering adds the body parts first, then the decorations, which need the head as a parent
 * and the hands to hide. From then on the slots in _dec hold what is worn. In a popup, a touch on
 * a decoration hides it and drags a copy made by the matching bar cell; on release
 * decorateEndLogic asks the popup whether the copy landed on the doll and tidies the old slot
 * accordingly.
 */
#include "locations/korvel_mall/app/toyshop/popup/Figure.h"

#include "common/popups/BaseScrollview.h"
#include "locations/korvel_mall/app/toyshop/popup/ItemFigure.h"
#include "locations/korvel_mall/app/toyshop/popup/PopupFigure.h"
#include "zk/actions/A.h"
#include "zk/geometry/ND.h"

namespace korvel_mall::toyshop {
namespace {

constexpr double kDecorationZ = 10;
const std::vector<int> kDefaultParts = {2, 2};
const std::vector<int> kDefaultDecorations = {31, 21};

std::string partPicture(int part, int id) {
    return "toyshop/static/figure/popup/" + std::to_string(part) + "/" + std::to_string(id) + "_1.png";
}

// Whole numbers of a stored list that pass `ok`, or nothing when the value is no list.
std::optional<std::vector<int>> wholeList(const nlohmann::json& params, const char* key) {
    if (!params.contains(key) || !params[key].is_array()) return std::nullopt;
    std::vector<int> out;
    for (const auto& v : params[key])
        if (v.is_number_integer()) out.push_back(v.get<int>());
    return out;
}

}  // namespace

int Figure::groupOf(int kind) {
    switch (kind) {
        case 1:
        case 3: return kHeadwear;
        case 2:
        case 4: return kHeld;
        default: return kGlasses;
    }
}

// Points for kinds 2 and 4 are in the doll's space, the others in the head's, matching the parent
// that changeDecorate picks. The hand matters only for the held kinds.
engine::Vec2 Figure::getDecPos(int kind, int hand) {
    const bool right = hand == 2;
    switch (kind) {
        case 1: return {112.3, 76.8};
        case 2: return right ? engine::Vec2{179.4, 188.8} : engine::Vec2{41.0, 188.8};
        case 3: return {111, 90};
        case 4: return right ? engine::Vec2{181.0, 148.2} : engine::Vec2{38.9, 148.2};
        default: return {111, 40};
    }
}

void Figure::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    setContentSize({kWidth, kHeight});
    _partIds = kDefaultParts;
    // Entries that are not whole numbers have been dropped by now, so a list with one bad entry
    // has the wrong size and both defaults stay. In a list of two, an id out of range falls back
    // alone: {0, 1} gives {2, 1}.
    if (auto parts = wholeList(params, "partIds"); parts && parts->size() == 2) {
        for (std::size_t i = 0; i < 2; ++i)
            if ((*parts)[i] >= 1 && (*parts)[i] <= PopupFigure::kVariants) _partIds[i] = (*parts)[i];
    }
    _decIds = kDefaultDecorations;
    if (auto decs = wholeList(params, "decIds")) {
        // A stored list replaces the defaults even when it is empty, so a doll without decorations
        // stays bare; the defaults serve only when there is no list.
        _decIds.clear();
        for (int id : *decs)
            if (id / 10 >= 1 && id / 10 <= PopupFigure::kKinds && id % 10 <= 2 && id > 0) _decIds.push_back(id);
    }
}

void Figure::onRender() {
    zk::Class<engine::Sprite>::onRender();
    setContentSize({kWidth, kHeight});
    loadBody();
    loadDecorate();
}

void Figure::loadBody() {
    struct Spec {
        int part;
        std::string picture;
        engine::Vec2 position;
        double z;
        bool mirrored;
    };
    const Spec specs[] = {{kHead, partPicture(1, _partIds[0]), {111, 228}, 7, false},
                          {kBody, partPicture(2, _partIds[1]), {111, 0}, 6, false},
                          {kLeftHand, "toyshop/static/figure/popup/3/hand.png", {55.1, 158.4}, 5, false},
                          {kRightHand, "toyshop/static/figure/popup/3/hand.png", {164.6, 158.4}, 4, true}};
    for (const Spec& s : specs) {
        auto p = engine::Sprite::create(s.picture);
        p->setAnchorPoint({0.5, 0});
        p->setPosition(s.position);
        p->setFlippedX(s.mirrored);
        addChild(p, s.z);
        _parts[s.part] = p;
    }
}

void Figure::loadDecorate() {
    // Ids that share a slot replace one another in list order: with 11 and 31, both headwear, only
    // 31 is left on.
    for (int id : std::vector<int>(_decIds)) changeDecorate(id, true);
}

// Splits the id into kind and hand, then fills the slot: 42 is kind 4 in the right hand, 31 is
// kind 3 in the headwear slot. For headwear and glasses the hand digit is ignored, so 52 lands in
// the same slot as 51. Returns nullptr when there is no head to carry the decoration.
Figure::DecorationPtr Figure::changeDecorate(int id, bool) {
    const int kind = id / 10;
    const int group = groupOf(kind);
    const int hand = group == kHeld && id % 10 == 2 ? 2 : 1;
    engine::Node* parent = group == kHeld ? static_cast<engine::Node*>(this) : _parts[kHead].get();
    if (!parent) return nullptr;
    auto& slot = _dec[static_cast<std::size_t>(group)][static_cast<std::size_t>(hand - 1)];
    // The slot's old picture goes first, whoever put it there. This also removes a decoration that
    // is being dragged and dropped back on its own slot.
    if (slot) slot->removeFromParent();
    auto d = zk::create<Decoration>({});
    d->setPicture("toyshop/static/figure/popup/3/" + std::to_string(kind) + "_1.png");
    d->_tag = group;
    d->_id = kind;
    d->_handIndex = hand;
    d->_figure = this;
    d->setAnchorPoint(kind == 1 || kind == 3 ? engine::Vec2{0.5, 0} : engine::Vec2{0.5, 0.5});
    d->setPosition(getDecPos(kind, hand));
    if (group == kHeld) {
        auto& handPart = _parts[hand == 2 ? kRightHand : kLeftHand];
        if (handPart) handPart->setVisible(false);
        d->setFlippedX(hand == 2);
    }
    parent->addChild(d, kDecorationZ);
    slot = d;
    return d;
}

Figure::DecorationPtr Figure::decoration(int group, int hand) const {
    if (group < 1 || group > 3 || hand < 1 || hand > 2) return nullptr;
    return _dec[static_cast<std::size_t>(group)][static_cast<std::size_t>(hand - 1)];
}

// Reads the slots, not _decIds, which changeDecorate leaves untouched; so this is the list that
// reflects later changes.
std::vector<int> Figure::decIds() const {
    std::vector<int> ids;
    for (int group = 1; group <= 3; ++group)
        for (int hand = 1; hand <= 2; ++hand)
            if (auto d = decoration(group, hand)) ids.push_back(d->_id * 10 + d->_handIndex);
    return ids;
}

void Figure::clearSlot(const Decoration& decoration) {
    auto& slot = _dec[static_cast<std::size_t>(decoration._tag)][static_cast<std::size_t>(decoration._handIndex - 1)];
    // A slot that already holds a newer decoration is left alone; otherwise its picture would be
    // forgotten and the bare hand would show beneath it.
    if (slot.get() != &decoration) return;
    // This may drop a reference to the very decoration passed in, which is still read below, so
    // the caller must keep it alive.
    slot.reset();
    if (decoration._tag == kHeld) {
        auto& handPart = _parts[decoration._handIndex == 2 ? kRightHand : kLeftHand];
        if (handPart) handPart->setVisible(true);
    }
}

void Figure::onEnterTransitionFinish() {
    zk::Class<engine::Sprite>::onEnterTransitionFinish();
    for (int group = 1; group <= 3; ++group)
        for (int hand = 1; hand <= 2; ++hand) touchDecorate(decoration(group, hand));
}

void Figure::touchDecorate(const DecorationPtr& d) {
    // Without a popup this returns early, so the doll on the desk gets no draggable decorations
    // from here.
    if (!d || d->isCleanedUp() || !d->getParent() || !_popup) return;
    d->setTouchEnabled(true);
    d->_canTouch = true;
    if (ItemFigure* cell = _popup->cell(3, d->_id)) d->_offset = cell->getMoveOffset();
}

// --- dragging a decoration off the doll ---

int Figure::Decoration::onTouchBegan(double x, double y, const engine::TouchEvent&) {
    PopupFigure* popup = _figure ? _figure->_popup : nullptr;
    if (!_canTouch || !popup || !popup->_canTouch) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    ItemFigure* cell = popup->cell(3, _id);
    if (!cell) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    // Not set back on this object: each outcome of the drag takes it off the doll or replaces it
    // with a new one.
    _canTouch = false;
    if (_tag == kHeld) {
        auto& handPart = _figure->_parts[_handIndex == 2 ? kRightHand : kLeftHand];
        if (handPart) handPart->setVisible(true);
    }
    _move = cell->createMoveNode(x, y);
    if (_move) {
        popup->addChild(_move, common::BaseItem::kCopyZ);
        _move->setPosition(popup->convertToNodeSpace(engine::Vec2{x, y} + _offset));
    }
    // Made invisible rather than removed, because this node still has to handle the moves and the
    // release.
    setOpacity(0);
    cell->_isTouch = true;
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void Figure::Decoration::onTouchMoved(double x, double y, const engine::TouchEvent&) {
    if (!_move || !_move->getParent()) return;
    _move->setPosition(_move->getParent()->convertToNodeSpace(engine::Vec2{x, y} + _offset));
    zk::ND::limitRectMove(*_move);
}

void Figure::Decoration::onTouchEnded(double, double, const engine::TouchEvent&) {
    // Clearing the slot and leaving the parent can release the last other references while this
    // method is still running.
    auto keep = shared_from_this();
    if (_figure) _figure->decorateEndLogic(*this);
}

void Figure::decorateEndLogic(Decoration& d) {
    std::shared_ptr<engine::Node> copy = std::move(d._move);
    // Without a copy there is nothing to drop, so the decoration simply comes off.
    if (!_popup || !copy) {
        clearSlot(d);
        d.removeFromParent();
        if (copy) copy->removeFromParent();
        return;
    }
    const PopupFigure::Taken taken = _popup->ui3Event(d._id, *copy, true);
    if (!taken.taken) {
        clearSlot(d);
        _popup->updateTouchItem(3);
        zk::A::line({{"easing", "in", {"moveTo", 0.3, engine::Vec2{copy->getPositionX(), -150}}, 3}, {"remove"}}).at(copy);
        d.removeFromParent();
    } else if (taken.hand != d._handIndex) {
        // The popup has already put a new decoration in the other hand, so only the old slot is
        // emptied. When the hand is the same, changeDecorate has replaced this decoration and
        // nothing is left to do.
        clearSlot(d);
        _popup->updateTouchItem(3);
        d.removeFromParent();
    }
}

}  // namespace korvel_mall::toyshop
