/*
 * Builds the sign's lights, runs the waiting blinks and turns taps into switches. loadOther()
 * creates the body and the parts, and loadPacMan() then adds one more part to _star, the list that
 * a tap on the body walks through. A touch is tested against the parts first and against the
 * body's pictures second; the first match decides what switches. The running dots belong to
 * _pacMan and are taken away when its waiting action is stopped.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_light_board.h"

#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "zk/geometry/TH.h"

namespace korvel_mall::gamingshop {

void S_light_board::ctor(const nlohmann::json& params) {
    NeonSign::ctor(params);
    _contentSizeParam = engine::Size{kWidth, kHeight};
}

void S_light_board::loadOther() {
    NeonSign::loadOther();
    setContentSize({kWidth, kHeight});
    _body = makeLight("5", "5_1", {94.75, 195.93}, engine::Vec2{93, 195.93});
    auto bar = makeLight("2_1", "2", {128.78, 194.88});
    bar->_id = 2;
    auto arrow3 = makeLight("3_1", "3", {106.6, 102});
    arrow3->_id = 3;
    auto arrow4 = makeLight("4_1", "4", {62, 152.47});
    arrow4->_id = 4;
    // This assignment replaces the whole list, so loadPacMan(), which appends its own part, has to
    // run after it.
    _star = {bar, arrow3, arrow4};
    startBlink(*arrow3, 0, kArrowFade);
    // The delay equals one fade (0.15 s), so the second arrow starts its blink as the first ends
    // its opening fade.
    startBlink(*arrow4, kSecondArrowDelay, kArrowFade);
    loadPacMan();
}

void S_light_board::loadPacMan() {
    _pacMan = makeLight("1_1", "1", {94.75, 271.93});
    _pacMan->_id = 1;
    // Opacity 0 keeps the lit picture unseen while it still serves as the node that runs the dots
    // action below.
    _pacMan->_lightNode->setOpacity(0);
    const std::pair<const char*, engine::Vec2> items[] = {
        {"1_2", {94.75, 271.93}}, {"1_3", {128.81, 264.98}}, {"1_4", {128.81, 264.98}}, {"1_5", {128.81, 264.98}}};
    for (const auto& [name, at] : items) {
        auto item = engine::Sprite::create(folder() + name + ".png");
        item->setPosition(at);
        if (std::string(name) != "1_2") item->setOpacity(0);
        addChild(item, 3);
        _pacMan->_items.push_back(item);
    }
    // Every 0.5 s a step: 1_5, 1_4 and 1_3 flash in turn, the fourth step is empty.
    std::vector<engine::ActionPtr> steps;
    // The numbers index _items, where 0 is 1_2, the picture that stays shown. A flash takes 0.1 +
    // 0.3 + 0.1 = 0.5 s, exactly one kDotStep, so one dot is gone when the next begins; with the
    // empty step a round lasts 2 s.
    for (int i : {3, 2, 1}) {
        // Held weakly, since stopLightWatingAct() drops the dots: a step that still fires then
        // finds nothing and does no harm.
        std::weak_ptr<engine::Sprite> dot = _pacMan->_items[static_cast<std::size_t>(i)];
        steps.push_back(engine::CallFunc::create([dot] {
            if (auto d = dot.lock())
                d->runAction(engine::Sequence::create({engine::FadeTo::create(kDotIn, 255),
                                                       engine::DelayTime::create(kDotHold),
                                                       engine::FadeTo::create(kDotOut, 0)}));
        }));
        steps.push_back(engine::DelayTime::create(kDotStep));
    }
    steps.push_back(engine::DelayTime::create(kDotStep));
    auto dots = engine::Repeat::forever(engine::Sequence::create(steps));
    dots->setTag(kIdleTag);
    _pacMan->_watingAct = dots;
    _pacMan->_lightNode->runAction(dots);
    _star.push_back(_pacMan);
}

// Once the figure's waiting action is stopped, its dots leave the sign for good; a second call
// finds _items empty. Other parts get the base handling alone.
void S_light_board::stopLightWatingAct(NeonLight& part) {
    NeonSign::stopLightWatingAct(part);
    if (&part != _pacMan.get()) return;
    for (const auto& item : part._items) item->removeFromParent();
    part._items.clear();
}

bool S_light_board::onTouchBegan2(double x, double y, const engine::TouchEvent&) {
    if (NeonLight* part = partAt(x, y)) {
        touchPart(*part);
        touchSound(*part);
        return true;
    }
    // The sign has no picture of its own: outside its parts, what it draws there is its
    // body, so a touch counts on the body's picture (plain or lit) and nowhere else.
    if (!onBody(x, y)) return false;
    for (const auto& part : _star) {
        part->_state = _body->_state;
        touchPart(*part);
    }
    touchMainBody();
    touchSound(*_body);
    return true;
}

// isTouchAlpha() is negated: true from it means the point misses the picture. A missing or hidden
// picture is passed over.
bool S_light_board::onBody(double x, double y) const {
    if (!_body) return false;
    for (const auto* picture : {_body->_plain.get(), _body->_lightNode.get()})
        if (picture && picture->isVisible() && !zk::TH::isTouchAlpha(*picture, x, y)) return true;
    return false;
}

void S_light_board::touchMainBody() {
    if (_body->_isPlaying) return;
    _body->_isPlaying = true;
    // The scale is set outright from _size, not multiplied, so repeated taps cannot add up.
    setScale(_size / holderSize());
    switchLight(*_body);
}

}  // namespace korvel_mall::gamingshop
