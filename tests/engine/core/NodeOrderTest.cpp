/*
 * Checks the order in which children are sorted and drawn, what hidden and translucent parents do
 * to their subtrees, and how children are added, found, refused and removed. Probe nodes write
 * their events into one shared journal, and the fixture draws a frame and filters the draw events
 * out of it to get the real drawing order. That order is compared with the sorted child list,
 * which runs by z and then by arrival. Setting a z, even the same one, counts as a new arrival.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoreTest.h"
#include "engine/core/DrawRecorder.h"
#include "engine/core/ProbeNode.h"

namespace engine {
namespace {

std::vector<std::string> namesOf(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (const Node* n : nodes) out.push_back(n->getName());
    return out;
}

class NodeOrderTest : public CoreTest {
protected:
    // The recorder is put in after the base set-up, so it is the renderer in place when a test
    // draws.
    void SetUp() override {
        CoreTest::SetUp();
        director().setRenderer(std::make_unique<DrawRecorder>());
    }

    ProbePtr probe(const std::string& name) { return ProbeNode::create(journal, name); }

    // The draw events of one frame, in order.
    std::vector<std::string> drawOrder() {
        // Drops the enter events and the draws of earlier frames, which would otherwise mix into
        // this one.
        journal->clear();
        director().drawFrame();
        // ":draw" is five characters, so "far:draw" gives "far". The scene is not a probe and
        // leaves no entry.
        std::vector<std::string> out;
        for (const std::string& e : *journal)
            if (e.ends_with(":draw")) out.push_back(e.substr(0, e.size() - 5));
        return out;
    }

    // Shared by the probes of a test, so events from different nodes stand in one sequence.
    std::shared_ptr<ProbeNode::Journal> journal = std::make_shared<ProbeNode::Journal>();
};

TEST_F(NodeOrderTest, RealZOrderWithTiesByArrival) {
    auto parent = probe("parent");
    scene->addChild(parent);
    struct Add {
        std::string name;
        double z;
    };
    const std::vector<Add> adds = {{"a", 0},    {"far", -9996.5}, {"depth1", 400 - 250.0 / 10},
                                   {"b", 0},    {"depth2", 400 - 250.0 / 10}, {"top", 9990000},
                                   {"c", -0.5}, {"d", 0}};
    // Both depth nodes get 400 - 25 = 375, and a, b and d share 0, so their order rests on arrival
    // alone. The z of -0.5 must stay a fraction: cut to 0, c would move in front of the parent.
    for (const Add& a : adds) parent->addChild(probe(a.name), a.z);

    const std::vector<std::string> sorted = {"far", "c", "a", "b", "d", "depth1", "depth2", "top"};
    EXPECT_EQ(namesOf(parent->getSortedChildren()), sorted);
    // Negative z draws behind the parent's own content, the rest in front.
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"far", "c", "parent", "a", "b", "d", "depth1", "depth2", "top"}));
    // The list of children keeps the order they were added.
    EXPECT_EQ(parent->getChildren().front()->getName(), "a");
    // Counts in order of adding: a, far, depth1, b, depth2 puts depth2 at index 4, though it is
    // seventh when sorted.
    EXPECT_EQ(parent->indexOfChild(parent->getChildByName("depth2").get()), 4);
}

TEST_F(NodeOrderTest, ZChangeGivesANewArrivalStampAndMayCrossTheParent) {
    auto parent = probe("parent");
    scene->addChild(parent);
    for (const char* name : {"a", "b", "c"}) parent->addChild(probe(name), 0);
    // Plain references are enough here, as the parent owns both children for the whole test.
    Node& a = *parent->getChildByName("a");
    Node& c = *parent->getChildByName("c");

    std::uint64_t before = a.getOrderOfArrival();
    a.setLocalZOrder(0);
    EXPECT_GT(a.getOrderOfArrival(), before);
    EXPECT_EQ(namesOf(parent->getSortedChildren()), (std::vector<std::string>{"b", "c", "a"}))
        << "same z set again: drawn above the others of that z";

    c.setLocalZOrder(-3);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"c", "parent", "b", "a"}));
    // Both end at the same z, and c is set first, so a has the later stamp and draws above it.
    c.setLocalZOrder(2.5);
    a.setLocalZOrder(2.5);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"parent", "b", "c", "a"}));
    EXPECT_DOUBLE_EQ(a.getLocalZOrder(), 2.5);

    // A z change from inside an update, mid-frame, is drawn that frame.
    parent->getChildByName("b")->schedule([&](double) { a.setLocalZOrder(-1); }, "sink", 0, 0, 0);
    // The timer sits on b but moves its sibling a, so the children's order changes while the frame
    // is running. The z values are then -1 for a, 0 for b and 2.5 for c.
    step();
    EXPECT_EQ(namesOf(parent->getSortedChildren()), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(NodeOrderTest, HiddenSubtreesAreNotDrawn) {
    auto parent = probe("parent");
    auto child = probe("child");
    auto sibling = probe("sibling");
    scene->addChild(parent);
    scene->addChild(sibling);
    parent->addChild(child);
    // Hiding the parent takes the child along, although the child's own flag stays visible.
    parent->setVisible(false);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"sibling"}));
    parent->setVisible(true);
    child->setVisible(false);
    EXPECT_EQ(drawOrder(), (std::vector<std::string>{"parent", "sibling"}));
}

TEST_F(NodeOrderTest, CascadeOpacityAndColourOnAndOff) {
    auto grand = probe("grand");
    auto parent = probe("parent");
    auto child = probe("child");
    scene->addChild(grand);
    grand->addChild(parent);
    parent->addChild(child);
    grand->setOpacity(128);
    grand->setColor({200, 100, 77});
    parent->setOpacity(51);
    parent->setColor({101, 255, 33});
    child->setOpacity(300);
    EXPECT_EQ(child->getOpacity(), 255) << "clamped";
    child->setColor({77, 199, 250});

    struct Row {
        bool grandCascades, parentCascades;
        int parentShown, childShown;
    };
    // A node passes on its displayed value only if its own switch is on. In the second row the
    // parent drops to 51 * 128 / 255 = 25.6, rounded to 26, yet the child stays at 255 because the
    // parent hands nothing down.
    const std::vector<Row> rows = {
        {false, false, 51, 255},
        {true, false, 26, 255},   // 51 * 128 / 255
        {false, true, 51, 51},
        {true, true, 26, 26},     // 255 * 51 / 255 * 128 / 255
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "grand " << r.grandCascades << " parent " << r.parentCascades);
        grand->setCascadeOpacityEnabled(r.grandCascades);
        grand->setCascadeColorEnabled(r.grandCascades);
        parent->setCascadeOpacityEnabled(r.parentCascades);
        parent->setCascadeColorEnabled(r.parentCascades);
        EXPECT_EQ(parent->getDisplayedOpacity(), r.parentShown);
        EXPECT_EQ(child->getDisplayedOpacity(), r.childShown);
        if (!r.parentCascades) {
            EXPECT_EQ(child->getDisplayedColor(), (Color3{77, 199, 250}));
        }
        if (!r.grandCascades) {
            EXPECT_EQ(parent->getDisplayedColor(), (Color3{101, 255, 33}));
        }

        // What is drawn agrees with what the getters say.
        drawOrder();
        // The frame just drawn filled each probe's drawnState. Opacity arrives there as a fraction
        // of 1, so it is multiplied by 255 and rounded before comparing.
        for (ProbeNode* n : {grand.get(), parent.get(), child.get()}) {
            SCOPED_TRACE(n->getName());
            EXPECT_EQ(static_cast<int>(std::lround(n->drawnState.opacity * 255)), n->getDisplayedOpacity());
            EXPECT_EQ(n->drawnState.color, n->getDisplayedColor());
        }
    }
    // Relies on the state left by the last row, where both switches are on.
    EXPECT_NE(child->getDisplayedColor(), (Color3{77, 199, 250})) << "the last row tints the child";
}

TEST_F(NodeOrderTest, ChildrenFindRemoveAndRefuse) {
    auto parent = probe("parent");
    scene->addChild(parent);
    auto a = probe("a");
    auto b = probe("b");
    parent->addChild(a, 1, 7);
    // Adding with a string renames the child: it was created as "b" and is found and described as
    // "named" from here on.
    parent->addChild(b, 2, std::string("named"));
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("named"), b);
    EXPECT_EQ(b->getParent(), parent.get());
    EXPECT_EQ(b->getParentPtr(), parent);
    EXPECT_EQ(b->getScene(), scene.get());
    EXPECT_EQ(b->describePath(), "Scene(test)/Probe(parent)/Probe(named)");

    // Refused: a second parent, itself, its own ancestor, nothing.
    auto other = probe("other");
    scene->addChild(other);
    // Each of the four refused calls leaves the tree as it was and logs one warning, which the
    // count of 4 checks.
    other->addChild(a);
    parent->addChild(parent);
    auto top = Node::create();
    auto mid = Node::create();
    top->addChild(mid);
    // Accepting this would make top and mid each other's parent, a loop with no root.
    mid->addChild(top);
    parent->addChild(nullptr);
    EXPECT_EQ(a->getParent(), parent.get());
    EXPECT_EQ(parent->getParent(), scene.get());
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_EQ(warnings.size(), 4u);

    parent->addChild(probe("c"));
    // Clears what adding c wrote, so that only the removal's events are compared.
    journal->clear();
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(a->isCleanedUp());
    EXPECT_EQ(*journal, (std::vector<std::string>{"a:exitStarted", "a:exit", "a:cleanup"}));
    // The local pointer keeps b alive after the removal, so its cleared parent can still be read.
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(b->getParent(), nullptr);
}

}  // namespace
}  // namespace engine
