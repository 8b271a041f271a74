/*
 * Runs a race from countdown to final score. ready resets the race and schedules the countdown,
 * whose last picture calls start; start launches a loop that calls step 30 times a second. Each
 * step grows the road blocks, adds a new one when there is room, and then tests the obstacles in
 * _detectNode against the bike. Stones take hearts, and the last heart leads to gameOver, which
 * stops the loop, clears the road after a wait and hands over to the score display's closing move.
 * Delayed callbacks hold the screen weakly and do nothing once it is gone.
 */
#include "locations/korvel_mall/app/gamingshop/node/moto/Screen.h"

#include <algorithm>

#include "common/tool/Tool.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"
#include "zk/actions/A.h"
#include "zk/geometry/ND.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop::moto {
namespace {
constexpr double kNear = 200, kFar = 300;
constexpr double kScoreX = 344, kScoreY = 225;
constexpr double kHeartY = 229;
constexpr double kLaneMarkY = -30;
constexpr double kObstacleY = -10;
constexpr double kLaneMarkX[3] = {80, 190, 300};
constexpr double kObstacleX[3] = {110, 190, 270};

std::shared_ptr<engine::Sprite> bottomPicture(engine::Node& parent, const std::string& name, engine::Vec2 at,
                                              double z = 0) {
    auto s = engine::Sprite::create(std::string(Screen::kFolder) + name);
    s->setAnchorPoint({0.5, 0});
    s->setPosition(at);
    parent.addChild(s, z);
    return s;
}
}  // namespace

std::shared_ptr<Screen> Screen::create(const std::string& imgName, const std::shared_ptr<S_moto_machine>& machine) {
    auto screen = zk::create<Screen>(nlohmann::json{{"imgName", imgName}});
    // Set only after zk::create has returned, so ctor can't use the machine. The pointer is weak,
    // and the methods that need the machine lock it first.
    screen->_machine = machine;
    return screen;
}

void Screen::ctor(const nlohmann::json& params) {
    zk::Class<engine::Sprite>::ctor(params);
    _imgName = params.value("imgName", std::string(kFolder) + "screen.png");
}

void Screen::onRender() {
    zk::Class<engine::Sprite>::onRender();
    setPicture(_imgName);
    const engine::Size size = getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    common::Tool::addPicture(*this, std::string(kFolder) + "screen_border.png", centre, 1000);
    // The rectangle is centred on the node's own origin and the node sits at the screen's centre.
    // Children of _mclip therefore count from the middle of the screen: x runs from -210 to 210
    // and y from -135 to 135.
    _mclip = engine::ClippingNode::createWithRect({-kClipWidth / 2, -kClipHeight / 2, kClipWidth, kClipHeight});
    _mclip->setPosition(centre);
    addChild(_mclip, 10);
    _bg = common::Tool::addPicture(*_mclip, std::string(kFolder) + "bg.png", {-10, 0});
    loadTitles();
}

void Screen::loadTitles() {
    // Clearing the old titles first lets this be called again after each race without stacking
    // pictures.
    for (const auto& t : _titles) t->removeFromParent();
    _titles.clear();
    auto title2 = common::Tool::addPicture(*_mclip, std::string(kFolder) + "title2.png", {0, 0}, 100);
    zk::A::cycle({{"scaleTo", 0.5, 1.1}, {"scaleTo", 0.5, 1}}).at(title2);
    auto title1 = common::Tool::addPicture(*_mclip, std::string(kFolder) + "title1.png", {0, -80}, 100);
    _titles = {title2, title1};
}

double Screen::soundX() const {
    auto machine = _machine.lock();
    return machine ? machine->_position.x : 0;
}

void Screen::placeSound(zk::SoundHandle h) const { common::Tool::setEffect(h, {soundX(), 0}, kNear, kFar); }

