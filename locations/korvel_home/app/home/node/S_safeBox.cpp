#include "locations/korvel_home/app/home/node/S_safeBox.h"

#include "common/objects/DynamicNode.h"
#include "common/records/Params.h"
#include "common/tool/DropBox.h"
#include "common/tool/Tool.h"
#include "locations/korvel_home/app/home/layer/MainLayer.h"
#include "locations/korvel_home/app/home/node/PicturePlace.h"
#include "locations/korvel_home/app/home/node/S_pennant.h"
#include "locations/korvel_home/app/home/node/S_safeBox_door2.h"
#include "zk/actions/A.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_home {
namespace {
constexpr const char* kUnlockSound = "sfx26113013";
constexpr const char* kLockSound = "sfx26113014";
constexpr const char* kOpenedSound = "sfx26113022";
constexpr const char* kSparkles[] = {"jiemilz", "jiemilz1"};
constexpr engine::Vec2 kSparklePlace{69, 80};
constexpr double kSparkleDepth = 1000;
constexpr double kSparkleDelay = 0.2;

// Depths of the key: in the lock, and while it hops in front of the safe.
constexpr double kKeyDepth = 460;
constexpr double kKeyHopDepth = 700;
constexpr double kKeyHopTime = 0.3;
constexpr double kKeyHopHeight = 30;
constexpr double kKeySlideTime = 0.4;
constexpr double kKnobTurnTime = 0.3;
constexpr double kKeyFlatTime = 0.2;
constexpr double kKeyFlatScale = 0.2;
constexpr double kDropHop = 12;

// What the safe takes: items no wider than this, no taller than kMaxItemHeight, whose
// bottom centre lies inside the x band.
constexpr double kMaxItemWidth = 70;
constexpr double kMaxItemHeight = 60;
constexpr double kBandMinX = 22, kBandMaxX = 130;
struct Shelf {
    double minY, maxY;                  // drop band of the bottom centre
    double clampMinX, clampMaxX;        // right end less half the item's width
    double clampMinY, clampMaxY;
};
constexpr Shelf kCompartment{300, 390, 40, 108, 320, 322};
constexpr Shelf kVault{30, 140, 59, 118, 68, 73};

std::shared_ptr<S_safeBox_door2> safeDoor() {
    Main* main = Main::current();
    return main ? std::dynamic_pointer_cast<S_safeBox_door2>(main->_safeBoxDoor.lock()) : nullptr;
}

}  // namespace

void S_safeBox::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_safeBox";
}

void S_safeBox::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
}

void S_safeBox::loadOther() {
    auto pictures = addPictures(*this, {{"home/static/safebox/knob.png", {52, 132.63}, 450},
                                        {"home/static/safebox/mask.png", {104.4, 135.2}, 500}});
    _knob = pictures.front();
}

void S_safeBox::initData() {
    addPictures(*this, {{"home/static/safebox/1_4.png", {72.0, 112.7}, 0},
                        {"home/static/safebox/1_1.png", {63.7, 344}, 0},
                        {"home/static/safebox/1_3.png", {69.6, 116.51}, 449}});
    for (const auto& child : std::vector<engine::NodePtr>(getChildren())) {
        auto item = std::dynamic_pointer_cast<common::DynamicNode>(child);
        if (!item || !item->isItem()) continue;
        const double savedY =
            item->_myInfo ? common::Params::point(item->_myInfo->params, "position", item->getPosition()).y
                          : item->getPositionY();
        // Everything the safe holds shows at 0.8 x its size, the key in the lock too (it
        // is put in at that size); only the key in the lock stays a drop target.
        item->setScale(kKeptScale * item->_size / (_size == 0 ? 1 : _size));
        if (item->_categoryName == "d_key" && savedY < kInLockBelow) {
            _key = item;
            continue;
        }
        setIgnoreDetct(*item);
    }
}

