/*
 * Runs a photo booth: portraits, a photo frame and stickers are arranged on a clipped stage,
 * _mclip, and the shot key photographs that stage. Bar events reach ui1Event, ui2Event and
 * ui3Event, which change the stage, while updateTouchItem marks the bar cells to match. A shot
 * goes from touchShot through photograph, which sets _lastPicture, to loadPhoto, which turns that
 * number into a photo waiting in the booth. _canTouch gates the controls; _isTouch and _isQuit
 * mark a closing popup, and closing early must still file a picture already taken.
 */
#include "locations/korvel_mall/app/select/popup/PopupPhoto.h"

#include <algorithm>
#include <cmath>

#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/objects/pictures/D_photo.h"
#include "common/popups/BaseScrollview.h"
#include "common/popups/TabButton.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/nodes/LayerColor.h"
#include "engine/particles/ParticleSystem.h"
#include "locations/korvel_mall/app/select/layer/MainLayer.h"
#include "locations/korvel_mall/app/select/node/S_photo_machine.h"
#include "locations/korvel_mall/com/photo/PhotoCap.h"
#include "locations/korvel_mall/com/photo/PhotoShot.h"
#include "locations/korvel_mall/app/select/popup/ItemPhoto.h"
#include "locations/korvel_mall/app/select/popup/StageSprite.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall {
namespace {

constexpr int kStageZ = -5;
constexpr int kBackdropZ = -500;
constexpr int kStickerZ = 100;
constexpr int kFrameZ = 500;

std::optional<int> wholeNumber(const std::string& text) {
    // The limit of six digits keeps stoi within int. Signs, spaces and letters are refused, so
    // "12" gives 12 and "kx" gives nothing.
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(text);
}

int randomWhole(int a, int b) { return zk::N::random(a, b); }

}  // namespace

// --- the rules ---

std::optional<int> PopupPhoto::portraitFor(const std::string& name, const std::string& kind) {
    // The order of the tests matters: 17 is settled before the kinds are looked at, and the bare 3
    // and 13 catch characters that the adult and child rules did not take. Comparing an empty n
    // with a number is false, so names that are not numbers fall through to the last two tests.
    const std::optional<int> n = wholeNumber(name);
    std::optional<int> portrait;
    if (n == 17)
        portrait = 5;
    else if (kind == "adult" && n && *n <= 7)
        portrait = *n;
    else if (kind == "child" && n && *n <= 15)
        portrait = *n - 3;
    else if (n == 3)
        portrait = 3;
    else if (n == 13)
        portrait = 10;
    else if (name == "kx")
        portrait = 13;
    else if (name == "ky")
        portrait = 14;
    // The child rule subtracts 3, so child 11 becomes portrait 8, while child 3 becomes 0 and is
    // dropped here.
    if (portrait && (*portrait < 1 || *portrait > kPortraits)) return std::nullopt;
    return portrait;
}

int PopupPhoto::firstVoice(int portrait) {
    // Indexed by portrait minus 1. The voices of one portrait are consecutive: the laughing ones
    // first, then those for a closed mouth, so this table, laughingVoices and hasClosedMouth have
    // to change together.
    static constexpr int first[kPortraits] = {30, 36, 40, 22, 30, 25, 25, 30, 25, 30, 25, 25, 42, 45};
    return portrait >= 1 && portrait <= kPortraits ? first[portrait - 1] : 0;
}

// Portraits sharing a first voice share the whole set, so 25 and 30 both mean four laughing
// voices.
int PopupPhoto::laughingVoices(int portrait) {
    const int first = firstVoice(portrait);
    if (portrait == 3) return 1;
    if (first == 25 || first == 30) return 4;
    if (portrait == 2) return 3;
    return 2;
}

bool PopupPhoto::hasClosedMouth(int portrait) {
    static constexpr bool closed[kPortraits] = {true, true, true, true,  true, true, false,
                                                false, true, true, false, true, true, false};
    return portrait >= 1 && portrait <= kPortraits && closed[portrait - 1];
}

// Portrait 4 with expression 2 gets 22 + 2 = 24. Portrait 1 gets 30 + 4 plus 0 or 1, so 34 or 35.
// Portrait 7 has no closed mouth and draws from 25 to 28 with either expression.
int PopupPhoto::voiceFor(int portrait, int expression, const std::function<int(int, int)>& random) {
    const int first = firstVoice(portrait);
    const int count = laughingVoices(portrait);
    if (expression == 2 && hasClosedMouth(portrait)) return first + count + (first == 30 ? random(0, 1) : 0);
    return first + random(0, count - 1);
}

