/*
 * Runs the grill from opening to finished skewers. Three sticks are built with the popup, the food
 * and bottle bars slide in once it has entered, and the foods put on are counted until the food
 * bar leaves. On closing, each stick with food is photographed, and each picture taken becomes an
 * item handed to the booth. The bars exist only from afterEnter() on, and the booth is looked up
 * afresh for each use, so both are checked before use.
 */
#include "locations/korvel_mall/app/select/popup/PopupBarbecue.h"

#include <algorithm>

#include "common/objects/pictures/D_food2.h"
#include "common/records/Record.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/machine/Barbecue.h"
#include "locations/korvel_mall/app/select/machine/BarbecueStick.h"
#include "locations/korvel_mall/app/select/machine/ItemFood.h"
#include "locations/korvel_mall/app/select/machine/ItemSeasoner.h"
#include "locations/korvel_mall/app/select/node/S_barbecue_booth.h"
#include "locations/korvel_mall/com/photo/PhotoCap.h"
#include "locations/korvel_mall/com/photo/PhotoShot.h"
#include "locations/korvel_mall/app/select/popup/ScrollViewBarbecue.h"
#include "zk/actions/A.h"
#include "zk/geometry/ND.h"
#include "zk/random/N.h"
#include "zk/screen/V.h"
#include "zk/services/NV.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

constexpr int kSizzleTag = 0x2320;
constexpr engine::Vec2 kStickPoints[] = {{210, 345}, {345, 345}, {480, 345}};

}  // namespace

// Null when there is no current Main, when the booth is gone, or when the node kept there is of
// another type; callers have to check.
std::shared_ptr<S_barbecue_booth> PopupBarbecue::booth() {
    Main* m = Main::current();
    return m ? std::dynamic_pointer_cast<S_barbecue_booth>(m->_barbecueMachine.lock()) : nullptr;
}

// --- building ---

void PopupBarbecue::onRender() {
    common::BasePopup::onRender();
    loadButton();
    loadSticks();
    _frame->setPosition(zk::V::cw(), zk::V::ch() - 50);
    const engine::Size& f = _frame->getContentSize();
    auto smoke = common::Tool::createParticle("fenweiyan", _frame.get());
    smoke->setPosition(f.width / 2, f.height - 30);
    smoke->setLocalZOrder(60);
    _oil = engine::Sprite::create("select/4/static/machine/popup/oil.png");
    _oil->setPosition(f.width / 2, f.height / 2 + 20);
    _frame->addChild(_oil, 1);
    common::ActionFn::WaveOptions wave;
    wave.high = 0.0006;
    wave.speed = 10;
    wave.waveNum = 4;
    wave.offY = 0.001;
    common::ActionFn::shaderWave(*_oil, wave);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The timer runs for as long as the popup does, but a tick does nothing until _isBake is set.
    // It holds the popup weakly, so it does not keep it alive.
    schedule([weak](double) {
        if (auto self = std::static_pointer_cast<PopupBarbecue>(weak.lock()); self && self->_isBake) self->sizzle();
    }, "sizzle", kSizzleInterval);
}

void PopupBarbecue::loadSticks() {
    for (const engine::Vec2& p : kStickPoints) {
        auto stick = BarbecueStick::create();
        stick->setPosition(p);
        stick->setScale(kStickSize);
        _frame->addChild(stick, kStickZ);
        _stickList.push_back(stick);
    }
}

void PopupBarbecue::loadBars() {
    std::vector<std::shared_ptr<common::BaseItem>> foods;
    for (int id = 1; id <= Barbecue::kFoods; ++id) {
        foods.push_back(common::BaseItem::create<ItemFood>(
            {{"imgName", "select/4/static/machine/popup/ui/grid.png"},
             {"contentSize", {110, 115}},
             {"image", std::string(Barbecue::kFoodPrefix) + std::to_string(id) + "_1.png"},
             {"moveImagePre", Barbecue::kFoodPrefix},
             {"imgNum", Barbecue::frameCount(id)},
             {"id", id},
             {"barId", 1}},
            *this));
    }
    // Counted from the screen's width, so the bar waits further right on a wider screen: a width
    // of 1024 gives x = 1244, from where it comes in to 754.
    const engine::Vec2 foodRest{zk::V::w() + 220, 370};
    _foodBar = common::BaseScrollview::create<ScrollViewBarbecue>(
        {{"imgName", "select/4/static/machine/popup/ui/bar.png"},
         {"contentSize", {144, 494}},
         {"showNum", 4},
         {"initPos", {foodRest.x, foodRest.y}},
         {"enterPos", {754, 370}},
         {"clipMaskImg", "select/4/static/machine/popup/ui/clip.png"}},
        foods);
    std::vector<std::shared_ptr<common::BaseItem>> bottles;
    for (int id = 1; id <= 3; ++id) {
        bottles.push_back(common::BaseItem::create<ItemSeasoner>(
            {{"contentSize", {130, 100}},
             {"image", "select/4/static/machine/popup/sauce/" + std::to_string(id) + ".png"},
             {"id", id},
             {"barId", 2}},
            *this));
    }
    _seasonBar = common::BaseScrollview::create<ScrollViewBarbecue>(
        {{"imgName", "select/4/static/machine/popup/ui/bar2.png"},
         {"contentSize", {130, 400}},
         {"showNum", 3},
         {"initPos", {-420, 330}},
         {"enterPos", {-63, 330}}},
        bottles);
    for (const auto& bar : {_foodBar, _seasonBar}) {
        bar->setPosition(bar->_initPos);
        _frame->addChild(bar, kBarZ);
    }
    // These numbers match the barId given to the items above: 1 for foods, 2 for bottles.
    addBar(1, _foodBar);
    addBar(2, _seasonBar);
}

