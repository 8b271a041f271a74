/*
 * Runs the till: a tap, an item placed through it or an item passing over it makes it hop and show
 * a random sum that later falls back to 0. These ways meet in jumpAction, where _isTouch drops
 * calls made during a hop. Dropped items are handed on to the counter, found as the till's parent
 * node. loadPaper shows a sum too, without a hop, and throws out a paper slip.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_register.h"

#include <algorithm>
#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/tool/ActionFn.h"
#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/core/PlanHandle.h"
#include "zk/random/RD.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
constexpr double kDigitY = 57.6 + 16;
// Ordered by place value, not from left to right: tenths, units, tens, then a last digit that
// stays 0. On the display the order is 2, 1, dot, 0, 3.
constexpr double kDigitX[] = {60.2, 41.5, 27.9, 74.2};
constexpr double kDigitScale = 1.1;

std::shared_ptr<S_register> lockRegister(const std::weak_ptr<engine::Node>& w) {
    return std::dynamic_pointer_cast<S_register>(w.lock());
}
}  // namespace

void S_register::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_register";
    _imgName = "gamingshop/static/cashier/register.png";
}

void S_register::onRender() {
    common::StaticNode::onRender();
    // jumpAction goes back to this scale, as stopping the till's actions midway can leave it at
    // another.
    _restScale = getScaleX();
}

void S_register::loadOther() {
    for (std::size_t i = 0; i < _nums.size(); ++i) {
        auto digit = engine::Sprite::create(std::string(kDigits) + "0.png");
        digit->setPosition({kDigitX[i], kDigitY});
        digit->setScale(kDigitScale);
        addChild(digit, 5);
        _nums[i] = digit;
    }
    auto dot = engine::Sprite::create(std::string(kDigits) + "dot.png");
    dot->setPosition({51, 67});
    dot->setScale(kDigitScale);
    addChild(dot, 5);
    _digits = {0, 0, 0, 0};
    const engine::Size& s = getContentSize();
    _center = convertToWorldSpace({s.width / 2, s.height / 2});
    if (Main* main = Main::current()) main->_register = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

void S_register::changeNum(double amount) {
    // Counts in tenths: 12.3 gives 123 and the digits 3, 2, 1, shown as 12.30. Only three digits
    // are kept, so amounts have to lie between 0 and 99.9; 123.4 would show as 23.40.
    const long long n = std::llround(amount * 10);
    _digits[0] = static_cast<int>(n % 10);
    _digits[1] = static_cast<int>(n / 10 % 10);
    _digits[2] = static_cast<int>(n / 100 % 10);
    for (std::size_t i = 0; i < 3; ++i) _nums[i]->setPicture(std::string(kDigits) + std::to_string(_digits[i]) + ".png");
    // A leading zero is hidden for 7.5, shown as 7.50, but kept for 0, shown as 00.00.
    _nums[2]->setVisible(!(_digits[2] == 0 && n != 0));
}

std::string S_register::shownText() const {
    std::string text;
    if (_nums[2]->isVisible()) text += std::to_string(_digits[2]);
    text += std::to_string(_digits[1]) + "." + std::to_string(_digits[0]) + std::to_string(_digits[3]);
    return text;
}

bool S_register::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    jumpAction();
    if (Main* main = Main::current()) main->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

void S_register::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (Main* main = Main::current()) main->touchSuperRootNodeMove(x, y, touches, this);
}

void S_register::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (Main* main = Main::current()) main->touchSuperRootNodeEnd(x, y, touches, this);
}

void S_register::jumpAction() {
    if (_isTouch) return;
    _isTouch = true;
    // Drops the last hop's pending return to 0, which would otherwise blank the new sum early.
    // That hop itself has landed, since _isTouch was clear, so only scale and rotation are set
    // back. This has to come before the new actions, which it would stop as well.
    stopAllActions();
    setScale(_restScale);
    setRotation(0);
    zk::soundEffect().play(kHopSound);
    common::ActionFn::slowAction(*this, 0.12, 0.6);
    changeNum(static_cast<double>(zk::RD::number(50, 500)) / 10);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // A jump by {0, 0} comes down where it started. _isTouch clears on landing, not after the
    // wait, so the till can hop again while the sum still shows.
    zk::A::at(this, {{"jumpBy", kHopTime, engine::Vec2{0, 0}, 20, 1},
                     {"fn", [weak] {
                          if (auto self = lockRegister(weak)) self->_isTouch = false;
                      }},
                     {"delay", kBackToZero},
                     {"fn", [weak] {
                          if (auto self = lockRegister(weak)) self->changeNum(0);
                      }}});
    zk::A::at(this, {{"rotateTo", 0.1, -10}, {"rotateTo", 0.15, 15}, {"rotateTo", 0.1, 0}});
    if (engine::Node* parent = getParent()) {
        auto particle = common::Tool::createParticle("jinbilz", parent, true, false);
        particle->setLocalZOrder(416);
        particle->setPosition(getPosition() + engine::Vec2{0, 70});
    }
}

common::StaticNode* S_register::counter() const { return dynamic_cast<common::StaticNode*>(getParent()); }

bool S_register::staticJudgeNode(common::DynamicNode& node, bool behind) {
    // Without a counter the item goes to the floor and counts as taken.
    if (common::StaticNode* c = counter()) return c->staticJudgeNode(node, behind);
    placeFloor(node);
    return true;
}

void S_register::placeNodeToRegister(common::DynamicNode& node) {
    jumpAction();
    staticJudgeNode(node);
}

void S_register::goodClose(common::DynamicNode& node) {
    // An item gone before its 0.8 s timer has run leaves an expired entry, dropped here.
    std::erase_if(_moving, [](const std::weak_ptr<engine::Node>& w) { return w.expired(); });
    const auto same = [&node](const std::weak_ptr<engine::Node>& w) { return w.lock().get() == &node; };
    if (std::any_of(_moving.begin(), _moving.end(), same)) return;
    // Listed before the box test, so an item that was not over the till is not tested again for
    // 0.8 s either.
    _moving.push_back(node.weak_from_this());
    std::weak_ptr<engine::Node> weak = weak_from_this();
    std::weak_ptr<engine::Node> item = node.weak_from_this();
    // Timed on the item: a hop stops the register's own actions.
    zk::PlanHandle::start(node, [weak, item] {
        if (auto self = lockRegister(weak))
            std::erase_if(self->_moving, [&item](const std::weak_ptr<engine::Node>& w) {
                return w.expired() || w.lock() == item.lock();
            });
    }, 0.8);
    if (node.getInteractiveBox().intersectsRect(getWorldBoundingBox())) jumpAction();
}

void S_register::loadPaper() {
    auto paper = engine::Sprite::create("couture/static/machine3/paper.png");
    paper->setPosition({75.0, 31.1});
    addChild(paper);
    // No return to 0 is planned here; the sum stays until the next changeNum.
    changeNum(static_cast<double>(zk::RD::number(50, 500)) / 10);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    std::weak_ptr<engine::Node> weakPaper = paper;
    // Timed on the paper: a hop stops the register's own actions.
    zk::PlanHandle::start(*paper,
        [weak, weakPaper] {
            auto self = lockRegister(weak);
            auto p = weakPaper.lock();
            engine::Node* parent = self ? self->getParent() : nullptr;
            if (!p || !parent) return;
            common::Tool::resetParent(*p, *parent, 500);
            self->paperRotate(*p);
            const double r = static_cast<double>(zk::RD::number(10, 100));
            zk::A::at(p, {{"jumpTo", 0.7, engine::Vec2{75 + r, 0}, 100, 1}, {"remove"}});
        },
        0.2);
}

void S_register::paperRotate(engine::Node& paper) {
    const bool wide = zk::RD::boolean();
    const double first = wide ? -100 : -80, second = wide ? 50 : 40;
    // The cycle has no end of its own; the "remove" step in loadPaper ends it with the paper after
    // 0.7 s. A round of 0.6 s adds up to -50 degrees (-100 + 50) or -40 (-80 + 40), so the paper
    // swings back and forth but turns one way overall.
    zk::A::at(&paper, {{"cycle", {"easing", "inOut", {"rotateBy", 0.3, first}, 0.3},
                        {"easing", "inOut", {"rotateBy", 0.3, second}, 0.3}}});
}

}  // namespace korvel_mall::gamingshop
