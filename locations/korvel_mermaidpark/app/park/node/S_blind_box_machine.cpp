/*
 * Runs a vending machine whose play ends with a new box on the platform. A tap or a coin starts
 * the base class's slot play, slotEndEvent rocks the shelf boxes, and the last box's final step
 * frees the machine and calls outBlindBox. The new box then passes from the exit window to the
 * main layer's floor node and on to machineJudgeNode, which picks its resting place. The variant
 * and style lists shrink with each draw and are written to the machine's record, from which ctor
 * reads them again. Timed callbacks hold weak pointers and do nothing once their target is gone.
 */
#include "locations/korvel_mermaidpark/app/park/node/S_blind_box_machine.h"

#include <algorithm>

#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_platform.h"
#include "zk/random/N.h"
#include "zk/random/T.h"
#include "zk/services/Analytics.h"
#include "zk/sound/SoundService.h"

namespace korvel_mermaidpark {
namespace {
constexpr const char* kFolder = "park/static/blind_box_machine/";
constexpr double kScreenStep = 1.0 / 30;
constexpr double kTitleStep = 0.3;
constexpr int kScreenLimit = 10;
constexpr int kLightStep = 4;
constexpr double kOutTime = 0.2;
constexpr double kOutStartScale = 0.85;
constexpr double kFloorZ = 9999;
constexpr double kLandHop = 5;

std::shared_ptr<engine::Sprite> picture(const std::string& name) { return engine::Sprite::create(kFolder + name); }

// Reads a saved list leniently: a missing or non-array value gives an empty list, and an entry
// that is no integer or lies outside low to high is dropped, not clamped. With limits 1 to 7, [3,
// 9, "x", 7] becomes {3, 7}. An empty result is fine for both callers' lists, as the draws refill
// them.
std::vector<int> intList(const nlohmann::json* value, int low, int high) {
    std::vector<int> out;
    if (!value || !value->is_array()) return out;
    for (const auto& v : *value)
        if (v.is_number_integer() && v.get<int>() >= low && v.get<int>() <= high) out.push_back(v.get<int>());
    return out;
}
}  // namespace

void S_blind_box_machine::ctor(const nlohmann::json& params) {
    // The base ctor has to run first, since the fields set below replace what it may have taken
    // from the record.
    common::S_slot_machine::ctor(params);
    _categoryName = "s_blind_box_machine";
    _size = kScale;  // whatever the record says
    _slotType = 3;
    _slotPos = {182, 89};
    // No picture of its own: loadOther puts the machine together from separate sprites, and
    // loadDisplay sets the content size by hand.
    _imgName.clear();
    _blindBoxPool = intList(params.is_object() && params.contains("blindBoxPool") ? &params["blindBoxPool"] : nullptr,
                            1, kVariants);
    _blindBoxIds =
        intList(params.is_object() && params.contains("blindBoxIds") ? &params["blindBoxIds"] : nullptr, 1, kStyles);
    drawEggPlaces();
}

// Egg boxes come only at Easter, and only then are their places drawn.
void S_blind_box_machine::drawEggPlaces() {
    _eggAppearIndex.clear();
    if (!common::Tool::isEaster()) return;
    for (long long n : zk::N::collection(1, 4, 2, false)) _eggAppearIndex.push_back(static_cast<int>(n));
}

void S_blind_box_machine::loadDisplay() {
    common::S_slot_machine::loadDisplay();
    setContentSize({kWidth, kHeight});
}

void S_blind_box_machine::loadOther() {
    auto body = picture("1.png");
    body->setPosition(kWidth / 2, kHeight / 2);
    addChild(body);
    _title = picture("2_2.png");
    _title->setPosition(88, 302);
    addChild(_title);
    auto glass = picture("3.png");
    glass->setPosition(75, 122);
    addChild(glass);
    // The shelf boxes show the styles still to come, in list order.
    std::vector<int> styles = _blindBoxIds.empty() ? std::vector<int>{1, 2, 3} : _blindBoxIds;
    // Runs on across all shelves and wraps at the end of the list: with styles {2, 3} the nine
    // boxes show 2, 3, 2, 3 and so on, ending with 2. The list used here is a copy that is never
    // empty, so the remainder has a valid divisor and an empty _blindBoxIds stays empty until the
    // next draw.
    std::size_t next = 0;
    for (int j = 1; j <= kShelves; ++j) {
        auto shelf = picture("7.png");
        shelf->setPosition(59, 18 + 49 * (j - 1));
        // The z orders come out as -9, -8 and -7, so a later shelf lies over an earlier one.
        glass->addChild(shelf, -10 + j);
        for (int i = 1; i <= kBoxesPerShelf; ++i) {
            const int style = styles[next++ % styles.size()];
            auto box = picture("blindbox/" + std::to_string(style) + ".png");
            box->setScale(0.9);
            box->setAnchorPoint({0.5, 0});
            box->setPosition(18 + 30 * (i - 1), 8);
            shelf->addChild(box);
            // The order matters to slotEndEvent: the box added last is the one whose wobble ends
            // the play.
            _blindBoxTab.push_back(box);
        }
    }
    _screen = engine::ClippingNode::create(picture("mask.png"));
    _screen->setAlphaThreshold(0);
    _screen->setPosition(183, 161);
    addChild(_screen, 1);
    _light = picture("8_1.png");
    _light->setPosition(-1, 0);
    _screen->addChild(_light);
    _outline = picture("8_3.png");
    _screen->addChild(_outline);
    _question = picture("8_2.png");
    _screen->addChild(_question);
    auto exit = picture("4.png");
    exit->setPosition(182, 70);
    addChild(exit);
    auto stencil = picture("4_1.png");
    stencil->setAnchorPoint({0.5, 0});
    stencil->setScaleY(2);
    _exitWindow = engine::ClippingNode::create(stencil);
    // Inverted, the window hides what lies within the stencil and shows the rest. The stencil
    // stands on the window's origin and reaches up at twice its height, so a box made at (0, 80)
    // comes into sight as it slides down to (0, 0).
    _exitWindow->setInverted(true);
    _exitWindow->setAlphaThreshold(0);
    _exitWindow->setPosition(182, 5);
    addChild(_exitWindow, 9999);
}

void S_blind_box_machine::onEnterTransitionFinish() {
    common::S_slot_machine::onEnterTransitionFinish();
    std::weak_ptr<engine::Sprite> title = _title;
    // Entering again would otherwise set a second endless loop beside the first; the outline's
    // actions are stopped below for the same reason.
    _title->stopAllActions();
    auto show = [title](int n) {
        return engine::CallFunc::create([title, n] {
            if (auto t = title.lock()) t->setPicture(kFolder + std::string("2_") + std::to_string(n) + ".png");
        });
    };
    _title->runAction(engine::Repeat::forever(engine::Sequence::create(
        {show(1), engine::DelayTime::create(kTitleStep), show(2), engine::DelayTime::create(kTitleStep)})));
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _outline->stopAllActions();
    // One action on the outline drives the whole screen, as screenStep turns the outline, the
    // question mark and the light together.
    _outline->runAction(engine::Repeat::forever(engine::Sequence::create({
        engine::DelayTime::create(kScreenStep),
        engine::CallFunc::create([weak] {
            if (auto m = std::dynamic_pointer_cast<S_blind_box_machine>(weak.lock())) m->screenStep();
        }),
    })));
}

void S_blind_box_machine::screenStep() {
    _screenAngle += _screenDir;
    _lightAngle += kLightStep;
    _outline->setRotation(_screenAngle);
    _question->setRotation(-_screenAngle);
    _light->setRotation(_lightAngle);
    // The check follows the step, so the swing reaches 11 before it turns: 10 goes to 11, the
    // direction flips, and the next step is back at 10, inside the limit. The angle thus runs
    // between -11 and 11, one degree a step, with the question mark turned the opposite way. The
    // light never reverses and needs 90 steps of 4 degrees for a full turn.
    if (_screenAngle > kScreenLimit || _screenAngle < -kScreenLimit) _screenDir = -_screenDir;
}

engine::Rect S_blind_box_machine::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    // Only the height grows; the box keeps its origin and width, so the added half lies at one
    // end.
    box.size.height *= kInteractiveHeightFactor;
    return box;
}

