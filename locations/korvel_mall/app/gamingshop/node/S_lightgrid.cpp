/*
 * Lights the cells of a floor under the things set on it, under taps, and in a random chase while
 * the floor is idle. Each cell keeps its lit flag and a weak list of the things that lit it; a lit
 * cell with an empty list is one the chase or a tap left on, and can be put out. changeGirdState()
 * is the one switch that all paths use. Placing a thing goes through staticJudgeNode(), lifting it
 * through nodeTouchBegan(), and tryWaiting() brings the chase back when no cell is left lit.
 */
#include "locations/korvel_mall/app/gamingshop/node/S_lightgrid.h"

#include <algorithm>
#include <cmath>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "engine/Director.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "locations/korvel_mall/app/gamingshop/layer/MainLayer.h"
#include "locations/korvel_mall/app/gamingshop/node/S_cashier.h"
#include "zk/random/N.h"
#include "zk/sound/SoundService.h"

namespace korvel_mall::gamingshop {
namespace {

constexpr const char* kFolder = "gamingshop/static/lightgrid/";
struct CellPlace {
    int picture;
    engine::Vec2 pos;
};
// The order gives the cells their numbers, 1 to 10, and the number of rows must match kCells, from
// which the chase draws. Pictures may repeat; pos is both the picture's place and the centre from
// which the reach is measured.
const CellPlace kCellPlaces[] = {{1, {58.72, 195.68}},  {1, {239.1, 196.33}},  {2, {239.36, 46.19}},
                                 {3, {505.54, 87.29}},  {4, {149.77, 161.48}}, {5, {415.46, 46.19}},
                                 {5, {327.13, 88.23}},  {6, {327.92, 161.34}}, {7, {150.97, 85.51}},
                                 {8, {239.01, 125.36}}};
constexpr const char* kChaserKey = "waitingAct";
// Drops in the upper right land this much lower.
constexpr double kUpperRightX = 400;
constexpr double kUpperRightY = 200;
constexpr double kUpperRightDrop = 30;
constexpr double kMinX = -300;

long long clockSecond() { return static_cast<long long>(std::floor(engine::Director::instance().getTime())); }

}  // namespace

// An entry whose thing is gone locks to null and so matches no node.
bool S_lightgrid::Cell::holds(const common::DynamicNode& n) const {
    return std::any_of(_nodeList.begin(), _nodeList.end(), [&](const auto& w) { return w.lock().get() == &n; });
}

// Repeated names weight the draw: of 17 entries, sfx26110003 and sfx26110004 have five each,
// sfx26110001 has four and the other three have one each.
const std::vector<std::string>& S_lightgrid::gridSoundName() {
    static const std::vector<std::string> notes = {
        "sfx26110001", "sfx26110001", "sfx26110001", "sfx26110001", "sfx26110002", "sfx26110005",
        "sfx26110006", "sfx26110003", "sfx26110003", "sfx26110003", "sfx26110003", "sfx26110003",
        "sfx26110004", "sfx26110004", "sfx26110004", "sfx26110004", "sfx26110004"};
    return notes;
}

void S_lightgrid::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_lightgrid";
    _canPlaceRole = true;
}

void S_lightgrid::loadDisplay() {
    common::StaticNode::loadDisplay();
    setContentSize(kSize);
}

void S_lightgrid::loadOther() {
    auto base = engine::Sprite::create(std::string(kFolder) + "base.png");
    base->setPosition({281.89, 117.34});
    addChild(base, 50);
    _lightGridList.clear();
    for (const CellPlace& c : kCellPlaces) {
        Cell cell;
        cell._pos = c.pos;
        cell.picture = engine::Sprite::create(std::string(kFolder) + std::to_string(c.picture) + ".png");
        cell.picture->setPosition(c.pos);
        addChild(cell.picture, 50);
        cell._lightNode = engine::Sprite::create(std::string(kFolder) + std::to_string(c.picture) + "_1.png");
        const engine::Size s = cell.picture->getContentSize();
        // The glow is a child of the cell's picture, so its place is in the picture's own units;
        // half the size centres it.
        cell._lightNode->setPosition({s.width / 2, s.height / 2});
        cell._lightNode->setVisible(false);
        cell.picture->addChild(cell._lightNode);
        _lightGridList.push_back(cell);
    }
}

