/*
 * Lays out a grid of balls between a back and a front picture and makes them hop under a finger or
 * a dropped thing. Touches, drops and the preview wave give rectBallMove a point in the pit's
 * units; it finds the balls by arithmetic on the layout, not by hit tests, and then starts the
 * sound and the umbrella. The marks _isJumping, _isSwing and _snd keep a running hop, shake or
 * sound from starting again, and a callback at the end of the matching action sequence clears each
 * of them.
 */
#include "locations/korvel_mall/app/toyshop/node/S_oceanUnder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/objects/DynamicNode.h"
#include "common/tool/DropBox.h"
#include "engine/Random.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/toyshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/toyshop/node/S_swing.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::toyshop {

namespace {

int randomInt(int a, int b) { return static_cast<int>(engine::Random::instance().integer(a, b)); }

}  // namespace

void S_oceanUnder::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_oceanUnder";
    // The pit always shows at the same size, whatever its record says.
    _size = kSize;
    _canPlaceRole = true;
    _followsPassedTouch = true;
}

void S_oceanUnder::onRender() {
    common::StaticNode::onRender();
    loadBall();
}

void S_oceanUnder::loadDisplay() {
    _imgName = "toyshop/static/oceanball/under2.png";
    common::StaticNode::loadDisplay();
}

void S_oceanUnder::loadOther() {
    // shared_from_this needs a node that a shared_ptr already owns, so this registration cannot
    // move into a constructor.
    if (Main* main = Main::current()) main->_oceanUnder = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    auto front = engine::Sprite::create("toyshop/static/oceanball/under1.png");
    front->setAnchorPoint({0, 0});
    front->setPosition({0, 0});
    addChild(front, 500);
    _umbrella = engine::Sprite::create("toyshop/static/oceanball/umbrella.png");
    _umbrella->setAnchorPoint({0.72, 0});
    _umbrella->setPosition({111.4, 222.2});
    // Cancels the pit's own scale: 1 / 1.185 is about 0.844 in the pit's units.
    _umbrella->setScale(1 / _size);
    addChild(_umbrella, 0);
}

void S_oceanUnder::loadBall() {
    for (int i = 1; i <= kLines; ++i) {
        for (int j = 1; j <= kPerLine; ++j) {
            const int r1 = randomInt(-kJitter, kJitter);
            const int r2 = randomInt(-kJitter, kJitter);
            // Each line lies 32 higher than the one before it and 8 further left. Without jitter
            // ball (1, 1) rests at (82, 57) and ball (6, 30) at (912, 217). rectBallMove turns
            // these formulas round, so change them together.
            const double x = 30.0 * j + 60 - 8.0 * i + r1;
            const double y = 32.0 * i + 25 + r2;
            int c = randomInt(1, kColours);
            // One second draw against a run of one colour (it may come out the same).
            if (j > 1 && _balls[i - 1][j - 2]._color == c) c = randomInt(1, kColours);
            Ball& b = _balls[i - 1][j - 1];
            b.sprite = engine::Sprite::create("toyshop/static/oceanball/" + std::to_string(c) + ".png");
            b.sprite->setAnchorPoint({0.5, 0});
            b.sprite->setPosition({x, y});
            // Lower balls are drawn over higher ones. With jitter y runs from 47 to 227, so the
            // order stays between 273 and 453, under the front picture at 500.
            addChild(b.sprite, static_cast<int>(500 - y));
            b._color = c;
            b._pos = {x, y};
            b._isJumping = false;
        }
    }
}

void S_oceanUnder::hop(Ball& b) {
    b._isJumping = true;
    double t = randomInt(20, 60) / 100.0;
    double h = randomInt(70, 80);
    // About one hop in five is a high one with a fixed time; the others rise 70 to 80 units in 0.2
    // to 0.6 s.
    if (randomInt(1, 5) == 1) {
        h = 110;
        t = 0.4;
    }
    // The callback may hold a plain pointer because _balls is a fixed array inside the pit and its
    // elements never move. The jump ends on _pos, the stored rest point, so repeated hops do not
    // make a ball drift.
    Ball* ball = &b;
    b.sprite->runAction(engine::Sequence::create(
        {engine::JumpTo::create(t, b._pos, h, 1), engine::CallFunc::create([ball] { ball->_isJumping = false; })}));
}

bool S_oceanUnder::rectBallMove(const engine::Vec2& pos) {
    // The reverse of the layout in loadBall. For pos (400, 130) line is floor(105 / 32) = 3 and k
    // is floor(364 / 29) = 12; ball (3, 12) rests near (396, 121).
    const int line = static_cast<int>(std::floor((pos.y - 25) / 32));
    // The balls lie 30 apart; the touch rule divides by 29 all the same.
    const int k = static_cast<int>(std::floor((pos.x - 60 + 8.0 * line) / 29));
    bool hopped = false;
    bool umbrella = false;
    for (int i = line - 1; i <= line + 1; ++i) {
        for (int j = k - 1; j <= k + 1; ++j) {
            // The window of three by three cells may hang over the edge of the grid, and pos may
            // lie far outside it, so each index is checked before use.
            if (i >= 1 && i <= kLines && j >= 1 && j <= kPerLine) {
                Ball& b = _balls[i - 1][j - 1];
                if (b.sprite && !b._isJumping) {
                    hop(b);
                    hopped = true;
                }
            }
            if (j < 5 && i > 4) umbrella = true;
        }
    }
    if (umbrella) umbrellaAction();
    if (hopped) playBallSound();
    return hopped;
}