// Slot 1 is the middle, 2 the left and 3 the right. With a width of 600, x = 150 gives 2, 300
// gives 1 and 450 gives 3; points beyond the edges fall to the outer slots.
int PopupPhoto::slotOfThird(double x, double width) {
    if (x < width / 3) return 2;
    if (x < 2 * width / 3) return 1;
    return 3;
}

// --- building ---

void PopupPhoto::ctor(const nlohmann::json& params) {
    common::BasePopup::ctor(params);
    if (_frameName.empty()) _frameName = picture("frame.png");
    // Scales inside the frame are written as a value over _size, so with 1 they come out
    // unchanged.
    _size = 1;
}

// The bars, the shot key and the stage become children of _frame, so it has to exist before they
// are loaded.
void PopupPhoto::loadDisplay() {
    _frame = engine::Sprite::create(_frameName);
    _frame->setPosition(zk::V::cw(), 178 + zk::Globals::instance().Y_OFFSET);
    addChild(_frame, 1);
}

void PopupPhoto::onRender() {
    // The order below is needed: loadBoothPortraits puts sprites into the stage made by loadStage
    // and marks cells in the bar made by loadBars.
    common::BasePopup::onRender();
    loadButton();
    loadBars();
    loadShotKey();
    loadStage();
    loadBoothPortraits();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The timer runs on the popup itself, so stopAllActions on the popup cancels it.
    zk::A::at(this, {{"delay", kGuideAfter}, {"fn", [weak] {
                         if (auto p = std::dynamic_pointer_cast<PopupPhoto>(weak.lock())) p->startGuide();
                     }}});
}

void PopupPhoto::loadBars() {
    for (int bar = 1; bar <= 3; ++bar) {
        std::vector<std::shared_ptr<common::BaseItem>> items;
        for (int id = 1; id <= kBarCells[bar - 1]; ++id)
            items.push_back(common::BaseItem::create<ItemPhoto>({{"imgName", ItemPhoto::kCell},
                                                                 {"image", picture(std::to_string(bar) + "/" + std::to_string(id) + ".png")},
                                                                 {"id", id},
                                                                 {"barId", bar}},
                                                                *this));
        auto view = common::BaseScrollview::create({{"imgName", picture("ui/bar.png")}}, std::move(items));
        view->setPosition(kBarPoint);
        view->setScale(1 / _size);
        // Bars start hidden; onEnterTransitionFinish selects the first tab.
        view->setVisible(false);
        _frame->addChild(view, 50);
        addBar(bar, view);
        auto tab = addTab(picture("ui/" + std::to_string(bar) + "_1.png"), bar, kTabPoints[bar - 1]);
        tab->setPictures(picture("ui/" + std::to_string(bar) + "_2.png"), picture("ui/" + std::to_string(bar) + "_1.png"));
    }
    // A tap on a portrait carries no point and lets getRolePosId choose the slot, while a drop
    // chooses it by position. Bar 2 ignores the point since there is one photo frame, and bar 3
    // has no tap because a sticker needs a place.
    answerUiEvent(1, {.tap = [this](int id) { ui1Event(id); },
                      .dropAt = [this](int id, const engine::Vec2& point, const engine::Vec2&) { ui1Event(id, point); }});
    answerUiEvent(2, {.tap = [this](int id) { ui2Event(id); },
                      .dropAt = [this](int id, const engine::Vec2&, const engine::Vec2&) { ui2Event(id); }});
    answerUiEvent(3, {.dropAt = [this](int id, const engine::Vec2& point, const engine::Vec2& offset) {
                          ui3Event(id, point, offset);
                      }});
}

void PopupPhoto::loadShotKey() {
    _shotKey = engine::Sprite::create(picture("ui/shot.png"));
    _shotKey->setPosition(kShotPoint);
    _shotKey->setScale(1 / _size);
    _frame->addChild(_shotKey, 40);
    auto light = engine::Sprite::create(picture("ui/light.png"));
    const engine::Size ks = _shotKey->getContentSize();
    light->setPosition(ks.width / 2, ks.height / 2);
    _shotKey->addChild(light, -1);
    zk::A::cycle({{"rotateBy", 4, 360}}).at(light);
    pulseShotKey();
    // The key takes its touches through a stage picture of its own size.
    auto key = StageSprite::create(picture("ui/shot.png"));
    key->setOpacity(0);
    key->setPosition(ks.width / 2, ks.height / 2);
    // A press while a shot runs is taken and does nothing: two quick presses take one picture.
    key->began = [this](StageSprite& self, double x, double y) {
        if (!self.hitTest({x, y}) || _isQuit) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
        touchShot();
        return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
    };
    _shotKey->addChild(key, 1);
}