void S_lightgrid::onRender() {
    common::StaticNode::onRender();
    if (Main* main = Main::current()) main->_lightGrid = std::static_pointer_cast<common::StaticNode>(shared_from_this());
}

S_lightgrid::Cell* S_lightgrid::cell(int n) {
    if (n < 1 || n > static_cast<int>(_lightGridList.size())) return nullptr;
    return &_lightGridList[static_cast<std::size_t>(n - 1)];
}

// Toggles a cell; a number outside the list, such as 0, does nothing. A running fade must be
// stopped first, or its closing Hide would put out a cell that has just been lit again. Since a
// fade leaves the opacity at 0, lighting restores 255 as well as visibility.
void S_lightgrid::changeGirdState(int n) {
    Cell* c = cell(n);
    if (!c) return;
    c->_isLight = !c->_isLight;
    auto& glow = c->_lightNode;
    glow->stopAllActions();
    if (c->_isLight) {
        glow->setOpacity(255);
        glow->setVisible(true);
    } else {
        glow->runAction(engine::Sequence::create({engine::FadeTo::create(kFadeOut, 0), engine::Hide::create()}));
    }
}

bool S_lightgrid::isWaiting() const { return isScheduled(kChaserKey); }

void S_lightgrid::waitingAct() {
    if (isWaiting()) return;
    // 0 stands for no cell, so the first step has nothing to put out.
    _lastRandomNum = 0;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    schedule(
        [weak](double) {
            if (auto self = std::dynamic_pointer_cast<S_lightgrid>(weak.lock())) self->chaserStep();
        },
        kChaserKey, kChaserStep, -1, kChaserStep);
}

// Example: with 0 as the last number and 4 drawn, cell 4 lights and the call for 0 is ignored; if
// 7 comes next, 7 lights and 4 fades. The last number is excluded because drawing it again would
// toggle the same cell twice.
void S_lightgrid::chaserStep() {
    const int pick = static_cast<int>(zk::N::randomExcept(1, static_cast<long long>(kCells), _lastRandomNum));
    changeGirdState(pick);
    changeGirdState(_lastRandomNum);
    _lastRandomNum = pick;
}

// Ends the steps but leaves the chase's current cell lit; staticJudgeNode() or tryWaiting() puts
// it out later.
void S_lightgrid::stopWaitingAct() { unschedule(kChaserKey); }

// First puts out the lit cells that hold nothing, then reads the flag again, so that anyLit counts
// just the cells something stands on.
void S_lightgrid::tryWaiting() {
    bool anyLit = false;
    for (std::size_t i = 0; i < _lightGridList.size(); ++i) {
        Cell& c = _lightGridList[i];
        if (c._isLight && c._nodeList.empty()) changeGirdState(static_cast<int>(i + 1));
        anyLit = anyLit || c._isLight;
    }
    if (!anyLit) waitingAct();
}

// A role touches with its two feet, measured through world space so that its own scale counts:
// feet 60 apart give p.x - 30 and p.x + 30. Anything else gets four points: the bottom centre,
// both sides 5 units up, and the middle a fifth of its height up.
std::vector<engine::Vec2> S_lightgrid::getJudgePos(common::DynamicNode& node, const engine::Vec2& p) {
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) {
        const double l = convertToNodeSpace(role->convertToWorldSpace(role->getLeftLeg()->getPosition())).x;
        const double r = convertToNodeSpace(role->convertToWorldSpace(role->getRightLeg()->getPosition())).x;
        const double d = std::abs(r - l) / 2;
        return {{p.x - d, p.y}, {p.x + d, p.y}};
    }
    const engine::Size s = node.getContentSize();
    return {p, p + engine::Vec2{s.width / 2, 5}, p + engine::Vec2{-s.width / 2, 5}, p + engine::Vec2{0, s.height / 5}};
}

