#include "locations/korvel_mall/app/gamingshop/node/S_coinchanger.h"

#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/records/Record.h"
#include "common/tool/Tool.h"
#include "common/tool/ZimoTool.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {
const engine::Vec2 kNoteTarget{105.5, 40};
constexpr double kGuideVoiceFallback = 2;

std::shared_ptr<engine::Sprite> picture(engine::Node& parent, const std::string& name, const engine::Vec2& at,
                                        double z) {
    return common::Tool::addPicture(parent, std::string(S_coinchanger::kFolder) + name, at, z);
}

std::shared_ptr<S_coinchanger> lockChanger(const std::weak_ptr<engine::Node>& w) {
    return std::dynamic_pointer_cast<S_coinchanger>(w.lock());
}
}  // namespace

void S_coinchanger::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_coinchanger";
    _imgName.clear();
    _coinList.clear();
    _canPlaceRole = true;
}

void S_coinchanger::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
}

void S_coinchanger::loadOther() {
    if (Main* main = Main::current()) main->_atm = std::static_pointer_cast<common::StaticNode>(shared_from_this());
    picture(*this, "1.png", {kSize.width / 2, kSize.height / 2 + 30.5}, 0);
    picture(*this, "2.png", {27.52, 91.41}, 10);
    picture(*this, "1_1.png", {65.01, 149.53}, 9);
    picture(*this, "1_2.png", {65.39, 70.57}, 5);
    picture(*this, "mask.png", {27.9, 90.75}, 20);
    picture(*this, "light_close.png", {106.94, 102.3}, 10);
    _light = picture(*this, "light_open.png", {106.94, 102.3}, 10);
    loadProgress();
}

void S_coinchanger::loadProgress() {
    Bar* bars[] = {&_progressBar1, &_progressBar2};
    const double ys[] = {97.24, 84};
    const double lampYs[] = {99, 85};
    for (int i = 0; i < 2; ++i) {
        Bar& bar = *bars[i];
        bar._initPos = {2, ys[i]};
        bar.fill = picture(*this, "progress1.png", bar._initPos, 21);
        bar.fill->setAnchorPoint({0, 0.5});
        bar.fill->setOpacity(0);
        picture(*this, "progress2.png", {21, ys[i]}, 20)->setScaleX(1.2);
        bar._light = picture(*this, "light1.png", {46.08, lampYs[i]}, 10);
    }
}

void S_coinchanger::initData() {
    loadTopBoard();
    zk::A::at(_light, {{"cycle", {"fadeTo", 0.35, 0}, {"fadeTo", 0.35, 255}}});
}

void S_coinchanger::loadTopBoard() {
    auto stencil = engine::Sprite::create(std::string(kFolder) + "3.png");
    stencil->setPosition({65.03, 169.24});
    _clip = engine::ClippingNode::create(stencil);
    _clip->setAlphaThreshold(0.5);
    _clip->setInverted(false);
    addChild(_clip, 20);
    auto back = picture(*_clip, "sign_bg.png", {62.89, 159.73}, 10);
    back->setOpacity(0);
    back->setScaleY(0.7);
    picture(*back, "sign_bg.png", {88, 82}, 0);
    picture(*_clip, "sign.png", {66, 159}, 10);
}

bool S_coinchanger::staticJudgeNode(common::DynamicNode& node, bool) {
    if (node._categoryName == "d_coin" && node._tag == 2 && !_isOperating) {
        addPaperMoney(node);
        return true;
    }
    // Anything else falls below where it was let go; no other piece is offered it.
    node.placeFloor();
    return true;
}

void S_coinchanger::placeFloor(common::DynamicNode& node, std::optional<engine::Vec2>, bool) {
    node.setScale(node._size * zk::Globals::instance().KORVEL_BG_SCALE2);
    node.placeFloor(common::ZimoTool::instance().getFloorPoint(node, this));
}