// Swells and shrinks without end. touchShot stops this cycle to play its press and calls here
// again afterwards, so the two do not fight over the scale.
void PopupPhoto::pulseShotKey() {
    if (!_shotKey) return;
    zk::A::cycle({{"scaleTo", 1, 1.1 / _size}, {"scaleTo", 1, 1 / _size}}).at(_shotKey);
}

void PopupPhoto::loadStage() {
    // The stencil is the backdrop's own picture at the same point, so whatever is placed on the
    // stage is cut to the backdrop's shape. Inside it the backdrop lies lowest, stickers are at
    // 100 and the photo frame at 500.
    auto stencil = engine::Sprite::create(picture("ui/bg.png"));
    stencil->setPosition(kBackdropPoint);
    _mclip = engine::ClippingNode::create(stencil);
    _mclip->setInverted(false);
    _mclip->setAlphaThreshold(0);
    _mclip->setPosition(0, 0);
    _frame->addChild(_mclip, kStageZ);
    _backdrop = engine::Sprite::create(picture("ui/bg.png"));
    _backdrop->setPosition(kBackdropPoint);
    _mclip->addChild(_backdrop, kBackdropZ);
}

void PopupPhoto::loadBoothPortraits() {
    S_photo_machine* machine = booth();
    if (!machine) return;
    for (const auto& child : machine->getChildren()) {
        auto* role = dynamic_cast<common::RoleNode*>(child.get());
        if (!role || !role->isRole()) continue;
        // Characters without a portrait are skipped. No point is given, so slots are handed out in
        // turn, and a fourth different portrait replaces the first.
        if (const std::optional<int> portrait = portraitFor(role->_name, role->_categoryName)) ui1Event(*portrait);
    }
    // ui1Event does not refresh the cells, so the marks are set once after the loop.
    updateTouchItem(1);
}

// Null when there is no hub, the machine is gone or it has another type. The pointer does not own
// the machine, so callers fetch it for immediate use and test it.
S_photo_machine* PopupPhoto::booth() const {
    Main* m = Main::current();
    return m ? dynamic_cast<S_photo_machine*>(m->_photoMachine.lock().get()) : nullptr;
}

void PopupPhoto::onEnterTransitionFinish() {
    common::BasePopup::onEnterTransitionFinish();
    // Selected before _canTouch is set, because onUiButton plays its tab sound only while that
    // flag is on.
    onUiButton(1);
    _canTouch = true;
}

void PopupPhoto::playPopupSnd(bool isEnd) { zk::soundEffect().play(isEnd ? "sfx26104102" : "sfx26107008"); }

// Nothing here turns the controls back on. The end of a flash does set _canTouch again, but it
// first checks that the popup is not closing.
void PopupPhoto::lockControls() {
    _canTouch = false;
    _canTouchUi = false;
    for (int b = 1; b <= 3; ++b)
        if (common::BaseScrollview* view = bar(b)) view->_canTouch = false;
}

// Files a picture whose filter is still being shown, without waiting for the rest of the delay.
// loadPhoto clears _lastPicture when it uses it, so calling this from both onCloseButton and
// startQuit does not make a second photo.
void PopupPhoto::keepTakenPicture() {
    if (!_lastPicture) return;
    if (_filter) _filter->removeFromParent();
    _filter.reset();
    loadPhoto();
}

void PopupPhoto::startQuit() {
    lockControls();
    // Has to come before stopAllActions, which also drops the delayed step that would have filed
    // the picture.
    keepTakenPicture();
    // Closing before 15 s: the guide never shows.
    stopAllActions();
}

int PopupPhoto::onTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    // Touches anywhere in the frame's box stop here, so a miss between the controls is not passed
    // to the base popup's handling.
    if (!_isQuit && _frame && _frame->getWorldBoundingBox().containsPoint({x, y})) return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
    return common::BasePopup::onTouchBegan(x, y, touches);
}

