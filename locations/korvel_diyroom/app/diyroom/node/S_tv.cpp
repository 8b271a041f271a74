/*
 * Plays looping scenes on a television and places the set on a table, a wall or the floor in
 * decoration mode. Each touch advances _status, and updateStatus builds the matching scene inside
 * a clipping node cut to the mask picture, so a scene can be larger than the screen and pan behind
 * it. Building a scene removes the previous clip together with its sprites. While the set is
 * dragged, _placeRect holds the wall rectangle it currently fits; the drop tries tables first and
 * then uses that rectangle or the floor.
 */
#include "locations/korvel_diyroom/app/diyroom/node/S_tv.h"

#include <algorithm>

#include "common/layers/DecorationHost.h"
#include "common/layers/WorldRoot.h"
#include "common/records/Params.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_table.h"
#include "zk/screen/V.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_diyroom {
namespace {

constexpr const char* kFolder = "diyroom/static/s_tv/";
// Marks the characters and the food, so that kzAni can clear them without touching other children
// of the background.
constexpr int kCharacterTag = 0x6204;
// Marks the idle loop alone, so it can be stopped while the character's catching sequence goes on.
constexpr int kLoopTag = 0x6205;
constexpr double kFrameTime = 0.14;
constexpr double kRibbonFrameTime = 0.07;

using engine::ActionPtr;
using engine::Vec2;

ActionPtr together(std::vector<ActionPtr> members) { return engine::Spawn::create(std::move(members)); }
ActionPtr line(std::vector<ActionPtr> steps) { return engine::Sequence::create(std::move(steps)); }
ActionPtr wait(double t) { return engine::DelayTime::create(t); }

std::vector<std::string> frames(const std::string& folder, std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(folder + std::to_string(n) + ".png");
    return out;
}

// A character's endless idle: its frames 1 and 2.
void idle(engine::Sprite& character, const std::string& folder) {
    // Ends a loop that may still run, so that two do not change the picture in turn.
    character.stopActionByTag(kLoopTag);
    auto loop = engine::Repeat::forever(engine::Animate::create(frames(folder, {1, 2}), kFrameTime));
    loop->setTag(kLoopTag);
    character.runAction(loop);
}

}  // namespace

void S_tv::ctor(const nlohmann::json& params) {
    common::BaseFurniture::ctor(params);
    _categoryName = "s_tv";
    // Has to come before the picture path is built; a tag other than 2 becomes model 1.
    if (_tag != 2) _tag = 1;
    _imgName = std::string(kFolder) + std::to_string(_tag) + ".png";
    // Both scenes shift many of their points by this. Model 1 uses the numbers as written.
    _offsetP = _tag == 2 ? Vec2{40, 7} : Vec2{0, 0};
    if (_status < 0 || _status > kMaxNum) _status = 0;
    _ignoreDetect = true;
    _ignoreTouch = false;
    _notJump = true;
    _isPlaceWall = true;
    _detectStaticNode = true;
}

std::string S_tv::folder() const { return kFolder; }

void S_tv::loadOther() {
    const engine::Size s = getContentSize();
    _mask = common::Tool::addPicture(*this, folder() + std::to_string(_tag) + "_mask.png", {s.width / 2, s.height / 2}, 1);
}

void S_tv::initData() {
    // Status 0 means the set was not switched on yet and shows nothing. Other values are shown
    // again without advancing.
    if (_status != 0) updateStatus(true);
}

void S_tv::onExitTransitionStart() {
    common::BaseFurniture::onExitTransitionStart();
    setParam("status", _status);
}

bool S_tv::furnitureOnTouchBegan(double, double, const engine::TouchEvent&) {
    updateStatus();
    return true;
}

// --- the screens ---

void S_tv::updateStatus(bool noChange) {
    // Goes 0 to 1, 1 to 2 and so on, and from kMaxNum back to 1, so touches do not lead back to 0.
    if (!noChange) {
        ++_status;
        if (_status > kMaxNum) _status = 1;
    }
    switch (_status) {
        case 1: screen1(); break;
        case 2: screen2(); break;
        case 3: switchOff(); break;
        default: removeClip(); break;
    }
}

void S_tv::removeClip() {
    if (_clip) _clip->removeFromParent();
    // _bg lives inside the clip, so both references go together; kzAni relies on a null _bg to
    // know that there is no scene.
    _clip.reset();
    _bg.reset();
}

