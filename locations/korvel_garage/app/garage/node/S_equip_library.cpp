/*
 * Assembles the equipment library, sorts what is dropped on it into the glass bay, onto a shelf or
 * onto the floor, and keeps the light effects of the bay running. staticJudgeNode takes a drop,
 * tests it with fitsBay or shelfPoint, and after placing it sends any riders through the same
 * judgement. initData gives a restored car its bay scale again and moves the maze door under the
 * clip. The effects hang on _warehouse, so that sprite has to exist before loadEffect runs;
 * blocks, bars and turning lights then renew themselves from the last step of their own actions.
 */
#include "locations/korvel_garage/app/garage/node/S_equip_library.h"

#include <cmath>
#include <vector>

#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/tool/Tool.h"
#include "locations/korvel_garage/app/garage/node/D_vehicle.h"
#include "locations/korvel_garage/app/garage/node/S_library_door.h"
#include "zk/actions/A.h"
#include "zk/random/N.h"

namespace korvel_garage {
namespace {

const std::string kEffects = "garage/static/equip_library/action/";

// Checks the class as well as the type name, so a true result also allows the static_cast in
// initData.
bool isSportsCar(const engine::Node& n) {
    const auto* car = dynamic_cast<const D_vehicle*>(&n);
    return car && car->_carType == S_equip_library::kSportsCar;
}

// A random whole number of a..b, as a double.
double rnd(int a, int b) { return static_cast<double>(zk::N::random(a, b)); }

}  // namespace

void S_equip_library::ctor(const nlohmann::json& params) {
    common::StaticNode::ctor(params);
    _categoryName = "s_equip_library";
    _imgName = "garage/static/equip_library/1.png";
    _ignoreTouch = true;
}

void S_equip_library::loadOther() {
    struct Pic {
        const char* path;
        engine::Vec2 at;
        int z;
    };
    // The mask and the bay picture share the point (380, 170). The mask's z of 998 puts it over
    // the bay at 990 and over the effects, which are the bay's children.
    for (const Pic& p : {Pic{"garage/static/equip_library/2.png", {510, 160}, 999},
                         Pic{"garage/static/equip_library/3.png", {790, 154}, 0},
                         Pic{"garage/static/equip_library/4_mask.png", {380, 170}, 998},
                         Pic{"garage/static/equip_library/5.png", {605, 170}, 0}}) {
        auto s = engine::Sprite::create(p.path);
        s->setPosition(p.at);
        addChild(s, p.z);
    }
    _warehouse = engine::Sprite::create("garage/static/equip_library/4.png");
    _warehouse->setPosition({380, 170});
    addChild(_warehouse, 990);
    auto light = engine::Sprite::create("garage/static/equip_library/light.png");
    light->setPosition({336.5, 119});
    _warehouse->addChild(light);
    _frame = engine::Sprite::create("garage/static/library_door/1.png");
    _frame->setPosition({550, 208});
    addChild(_frame, 9999);
    loadEffect();
}

void S_equip_library::initData() {
    // The loop works on a copy because createClippingNode adds a child to the library and
    // resetParent takes one away, which would upset iteration over the live list.
    const std::vector<engine::NodePtr> children(getChildren().begin(), getChildren().end());
    for (const engine::NodePtr& c : children) {
        if (isSportsCar(*c)) {
            auto* car = static_cast<D_vehicle*>(c.get());
            // Repeats what staticJudgeNode does for a dropped car: 0.6 of its size, a negative x
            // scale if it is mirrored, and _ignoreDetect set.
            car->setScale(car->_size * kBayScale);
            if (car->_sizeX < 0) car->setScaleX(-car->getScaleX());
            car->_ignoreDetect = true;
            continue;
        }
        auto door = std::dynamic_pointer_cast<S_library_door>(c);
        if (!door) continue;
        createClippingNode();
        // The door keeps its own z inside the clip. The labyrinth is loaded only after the door
        // has its new parent.
        common::Tool::resetParent(*door, *_clip, door->getLocalZOrder());
        door->loadLabyrinth(true);
    }
}

void S_equip_library::createClippingNode() {
    // One clip serves the library; later calls keep it.
    if (_clip) return;
    auto stencil = engine::Sprite::create(kMask);
    // Without its art the mask cuts the door's window, so that the door shows.
    if (stencil->isPlaceholder()) stencil->setContentSize(kDoorWindow);
    stencil->setPosition(kMaskPoint);
    _clip = engine::ClippingNode::create(stencil);
    _clip->setAlphaThreshold(0);
    addChild(_clip, 999);
}

bool S_equip_library::isPlaceCar() const {
    for (const engine::NodePtr& c : getChildren())
        if (isSportsCar(*c)) return true;
    return false;
}

// The whole width must lie between 100 and 950. A car 200 wide fits with its centre strictly
// between 200 and 850, provided its bottom is above -20.
bool S_equip_library::fitsBay(engine::Vec2 p, double w) { return p.x - w / 2 > 100 && p.x + w / 2 < 950 && p.y > -20; }

std::optional<engine::Vec2> S_equip_library::shelfPoint(engine::Vec2 p, double w, double h) {
    const double left = p.x - w / 2;
    // The width limit of 165 also keeps the x range below from turning inside out: 695 + w / 2
    // stays under 865 - w / 2 as long as w is below 170.
    if (!(left > 660 && left < 850 && h < 100 && w < 165)) return std::nullopt;
    double minY = 0;
    double maxY = 0;
    // Heights between 20 and 130 go to the lower shelf, and 130 up to 300 to the upper one. At 20
    // or below, or from 300 on, there is no shelf.
    if (p.y > 20 && p.y < 130) {
        minY = 45;
        maxY = 55;
    } else if (p.y >= 130 && p.y < 300) {
        minY = 165;
        maxY = 175;
    } else {
        return std::nullopt;
    }
    // An item 60 wide dropped at (730, 90) has its left edge at 700 and takes the lower shelf. Its
    // x may lie in 725 to 835 and stays 730, while y comes down to 55.
    common::Tool::limitNodePos(p, 695 + w / 2, 865 - w / 2, minY, maxY);
    return p;
}

bool S_equip_library::staticJudgeNode(common::DynamicNode& node, bool) {
    if (!node.isItem()) {
        node.placeFloor();
        return true;
    }
    // The box and the reference point are taken before any placement, since placing the node
    // changes its position and, in the bay, its scale.
    const engine::Rect box = node.getWorldBoundingBox();
    const double w = box.size.width;
    const double h = box.size.height;
    const engine::Vec2 p = referencePoint(node);
    // With the bay free, a sports car goes into it or to the floor, never onto a shelf. With the
    // bay taken, it is tested for a shelf like any other item.
    if (isSportsCar(node) && !isPlaceCar()) {
        if (!fitsBay(p, w)) {
            node.placeFloor();
            return true;
        }
        common::PlaceParams params;
        params.pos = kBayPoint;
        params.size = node._size * kBayScale;
        node.placeNode(this, params);
        if (auto* car = dynamic_cast<D_vehicle*>(&node); car && car->_sizeX < 0) car->setScaleX(-car->getScaleX());
        // Stays set while the car stands in the bay; nodeTouchBegan clears it when the car is
        // picked up.
        node._ignoreDetect = true;
        takeRidersOff(node);
        return true;
    }
    const std::optional<engine::Vec2> shelf = shelfPoint(p, w, h);
    if (!shelf) {
        node.placeFloor();
        return true;
    }
    common::PlaceParams params;
    // shelfPoint gives the bottom centre, so the offset translates it to the node's own anchor.
    params.pos = *shelf + common::Tool::getChangeAnchorOffset(node, {0.5, 0});
    node.placeNode(this, params);
    takeRidersOff(node);
    return true;
}

void S_equip_library::takeRidersOff(common::DynamicNode& node) {
    // Riders are gathered first because judging one can move it to another parent and change the
    // child list. The shared pointers keep them alive meanwhile.
    std::vector<std::shared_ptr<common::DynamicNode>> riders;
    for (const engine::NodePtr& c : node.getChildren())
        if (auto role = std::dynamic_pointer_cast<common::DynamicNode>(c); role && role->isRole()) riders.push_back(role);
    for (const auto& role : riders) {
        // Resets the rider as if it had been picked up, so it is judged upright and at scale 1. A
        // rider that is not an item then goes to the floor.
        roleTouchBegan(*role);
        role->_ignoreDetect = false;
        staticJudgeNode(*role);
    }
}

void S_equip_library::nodeTouchBegan(common::DynamicNode& node) { node._ignoreDetect = false; }

void S_equip_library::roleTouchBegan(common::DynamicNode& node) {
    node.setRotation(0);
    node.setScale(1);
    if (auto* role = dynamic_cast<common::RoleNode*>(&node)) role->recovery();
}

// --- effects, all on the bay picture ---

void S_equip_library::loadEffect() {
    scienceLine();
    turnLight();
    // These loops set the population for good: each block or bar that ends creates one successor,
    // so 30 blocks and 5 bars stay in play.
    for (int i = 0; i < kBlocks; ++i) createScienceBlock();
    for (int i = 0; i < kBars; ++i) createScienceBar();
}

void S_equip_library::scienceLine() {
    const engine::Vec2 at[] = {{300, 165}, {330, 120}, {382, 75}};
    for (int k = 1; k <= 3; ++k) {
        auto line = engine::Sprite::create(kEffects + "line/" + std::to_string(k) + ".png");
        line->setPosition(at[k - 1]);
        line->setOpacity(0);
        _warehouse->addChild(line);
        // The lines start at 0, 0.9 and 1.8 s. A cycle lasts 3 s, so they glow one after another
        // instead of together.
        zk::A::at(line, {{"delay", 0.9 * (k - 1)},
                         {"cycle",
                          {"easing", "sineIn", {"fadeTo", 1.5, 150}},
                          {"easing", "sineOut", {"fadeOut", 1.5}}}});
    }
}

void S_equip_library::turnLight() {
    struct Start {
        engine::Vec2 at;
        bool flip;
    };
    const Start starts[] = {{{480, 150}, false}, {{400, 70}, true}, {{330, 110}, true}, {{170, 200}, false}};
    for (int k = 1; k <= 4; ++k) {
        // Created without a picture; lightEffect sets one when the light's delay of 0, 0.8, 1.6 or
        // 2.4 s is over.
        auto light = engine::Sprite::create();
        const Start s = starts[k - 1];
        light->setFlippedX(s.flip);
        light->setAnchorPoint(s.flip ? engine::Vec2{0, 0.5} : engine::Vec2{0.1, 0.95});
        light->setOpacity(0);
        _warehouse->addChild(light);
        std::weak_ptr<engine::Node> weak = light;
        zk::A::at(light, {{"delay", 0.8 * (k - 1)}, {"fn", [this, weak, s] {
                              if (auto l = std::static_pointer_cast<engine::Sprite>(weak.lock()))
                                  lightEffect(*l, s.at, s.flip);
                          }}});
    }
}

// One run of a turning light; the next starts from the same point when it ends.
void S_equip_library::lightEffect(engine::Sprite& light, engine::Vec2 start, bool flip) {
    const std::string prefix = kEffects + "light/1_";
    // The flipped light plays its frames in reverse, so it starts from picture 15 and the other
    // from picture 1.
    light.setPicture(prefix + (flip ? "15" : "1") + ".png");
    light.setPosition(start);
    light.setOpacity(0);
    zk::Step frames{"image", prefix, 15, 1.0 / 20};
    std::weak_ptr<engine::Node> weak = light.shared_from_this();
    std::weak_ptr<engine::Node> self = weak_from_this();
    // A run takes 0.5 s in, 0.75 s for 15 frames at 20 a second and 0.6 s out, 1.85 s in all, and
    // drifts 130 to the left. The last step starts the next run, which puts the light back at its
    // start point; both weak pointers must still lock, or the chain ends.
    zk::A::at(&light, {{"union", {"moveBy", 0.5, engine::Vec2{-50, 0}}, {"easing", "sineOut", {"fadeTo", 0.5, 150}}},
                       flip ? zk::Step{"reverse", frames} : frames,
                       {"union", {"moveBy", 0.6, engine::Vec2{-80, 0}}, {"easing", "sineOut", {"fadeOut", 0.6}}},
                       {"fn", [self, weak, start, flip] {
                            auto lib = std::static_pointer_cast<S_equip_library>(self.lock());
                            auto l = std::static_pointer_cast<engine::Sprite>(weak.lock());
                            if (lib && l) lib->lightEffect(*l, start, flip);
                        }}});
}

void S_equip_library::createScienceBlock() {
    auto block = engine::Sprite::create(kEffects + "block/" + std::to_string(zk::N::random(1, 2)) + ".png");
    const engine::Vec2 at{rnd(0, 550), rnd(50, 200)};
    // A block heads for the farther edge, so it travels at least 275: from x 400 it goes 400 left,
    // from x 100 it goes 450 right. It is anchored at its leading edge, which therefore stops
    // exactly on the window's border.
    const bool left = at.x > 275;
    const double offset = left ? -at.x : 550 - at.x;
    block->setAnchorPoint(left ? engine::Vec2{0, 0.5} : engine::Vec2{1, 0.5});
    block->setPosition(at);
    block->setOpacity(0);
    _warehouse->addChild(block);
    ++_blockCount;
    // At 120 to 300 units a second the way takes about 0.9 to 4.6 s, longer than the 0.5 s fade-in
    // beside it.
    const double time = std::abs(offset) / rnd(120, 300);
    // weak_from_this is empty until a shared_ptr owns the library. Loading it before that would
    // let each block run once with no successor.
    std::weak_ptr<engine::Node> self = weak_from_this();
    zk::A::at(block, {{"union", {"moveBy", time, engine::Vec2{offset, 0}}, {"fadeTo", 0.5, rnd(10, 200)}},
                      {"fadeOut", 0.2},
                      {"remove"},
                      {"fn", [self] {
                           auto lib = std::static_pointer_cast<S_equip_library>(self.lock());
                           if (!lib) return;
                           // The count drops before createScienceBlock raises it again, so it
                           // returns to the same total.
                           --lib->_blockCount;
                           lib->createScienceBlock();
                       }}});
}

void S_equip_library::createScienceBar() {
    if (zk::N::random(1, 2) == 1) createScienceBar1();
    else createScienceBar2();
}

void S_equip_library::createScienceBar1() { createScienceBar(kAcross); }

void S_equip_library::createScienceBar2() { createScienceBar(kUpDown); }

// A bar appears at a random point of the 550 x 200 window, fades in while it slides and
// stretches along its axis towards the window's far edge (the one away from the middle),
// fades out over the second half of the way, and is followed by a new bar.
void S_equip_library::createScienceBar(const BarAxis& axis) {
    auto bar = engine::Sprite::create(kEffects + axis.picture);
    const engine::Vec2 at{rnd(0, 550), rnd(50, 200)};
    const double along = axis.horizontal ? at.x : at.y;
    const bool back = along > axis.length / 2;
    // For the bar across, x 400 gives -400, made in two steps of -200; at 250 a second each half
    // takes 0.8 s. For the upright bar, y 60 gives 140 upwards.
    const double offset = back ? -along : axis.length - along;
    const engine::Vec2 step = axis.horizontal ? engine::Vec2{offset / 2, 0} : engine::Vec2{0, offset / 2};
    // The anchor is the leading edge, so the stretch grows the bar backwards and its front still
    // ends on the border.
    if (axis.horizontal) bar->setAnchorPoint(back ? engine::Vec2{0, 0.5} : engine::Vec2{1, 0.5});
    else bar->setAnchorPoint(back ? engine::Vec2{0.5, 0} : engine::Vec2{0.5, 1});
    bar->setPosition(at);
    bar->setOpacity(0);
    if (axis.horizontal) bar->setScaleX(rnd(3, 6) / 10);
    else bar->setScaleY(rnd(3, 6) / 10);
    _warehouse->addChild(bar);
    ++_barCount;
    const double half = std::abs(offset) / rnd(axis.speedMin, axis.speedMax) / 2;
    const double stretchX = axis.horizontal ? 1.5 : 1.0, stretchY = axis.horizontal ? 1.0 : 1.5;
    std::weak_ptr<engine::Node> self = weak_from_this();
    // scaleBy multiplies the starting scale of 0.3 to 0.6 by 1.5, so the bar ends the first half
    // at 0.45 to 0.9 of its picture along its axis.
    zk::A::at(bar, {{"union", {"moveBy", half, step}, {"fadeTo", half, rnd(10, 255)},
                     {"scaleBy", half, stretchX, stretchY}},
                    {"union", {"moveBy", half, step}, {"fadeOut", half}},
                    {"remove"},
                    {"fn", [self] {
                         auto lib = std::static_pointer_cast<S_equip_library>(self.lock());
                         if (!lib) return;
                         --lib->_barCount;
                         lib->createScienceBar();
                     }}});
}

}  // namespace korvel_garage