void PopupPhoto::onCloseButton() {
    if (_isQuit || _isTouch) return;
    // Makes further presses do nothing and tells a running shot that closing has begun, before
    // quit is called.
    _isTouch = true;
    keepTakenPicture();
    stopAllActions();
    lockControls();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Scheduled after stopAllActions, which would otherwise cancel this delay as well.
    zk::A::at(this, {{"delay", kCloseAfter}, {"fn", [weak] {
                         if (auto p = std::dynamic_pointer_cast<PopupPhoto>(weak.lock())) p->quit();
                     }}});
}

void PopupPhoto::afterQuit() {
    if (S_photo_machine* machine = booth()) machine->appearPhoto();
}

void PopupPhoto::startGuide() {
    if (_isQuit || !_shotKey) return;
    _guide = common::Tool::createParticle(kGuideParticle, _shotKey.get(), false);
    if (!_guide) return;
    const engine::Size ks = _shotKey->getContentSize();
    _guide->setPosition(ks.width, ks.height / 2);
    const engine::Vec2 centre{ks.width / 2, ks.height / 2};
    // The oval is as wide as the key and half as high as it is wide. For a key 200 wide, a is 100,
    // and step 15, a quarter turn, lies 50 above the centre. Step 60 returns to the start point
    // set above, so the cycle repeats without a jump.
    const double a = ks.width / 2;
    std::weak_ptr<engine::Node> weak = _guide;
    // One circuit of the oval every 3 s, from 0 degrees, 60 steps.
    zk::Step::List steps;
    for (int i = 1; i <= 60; ++i) {
        const double t = 2 * 3.14159265358979323846 * i / 60;
        steps.push_back({"moveTo", 3.0 / 60, engine::Vec2{centre.x + a * std::cos(t), centre.y + a / 2 * std::sin(t)}});
    }
    zk::A::cycle(std::move(steps)).at(_guide);
}

// --- tabs and marks ---

void PopupPhoto::onUiButton(int index) {
    common::BasePopup::onUiButton(index);
    // The range test guards the table lookup.
    if (_canTouch && index >= 1 && index <= 3) zk::soundEffect().play(kTabSounds[index - 1]);
}

void PopupPhoto::updateTouchItem(int barId, std::optional<int>) {
    common::BaseScrollview* view = bar(barId);
    if (!view) return;
    for (const auto& cell : view->_items) {
        auto* item = dynamic_cast<ItemPhoto*>(cell.get());
        if (!item) continue;
        if (barId == 3) {
            // The count is kept per kind, so the mark goes away when no sticker of that kind is
            // left. This branch does not set marks.
            if (_stickersCnt[static_cast<std::size_t>(item->_id - 1)] == 0) item->setMarked(false);
            continue;
        }
        // Cells are cleared first and marked again from what is on the stage, so a portrait or
        // frame that was replaced loses its mark.
        if (item->isMarked()) item->setMarked(false);
        bool shown = false;
        if (barId == 1)
            for (const auto& r : _roles) shown = shown || (r && r->isVisible() && r->_id == item->_id);
        if (barId == 2) shown = _photoframe && _photoframe->_id == item->_id;
        if (shown) {
            item->setMarked(true);
            item->_isTouch = true;
        }
    }
}

// --- portraits ---

int PopupPhoto::getRolePosId(int id, std::optional<engine::Vec2> point) {
    // For a tap, a portrait already on the stage keeps its slot, and ui1Event merely changes its
    // expression. For a drop, it is hidden and loses its id where it stood, so one portrait does
    // not appear twice.
    for (int slot = 1; slot <= 3; ++slot) {
        const auto& r = _roles[static_cast<std::size_t>(slot - 1)];
        if (!r || r->_id != id) continue;
        if (!point) return slot;
        r->setVisible(false);
        r->_id.reset();
    }
    if (!point) {
        // Runs 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. Drops do not advance it.
        _rolePosId = _rolePosId % 3 + 1;
        return _rolePosId;
    }
    const engine::Vec2 p = _backdrop->convertToNodeSpace(*point);
    return slotOfThird(p.x, _backdrop->getContentSize().width);
}