void S_safeBox::onEnterTransitionFinish() {
    common::StaticNode::onEnterTransitionFinish();
    if (Main* main = Main::current()) main->_safeBox = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

bool S_safeBox::staticJudgeNode(common::DynamicNode& node, bool) {
    const common::DropBox box = common::DropBox::of(*this, node.getInteractiveBox());
    if (!judgeDynamicNode(node, box.bottom)) placeFloor(node, 0, true);
    return true;
}

bool S_safeBox::judgeDynamicNode(common::DynamicNode& node, engine::Vec2 pos) {
    // Sizes are the drop box's on screen.
    const engine::Size size = node.getInteractiveBox().size;
    if (!node.isItem() || pos.x <= kBandMinX || pos.x >= kBandMaxX || size.width > kMaxItemWidth) return false;
    if (size.height > kMaxItemHeight) return false;
    const Shelf* shelf = nullptr;
    if (pos.y > kCompartment.minY && pos.y < kCompartment.maxY) shelf = &kCompartment;
    else if (pos.y > kVault.minY && pos.y < kVault.maxY && !_key.expired()) shelf = &kVault;
    if (!shelf) return false;
    common::Tool::limitNodePos(pos, shelf->clampMinX, shelf->clampMaxX - size.width / 2, shelf->clampMinY,
                               shelf->clampMaxY);
    setIgnoreDetct(node);
    common::PlaceParams params;
    params.size = kKeptScale * node._size;
    params.high = kDropHop;
    placeBottomAt(node, pos, params);
    return true;
}

void S_safeBox::setIgnoreDetct(common::DynamicNode& node) { node._ignoreDetect = true; }

bool S_safeBox::canTakeOut(const common::DynamicNode& node) const {
    if (_key.lock().get() == &node) return true;
    if (node.getPositionY() < kInLockBelow) {
        auto door = safeDoor();
        return !door || door->_status == S_safeBox_door2::kOpen;
    }
    // The compartment shelf: its door must be open and the banner raised.
    for (const auto& c : getChildren())
        if (auto* d = dynamic_cast<S_safeBox_door2*>(c.get()); d && d->_tag == S_safeBox_door2::kCompartmentDoor)
            if (d->_status != S_safeBox_door2::kOpen) return false;
    if (getParent())
        for (const auto& c : getParent()->getChildren())
            if (auto* banner = dynamic_cast<S_pennant*>(c.get()); banner && banner->_status != S_pennant::kUp) return false;
    return true;
}

void S_safeBox::nodeTouchBegan(common::DynamicNode& node) {
    node._ignoreDetect = false;
    if (node._categoryName != "d_key") return;
    const double bottom = common::DropBox::of(*this, node.getInteractiveBox()).bottom.y;
    if (bottom < kLockOutFrom - node.getContentSize().height / 2 || bottom >= kLockOutTo) return;
    // The key comes out of the lock: an open door closes behind it, without a turn.
    _key.reset();
    if (auto door = safeDoor(); door && door->_status == S_safeBox_door2::kOpen) door->doorEvent();
}

void S_safeBox::operationSafeBox(common::DynamicNode& key) {
    zk::Analytics::instance().event(kSolvedEvent, {{"scene", Main::kSceneId}});
    const engine::Size keySize = key.getContentSize();
    const engine::Vec2 lock{kLock.x, kLock.y - keySize.height / 2};
    const engine::Vec2 dropped =
        key.getParent() ? convertToNodeSpace(key.getParent()->convertToWorldSpace(key.getPosition())) : lock;

    // Saved in the lock at once; shown hopping in from where it was let go.
    common::PlaceParams params;
    params.pos = lock;
    params.z = kKeyDepth;
    // At the size the safe shows what it keeps: a key brought from the floor shrinks as
    // it goes in, as one from the shelf already has.
    params.size = kKeptScale * key._size;
    params.high = 0;
    key.placeNode(this, params);
    key.setLocalZOrder(kKeyHopDepth);
    key.setPosition(dropped);
    key._ignoreTouch = true;

    std::weak_ptr<S_safeBox> weakSelf = std::static_pointer_cast<S_safeBox>(shared_from_this());
    std::weak_ptr<common::DynamicNode> weakKey = std::static_pointer_cast<common::DynamicNode>(key.shared_from_this());
    auto slideIn = [weakSelf, weakKey, keySize] {
        auto k = weakKey.lock();
        if (!k || !k->isRunning()) return;
        k->setLocalZOrder(kKeyDepth);
        zk::A::at(k, {{"easing", "sineOut", {"moveBy", kKeySlideTime, engine::Vec2{keySize.width, 0}}},
                      {"fn", [weakSelf, weakKey] {
                           auto self = weakSelf.lock();
                           auto inLock = weakKey.lock();
                           if (!self || !inLock) return;
                           // A key that cannot turn now is not left locked.
                           if (!self->operationKey(inLock.get())) inLock->_ignoreTouch = false;
                           self->plan([weakSelf] {
                               auto s = weakSelf.lock();
                               if (!s) return;
                               zk::soundEffect().play(kOpenedSound);
                               for (const char* name : kSparkles) {
                                   auto p = common::Tool::createParticle(name, s.get());
                                   p->setPosition(kSparklePlace);
                                   p->setLocalZOrder(kSparkleDepth);
                               }
                           }, kSparkleDelay);
                       }}});
    };
    zk::A::at(&key, {{"jumpTo", kKeyHopTime, engine::Vec2{lock.x - keySize.width, lock.y}, kKeyHopHeight, 1},
                     {"fn", slideIn}});
}

bool S_safeBox::operationKey(common::DynamicNode* given) {
    std::shared_ptr<common::DynamicNode> key =
        given ? std::static_pointer_cast<common::DynamicNode>(given->shared_from_this()) : _key.lock();
    if (!key || !key->isRunning() || _isRotateKey) return false;
    _isRotateKey = true;

    auto door = safeDoor();
    const bool doorClosed = !door || door->_status == S_safeBox_door2::kClosed;
    zk::soundEffect().play(doorClosed ? kUnlockSound : kLockSound);

    const engine::Vec2 anchor = key->getAnchorPoint();
    common::Tool::changeAnchorP(*key, {0.5, 0.5});
    key->_ignoreTouch = true;
    // The key flattens and comes back to the size it is shown at in the lock, so it ends
    // where its record puts it.
    const double size = key->getScaleX();
    std::weak_ptr<S_safeBox> weakSelf = std::static_pointer_cast<S_safeBox>(shared_from_this());
    std::weak_ptr<common::DynamicNode> weakKey = key;
    zk::A::at(_knob, {{"easing", "sineOut", {"rotateBy", kKnobTurnTime, 360}}, {"fn", [weakSelf, weakKey, anchor, size] {
                          if (auto self = weakSelf.lock()) self->turnEnded(weakKey, anchor, size);
                      }}});
    zk::A::at(key, {{"scaleTo", kKeyFlatTime, size, kKeyFlatScale * size}});
    return true;
}

void S_safeBox::turnEnded(const std::weak_ptr<common::DynamicNode>& weakKey, engine::Vec2 anchor, double size) {
    std::weak_ptr<S_safeBox> weakSelf = std::static_pointer_cast<S_safeBox>(shared_from_this());
    auto release = [weakSelf, weakKey] {
        auto self = weakSelf.lock();
        if (!self) return;
        self->_isRotateKey = false;
        if (auto k = weakKey.lock()) {
            k->_ignoreTouch = false;
            self->_key = k;
        }
    };
    auto key = weakKey.lock();
    if (!key || !key->isRunning()) {
        _isRotateKey = false;
        return;
    }
    // A door that is still sliding ignores the toggle and never calls back: the key is
    // released at once then, so it does not stay locked for the rest of the visit.
    auto door = safeDoor();
    if (!door || !door->doorEvent(release)) release();
    zk::A::at(key, {{"scaleTo", kKeyFlatTime, size}, {"fn", [weakKey, anchor] {
                        if (auto k = weakKey.lock()) common::Tool::changeAnchorP(*k, anchor);
                    }}});
}

}  // namespace korvel_home