void S_coinchanger::addPaperMoney(common::DynamicNode& note) {
    _isOperating = true;
    // A note without a value of its own still pays out.
    std::optional<double> value;
    if (const nlohmann::json* v = note.param("value"); v && v->is_number()) value = v->get<double>();
    else if (note._value != 0) value = note._value;
    common::ZimoTool::instance().removeData(note);
    note.clearNodeData();
    note.stopAllActions();
    common::Tool::resetParent(note, *this, 50, 1);
    note._ignoreTouch = true;
    note._ignoreDetect = true;
    const engine::Vec2 target = kNoteTarget + common::Tool::getChangeAnchorOffset(note, {0.5, 0});
    const double h = note.getContentSize().height;
    const double endScale = h <= 0 || kNoteHeight / h >= 1 ? 1 : kNoteHeight / h;
    const double slide = note.getContentSize().width;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    std::weak_ptr<engine::Node> weakNote = note.weak_from_this();
    zk::A::at(&note, {{"union", {"rotateTo", kTakeTime, 90}, {"jumpTo", kTakeTime, target, 20, 1},
                       {"scaleTo", kTakeTime, endScale}},
                      {"fn", [weak, weakNote] {
                           auto self = lockChanger(weak);
                           if (!self) return;
                           zk::soundEffect().play(kIntakeSound);
                           self->actionCashEnterEffect(self->_progressBar1);
                           self->_isOperating = false;
                           if (auto n = weakNote.lock()) n->setLocalZOrder(8);
                       }},
                      {"easing", "sineIn", {"moveBy", kSlideTime, engine::Vec2{0, slide}}},
                      {"fn", [weak, value] {
                           if (auto self = lockChanger(weak)) self->actionCashOutEffect(self->_progressBar2, value);
                       }},
                      {"remove"}});
}

void S_coinchanger::fillBar(Bar& bar, bool eased, bool thenEmpty) {
    bar.fill->stopAllActions();
    bar.fill->setPosition({2, bar._initPos.y});
    bar.fill->setScale(0, 1);
    bar.fill->setOpacity(255);
    zk::Step grow = eased ? zk::Step{"easing", "sineIn", {"scaleTo", kBarTime, 1.2, 1}}
                          : zk::Step{"scaleTo", kBarTime, 1.2, 1};
    std::weak_ptr<engine::Node> weak = weak_from_this();
    Bar* which = &bar;
    zk::A::at(bar.fill, {grow, {"fn", [weak, which, thenEmpty] {
                                    auto self = lockChanger(weak);
                                    if (!self) return;
                                    which->_light->setPicture(std::string(kFolder) + "light2.png");
                                    if (thenEmpty) self->progressRestore(*which);
                                }}});
}

void S_coinchanger::actionCashEnterEffect(Bar& bar) { fillBar(bar, true, false); }

void S_coinchanger::progressRestore(Bar& bar) {
    std::weak_ptr<engine::Sprite> lamp = bar._light;
    plan(
        [lamp] {
            if (auto l = lamp.lock()) l->setPicture(std::string(kFolder) + "light1.png");
        },
        0.6);
    std::weak_ptr<engine::Sprite> fill = bar.fill;
    const engine::Vec2 rest = bar._initPos;
    bar.fill->stopAllActions();
    zk::A::at(bar.fill, {{"moveBy", 0.1, engine::Vec2{3, 0}},
                         {"union", {"scaleTo", 0.1, 0, 1}, {"moveBy", 0.1, engine::Vec2{28, 0}}},
                         {"delay", 0.1},
                         {"fn", [fill, rest] {
                              if (auto f = fill.lock()) {
                                  f->setPosition(rest);
                                  f->setScale(1);
                                  f->setOpacity(0);
                              }
                          }}});
}

void S_coinchanger::actionCashOutEffect(Bar& bar, std::optional<double> value) {
    fillBar(bar, false, true);
    progressRestore(_progressBar1);
    startSpitCoin(value);
}

int S_coinchanger::coinsFor(std::optional<double> value) {
    if (!value) return zk::N::random(2, 4);
    return std::max(0, static_cast<int>(std::floor(*value / 5)));
}