bool S_blind_box_machine::onTouchBegan2(double, double, const engine::TouchEvent&) {
    // A busy machine still claims the touch but starts nothing and makes no sound.
    if (isBusy()) return true;
    zk::soundEffect().play(kTapSound);
    clickSlotCoin();
    return true;
}

bool S_blind_box_machine::slot(common::DynamicNode& coin) {
    // Refusing here, before the sound, keeps a second coin from being heard or passed to the base
    // class during a play.
    if (isBusy()) return false;
    playSoundEff(1);
    return common::S_slot_machine::slot(coin);
}

void S_blind_box_machine::playSoundEff(int id) {
    if (id == 1) zk::soundEffect().play(kCoinSound);
}

void S_blind_box_machine::slotEndEvent() {
    // Only the last box gets the finishing step, so the machine is freed once per play. Each box
    // draws its own tempo, so some of the others may still be rocking when the new box comes out.
    for (std::size_t i = 0; i < _blindBoxTab.size(); ++i) wobble(_blindBoxTab[i], i + 1 == _blindBoxTab.size());
}

// A box rocks on its bottom corners, each swing smaller; the last box's end frees the
// machine and brings the new box out.
void S_blind_box_machine::wobble(const std::shared_ptr<engine::Sprite>& box, bool last) {
    // The base time of a swing, 0.1 to 0.3 seconds. Four turns take t and eight take t / 2, so a
    // wobble lasts 8 t: 1.6 seconds for t = 0.2.
    const double t = zk::N::random(10, 30) / 100.0;
    std::weak_ptr<engine::Sprite> weakBox = box;
    auto pivot = [weakBox](engine::Vec2 anchor) {
        return engine::CallFunc::create([weakBox, anchor] {
            if (auto b = weakBox.lock()) common::Tool::changeAnchorP(*b, anchor);
        });
    };
    const engine::Easing out(engine::Easing::Curve::SineOut), in(engine::Easing::Curve::SineIn);
    auto turn = [&](double angle, double time, const engine::Easing& e) {
        return engine::Ease::create(engine::RotateTo::create(time, angle), e);
    };
    const engine::Vec2 left{0, 0}, right{1, 0};
    common::Tool::changeAnchorP(*box, left);
    // Each pivot change comes right after a turn back to 0, so the corner is swapped only while
    // the box stands upright. The swings shrink from 8 to 3 to 1 degrees, leftwards and rightwards
    // in turn.
    std::vector<engine::ActionPtr> steps{
        turn(-8, t, out),     turn(0, t, in),     pivot(right), turn(8, t, out),      turn(0, t, in),
        pivot(left),          turn(-3, t / 2, out), turn(0, t / 2, in), pivot(right), turn(3, t / 2, out),
        turn(0, t / 2, in),   pivot(left),        turn(-1, t / 2, out), turn(0, t / 2, in), pivot(right),
        turn(1, t / 2, out),  turn(0, t / 2, in),
    };
    if (last) {
        std::weak_ptr<engine::Node> weak = weak_from_this();
        steps.push_back(engine::CallFunc::create([weak] {
            auto m = std::dynamic_pointer_cast<S_blind_box_machine>(weak.lock());
            if (!m) return;
            // Set free before the box is made, so that a failed creation, where outBlindBox
            // returns early, does not leave the machine busy.
            m->_isPlaying = Play::Free;
            m->outBlindBox();
        }));
    }
    box->stopAllActions();
    box->runAction(engine::Sequence::create(steps));
}