// --- opening ---

void PopupBarbecue::onEnterTransitionFinish() {
    common::BasePopup::onEnterTransitionFinish();
    _canTouch = true;
    // Each pan sound's handle is kept in this list so that startQuit() can stop them all together.
    _panSoundList.push_back(zk::soundEffect().play(kPanSound));
}

void PopupBarbecue::startEnter() { zk::NV::instance().hideBanner(); }

void PopupBarbecue::afterEnter() {
    loadBars();
    _foodBar->loadCover();
    _seasonBar->enter();
    zk::soundEffect().play(kSeasonBarSound);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    scheduleOnce([weak](double) {
        auto self = std::static_pointer_cast<PopupBarbecue>(weak.lock());
        // The popup may have begun to close during the delay, or the bar may have left the frame;
        // then it must not slide in.
        if (!self || self->_isQuit || !self->_foodBar || !self->_foodBar->getParent()) return;
        std::weak_ptr<engine::Node> bar = self->_foodBar;
        // The cover opens from the callback of enter(), not along with the slide. The bar is held
        // weakly, as a callback kept by the bar itself would otherwise keep it alive.
        self->_foodBar->enter([bar] {
            if (auto b = std::static_pointer_cast<ScrollViewBarbecue>(bar.lock())) b->openCover();
        });
        zk::soundEffect().play(kFoodBarSound);
    }, kFoodBarDelay, "foodBar");
}