void S_oceanUnder::playBallSound() {
    // A handle other than 0 means the window of the last sound is still open.
    if (_snd) return;
    const char* id = kBallSounds[_moveCnt - 1];
    if (zk::soundEffect().has(id)) {
        _snd = zk::soundEffect().play(id);
        // Steps through 1, 2, 3 and back to 1, so the three sounds take turns.
        _moveCnt = _moveCnt % 3 + 1;
    }
    runAction(engine::Sequence::create({engine::DelayTime::create(kSoundWindow), engine::CallFunc::create([this] {
                                            _snd = 0;
                                            // During a stroke _isMove is set and the settle sound
                                            // is left out; it follows a press, a drop or a finger
                                            // that has been lifted.
                                            if (!_isMove) zk::soundEffect().play(kSettleSound);
                                        })}));
}

void S_oceanUnder::umbrellaAction() {
    if (_isSwing || !_umbrella) return;
    zk::soundEffect().play(kUmbrellaSound);
    _isSwing = true;
    _umbrella->runAction(engine::Sequence::create(
        {engine::RotateTo::create(0.2, 5), engine::RotateTo::create(0.15, -3),
         engine::Ease::create(engine::RotateTo::create(0.2, 3), engine::Easing(engine::Easing::Curve::InOut, 2)),
         engine::RotateTo::create(0.1, 0), engine::CallFunc::create([this] { _isSwing = false; })}));
}

bool S_oceanUnder::staticJudgeNode(common::DynamicNode& node, bool) {
    // The box the thing will have inside the pit: measured at its present scale, then
    // brought to the scale it takes here (its own size over the pit's).
    const engine::Vec2 o = convertToNodeSpace(node.convertToWorldSpace({0, 0}));
    const engine::Vec2 e = convertToNodeSpace(node.convertToWorldSpace({1, 0}));
    // The length of one of the thing's own units, measured in the pit's units; hypot keeps it
    // right for a turned thing. If now is 1.6 and want is 0.8, f is 0.5 and a box 100 wide counts
    // as 50.
    const double now = std::hypot(e.x - o.x, e.y - o.y);
    const double want = node._size / _size;
    const double f = now > 0 ? want / now : 1;
    const common::DropBox box = common::DropBox::of(*this, node.getCascadeBoundingBox());
    const double w = box.width * f;
    engine::Vec2 p = box.bottom;
    // Let go at or below 30 and left of the right end, the thing counts as lying in front of the
    // pit.
    if (p.y <= 30 && p.x < 840 - w / 2) {
        placeFloor(node);
        return true;
    }
    // The higher above the basin a thing is let go, the further left it lands.
    const double d = std::max(0.0, (p.y - 30) / 3);
    // A thing 60 wide let go at y 330 has d = 100, so its x is held between 70 and 860. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    p.x = std::clamp(p.x, 40 + w / 2, std::max(40 + w / 2, 990 - d - w / 2));
    // Limited only now, because d above needs the height at which the thing was really let go.
    p.y = std::clamp(p.y, 64.0, 240.0);
    // That band lies behind the swing, where nothing could be picked up again.
    if (p.x > 670 && p.y > 100 && p.y < 150) p.y = 100;
    rectBallMove(p);
    placeBottomAt(node, p);
    return true;
}

engine::Rect S_oceanUnder::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    box.size.height = kDropReach;
    return box;
}

bool S_oceanUnder::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    rectBallMove(convertToNodeSpace({x, y}));
    return false;
}

void S_oceanUnder::onTouchMoved2(double x, double y, const engine::TouchEvent&) {
    _isMove = true;
    rectBallMove(convertToNodeSpace({x, y}));
}

void S_oceanUnder::onTouchEnded2(double, double, const engine::TouchEvent&) { _isMove = false; }

std::optional<double> S_oceanUnder::guideAction(bool) {
    // Ten steps 0.15 s apart, the last at 1.35 s, each touching x = 90 j at heights 115, 205 and
    // 295. The first step already reaches the back left, so the wave shakes the umbrella too.
    for (int j = 1; j <= 10; ++j) {
        runAction(engine::Sequence::create({engine::DelayTime::create((j - 1) * 0.15), engine::CallFunc::create([this, j] {
                                                for (int i = 1; i <= 3; ++i) rectBallMove({90.0 * j, 25.0 + 90 * i});
                                            })}));
    }
    // Then the swing gives its empty board a push, as a tap would.
    runAction(engine::Sequence::create({engine::DelayTime::create(kGuideSwingDelay), engine::CallFunc::create([] {
                                            // Looked up when the delay is over, not when it
                                            // starts, since the layer or the swing may be gone by
                                            // then.
                                            Main* main = Main::current();
                                            auto swing = main ? std::dynamic_pointer_cast<S_swing>(main->_swing.lock()) : nullptr;
                                            if (swing && !swing->_isWork) {
                                                swing->_isWork = true;
                                                swing->touchAction();
                                            }
                                        })}));
    return std::nullopt;
}

}  // namespace korvel_mall::toyshop
