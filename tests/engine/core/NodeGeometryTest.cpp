/*
 * Checks how position, anchor, scale, rotation and skew combine into a node's transform, and how
 * boxes, point conversions and hit tests follow from it. A table of poses holds worked results,
 * and one test sends each row through the getters in both directions. Further tests change one
 * property at a time, probe the edges of a turned node, and build small trees for the cascade box,
 * which joins a node's box with those of its shown descendants. The y axis points up and rotation
 * is clockwise, so 90 degrees takes (x, y) to (y, -x).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/core/CoreTest.h"

namespace engine {
namespace {

// Compares within 1e-9, since turned and scaled values carry floating-point rounding.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    constexpr double eps = 1e-9;
    EXPECT_NEAR(actual.minX(), expected.minX(), eps) << what;
    EXPECT_NEAR(actual.minY(), expected.minY(), eps) << what;
    EXPECT_NEAR(actual.size.width, expected.size.width, eps) << what;
    EXPECT_NEAR(actual.size.height, expected.size.height, eps) << what;
}

void expectPoint(const Vec2& actual, const Vec2& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

void expectSameTransform(const AffineTransform& a, const AffineTransform& b, const std::string& what) {
    constexpr double eps = 1e-9;
    EXPECT_NEAR(a.a, b.a, eps) << what;
    EXPECT_NEAR(a.b, b.b, eps) << what;
    EXPECT_NEAR(a.c, b.c, eps) << what;
    EXPECT_NEAR(a.d, b.d, eps) << what;
    EXPECT_NEAR(a.tx, b.tx, eps) << what;
    EXPECT_NEAR(a.ty, b.ty, eps) << what;
}

// One row: a 100 x 50 node set up by `pose` under a parent set up by `parentPose`
// (the parent sits at the scene origin unless the row moves it).
struct GeometryCase {
    std::string name;
    std::function<void(Node&)> parentPose;
    std::function<void(Node&)> pose;
    Rect box;       // own box in the parent's space
    Rect worldBox;  // own box on screen
    Vec2 local;     // a point in the node's space ...
    Vec2 world;     // ... and where it lands on screen
};

const std::vector<GeometryCase>& geometryCases() {
    auto none = [](Node&) {};
    static const std::vector<GeometryCase> cases = {
        {"position only", none, [](Node& n) { n.setPosition(10, 20); }, {10, 20, 100, 50}, {10, 20, 100, 50},
         {0, 0}, {10, 20}},
        {"centre anchor", none,
         [](Node& n) {
             // On a 100 x 50 node this anchor is the point (50, 25), and that point lands on the
             // position: the box starts at 100 - 50 = 50 and 100 - 25 = 75.
             n.setAnchorPoint({0.5, 0.5});
             n.setPosition(100, 100);
         },
         {50, 75, 100, 50}, {50, 75, 100, 50}, {50, 25}, {100, 100}},
        {"uniform scale about the anchor", none,
         [](Node& n) {
             // Scaling leaves the anchor in place: the box starts at 100 - 50 * 2 = 0 and 100 - 25
             // * 2 = 50.
             n.setAnchorPoint({0.5, 0.5});
             n.setPosition(100, 100);
             n.setScale(2);
         },
         {0, 50, 200, 100}, {0, 50, 200, 100}, {100, 50}, {200, 150}},
        {"rotation is clockwise", none, [](Node& n) { n.setRotation(90); }, {0, -100, 50, 100},
         {0, -100, 50, 100}, {100, 0}, {0, -100}},
        {"skew x leans the top right", none, [](Node& n) { n.setSkewX(45); }, {0, 0, 150, 50}, {0, 0, 150, 50},
         {0, 50}, {50, 50}},
        {"skew y lifts the right edge", none, [](Node& n) { n.setSkewY(45); }, {0, 0, 100, 150},
         {0, 0, 100, 150}, {100, 0}, {100, 100}},
        {"negative x scale mirrors about the anchor", none,
         [](Node& n) {
             // The anchor is at x = 50, so x maps to 200 - (x - 50): 0 goes to 250 and 100 to 150,
             // which becomes the left side of the box.
             n.setAnchorPoint({0.5, 0});
             n.setPosition(200, 0);
             n.setScaleX(-1);
         },
         {150, 0, 100, 50}, {150, 0, 100, 50}, {0, 0}, {250, 0}},
        {"negative y scale", none,
         [](Node& n) {
             // World y is 100 - y, so the node hangs below its position and the box starts at 50.
             n.setPosition(0, 100);
             n.setScale(2, -1);
         },
         {0, 50, 200, 50}, {0, 50, 200, 50}, {100, 50}, {200, 50}},
        {"flip does not move the box", none,
         [](Node& n) {
             n.setPosition(5, 5);
             n.setFlippedX(true);
             n.setFlippedY(true);
         },
         {5, 5, 100, 50}, {5, 5, 100, 50}, {0, 0}, {5, 5}},
        {"under a moved, scaled, rotated parent",
         [](Node& p) {
             // The node's point (10, 10) is (20, 10) in the parent, doubled to (40, 20), turned to
             // (20, -40) and moved to (120, 60).
             p.setPosition(100, 100);
             p.setScale(2);
             p.setRotation(90);
         },
         [](Node& n) {
             n.setPosition(10, 0);
             // Replaces the 100 x 50 that the test sets before the pose runs.
             n.setContentSize({10, 10});
         },
         {10, 0, 10, 10}, {100, 60, 20, 20}, {10, 10}, {120, 60}},
        {"under a mirrored parent with an anchor",
         [](Node& p) {
             // The parent's anchor is its point (150, 150), so the node's corner (10, 10) lands at
             // x = 400 - (10 - 150) = 540 and y = 300 + (10 - 150) = 160. Mirroring puts the box
             // to the left of that corner, from 440.
             p.setContentSize({300, 300});
             p.setAnchorPoint({0.5, 0.5});
             p.setPosition(400, 300);
             p.setScaleX(-1);
         },
         [](Node& n) { n.setPosition(10, 10); }, {10, 10, 100, 50}, {440, 160, 100, 50}, {0, 0}, {540, 160}},
    };
    return cases;
}

using NodeGeometryTest = CoreTest;

TEST_F(NodeGeometryTest, TransformsBoxesAndPointConversions) {
    for (const GeometryCase& c : geometryCases()) {
        SCOPED_TRACE(c.name);
        auto parent = Node::create();
        auto node = Node::create();
        node->setContentSize({100, 50});
        scene->addChild(parent);
        parent->addChild(node);
        c.parentPose(*parent);
        c.pose(*node);

        expectRect(node->getBoundingBox(), c.box, "own box");
        expectRect(node->getWorldBoundingBox(), c.worldBox, "world box");
        expectPoint(node->convertToWorldSpace(c.local), c.world, "to world");
        expectPoint(node->convertToNodeSpace(c.world), c.local, "to node");
        // The AR conversions measure from the anchor point and not from the node's origin, so the
        // anchor is subtracted from the local point both ways.
        expectPoint(node->convertToWorldSpaceAR(c.local - node->getAnchorPointInPoints()), c.world, "to world AR");
        expectPoint(node->convertToNodeSpaceAR(c.world), c.local - node->getAnchorPointInPoints(), "to node AR");
        expectSameTransform(node->getNodeToScreenTransform(), node->getNodeToWorldTransform(), "screen = world");
        // Needs a transform that can be inverted, so a row with a zero scale would not fit this
        // table.
        expectSameTransform(node->getNodeToWorldTransform() * node->getWorldToNodeTransform(),
                            AffineTransform::identity(), "world then back");
        const Size& size = node->getContentSize();
        EXPECT_TRUE(node->hitTest(node->convertToWorldSpace({size.width / 2, size.height / 2}))) << "centre";
        EXPECT_FALSE(node->hitTest(c.worldBox.origin - Vec2{1, 1})) << "outside the world box";
        scene->removeChild(parent.get());
    }
}

// Reads the transform after each change, so a cached one that a setter failed to refresh would
// show at that step.
TEST_F(NodeGeometryTest, TransformFollowsEveryPropertyChange) {
    auto node = Node::create();
    scene->addChild(node);
    node->setContentSize({10, 10});
    const Vec2 corner{10, 10};
    expectPoint(node->convertToWorldSpace(corner), {10, 10}, "start");
    node->setPosition(5, 0);
    expectPoint(node->convertToWorldSpace(corner), {15, 10}, "position");
    node->setAnchorPoint({1, 1});
    expectPoint(node->convertToWorldSpace(corner), {5, 0}, "anchor");
    // The node's origin is 10 from the anchor on both axes: 5 - 10 * 3 = -25 and 0 - 10 * 3 = -30.
    node->setScale(3);
    expectPoint(node->convertToWorldSpace({0, 0}), {-25, -30}, "scale");
    node->setScaleY(1);
    expectPoint(node->convertToWorldSpace({0, 0}), {-25, -10}, "scale y");
    // A half turn negates the offset from the anchor: (-30, -10) becomes (30, 10), and 5 + 30 =
    // 35.
    node->setRotation(180);
    expectPoint(node->convertToWorldSpace({0, 0}), {35, 10}, "rotation");
    node->setRotation(0);
    // Anchor (1, 1) now means the point (20, 10), so the origin moves to 5 - 20 * 3 = -55.
    node->setContentSize({20, 10});
    expectPoint(node->convertToWorldSpace({0, 0}), {-55, -10}, "content size moves the anchor");
    // The offset (0, -10) leans by its own y: 5 - 10 = -5. Skewing before the x scale of 3 would
    // give 5 - 30 = -25.
    node->setSkewX(45);
    expectPoint(node->convertToWorldSpace({20, 0}), {-5, -10}, "skew after scale");
}

TEST_F(NodeGeometryTest, HitTestUsesTheTurnedContentAndEdgesCount) {
    auto node = Node::create();
    node->setContentSize({100, 20});
    node->setAnchorPoint({0.5, 0.5});
    node->setPosition(200, 200);
    node->setRotation(90);
    scene->addChild(node);
    // Turned, the node covers x 190 to 210 and y 150 to 250; unturned it would cover x 150 to 250
    // and y 190 to 210.
    EXPECT_TRUE(node->hitTest({200, 249}));
    EXPECT_TRUE(node->hitTest({209.9, 150.1}));
    EXPECT_FALSE(node->hitTest({249, 200})) << "the unturned box would hold this";
    // A zero scale has no inverse, so a world point cannot be brought back into the node's space.
    node->setScale(0);
    EXPECT_FALSE(node->hitTest({200, 200})) << "a node scaled to nothing takes no hit";

    auto square = Node::create();
    square->setContentSize({10, 10});
    scene->addChild(square);
    EXPECT_TRUE(square->hitTest({10, 10})) << "a corner on the edge hits";
    EXPECT_TRUE(square->hitTest({0, 5})) << "the left edge hits";
    EXPECT_FALSE(square->hitTest({10.001, 5}));
    EXPECT_FALSE(square->hitTest({5, -0.001}));
}

TEST_F(NodeGeometryTest, CascadeBoxTakesVisibleDescendantsOnly) {
    auto root = Node::create();
    root->setContentSize({10, 10});
    root->setPosition(100, 100);
    scene->addChild(root);
    auto child = Node::create();
    child->setContentSize({10, 10});
    child->setPosition(100, 50);
    root->addChild(child);
    auto grandchild = Node::create();
    grandchild->setContentSize({5, 5});
    grandchild->setPosition(-200, -200);
    child->addChild(grandchild);
    auto hidden = Node::create();
    hidden->setContentSize({1000, 1000});
    hidden->setPosition(-500, -500);
    hidden->setVisible(false);
    root->addChild(hidden);
    auto emptyHolder = Node::create();  // no size: adds its children, not its own point
    emptyHolder->setPosition(-300, 0);
    root->addChild(emptyHolder);

    // The grandchild starts at 100 + 100 - 200 = 0 and 100 + 50 - 200 = -50, and the child ends at
    // 210 and 160, which makes 210 each way. The empty holder's point at x = -200 would have
    // widened this.
    expectRect(root->getCascadeBoundingBox(), {0, -50, 210, 210}, "root, child and grandchild");
    root->setScale(2);
    expectRect(root->getCascadeBoundingBox(), {-100, -200, 420, 420}, "scaled with the root");
    grandchild->setVisible(false);
    expectRect(root->getCascadeBoundingBox(), {100, 100, 220, 120}, "grandchild hidden");
    // It starts at 100 - 500 * 2 = -900, and its 2000 x 2000 covers the other boxes.
    hidden->setVisible(true);
    expectRect(root->getCascadeBoundingBox(), {-900, -900, 2000, 2000}, "hidden one shown again");

    auto bare = Node::create();
    bare->setPosition(7, 8);
    scene->addChild(bare);
    expectRect(bare->getCascadeBoundingBox(), {7, 8, 0, 0}, "no size anywhere: the node's point");
}

// What a node shows: a descendant drawn fully transparent (by itself or through a parent
// that hands its opacity down) and the part of one a clipping node's window cuts away do
// not widen the box; the node's own box counts at any opacity.
TEST_F(NodeGeometryTest, CascadeBoxLeavesOutTransparentAndClippedDescendants) {
    auto root = Node::create();
    root->setContentSize({100, 100});
    scene->addChild(root);
    auto lamp = Node::create();
    lamp->setContentSize({10, 10});
    lamp->setPosition(0, -50);
    root->addChild(lamp);
    auto stencil = Node::create();
    stencil->setContentSize({100, 100});
    auto clip = ClippingNode::create(stencil);
    root->addChild(clip);
    auto bay = Node::create();
    bay->setContentSize({100, 100});
    bay->setPosition(0, -60);  // 60 of it below the window
    clip->addChild(bay);
    auto hiddenBay = Node::create();
    hiddenBay->setContentSize({100, 100});
    hiddenBay->setPosition(0, -300);  // wholly below the window
    clip->addChild(hiddenBay);

    // The bay spans y -60 to 40 but shows only 0 to 40, inside the root's own box. The lamp alone
    // reaches lower, so the box runs from -50 to 100.
    expectRect(root->getCascadeBoundingBox(), {0, -50, 100, 150}, "the lamp shows; the bays only inside the window");
    lamp->setOpacity(0);
    expectRect(root->getCascadeBoundingBox(), {0, 0, 100, 100}, "an unlit lamp takes no part");
    lamp->setOpacity(255);
    // Without handing opacity down, a root at 0 would not affect the lamp and the next check would
    // prove nothing.
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(0);
    expectRect(root->getCascadeBoundingBox(), {0, -50, 100, 150}, "the node's own opacity does not count");
    root->setOpacity(255);
    auto shade = Node::create();
    shade->setCascadeOpacityEnabled(true);
    shade->setOpacity(0);
    root->addChild(shade);
    // The lamp keeps its own opacity of 255 and its local place, and the shade stands at the
    // origin, so only the inherited opacity can take the lamp out.
    lamp->changeParent(shade.get(), 0);
    expectRect(root->getCascadeBoundingBox(), {0, 0, 100, 100}, "a lamp under a transparent holder that hands it on");
    // Now the parts outside the window count: the bay from -60 to 0 and the hidden bay from -300
    // to -200. The box runs from -300 up to the root's top at 100.
    clip->setInverted(true);
    expectRect(root->getCascadeBoundingBox(), {0, -300, 100, 400}, "an inverted window shows its children outside");
}

}  // namespace
}  // namespace engine