void S_coinchanger::startSpitCoin(std::optional<double> value) {
    const int n = coinsFor(value);
    spitCoinFeekBack();
    for (int i = 0; i < n; ++i) createCoin();
}

void S_coinchanger::spitCoinFeekBack() {
    auto shake = [](double t1, double t2, double d, int times) {
        return zk::Step{"cycle",
                        zk::Step::List{{"moveBy", t1, engine::Vec2{0, -d}}, {"moveBy", t2, engine::Vec2{0, 2 * d}},
                                       {"moveBy", t1, engine::Vec2{0, -d}}},
                        times};
    };
    zk::A::at(this, {shake(0.03, 0.07, 2, 2), {"fn", [] { zk::soundEffect().play(kCoinsSound); }},
                     shake(0.05, 0.05, 1, 4), shake(0.03, 0.03, 0.5, 4)});
}

void S_coinchanger::createCoin() {
    const double r = static_cast<double>(zk::N::random(-21, 20));
    auto record = common::Record::make(
        "D_coin", {{"position", {66 + r, 86}}, {"imgName", "common/money/coin5.png"}, {"tag", 1}, {"size", 0.9}});
    common::ZimoTool& zt = common::ZimoTool::instance();
    auto coin = std::dynamic_pointer_cast<common::DynamicNode>(zt.loadUI(record, this));
    if (!coin) return;
    zt.saveData(*coin);
    coin->setLocalZOrder(4);
    coin->setRotation(90);
    const double wait = static_cast<double>(zk::N::random(0, 10)) * 0.1;
    const double slide = static_cast<double>(zk::N::random(-10, 7));
    const double turn = static_cast<double>(zk::N::random(20, 45)) * static_cast<double>(zk::N::randomExcept(-1, 1, 0));
    std::weak_ptr<engine::Node> weakCoin = coin->weak_from_this();
    // Kept as the coin's move, so a finger that takes the coin stops it.
    coin->_moveAct = zk::A::at(coin, {{"delay", wait},
                                      {"moveBy", 0.15, engine::Vec2{0, -45}},
                                      {"union", {"easing", "sineOut", {"moveBy", 1.0, engine::Vec2{slide, 0}}},
                                       {"line", {"rotateTo", 0.4, turn}, {"rotateTo", 0.6, 0}}},
                                      {"fn", [weakCoin] {
                                           if (auto c = std::dynamic_pointer_cast<common::DynamicNode>(weakCoin.lock())) {
                                               c->_moveAct.reset();
                                               c->updateNodeData();
                                           }
                                       }}});
    removeCoin(*coin);
}

void S_coinchanger::removeCoin(common::DynamicNode& coin) {
    _coinList.push_back(coin.weak_from_this());
    if (_coinList.size() <= kMaxCoins) return;
    auto oldest = _coinList.front().lock();
    _coinList.pop_front();
    // A coin thrown away or used up elsewhere has already left.
    auto* old = dynamic_cast<common::DynamicNode*>(oldest.get());
    if (!old || old->isCleanedUp() || !old->getParent() || !old->_myInfo) return;
    common::ZimoTool::instance().removeData(*old);
    old->removeFromParent(true);
}

std::optional<double> S_coinchanger::guideAction(bool isFirst) {
    const double sx = getScaleX(), sy = getScaleY();
    zk::soundEffect().play(kGuideSound);
    zk::A::at(this, {{"scaleTo", 0.2, sx * 1.1, sy * 0.93},
                     {"scaleTo", 0.1, sx, sy},
                     {"fn", [] { zk::soundEffect().play(kGuideSound); }},
                     {"scaleTo", 0.2, sx * 1.1, sy * 0.93},
                     {"scaleTo", 0.1, sx, sy}});
    if (isFirst) return std::nullopt;
    zk::soundVoice().play(kGuideVoice);
    return zk::sound().soundDuration(zk::SoundKind::Voice, kGuideVoice, kGuideVoiceFallback);
}

}  // namespace korvel_mall::gamingshop