void S_blind_box_machine::outBlindBox() {
    auto box = createBlindBox();
    if (!box) return;
    zk::soundEffect().play(kOutSound);
    // The scale the box was loaded with is kept as the goal: it starts at 0.85 of it and grows
    // back during the slide.
    const double own = box->getScaleX();
    box->setScale(own * kOutStartScale);
    std::weak_ptr<common::DynamicNode> weakBox = box;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    box->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::Ease::create(engine::MoveTo::create(kOutTime, {0, 0}),
                                                    engine::Easing(engine::Easing::Curve::SineOut)),
                               engine::ScaleTo::create(kOutTime, own)}),
        engine::CallFunc::create([weakBox, weak] {
            auto b = weakBox.lock();
            Main* main = Main::current();
            engine::Node* floor = main ? main->getFloorNode() : nullptr;
            if (!b || !floor) return;
            // The box has to leave the exit window before it hops on, or the window would go on
            // clipping it. It is saved again right after, so its record already names the floor if
            // the machine goes away during the hop.
            common::Tool::resetParent(*b, *floor, kFloorZ, b->_size);
            common::ZimoTool::instance().saveData(*b);
            b->runAction(engine::Sequence::create({
                engine::MoveBy::create(kOutTime, {static_cast<double>(zk::N::random(-50, 50)),
                                                  static_cast<double>(zk::N::random(-80, -30))}),
                engine::CallFunc::create([weakBox, weak] {
                    auto settled = weakBox.lock();
                    auto m = std::dynamic_pointer_cast<S_blind_box_machine>(weak.lock());
                    if (!settled || !m) return;
                    zk::Analytics::instance().event(kBoxEvent, {{"tag", settled->_tag}});
                    // The hop ends at a random spot, and the box is then placed by the same rules
                    // as a node dropped on the machine.
                    m->machineJudgeNode(*settled, false);
                    m->updateBlindBox();
                }),
            }));
        }),
    }));
}