void S_tv::newClip() {
    removeClip();
    const engine::Size s = getContentSize();
    auto stencil = engine::Sprite::create(folder() + std::to_string(_tag) + "_mask.png");
    stencil->setPosition(s.width / 2, s.height / 2);
    _clip = engine::ClippingNode::create(stencil);
    // At 0 the scene shows only where the mask picture is not fully transparent.
    _clip->setAlphaThreshold(0);
    _clip->setInverted(false);
    addChild(_clip, kClipZ);
}

void S_tv::switchOff() {
    const zk::SoundHandle click = zk::soundEffect().play(kOffSound);
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (root && getParent()) {
        const double x = root->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition())).x;
        common::Tool::setEffect(click, {x, 0}, zk::V::w_2() + 200, zk::V::w() + 600);
        const double scale = zk::Globals::instance().KORVEL_BG_SCALE2;
        // The middle of the screen in the root's units: with the root at x -300, a half width of
        // 500 and scale 2 this is (300 + 500) / 2 = 400. A scale of zero counts as 1 to avoid
        // dividing by it.
        zk::sound().setSoundAreaCenter({(-root->getPositionX() + zk::V::w_2()) / (scale == 0 ? 1 : scale), 0});
    }
    removeClip();
}

void S_tv::screen1() {
    newClip();
    const double offX = _offsetP.x, offY = _offsetP.y;
    _bg = common::Tool::addPicture(*_clip, folder() + "1/1.png", {216.6 - offX, 89.6}, 0);
    _bg->setScale(1.2);
    // The last step of the pan returns here. Since the first step is a relative move, each round
    // would drift if the end differed from the start.
    const Vec2 start = _bg->getPosition();
    kzAni();
    // One round takes 1 + 1.2 + 3 + 1.5 = 6.7 seconds and ends at scale 1.2, the scale it began
    // with.
    auto pass = line({together({engine::MoveBy::create(1, {-30, 0}), engine::ScaleTo::create(1, 1.4)}),
                      together({engine::MoveTo::create(1.2, {89.6 + offX, 86.0 + offY}), engine::ScaleTo::create(1.2, 1.05)}),
                      wait(3), together({engine::ScaleTo::create(1.5, 1.2), engine::MoveTo::create(1.5, start)})});
    _bg->runAction(line({wait(1), engine::Repeat::forever(pass)}));
}

void S_tv::kzAni() {
    if (!_bg) return;
    // Walks a copy, because removeFromParent changes the child list during the loop.
    for (const auto& c : std::vector<engine::NodePtr>(_bg->getChildren()))
        if (c->getTag() == kCharacterTag) c->removeFromParent();
    struct Catch {
        const char* name;
        Vec2 at;
        Vec2 catchPoint;
        double after;
    };
    // The different delays make the second catch come 0.3 seconds after the first.
    for (const Catch& c : {Catch{"kx", {169.8, 34.3}, {170.4, 37.8}, 2.2}, Catch{"ky", {204.4, 34.5}, {203, 37.8}, 2.5}}) {
        const std::string f = folder() + "1/" + c.name + "/";
        auto character = common::Tool::addPicture(*_bg, f + "1.png", c.at, 1);
        character->setScale(1.05);
        character->setTag(kCharacterTag);
        idle(*character, f);
        auto food = common::Tool::addPicture(*_bg, folder() + "1/food.png", {233.3, 43.4}, 2);
        food->setScale(1.05);
        food->setTag(kCharacterTag);
        // The character owns the actions that hold these callbacks, so a strong pointer here would
        // keep it alive through a cycle.
        std::weak_ptr<engine::Sprite> weak = character;
        auto show = [weak, f](int n) {
            return engine::CallFunc::create([weak, f, n] {
                if (auto ch = weak.lock()) {
                    // The idle loop must stop first, or its next frame would replace the picture
                    // set here.
                    ch->stopActionByTag(kLoopTag);
                    ch->setPicture(f + std::to_string(n) + ".png");
                }
            });
        };
        // Timed against the food below. With a delay of 2.2, frame 6 shows at 2.2 and frame 7 at
        // 3.0; the food lands at 3.2, just as the five closing frames start. They last 0.7
        // seconds, and the idle resumes at about 3.9.
        character->runAction(line({wait(c.after), show(6), wait(0.8), show(7), wait(0.2),
                                   engine::Animate::create(frames(f, {3, 4, 3, 4, 5}), kFrameTime),
                                   engine::CallFunc::create([weak, f] {
                                       if (auto ch = weak.lock()) idle(*ch, f);
                                   })}));
        // The wait matches the character's and the flight lasts 1 second, equal to its 0.8 + 0.2.
        // Changing one side alone would break the catch.
        food->runAction(line({wait(c.after),
                              together({engine::RotateBy::create(1, 720), engine::ScaleTo::create(1, 1.2),
                                        engine::JumpTo::create(1, c.catchPoint, 40, 1)}),
                              engine::Hide::create(), engine::RemoveSelf::create()}));
    }
}

