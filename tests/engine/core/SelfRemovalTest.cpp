/*
 * Checks that a node can take itself, its parent or its sibling out of the scene while one of its
 * own callbacks is running. One test walks all twelve pairs of victim and callback in the same
 * fixture: build() makes a fresh small tree, arm() plants the removal, and a few frames are run.
 * The shared log, split at "REMOVED", and weak pointers to the nodes then show that removed nodes
 * went silent and were freed while the others carried on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/core/CoreTest.h"
#include "engine/core/ProbeNode.h"
#include "engine/core/TickAction.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {
namespace {

// Who the acting node removes, and from which of its callbacks.
enum class Victim { Self, Parent, Sibling };
// The kind of callback the removal runs in; arm() turns each into a handler or action on the
// actor.
enum class From { ActionStep, DelayedCall, Update, TouchHandler };

const char* victimName(Victim v) {
    switch (v) {
        case Victim::Self: return "self";
        case Victim::Parent: return "parent";
        case Victim::Sibling: return "sibling";
    }
    return "?";
}

const char* fromName(From f) {
    switch (f) {
        case From::ActionStep: return "action step";
        case From::DelayedCall: return "delayed call";
        case From::Update: return "update";
        case From::TouchHandler: return "touch handler";
    }
    return "?";
}

// Counted from the moment of arming, not from the start of the test, because the frame count runs
// on from one combination to the next.
constexpr int kRemovalFrame = 3;

// scene -> parent -> {sibling, actor}: every node runs an update, a timer and an action
// each frame and takes touches, writing "<name> <what>" into the log. In frame 3 the
// actor removes the victim from one of its callbacks, writing "REMOVED".
class SelfRemovalTest : public CoreTest {
protected:
    void watch(Node& n) {
        std::string name = n.getName();
        auto& log = this->log;
        // n must really be a ProbeNode, as those from build() are; static_cast does not check it.
        auto* probe = static_cast<ProbeNode*>(&n);
        probe->onUpdate = [&log, name](double) { log.push_back(name + " update"); };
        probe->scheduleUpdate();
        n.schedule([&log, name](double) { log.push_back(name + " timer"); }, "watch", 0);
        n.runAction(TickAction::create(-1, [&log, name] { log.push_back(name + " action"); }));
        n.setTouchEnabled(true);
        // Pass lets the touch go on, so that the nodes behind log it too.
        probe->began = [&log, name](const Touch&, const TouchEvent&) {
            log.push_back(name + " touch");
            return TouchResult::Pass;
        };
    }

    void build() {
        parent = ProbeNode::create(nullptr, "parent");
        auto sibling = ProbeNode::create(nullptr, "sibling");
        auto actor = ProbeNode::create(nullptr, "actor");
        scene->addChild(parent);
        parent->addChild(sibling);
        parent->addChild(actor);  // in front of its sibling
        for (Node* n : {static_cast<Node*>(parent.get()), static_cast<Node*>(sibling.get()),
                        static_cast<Node*>(actor.get())})
            watch(*n);
        // Weak, so that they tell whether a node was freed without keeping it alive.
        watchParent = parent;
        watchSibling = sibling;
        watchActor = actor;
        actorRaw = actor.get();
        siblingRaw = sibling.get();
    }

    // Arms the actor to remove `victim` from `from` in frame 3.
    void arm(Victim victim, From from) {
        Node* target = victim == Victim::Self ? actorRaw : victim == Victim::Parent ? parent.get() : siblingRaw;
        auto& log = this->log;
        // The target is a raw pointer, so the callback does not keep the victim alive. The log
        // entry goes in first, so whatever the removal sets off lands after the mark.
        auto remove = [&log, target] {
            log.push_back("REMOVED");
            target->removeFromParent();
        };
        auto* actor = static_cast<ProbeNode*>(actorRaw);
        switch (from) {
            case From::ActionStep:
                // The last call logs "actor after", which must show up only if the actor outlives
                // the removal before it.
                actor->runAction(Sequence::create({TickAction::create(kRemovalFrame), CallFunc::create(remove),
                                                   CallFunc::create([&log] { log.push_back("actor after"); })}));
                break;
            case From::DelayedCall:
                actor->scheduleOnce([remove](double) { remove(); }, kRemovalFrame * Director::kFrameSeconds, "remove");
                break;
            case From::Update:
                // Replaces the update set by watch(), so it logs that entry itself. when is an
                // absolute frame fixed at arming: armed at frame 6, it is 9.
                actor->onUpdate = [&log, remove, when = frame() + kRemovalFrame](double) {
                    log.push_back("actor update");
                    if (Director::instance().getFrameCount() == when) remove();
                };
                break;
            case From::TouchHandler:
                actor->began = [&log, remove](const Touch&, const TouchEvent&) {
                    log.push_back("actor touch");
                    remove();
                    return TouchResult::Pass;
                };
                break;
        }
    }

    std::vector<std::string> log;
    std::shared_ptr<ProbeNode> parent;
    std::weak_ptr<Node> watchParent, watchSibling, watchActor;
    Node* actorRaw = nullptr;
    Node* siblingRaw = nullptr;
};

TEST_F(SelfRemovalTest, ANodeMayRemoveItselfItsParentOrASiblingFromAnyCallback) {
    for (Victim victim : {Victim::Self, Victim::Parent, Victim::Sibling}) {
        for (From from : {From::ActionStep, From::DelayedCall, From::Update, From::TouchHandler}) {
            SCOPED_TRACE(std::string(victimName(victim)) + " from " + fromName(from));
            log.clear();
            errors.clear();
            build();
            arm(victim, from);
            // Kept to take the parent out at the end of a round, and used only after watchParent
            // says it still lives.
            ProbeNode* parentRaw = parent.get();
            parent.reset();  // the scene holds the only reference: removal frees the nodes at once

            step(kRemovalFrame - 1);
            // Two frames have passed; the touch waits for the next step, so its handler runs in
            // the third frame as well.
            if (from == From::TouchHandler) director().touchDispatcher().touchBegan(1, {50, 50});
            step(4);

            std::vector<std::string> removed;
            if (victim == Victim::Self) removed = {"actor"};
            if (victim == Victim::Parent) removed = {"parent", "sibling", "actor"};
            if (victim == Victim::Sibling) removed = {"sibling"};
            auto isRemoved = [&](const std::string& entry) {
                return std::any_of(removed.begin(), removed.end(),
                                   [&](const std::string& n) { return entry.starts_with(n + " "); });
            };

            auto mark = std::find(log.begin(), log.end(), "REMOVED");
            ASSERT_NE(mark, log.end());
            EXPECT_EQ(std::count(log.begin(), log.end(), "REMOVED"), 1);
            // Starts at the mark, since a victim may still have run earlier in the same frame.
            for (auto it = mark; it != log.end(); ++it) EXPECT_FALSE(isRemoved(*it)) << "ran after removal: " << *it;
            // Removing the parent frees both children with it, so the actor survives only the
            // sibling's removal and the sibling only the actor's.
            EXPECT_EQ(watchActor.expired(), victim != Victim::Sibling);
            EXPECT_EQ(watchSibling.expired(), victim != Victim::Self);
            EXPECT_EQ(watchParent.expired(), victim == Victim::Parent);
            if (from == From::ActionStep) {
                EXPECT_EQ(std::count(log.begin(), log.end(), "actor after"), victim == Victim::Sibling ? 1 : 0)
                    << "the rest of a sequence runs only while its node lives";
            }
            // The survivors go on.
            for (std::string name : {"parent", "sibling", "actor"}) {
                if (isRemoved(name + " ")) continue;
                EXPECT_NE(std::find(mark, log.end(), name + " action"), log.end()) << name << " stopped";
            }
            EXPECT_TRUE(errors.empty());

            if (!watchParent.expired()) parentRaw->removeFromParent();
            scene->removeAllChildren();
            // An assert, because actions left over would write into the log of the next round.
            ASSERT_EQ(director().actionManager().numberOfRunningActions(), 0u);
        }
    }
}

}  // namespace
}  // namespace engine