void Screen::ready() {
    for (const auto& t : _titles) {
        // Ends the endless pulse of title2, which would otherwise run alongside the fade.
        t->stopAllActions();
        zk::A::at(t, {{"fadeOut", 0.2}, {"remove"}});
    }
    _titles.clear();
    gameInit();
    zk::soundEffect().play(kCountdownSound);
    const engine::Vec2 centre{getContentSize().width / 2, getContentSize().height / 2};
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // Shows 3, 2, 1 and 0 at 0, 0.6, 1.2 and 1.8 seconds.
    for (int i = 0; i < 4; ++i) {
        const int number = 3 - i;
        plan(
            [weak, number, centre] {
                auto self = std::dynamic_pointer_cast<Screen>(weak.lock());
                if (!self) return;
                auto pic = common::Tool::addPicture(*self, std::string(kFolder) + "star/" + std::to_string(number) + ".png",
                                                    centre, 1000);
                pic->setScale(1.5);
                pic->setOpacity(50);
                // The picture lives for 0.5 + 1 = 1.5 seconds. The shake below runs on the same
                // node for 0.96 seconds and must end before the removal, or its last step, which
                // starts the race, would be lost.
                zk::A::at(pic, {{"union", {"scaleTo", 0.5, 1}, {"fadeTo", 0.5, 255}}, {"fadeOut", 1}, {"remove"}});
                if (number != 0) return;
                zk::Step::List shake;
                // Three rounds of four turns at 0.08 seconds make 0.96 seconds. The turns of a
                // round add up to zero, so the picture ends upright. Together with the 1.8 seconds
                // before it this gives kRaceDelay, which has to follow any change here.
                for (int n = 0; n < 3; ++n)
                    for (double turn : {10.0, -10.0, -10.0, 10.0}) shake.push_back({"rotateBy", 0.08, turn});
                shake.push_back({"fn", [weak] {
                                     if (auto s = std::dynamic_pointer_cast<Screen>(weak.lock())) s->start();
                                 }});
                zk::A::at(pic, std::move(shake));
            },
            kCountdownGap * i);
    }
}

// Replaces the bike, hearts and score of the previous race. _mapInfo and _blockCount are kept, so
// a new race goes on with the rows left in the current segment.
void Screen::gameInit() {
    _heartNum = kHearts;
    const double w = getContentSize().width;
    if (_player) _player->removeFromParent();
    _player = Player::create(w);
    addChild(_player, 100);
    _player->breathe();
    for (const auto& heart : _heart) heart->removeFromParent();
    for (const auto& heart : _emptyHeart) heart->removeFromParent();
    _heart.clear();
    _emptyHeart.clear();
    for (int i = 1; i <= kHearts; ++i) {
        // The hearts stand at x 57, 87 and 117. Each full heart shares its place with an empty
        // one, which is what remains to be seen when loseHeart hides the full one.
        const engine::Vec2 at{27 + 30.0 * i, kHeartY};
        _emptyHeart.push_back(common::Tool::addPicture(*this, std::string(kFolder) + "heart_empty.png", at, 100));
        _heart.push_back(common::Tool::addPicture(*this, std::string(kFolder) + "heart.png", at, 100));
    }
    if (_scoreBar) _scoreBar->removeFromParent();
    _scoreBar = ScoreBar::create(soundX());
    _scoreBar->setPosition({kScoreX, kScoreY});
    addChild(_scoreBar, 100);
}

void Screen::start() {
    // A race whose hearts were all lost by the end of its countdown does not start.
    if (_heartNum <= 0) return;
    // blockStep adds a block only when the list already holds one, so the first has to be made
    // here.
    newBlock();
    // A loop left running would step the road twice as fast.
    if (_gameAct) stopAction(_gameAct);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    _gameAct = zk::A::cycle({{"delay", kStepTime}, {"fn", [weak] {
                                                         if (auto s = std::dynamic_pointer_cast<Screen>(weak.lock()))
                                                             s->step();
                                                     }}})
                   .at(this);
    if (_motoDiveSound != zk::kEmptySoundHandle) zk::sound().stopSound(_motoDiveSound);
    _motoDiveSound = zk::soundEffect().play(kRideSound);
    placeSound(_motoDiveSound);
}

void Screen::step() {
    blockStep();
    detectStep();
}

void Screen::blockStep() {
    // Scaling by a constant factor makes a block grow faster the nearer it seems. At 1.04 a block
    // goes from 0.1 to above 0.25 in 24 steps, about 0.8 seconds, and that brings the next block;
    // at the slow 1.02 it takes 47 steps. Above 3 it is removed on the following step.
    for (auto it = _block.begin(); it != _block.end();) {
        engine::Node& block = **it;
        if (block.getScaleX() > kRemoveScale) {
            block.removeFromParent();
            it = _block.erase(it);
            continue;
        }
        block.setScale(block.getScaleX() * _scaleSpeed);
        ++it;
    }
    // The newest block is at the back and is the smallest, so it alone decides whether there is
    // room at the horizon.
    if (!_block.empty() && _block.back()->getScaleX() > kNewBlockScale) newBlock();
}