void S_tv::screen2() {
    newClip();
    const double offX = _offsetP.x, offY = _offsetP.y;
    _bg = common::Tool::addPicture(*_clip, folder() + "2/bg/1.png", {407.4, 165.1 + offY}, 999);
    double width = _bg->getContentSize().width;
    // The other pictures are children of the first, laid end to end from its right edge, so moving
    // or scaling _bg carries the whole strip. If each were 300 wide, they would start at 300, 600
    // and 900.
    for (int i = 2; i <= 4; ++i) {
        auto next = common::Tool::addPicture(*_bg, folder() + "2/bg/" + std::to_string(i) + ".png", {width, 0}, -1);
        next->setAnchorPoint({0, 0});
        width += next->getContentSize().width;
    }
    // The node now counts as wide as the strip, so its anchor, and with it the points of the pan,
    // refer to the whole strip and not to the first picture.
    _bg->setContentSize({width, getContentSize().height});
    _bg->setScale(1.7);
    // Weak, as the set owns the clip whose actions hold this callback.
    std::weak_ptr<engine::Node> self = weak_from_this();
    auto ribbonStep = [self](int i) {
        return engine::CallFunc::create([self, i] {
            if (auto tv = std::dynamic_pointer_cast<S_tv>(self.lock())) tv->ribbon(i);
        });
    };
    auto step = [](double t, Vec2 to, std::optional<double> scale) -> ActionPtr {
        // Without a scale the step only moves and the zoom stays as the step before left it: the
        // second move below stays at 1.25.
        if (!scale) return engine::MoveTo::create(t, to);
        return together({engine::MoveTo::create(t, to), engine::ScaleTo::create(t, *scale)});
    };
    // Ends at the position and the scale 1.7 set above, so the repeat shows no jump. The ribbon
    // steps take no time; a round lasts 6.1 seconds.
    auto pass = line({step(0.7, {356.5, 160.2 + offY}, 1.25), ribbonStep(3),
                      step(0.7, {568.3 - offX, 160.3 + offY}, std::nullopt), wait(0.2),
                      step(0.7, {162 - offX, 160.4 + offY}, std::nullopt), ribbonStep(2),
                      step(0.3, {164.9, 163.1 + offY}, 1.1),
                      step(0.6, {-147.8, 160.5 + offY}, 1.25), ribbonStep(3), wait(0.3),
                      step(0.6, {-223.6, 158.9 + offY}, 1.1), ribbonStep(1),
                      step(1, {502.0 - offX, 162 + offY}, std::nullopt),
                      step(1, {407.4, 165.1 + offY}, 1.7)});
    _bg->runAction(engine::Repeat::forever(pass));
}

void S_tv::ribbon(int i) {
    if (!_clip || i < 1 || i > 3) return;
    // Frame counts of ribbons 1 to 3, which must match the pictures in their folders. Ribbon 1
    // runs 26 x 0.07 = 1.82 seconds.
    static constexpr int kFrames[] = {26, 14, 17};
    const std::string f = folder() + "2/" + std::to_string(i) + "/";
    // Added to the clip and not to _bg, so it stays put while the background pans, and above it
    // (9999 over 999). It removes itself after one run.
    auto r = common::Tool::addPicture(*_clip, f + "2.png", {150, 90}, 9999);
    std::vector<std::string> names;
    for (int n = 1; n <= kFrames[i - 1]; ++n) names.push_back(f + std::to_string(n) + ".png");
    r->runAction(line({engine::Animate::create(std::move(names), kRibbonFrameTime), engine::RemoveSelf::create()}));
}

// --- decoration mode ---

bool S_tv::renovationOnTouchBegan(double x, double y, const engine::TouchEvent& touches) {
    // The record stays where it is until the set is let go somewhere it stands.
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    // A set standing on a table leaves it for the world root without moving on screen, so the drag
    // is free of the table. The local pointer keeps the set alive through the change of parent.
    if (root && getParent() && getParent() != root) {
        auto keep = shared_from_this();
        changeParentKeepingWorld(root, kDragZ);
    } else if (root && getParent()) {
        setLocalZOrder(kDragZ);
    }
    setHolder(nullptr);
    // Forgets the rectangle of an earlier drag, so that a drop without movement does not use it.
    _placeRect.reset();
    return common::BaseFurniture::renovationOnTouchBegan(x, y, touches);
}