std::shared_ptr<common::DynamicNode> S_blind_box_machine::createBlindBox() {
    // Counted before the egg check, so the first box is number 1.
    ++_createBoxNum;
    nlohmann::json params{{"position", {0, 80}}, {"tag", getBlindBoxTag()}, {"id", getBlindBoxId()}};
    int eggTag = 0;
    if (common::Tool::isEaster()) {
        const int place = _createBoxNum % 4;
        // The egg tag is the matching entry's position in the list plus one. With places {3, 1},
        // the fifth box has place 5 % 4 = 1, matches the second entry and gets egg tag 2; no match
        // leaves 0, an ordinary box.
        for (std::size_t i = 0; i < _eggAppearIndex.size(); ++i)
            if (_eggAppearIndex[i] == place) eggTag = static_cast<int>(i) + 1;
        // Every fourth box draws new places, after its own check, so they count from the next box
        // on.
        if (place == 0) drawEggPlaces();
    }
    if (eggTag > 0) params["isEgg"] = true;
    params["eggTag"] = eggTag;
    auto record = common::Record::make("D_blind_box", params);
    auto box =
        std::dynamic_pointer_cast<common::DynamicNode>(common::ZimoTool::instance().loadUI(record, _exitWindow.get()));
    if (!box) return nullptr;
    // Filed at once at the exit's mouth, where its slide ends, so that a visit left while
    // it comes out finds it standing there and not shut inside the machine; the draw that
    // made it is kept with it. It is on its way to the floor: nothing holds it on to the
    // machine once it leaves the exit window. Not to be taken before it lands.
    box->setHolder(nullptr);
    // The window sits at (182, 5) in the machine, so its origin converts to that same point in the
    // machine's units.
    common::ZimoTool::instance().saveData(*box, convertToNodeSpace(_exitWindow->convertToWorldSpace({0, 0})));
    updateBlindBox();
    box->_ignoreTouch = true;
    return box;
}

int S_blind_box_machine::getBlindBoxTag() {
    // Refilled only once it is used up: one 1 and three each of 2 to 7 make 19 entries. Draws are
    // not put back, so a full pool gives variant 1 exactly once in 19 boxes. A partly used pool
    // from the record is simply drawn down further.
    if (_blindBoxPool.empty()) {
        _blindBoxPool.push_back(1);
        for (int v = 2; v <= kVariants; ++v) _blindBoxPool.insert(_blindBoxPool.end(), 3, v);
    }
    zk::T::shuffle(_blindBoxPool);
    const int tag = _blindBoxPool.front();
    _blindBoxPool.erase(_blindBoxPool.begin());
    return tag;
}

int S_blind_box_machine::getBlindBoxId() {
    // The refill has to precede the draw, whose result is dereferenced and so needs a list with
    // something in it. Starting from {1, 2, 3}, three boxes in a row get three different styles.
    if (_blindBoxIds.empty()) _blindBoxIds = {1, 2, 3};
    const int id = *zk::T::random(_blindBoxIds);
    zk::T::removeOrder(_blindBoxIds, id);
    return id;
}

void S_blind_box_machine::updateBlindBox() {
    // A machine without a record keeps its lists in memory only. An empty list may be saved as it
    // is, since the next draw fills it.
    if (!_myInfo) return;
    setParam("blindBoxPool", _blindBoxPool);
    setParam("blindBoxIds", _blindBoxIds);
}

// What lands on the machine is put down beside it on the platform; what falls lower
// goes to the platform's bands.
bool S_blind_box_machine::machineJudgeNode(common::DynamicNode& node, bool behind) {
    // Off a platform there is nothing to share the drop with, so the node goes straight to the
    // floor.
    auto* platform = dynamic_cast<S_platform*>(getParent());
    if (!platform) {
        placeFloor(node, 0, behind);
        return true;
    }
    const engine::Rect b = node.getCascadeBoundingBox();
    const engine::Vec2 bottom = convertToNodeSpace({b.midX(), b.minY()});
    // Only height is tested, measured from the middle of the node's lower edge in the machine's
    // own units: a bottom at -4 is put down beside the machine, one at -25 is left to the
    // platform.
    if (bottom.y >= -kDropReach) {
        const engine::Vec2 onPlatform = platform->convertToNodeSpace({b.midX(), b.minY()});
        common::PlaceParams p;
        p.high = kLandHop;
        // The node keeps its x and gets a fixed y just below the machine's position, so however
        // high it was dropped it comes to rest on the same line.
        platform->placeBottomAt(node, {onPlatform.x, getPositionY() - kDropReach}, p);
        return true;
    }
    return platform->staticJudgeNode(node, behind);
}

}  // namespace korvel_mermaidpark