void PopupPhoto::ui1Event(int id, std::optional<engine::Vec2> point) {
    if (id < 1 || id > kPortraits) return;
    const int slot = getRolePosId(id, point);
    const std::size_t s = static_cast<std::size_t>(slot - 1);
    auto& sprite = _roles[s];
    // A slot's sprite is made once and reused for later portraits: a new one starts with a random
    // expression, a reused one switches between 1 and 2.
    if (!sprite) {
        const int expression = zk::N::random(1, 2);
        sprite = StageSprite::create(picture("1/" + std::to_string(id) + "_" + std::to_string(expression) + ".png"));
        sprite->_index = expression;
        sprite->setAnchorPoint({0.5, 0});
        sprite->began = [this](StageSprite& self, double x, double y) { return touchPortrait(self, x, y); };
        _mclip->addChild(sprite, kSlotZ[s]);
    } else {
        sprite->_index = sprite->_index == 1 ? 2 : 1;
        sprite->setPicture(picture("1/" + std::to_string(id) + "_" + std::to_string(sprite->_index) + ".png"));
    }
    sprite->_id = id;
    // Portraits up to 7 stand 10 lower. Position and scale are set afresh because an interrupted
    // hop or tap may have left them halfway, and hopPortrait takes the present scale as the one to
    // return to.
    sprite->setPosition(kSlots[s] - engine::Vec2{0, id <= 7 ? 10.0 : 0.0});
    sprite->setScale(kSlotScale[s]);
    sprite->setVisible(true);
    sayPortrait(*sprite);
    hopPortrait(*sprite);
}

void PopupPhoto::sayPortrait(StageSprite& portrait) {
    // The effect is made once for the sprite, as its child, and restarted on later changes instead
    // of piling up.
    if (!portrait._particle) {
        portrait._particle = common::Tool::createParticle(kChangeParticle, &portrait, false);
        const engine::Size size = portrait.getContentSize();
        if (portrait._particle) portrait._particle->setPosition(size.width / 2, size.height / 2);
    } else if (auto* ps = dynamic_cast<engine::ParticleSystem*>(portrait._particle.get())) {
        ps->resetSystem();
    }
    const int id = portrait._id.value_or(1);
    zk::soundEffect().play(id >= 13 ? "sfx26107099" : "sfx26107098");
    // Portraits within the range give voice numbers from 22 to 46, so the name below gets exactly
    // two digits.
    const int voice = voiceFor(id, portrait._index, randomWhole);
    zk::soundEffect().play("sfx261070" + std::to_string(voice));
}

void PopupPhoto::hopPortrait(StageSprite& portrait) {
    // This also drops the closing step of a tap in progress, which would have given _canTouch
    // back; the last step of the hop does so instead, after 0.4 s.
    portrait.stopAllActions();
    portrait._canTouch = false;
    zk::soundEffect().play("sfx26107013");
    const double sx = portrait.getScaleX(), sy = portrait.getScaleY();
    std::weak_ptr<engine::Node> weak = portrait.weak_from_this();
    zk::A::at(&portrait, {{"jumpBy", 0.2, engine::Vec2{0, 0}, 20, 1},
                          {"scaleTo", 0.1, sx * 1.04, sy * 0.96},
                          {"scaleTo", 0.1, sx, sy},
                          {"fn", [weak] {
                               if (auto p = std::dynamic_pointer_cast<StageSprite>(weak.lock())) p->_canTouch = true;
                           }}});
}