void Screen::newBlock() {
    ++_blockCount;
    auto block = engine::Node::create();
    block->setContentSize({kBlockWidth, kBlockHeight});
    // Anchored at its top middle on the horizon, a block spreads downwards and to both sides as it
    // grows. An outer obstacle stands 80 units from the block's middle, so at scale 1.35 it is 108
    // units out, which is the bike's lane gap.
    block->setAnchorPoint({0.5, 1});
    block->setPosition({0, kHorizonY});
    block->setScale(kBlockStartScale);
    // Newer blocks go behind older ones, and the background is moved behind them all: the third
    // block gets -3 and the background -4.
    _mclip->addChild(block, -_blockCount);
    _bg->setLocalZOrder(-_blockCount - 1);
    _block.push_back(block);
    for (int i = 0; i < 3; ++i) {
        auto mark = bottomPicture(*block, "sign" + std::to_string(i + 1) + ".png", {kLaneMarkX[i], kLaneMarkY});
        mark->setOpacity(0);
        zk::A::at(mark, {{"delay", 0.5}, {"fadeIn", 1}});
    }
    for (double x : {0.0, kBlockWidth}) {
        auto tree = bottomPicture(*block, "tree" + std::to_string(zk::N::random(1, 2)) + ".png", {x, 0});
        tree->setOpacity(0);
        zk::A::at(tree, {{"fadeIn", 0.5}});
    }
    const auto& segments = Config::map();
    // _mapInfo is a copy of a randomly picked segment that is used up row by row, leaving the
    // shared table as it is. A new pick follows after four blocks and may be the same segment
    // again.
    if (!_mapInfo || _mapInfo->empty())
        _mapInfo = segments[zk::N::random<std::size_t>(0, segments.size() - 1)];
    const Config::Row row = _mapInfo->back();
    _mapInfo->pop_back();
    for (int lane = 0; lane < 3; ++lane) {
        const int cell = row[static_cast<std::size_t>(lane)];
        if (cell != Config::kBox && cell != Config::kStone) continue;
        auto obstacle = std::make_shared<Obstacle>();
        // The kind is also the picture's file name, and detectStep compares it with "box" to
        // choose the event.
        obstacle->_kind = cell == Config::kBox ? "box" : "stone";
        obstacle->setPicture(std::string(kFolder) + obstacle->_kind + ".png");
        obstacle->setAnchorPoint({0.5, 0});
        obstacle->setPosition({kObstacleX[lane], kObstacleY});
        block->addChild(obstacle);
        // The obstacle is listed here as well as in its block, so it outlives the block until
        // detectStep finds it without a parent and drops it.
        _detectNode.push_back(obstacle);
    }
}

void Screen::detectStep() {
    // Obstacles gone with their road block, or hit, are tested no more.
    std::erase_if(_detectNode, [](const ObstaclePtr& o) { return o->isplaying || !o->getParent(); });
    if (!_player) return;
    // The loop works on a copy, so an event may change _detectNode without upsetting the
    // iteration.
    const std::vector<ObstaclePtr> tested = _detectNode;
    for (const auto& o : tested) {
        if (o->isplaying || !zk::ND::detectCollision(*_player, *o, kPlayerBoxFactor, 1)) continue;
        // Marked before its event runs, so an obstacle counts once even though it overlaps the
        // bike for several steps.
        o->isplaying = true;
        if (o->_kind == "box") boxEvent(*o);
        else stoneEvent(*o);
    }
    std::erase_if(_detectNode, [](const ObstaclePtr& o) { return o->isplaying; });
}

void Screen::boxEvent(Obstacle& box) {
    placeSound(zk::soundEffect().play(kBoxSound));
    // Only hidden: the box stays a child of its road block and leaves with it.
    box.setVisible(false);
    if (_scoreBar) _scoreBar->add(1);
    showPlusOne();
}