// A thing's first note, or one at least kNoteAgain seconds after its last, is kFirstNote; sooner
// ones are random. A newcomer that lights two cells in one drop therefore gets kFirstNote for the
// first and a random note for the second, 0 seconds later.
void S_lightgrid::playLightSound(common::DynamicNode& node) {
    auto key = std::static_pointer_cast<common::DynamicNode>(node.shared_from_this());
    const long long now = clockSecond();
    auto it = _lightGirdTime.find(key);
    if (it == _lightGirdTime.end() || now - it->second >= kNoteAgain) {
        zk::soundEffect().play(kFirstNote);
    } else {
        const auto& notes = gridSoundName();
        zk::soundEffect().play(notes[static_cast<std::size_t>(zk::N::random(0, static_cast<int>(notes.size()) - 1))]);
    }
    _lightGirdTime[key] = now;
}

void S_lightgrid::feedback(common::DynamicNode& role) {
    if (zk::N::random(1, 2) != 1) return;
    if (auto* r = dynamic_cast<common::RoleNode*>(&role)) r->play_happy();
}

bool S_lightgrid::canBeTouch(const engine::Vec2& screenPoint) { return cellAt(screenPoint) != nullptr; }

S_lightgrid::Cell* S_lightgrid::cellAt(const engine::Vec2& screenPoint) {
    for (Cell& c : _lightGridList)
        if (c.picture->isVisible() && c.picture->isOpaqueAt(screenPoint)) return &c;
    return nullptr;
}

// Works in world units and lowers the top edge while the bottom stays: a box from 100 to 350 with
// the tops at 300 shrinks from a height of 250 to 200. Without a running counter the full box is
// returned.
engine::Rect S_lightgrid::getInteractiveBox() const {
    engine::Rect box = getWorldBoundingBox();
    Main* main = Main::current();
    auto counter = main ? main->_cashier.lock() : nullptr;
    if (!counter || !counter->isRunning()) return box;
    const engine::Rect front = counter->getWorldBoundingBox();
    const double tops = counter->convertToWorldSpace({0, S_cashier::kTopsAbove}).y;
    // Where the counter stands over the floor, above the line of its tops, a thing set
    // down is on the counter.
    if (box.intersectsRect(front) && tops < box.maxY() && tops > box.minY()) box.size.height = tops - box.minY();
    return box;
}

// Settles where a thing lands, lights the cells within kReach of its contact points and then
// places it. What is neither item nor role goes to placeFloor() and lights nothing.
bool S_lightgrid::staticJudgeNode(common::DynamicNode& node, bool isInit) {
    if (!node.isItem() && !node.isRole()) {
        placeFloor(node);
        return true;
    }
    engine::Vec2 p = referencePoint(node);
    if (p.x > kUpperRightX && p.y > kUpperRightY) p.y -= kUpperRightDrop;
    std::vector<engine::Vec2> points = getJudgePos(node, p);
    const double half = referenceWidth(node, true) / 2;
    // Keeps the right half on the floor: a reference width of 100 limits x to 570 - 50 = 520. The
    // inner max is there because std::clamp needs a lower bound no greater than the upper one,
    // which a very wide thing would break.
    p.x = std::clamp(p.x, kMinX, std::max(kMinX, kSize.width - half));
    // An item's first contact point is its bottom centre, after the clamp.
    if (node.isItem() && !points.empty()) points[0] = p;

    bool lighting = false;
    for (const engine::Vec2& point : points) {
        for (std::size_t i = 0; i < _lightGridList.size(); ++i) {
            Cell& c = _lightGridList[i];
            const engine::Vec2 d = point - c._pos;
            if (std::hypot(d.x, d.y) <= kReach) {
                stopWaitingAct();
                if (!c._isLight) {
                    changeGirdState(static_cast<int>(i + 1));
                    playLightSound(node);
                    // The thing joins the list before the emptiness test below, which would
                    // otherwise put the new light out in the same pass.
                    if (!c.holds(node))
                        c._nodeList.push_back(std::static_pointer_cast<common::DynamicNode>(node.shared_from_this()));
                    lighting = true;
                }
            }
            if (c._nodeList.empty() && c._isLight) {
                changeGirdState(static_cast<int>(i + 1));
                lighting = true;
            }
        }
    }
    // At start-up the things are already children at their saved places, so the cells are lit but
    // nothing is placed again.
    if (isInit) return true;
    if (node.isRole() && lighting) feedback(node);
    common::PlaceParams params;
    // When a cell changed, the placing is told to make no sound of its own.
    params.noSnd = lighting;
    placeBottomAt(node, p, params);
    return true;
}