// Swallows touches while open so that they don't reach what lies below; once closing has begun
// they pass through.
int PopupBarbecue::onTouchBegan(double, double, const engine::TouchEvent&) {
    return _isQuit ? zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS : zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

// --- playing ---

void PopupBarbecue::sizzle() {
    for (const auto& stick : _stickList) {
        const std::size_t foods = stick->foods().size();
        if (foods == 0) continue;
        // More food allows a stronger shake. With 2 foods n is at most 6, so k is at most 0.18 and
        // the width dips to 0.982 and 0.991 of kStickSize. Each scale is taken from kStickSize,
        // not from the current one, so repeated sizzles don't drift.
        const int n = zk::N::random(1, 3 * static_cast<int>(foods));
        const double k = 0.06 + 0.02 * n;
        const zk::Step first{"scaleTo", kSizzleStep, kStickSize * (1 - 0.1 * k), kStickSize * 1.015};
        const zk::Step second{"scaleTo", kSizzleStep, kStickSize * (1 - 0.05 * k), kStickSize * 1.01};
        // Stops only the sizzle still running on this stick; the tag leaves its other actions
        // alone.
        stick->stopActionByTag(kSizzleTag);
        if (auto action = zk::A::at(stick.get(), {first, second, first, second})) action->setTag(kSizzleTag);
    }
}

// Compares for equality, so a sound starts with the first and the fifth food and not again with
// the ones between. At kFullFoods the food bar leaves.
void PopupBarbecue::recordAddFood() {
    ++_currentFoodNum;
    if (_currentFoodNum == 1) _panSoundList.push_back(zk::soundEffect().play(kFirstFoodSound));
    else if (_currentFoodNum == 5) _panSoundList.push_back(zk::soundEffect().play(kFifthFoodSound));
    else if (_currentFoodNum == kFullFoods && _foodBar) _foodBar->quit({}, true);
}

// --- closing ---

void PopupBarbecue::startQuit() {
    for (const auto& stick : _stickList) {
        if (!stick->hasFood()) continue;
        std::optional<std::string> path = photograph(*stick);
        if (!path) continue;
        std::weak_ptr<engine::Node> weak = weak_from_this();
        const std::string file = *path;
        stick->scheduleOnce([weak, file](double) {
            if (auto self = std::static_pointer_cast<PopupBarbecue>(weak.lock())) self->loadBarbecue(file);
        }, kItemDelay, "skewerItem");
    }
    for (zk::SoundHandle h : _panSoundList) zk::sound().stopSound(h);
}

// Tidies the stick for its picture: foods still on their way are set at their end points, and the
// season splats are taken off and their lists emptied.
std::optional<std::string> PopupBarbecue::photograph(BarbecueStick& stick) {
    for (const auto& food : stick.foods()) {
        food->setPosition(food->_endPos);
        for (auto& [id, splats] : food->_seasonList) {
            for (const auto& s : splats)
                if (auto splat = s.lock()) splat->removeFromParent();
            splats.clear();
        }
    }
    return photoBarbecue({&stick}, stick);
}

// Moves the stick out of the frame into the popup, sets the photo's scale and turn, takes the shot
// and puts it all back. The box is measured only after the move and the turn, since both change
// it.
std::optional<std::string> PopupBarbecue::photoBarbecue(const std::vector<engine::Node*>& nodeSet, BarbecueStick& stick) {
    // Keeps the stick alive while it changes parents.
    std::shared_ptr<engine::Node> keep = stick.shared_from_this();
    common::Tool::resetParent(stick, *this, kPhotoZ, kPhotoScale);
    stick.setRotation(kPhotoRotation);
    std::vector<std::shared_ptr<engine::Node>> hidden;
    for (const auto& w : _photoIngoreList)
        if (auto n = w.lock(); n && n->isVisible()) {
            n->setVisible(false);
            hidden.push_back(n);
        }
    const engine::Rect world = zk::ND::getBoundingBox(stick, true);
    const engine::Vec2 low = convertToNodeSpace({world.minX(), world.minY()});
    const engine::Vec2 high = convertToNodeSpace({world.maxX(), world.maxY()});
    zk::SO::Shot shot;
    shot.nodes = nodeSet;
    // The left margin moves the edge and so also has to widen the box: from 100 to 300 with
    // margins of 10 and 20 gives x = 90 and width 230.
    shot.rect = engine::Rect{low.x - kPhotoLeft, low.y, high.x - low.x + kPhotoLeft + kPhotoRight, high.y - low.y};
    shot.renderBackground = false;
    std::optional<PhotoShot::Taken> taken = PhotoShot::take(PhotoKind::Barbecue, shot);
    // Restores stick and hidden nodes before the result is looked at, so a failed shot leaves the
    // popup as it was too.
    common::Tool::resetParent(stick, *_frame, kStickZ, kStickSize);
    stick.setRotation(0);
    for (const auto& n : hidden) n->setVisible(true);
    if (!taken) return std::nullopt;
    _photoIdList.push_back(taken->number);
    return taken->path;
}

void PopupBarbecue::loadBarbecue(const std::string& imgName) {
    auto stand = booth();
    // Called with the booth's list as it stands before the new skewer joins it.
    if (stand) PhotoCap::updateBarbecueNum(stand->_barbecues);
    auto record = common::Record::make(
        "D_food2", {{"anchor", {0.5, 0.5}}, {"tag", common::D_food2::kSkewerTag}, {"position", {kSkewerPoint.x, kSkewerPoint.y}},
                    {"imgName", imgName}, {"z", kSkewerZ}});
    auto item = std::dynamic_pointer_cast<common::D_food2>(common::ZimoTool::instance().loadUI(record, nullptr));
    if (!item) return;
    item->setVisible(false);
    // Filed below the booth until it drops out: the floor may be left first, and its
    // picture file is named by its record.
    const engine::Vec2 below{S_barbecue_booth::kDropX, S_barbecue_booth::kDropTargetY};
    common::ZimoTool::instance().saveOnItsWay(*item, below, S_barbecue_booth::landingZ(below));
    // Without a booth the item is already filed by the call above, but no list takes it up for the
    // drop.
    if (!stand) return;
    stand->_newBarbecue.push_back(item);
    stand->addBarbecue(item);
}

// Gives the booth back its taps. The skewers are told to appear only if at least one picture was
// taken, so closing an empty grill drops nothing.
void PopupBarbecue::afterQuit() {
    zk::NV::instance().showBanner();
    auto stand = booth();
    if (!stand) return;
    stand->_isTouch = false;
    if (!_photoIdList.empty()) stand->appearBarbecue();
}

}  // namespace korvel_mall