int PopupPhoto::touchPortrait(StageSprite& portrait, double x, double y) {
    if (!portrait.isVisible() || !portrait._canTouch || !_canTouch || _isQuit || !portrait._id) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    // Transparent parts of the picture do not count, so a touch there is left for a portrait
    // behind this one.
    if (!portrait.hitTest({x, y}) || !portrait.isOpaqueAt({x, y})) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    portrait._canTouch = false;
    if (auto* ps = dynamic_cast<engine::ParticleSystem*>(portrait._particle.get())) ps->resetSystem();
    zk::soundEffect().play("sfx26107019");
    const double sx = portrait.getScaleX(), sy = portrait.getScaleY();
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    std::weak_ptr<engine::Node> weak = portrait.weak_from_this();
    zk::A::at(&portrait, {{"scaleTo", 0.1, sx * 0.9, sy * 0.9}, {"scaleTo", 0.1, sx, sy}, {"fn", [weakSelf, weak] {
                              auto popup = std::dynamic_pointer_cast<PopupPhoto>(weakSelf.lock());
                              auto p = std::dynamic_pointer_cast<StageSprite>(weak.lock());
                              // A drop elsewhere may have cleared the id during the squeeze. The
                              // hidden sprite then stays untouchable until its slot is filled
                              // again and hopPortrait releases it.
                              if (!popup || !p || !p->_id) return;
                              p->_canTouch = true;
                              p->_index = p->_index == 1 ? 2 : 1;
                              p->setPicture(popup->picture("1/" + std::to_string(*p->_id) + "_" + std::to_string(p->_index) + ".png"));
                              popup->sayPortrait(*p);
                          }}});
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

// --- frames ---

void PopupPhoto::ui2Event(int id) {
    if (id < 1 || id > kFrames) return;
    const std::string name = picture("2/" + std::to_string(id) + "_1.png");
    if (!_photoframe) {
        _photoframe = StageSprite::create(name);
        _photoframe->setPosition(kBackdropPoint);
        _mclip->addChild(_photoframe, kFrameZ);
    } else {
        _photoframe->setPicture(name);
    }
    _photoframe->_id = id;
    // An earlier entrance still running would fight the scale set next. The new one shrinks from
    // 1.1 to 1, then swells to 1.05 and settles at 1.
    _photoframe->stopAllActions();
    _photoframe->setScale(1.1 / _size);
    zk::soundEffect().play("sfx26107015");
    zk::A::at(_photoframe, {{"easing", "sinein", {"scaleTo", 0.3, 1}}, {"scaleTo", 0.1, 1.05}, {"scaleTo", 0.15, 1}});
}

// --- stickers ---

void PopupPhoto::ui3Event(int id, const engine::Vec2& point, const engine::Vec2& offset) {
    if (id < 1 || id > kStickerKinds) return;
    const engine::Vec2 p = _mclip->convertToNodeSpace(point);
    // The places form a ring: after number kMaxStickers comes 1 again, so a full stage reuses its
    // earliest place.
    _stickerNum = _stickerNum % kMaxStickers + 1;
    auto& sticker = _stickers[static_cast<std::size_t>(_stickerNum - 1)];
    const std::string name = picture("3/" + std::to_string(id) + ".png");
    // A sticker that was thrown away has no parent and was already taken off the count, so it is
    // simply made anew. One still present changes its picture, and its old kind is counted down
    // first.
    if (!sticker || !sticker->getParent()) {
        sticker = StageSprite::create(name);
        sticker->setScale(kStickerScale);
        sticker->_offset = offset;
        sticker->began = [this](StageSprite& self, double x, double y) { return touchSticker(self, x, y); };
        sticker->moved = [this](StageSprite& self, double x, double y) { moveSticker(self, x, y); };
        sticker->ended = [this](StageSprite& self, double x, double y) { releaseSticker(self, x, y); };
        _mclip->addChild(sticker, kStickerZ);
    } else {
        if (sticker->_id) --_stickersCnt[static_cast<std::size_t>(*sticker->_id - 1)];
        sticker->setPicture(name);
        sticker->setLocalZOrder(kStickerZ);
    }
    sticker->setPosition(p);
    ++_stickersCnt[static_cast<std::size_t>(id - 1)];
    sticker->_id = id;
    settleSticker(*sticker);
}

// Serves both a sticker just dropped from the bar and one let go after a drag. The second still
// hangs on the layer it was dragged on, so the place is worked out in screen coordinates first.
void PopupPhoto::settleSticker(StageSprite& sticker) {
    const engine::Vec2 screen = sticker.getParent() ? sticker.getParent()->convertToWorldSpace(sticker.getPosition())
                                                    : sticker.getPosition();
    if (auto particle = common::Tool::createParticle(kStickParticle, this)) {
        particle->setPosition(convertToNodeSpace(screen));
        particle->setLocalZOrder(500);
    }
    zk::soundEffect().play("sfx26107017");
    zk::soundEffect().play("sfx26107097");
    sticker._canTouch = false;
    const double s = sticker.getScaleX();
    std::weak_ptr<engine::Node> weakSelf = weak_from_this();
    std::weak_ptr<engine::Node> weak = sticker.weak_from_this();
    zk::A::at(&sticker, {{"scaleTo", 0.1, s * 1.2}, {"scaleTo", 0.1, 1 / _size}, {"fn", [weakSelf, weak] {
                             auto popup = std::dynamic_pointer_cast<PopupPhoto>(weakSelf.lock());
                             auto st = std::dynamic_pointer_cast<StageSprite>(weak.lock());
                             if (!popup || !st) return;
                             st->_canTouch = true;
                             if (st->getParent() == popup->_mclip.get()) return;
                             // Let go after a drag: back onto the stage where it stands.
                             const engine::Vec2 at = st->getParent()->convertToWorldSpace(st->getPosition());
                             // The screen position is read before the change of parent and
                             // converted after it, so the sticker does not jump.
                             st->changeParent(popup->_mclip.get(), kStickerZ);
                             st->setPosition(popup->_mclip->convertToNodeSpace(at));
                             st->setScale(1 / popup->_size);
                         }}});
}

int PopupPhoto::touchSticker(StageSprite& sticker, double x, double y) {
    if (!sticker._canTouch || !_canTouch || _isQuit || !sticker.hitTest({x, y})) return zk::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
    sticker._canTouch = false;
    engine::Node* layer = common::ZimoTool::instance().mainLayer();
    if (!layer) layer = this;
    const engine::Vec2 at = engine::Vec2{x, y} + sticker._offset;
    // While dragged the sticker leaves the clipped stage, which would cut it off at the backdrop's
    // edge. With no main layer the popup carries it.
    sticker.changeParent(layer, 500);
    sticker.setPosition(layer->convertToNodeSpace(at));
    sticker.setScale(1);
    zk::A::at(&sticker, {{"scaleTo", 0.1, 1.2}});
    zk::soundEffect().play("sfx26107016");
    return zk::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void PopupPhoto::moveSticker(StageSprite& sticker, double x, double y) {
    // On the stage or without a parent, the sticker is not being dragged, and the move is ignored.
    if (sticker.getParent() == _mclip.get() || !sticker.getParent()) return;
    const engine::Size screen = zk::V::fullSize();
    // The point is kept on the screen after the offset is added: on a screen 1920 wide, a finger
    // at 1900 with an offset of 40 gives 1920.
    const engine::Vec2 at{std::clamp(x + sticker._offset.x, 0.0, screen.width), std::clamp(y + sticker._offset.y, 0.0, screen.height)};
    sticker.setPosition(sticker.getParent()->convertToNodeSpace(at));
}

void PopupPhoto::releaseSticker(StageSprite& sticker, double, double) {
    if (sticker.getParent() == _mclip.get() || !sticker.getParent()) return;
    const engine::Vec2 at = sticker.getParent()->convertToWorldSpace(sticker.getPosition());
    // The sticker's own position decides, not the finger's, which may differ by the offset.
    if (insideBackdrop(at)) {
        settleSticker(sticker);
        return;
    }
    if (sticker._id) --_stickersCnt[static_cast<std::size_t>(*sticker._id - 1)];
    // Cleared so that ui3Event does not count this sticker down again if it reuses the place
    // during the fall. The count is lowered before the marks are refreshed, so the last of its
    // kind loses its mark.
    sticker._id.reset();
    updateTouchItem(3);
    const engine::Vec2 p = sticker.getPosition();
    zk::A::at(&sticker, {{"easing", "in", {"moveTo", 0.3, engine::Vec2{p.x, -150}}, 3}, {"remove"}});
}

// The test uses the backdrop's full rectangle, edges included, rather than its visible shape.
bool PopupPhoto::insideBackdrop(const engine::Vec2& screenPoint) const {
    if (!_backdrop) return false;
    const engine::Vec2 p = _backdrop->convertToNodeSpace(screenPoint);
    const engine::Size s = _backdrop->getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

// --- the shot ---

void PopupPhoto::touchShot() {
    if (!_canTouch || _isQuit) return;
    // Stays off through the focus and the flash, so portraits, stickers and the key do not answer
    // until the flash has faded.
    _canTouch = false;
    _shotKey->stopAllActions();
    zk::soundEffect().play("sfx26107018");
    std::weak_ptr<engine::Node> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<PopupPhoto>(weak.lock()); };
    zk::A::at(_shotKey, {{"scaleTo", 0.1, 0.8 / _size}, {"scaleTo", 0.1, 1 / _size}, {"fn", [self] {
                             if (auto p = self()) p->pulseShotKey();
                         }}});
    const zk::Globals& g = zk::Globals::instance();
    auto focus = engine::Sprite::create(picture("ui/focus.png"));
    focus->setPosition(380 + g.X_OFFSET, 210 + g.Y_OFFSET);
    focus->setScale(1.2);
    focus->setOpacity(0);
    addChild(focus, 99);
    std::weak_ptr<engine::Node> weakFocus = focus;
    zk::A::at(focus, {{"union", {"fadeIn", 0.2}, {"easing", "backout", {"scaleTo", 0.4, 1}}}, {"fn", [self, weakFocus] {
                          if (auto f = weakFocus.lock()) f->removeFromParent();
                          auto p = self();
                          // Closing began during the focus: no picture.
                          if (!p || p->_isQuit || p->_isTouch) return;
                          // The flash over the stage, the filter under it for the picture.
                          auto flash = engine::LayerColor::create({255, 255, 255, 255}, {kFlashSize.width / p->_size, kFlashSize.height / p->_size});
                          flash->setAnchorPoint({0, 0});
                          // The layer is anchored at its lower left corner, so half its size is
                          // taken off to centre it: 800 by 600 would start 400 left of and 300
                          // below the backdrop's point.
                          flash->setPosition(kBackdropPoint - engine::Vec2{kFlashSize.width / p->_size / 2, kFlashSize.height / p->_size / 2});
                          p->_frame->addChild(flash, -1);
                          p->_flash = flash;
                          p->_filter = engine::Sprite::create(p->picture("4/" + std::to_string(zk::N::random(1, 3)) + ".png"));
                          p->_filter->setPosition(kBackdropPoint);
                          // Added before photograph so that it is in the picture. The flash hangs
                          // on the frame, outside _mclip, and so stays out of it.
                          p->_mclip->addChild(p->_filter, kStickerZ);
                          p->photograph();
                          // Runs on the popup, so closing can stop it; keepTakenPicture then does
                          // the same work at once.
                          zk::A::at(p, {{"delay", kFilterFor}, {"fn", [self] {
                                            auto q = self();
                                            if (!q) return;
                                            if (q->_filter) q->_filter->removeFromParent();
                                            q->_filter.reset();
                                            q->loadPhoto();
                                        }}});
                          std::weak_ptr<engine::Node> weakFlash = flash;
                          zk::A::at(flash, {{"fadeOut", 0.4}, {"fn", [self, weakFlash] {
                                                // A close begun during the fade keeps the controls
                                                // locked.
                                                if (auto q = self(); q && !q->_isQuit && !q->_isTouch) q->_canTouch = true;
                                                if (auto f = weakFlash.lock()) f->removeFromParent();
                                            }}});
                      }}});
}

void PopupPhoto::photograph() {
    if (!_mclip) return;
    zk::SO::Shot shot;
    shot.nodes = {_mclip.get()};
    // The rectangle is scaled because the stage itself is put at kShotScale for the picture and
    // back to 1 by the second callback. At a scale of 0.5, a width of 100 would become 50.
    shot.rect = engine::Rect(kShotRect[0] * kShotScale, kShotRect[1] * kShotScale, kShotRect[2] * kShotScale,
                             kShotRect[3] * kShotScale);
    shot.isClippingNode = true;
    shot.category = "photo";
    std::weak_ptr<engine::ClippingNode> stage = _mclip;
    const std::optional<PhotoShot::Taken> taken = PhotoShot::take(
        PhotoKind::Booth, shot,
        [stage] {
            if (auto s = stage.lock()) s->setScale(kShotScale);
        },
        [stage] {
            if (auto s = stage.lock()) s->setScale(1);
        });
    // A failed shot leaves _lastPicture as it was, so with none pending loadPhoto has nothing to
    // file.
    if (taken) _lastPicture = taken->number;
}

void PopupPhoto::loadPhoto() {
    S_photo_machine* machine = booth();
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    // Without the booth or the world the number is kept, so a later call can still use it.
    if (!machine || !root || !_lastPicture) return;
    // Done before the new photo joins the list, so the cap is applied to the photos already there.
    PhotoCap::updatePhotoNum(machine->_photos);
    auto record = common::Record::make("D_photo", {{"anchor", {0.5, 0.5}},
                                                   {"tag", *_lastPicture},
                                                   {"position", {S_photo_machine::kLandX, 336}}});
    auto photo = std::dynamic_pointer_cast<common::D_photo>(common::ZimoTool::instance().loadUI(record, root));
    // Cleared even if no photo came out of loadUI, so a picture number is used at most once.
    _lastPicture.reset();
    if (!photo) return;
    photo->setScale(S_photo_machine::kWaitScale);
    photo->setLocalZOrder(S_photo_machine::kWaitZ);
    // Filed in front of the booth while it waits in the slot: the floor may be left
    // before it is handed out, and its picture file is named by its record.
    const engine::Vec2 front = machine->handOutPoint();
    common::ZimoTool::instance().saveOnItsWay(*photo, front, S_photo_machine::landingZ(front));
    machine->_newPhotos.push_back(photo);
    // The booth's cap counts it from now on, as it counts the photos of the saved layout.
    machine->_photos.push_back(photo);
}

}  // namespace korvel_mall