void S_tv::renovationOnTouchMoved(double x, double y, const engine::TouchEvent& touches) {
    common::BaseFurniture::renovationOnTouchMoved(x, y, touches);
    if (_touchState == TouchState::Drag) autoAdapterFloorForWall({x, y});
}

void S_tv::autoAdapterFloorForWall(const Vec2& touch) {
    // Cleared on every move, so the rectangle is kept only while the touch is in it and the set
    // fits.
    _placeRect.reset();
    common::DecorationHost* h = host();
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!h || !root) return;
    const Vec2 p = root->convertToNodeSpace(touch);
    // Where rectangles overlap, the first in the host's list that fits wins.
    for (const engine::Rect& r : h->wallPlaceRects())
        if (r.containsPoint(p) && isInsideRoot(r)) {
            _placeRect = r;
            return;
        }
}

// Converts both corners of the box, so the root's zoom counts: a box 200 wide under a root scaled
// by 2 measures 100. The absolute values keep the size positive if the corners swap sides.
engine::Size S_tv::rootSize() const {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    const engine::Rect b = getWorldBoundingBox();
    if (!root) return b.size;
    const Vec2 a = root->convertToNodeSpace({b.minX(), b.minY()});
    const Vec2 c = root->convertToNodeSpace({b.maxX(), b.maxY()});
    return {std::abs(c.x - a.x), std::abs(c.y - a.y)};
}

bool S_tv::isInsideRoot(const engine::Rect& rect) const {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root) return false;
    const engine::Rect b = getWorldBoundingBox();
    const Vec2 a = root->convertToNodeSpace({b.minX(), b.minY()});
    const Vec2 c = root->convertToNodeSpace({b.maxX(), b.maxY()});
    // Edges that just touch the rectangle still count as inside.
    return std::min(a.x, c.x) >= rect.minX() && std::max(a.x, c.x) <= rect.maxX() && std::min(a.y, c.y) >= rect.minY() &&
           std::max(a.y, c.y) <= rect.maxY();
}

bool S_tv::s_table(S_table& table) { return table.staticJudgeNode(*this); }

bool S_tv::judgePosEvent() {
    common::ZimoTool& zt = common::ZimoTool::instance();
    for (common::SceneObject* o : zt.sortByPriority(zt.getNodesByRect(getInteractiveBox(), {"StaticNode"}), this)) {
        if (!o->isRunning() || o->_ignoreTouch || o == this) continue;
        auto* table = dynamic_cast<S_table*>(o);
        if (!table || !table->_canPlaceStaticNode || table->_categoryName != "s_table") continue;
        // The table moves the set and saves its record itself when it accepts, so only the hints
        // and the rectangle are left to clear. A refusal goes on to the next table.
        if (s_table(*table)) {
            closeTipsStatus(true);
            _placeRect.reset();
            return true;
        }
    }
    return judgePosEventForWall();
}

bool S_tv::judgePosEventForWall() {
    common::WorldRoot* root = common::ZimoTool::instance().rootNode();
    if (!root || !getParent()) return false;
    // Tables are ruled out by now, so the place is worked out in the world root's units.
    Vec2 pos = root->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition()));
    if (_placeRect) {
        // Measured in the world root's units, as the rectangles are.
        const engine::Rect r = *_placeRect;
        const engine::Size s = rootSize();
        // Keeps half the set's width free on each side: in a rectangle from x 100 to 500, a set
        // 120 wide stays between 160 and 440. kWallLift lets it go that much higher than an exact
        // fit.
        common::Tool::limitNodePos(pos, r.minX() + s.width / 2, r.maxX() - s.width / 2, r.minY(),
                                   r.minY() + r.size.height - s.height + kWallLift);
    } else {
        pos = getFloorPoint(pos);
    }
    closeTipsStatus(true);
    placeToFloor(pos);
    _placeRect.reset();
    // Saved after the placing, so the record gets the new place.
    common::ZimoTool::instance().saveData(*this);
    return true;
}

void S_tv::updateZOrder(Vec2 pos, bool force, std::optional<double> limit) {
    // Only a forced update sorts by the base's rule; otherwise the set keeps one fixed order
    // wherever it stands.
    if (force) {
        common::BaseFurniture::updateZOrder(pos, force, limit);
        return;
    }
    setLocalZOrder(kPlacedZ);
}

void S_tv::closeRenovation() {
    common::BaseFurniture::closeRenovation();
    // Set after the base call, so the set takes touches again whatever the base leaves in the
    // flag.
    _ignoreTouch = false;
}

}  // namespace korvel_diyroom