void Screen::showPlusOne() {
    if (!_player) return;
    auto sign = engine::Node::create();
    sign->setContentSize({80, 50});
    sign->setAnchorPoint({0.5, 0.5});
    // The bike and the sign are both children of the screen, so the bike's position can be used
    // directly. The sign does not follow a later lane change.
    sign->setPosition(_player->getPosition() + engine::Vec2{0, 90});
    addChild(sign, 100);
    for (auto [name, x] : {std::pair{"add.png", 30.0}, std::pair{"1.png", 60.0}}) {
        auto pic = common::Tool::addPicture(*sign, std::string(kFolder) + "score/" + name, {x, 25});
        pic->setScale(ScoreBar::kDigitScale);
        pic->setOpacity(50);
        // The fades add up to 0.5 seconds, the time the sign takes to rise and be removed.
        zk::A::at(pic, {{"fadeTo", 0.2, 200}, {"delay", 0.2}, {"fadeTo", 0.1, 50}});
    }
    zk::A::at(sign, {{"moveBy", 0.5, engine::Vec2{0, 30}}, {"remove"}});
}

void Screen::stoneEvent(Obstacle&) {
    // A stone met during the lock costs nothing, and since detectStep has marked it as hit, it
    // won't count after the lock either.
    if (_stoneLock) return;
    _stoneLock = true;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    plan(
        [weak] {
            if (auto s = std::dynamic_pointer_cast<Screen>(weak.lock())) s->_stoneLock = false;
        },
        kStoneLockTime);
    placeSound(zk::soundEffect().play(kStoneSound));
    // The blink starts before the heart is taken. On the last heart gameOver then sets _noHearts,
    // which breathe checks when the blink ends, so the bike stays still.
    if (_player) _player->blink();
    loseHeart();
    // The slow speed lasts as long as the lock, so a second stone can't start an overlapping
    // slowdown whose end would come too early.
    _scaleSpeed = kSlowSpeed;
    plan(
        [weak] {
            if (auto s = std::dynamic_pointer_cast<Screen>(weak.lock())) s->_scaleSpeed = kSpeed;
        },
        kStoneLockTime);
    if (auto machine = _machine.lock()) machine->arrowsBlink();
}

void Screen::loseHeart() {
    if (_heartNum <= 0) return;
    // Hearts go from right to left: with three left, index 2 at x 117 is the one that blinks out.
    auto& heart = _heart[static_cast<std::size_t>(_heartNum - 1)];
    zk::A::at(heart, {{"fadeTo", 0.1, 0}, {"delay", 0.1}, {"fadeTo", 0.1, 255}, {"delay", 0.1},
                      {"fadeTo", 0.1, 0}, {"delay", 0.1}, {"fadeTo", 0.1, 255}, {"delay", 0.1}, {"hide"}});
    --_heartNum;
    // Reached once in a race, as the check at the top turns away further calls at zero.
    if (_heartNum == 0) gameOver();
}

void Screen::gameOver() {
    if (_player) _player->_noHearts = true;
    if (_gameAct) stopAction(_gameAct);
    // isRacing reads this pointer, so it turns false here, before the road is cleared.
    _gameAct.reset();
    if (_motoDiveSound != zk::kEmptySoundHandle) zk::sound().stopSound(_motoDiveSound);
    _motoDiveSound = zk::kEmptySoundHandle;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The clearing has to wait: this runs inside detectStep's loop, which still uses _player for
    // the obstacles that remain. The two seconds also let the 1.6-second blink and the heart's 0.8
    // seconds finish.
    plan(
        [weak] {
            auto self = std::dynamic_pointer_cast<Screen>(weak.lock());
            if (!self) return;
            for (const auto& b : self->_block) b->removeFromParent();
            self->_block.clear();
            self->_detectNode.clear();
            if (self->_player) self->_player->removeFromParent();
            self->_player.reset();
            for (const auto& heart : self->_heart) heart->removeFromParent();
            for (const auto& heart : self->_emptyHeart) heart->removeFromParent();
            self->_heart.clear();
            self->_emptyHeart.clear();
            zk::soundEffect().play(kOverSound);
            if (!self->_scoreBar) return;
            // Runs about 2.1 seconds later, so the machine hears of the end some 4.1 seconds after
            // the last heart. The score display stays a child of the screen, with its digits
            // hidden, until the next gameInit replaces it.
            self->_scoreBar->moveToMid([weak] {
                auto s = std::dynamic_pointer_cast<Screen>(weak.lock());
                if (!s) return;
                if (auto machine = s->_machine.lock()) machine->playingOver();
                s->loadTitles();
            });
        },
        kGameOverWait);
}

}  // namespace korvel_mall::gamingshop::moto