// The things are gathered before any is judged, because judging may call placeFloor(), which could
// change the child list during the walk.
void S_lightgrid::initData() {
    std::vector<std::shared_ptr<common::DynamicNode>> things;
    for (const auto& child : getChildren())
        if (auto t = std::dynamic_pointer_cast<common::DynamicNode>(child); t && !t->_categoryName.empty())
            things.push_back(t);
    for (const auto& t : things) staticJudgeNode(*t, true);
    if (things.empty()) waitingAct();
}

// Takes the lifted thing, and any that no longer exist, off every cell before tryWaiting() looks
// for empty ones.
void S_lightgrid::nodeTouchBegan(common::DynamicNode& node) {
    for (Cell& c : _lightGridList)
        std::erase_if(c._nodeList, [&](const auto& w) {
            auto n = w.lock();
            return !n || n.get() == &node;
        });
    tryWaiting();
}

bool S_lightgrid::onTouchBegan2(double x, double y, const engine::TouchEvent& touches) {
    if (Cell* hit = cellAt({x, y})) {
        Cell& c = *hit;
        // The distance from the start of the list gives the index, and cell numbers start at 1.
        // The delayed call keeps this number and a weak pointer, not the cell's address, and looks
        // the cell up again.
        const int n = static_cast<int>(hit - _lightGridList.data()) + 1;
        if (!c._isLight) changeGirdState(n);
        stopWaitingAct();
        const auto& notes = gridSoundName();
        zk::soundEffect().play(notes[static_cast<std::size_t>(zk::N::random(0, static_cast<int>(notes.size()) - 1))]);
        if (Main* main = Main::current()) main->_clicking = true;
        std::weak_ptr<engine::Node> weak = weak_from_this();
        zk::PlanHandle::start(*c.picture, [weak, n] {
            if (auto self = std::dynamic_pointer_cast<S_lightgrid>(weak.lock())) self->tapEnd(n);
        }, kTapTime);
    }
    // The touch goes on to the world's scrolling; the grid keeps it so that its moves
    // and its end reach it too.
    if (Main* main = Main::current()) main->touchSuperRootNodeBegin(x, y, touches, this);
    return true;
}

// Puts a tapped cell out unless something stands on it. The clicking flag is cleared first,
// whatever the state of the cell.
void S_lightgrid::tapEnd(int n) {
    if (Main* main = Main::current()) main->_clicking = false;
    Cell* c = cell(n);
    if (c && c->_isLight && c->_nodeList.empty()) {
        changeGirdState(n);
        tryWaiting();
    }
}

void S_lightgrid::onTouchMoved2(double x, double y, const engine::TouchEvent& touches) {
    if (Main* main = Main::current()) main->touchSuperRootNodeMove(x, y, touches, this);
}

void S_lightgrid::onTouchEnded2(double x, double y, const engine::TouchEvent& touches) {
    if (Main* main = Main::current()) main->touchSuperRootNodeEnd(x, y, touches, this);
}

}  // namespace korvel_mall::gamingshop
