#include <algorithm>
#include <string>
#include <vector>

#include "ParkFixture.h"
#include "common/layers/WorldRoot.h"
#include "locations/korvel_mermaidpark/app/park/node/D_shovel.h"
#include "locations/korvel_mermaidpark/app/park/node/S_bunker.h"
#include "locations/korvel_mermaidpark/app/park/node/S_pond.h"
#include "locations/korvel_mermaidpark/app/park/node/S_microphone.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sand.h"
#include "locations/korvel_mermaidpark/app/park/node/S_sound.h"
#include "locations/korvel_mermaidpark/app/park/node/S_stage.h"
#include "support/TouchPoint.h"

namespace {

using namespace korvel_mermaidpark;
using parktest::ParkTest;

// The park's host pieces and the things a child carries about the pond and the sandpit,
// played with a finger as a child plays.
class ParkHostPiecesTest : public ParkTest {
protected:
    static engine::Vec2 middle(const engine::Node& n) { return n.getWorldBoundingBox().center(); }
    static engine::Vec2 bottom(const engine::Node& n) {
        const engine::Rect b = n.getWorldBoundingBox();
        return {b.midX(), b.minY()};
    }
    // Carries the thing by a point where a finger meets it so that the middle of its bottom edge lands on the
    // screen point `to`.
    void carry(const engine::Node& thing, engine::Vec2 to) {
        const engine::Vec2 from = test::touchPoint(h.root(), thing);
        h.drag(from, from + (to - bottom(thing)));
        h.wait(1);
    }
    // A catch the pond throws onto the bank, once it lies there.
    std::shared_ptr<common::DynamicNode> landedFish(S_pond& pond) {
        auto fish = pond.createFish(PondCatch::kCatchPoint);
        h.wait(2);
        if (!fish || fish->getParent() == &pond) return nullptr;
        return fish;
    }
    void enter() {
        ParkTest::enter();
        test::hideRoleBar(h.root());
    }
    common::StaticNode* lotus() const { return h.as<common::StaticNode>("S_lotus"); }
    common::SceneObject* frog() const { return h.object("D_frog"); }
    // A point on the lotus leaf's top, on the screen.
    engine::Vec2 onLeaf() const {
        const engine::Size s = lotus()->getContentSize();
        return lotus()->convertToWorldSpace({s.width / 2, s.height * 0.4});
    }
};

TEST_F(ParkHostPiecesTest, TheLotusLeafCarriesOneThingAndWhatComesNextGoesIntoTheWater) {
    enter();
    S_pond* pond = h.as<S_pond>("S_pond");
    pieceAtScreenX(*pond, 100);
    ASSERT_EQ(frog()->getParent(), lotus());
    // The frog lifted off the leaf onto the bank, and back onto the leaf.
    const engine::Vec2 bank = pond->convertToWorldSpace({800, -60});
    carry(*frog(), bank);
    ASSERT_NE(frog()->getParent(), lotus());
    carry(*frog(), onLeaf());
    EXPECT_EQ(frog()->getParent(), lotus());
    // The leaf is full: a fish let go on it is left to the pond (too wide for the water
    // there, it goes to the bank).
    auto fish = landedFish(*pond);
    ASSERT_NE(fish, nullptr);
    carry(*fish, onLeaf());
    EXPECT_NE(fish->getParent(), lotus());
    EXPECT_EQ(frog()->getParent(), lotus());
    // With the frog gone the leaf takes the fish, and keeps it on the next visit.
    carry(*frog(), bank);
    carry(*fish, onLeaf());
    EXPECT_EQ(fish->getParent(), lotus());
    comeBack();
    EXPECT_EQ(h.object("D_fish")->getParent(), lotus());
}

TEST_F(ParkHostPiecesTest, ATapThumpsEachLoudspeaker) {
    enter();
    for (int n = 1; n <= 2; ++n) {
        auto* speaker = h.as<S_sound>("S_sound", n);
        ASSERT_NE(speaker, nullptr) << n;
        pieceAtScreenX(*speaker, 400);
        const int before = plays(speaker->pressSound());
        h.tap(middle(*speaker));
        h.frames(2);
        EXPECT_EQ(speaker->pressCount(), 1) << n;
        EXPECT_LT(speaker->getScaleY(), speaker->getScaleX()) << n;
        EXPECT_EQ(plays(speaker->pressSound()) - before, 1) << n;
        h.wait(0.5);
        EXPECT_DOUBLE_EQ(speaker->getScaleY(), speaker->getScaleX()) << n;
    }
}

TEST_F(ParkHostPiecesTest, TheLoudspeakersPumpWhileACharacterSingsAtTheMicrophone) {
    enter();
    auto* mic = h.as<S_microphone>("S_microphone");
    ASSERT_NE(mic, nullptr);
    pieceAtScreenX(*mic, 640);
    std::vector<S_sound*> speakers = {h.as<S_sound>("S_sound", 1), h.as<S_sound>("S_sound", 2)};
    for (S_sound* s : speakers) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getActionByTag(S_stage::kSoundPulseTag), nullptr) << "still before anyone sings";
    }
    // A character carried onto the microphone sings: both loudspeakers pump.
    common::RoleNode* singer = roleAt(*h.root(), h.root()->convertToNodeSpace({640, 200}), "child");
    h.wait(1);
    carry(*singer, mic->convertToWorldSpace({mic->getContentSize().width / 2, 20}));
    ASSERT_TRUE(singer->_isSinging);
    for (S_sound* s : speakers) EXPECT_NE(s->getActionByTag(S_stage::kSoundPulseTag), nullptr);
    h.wait(0.3);
    EXPECT_NE(speakers[0]->getScaleX(), speakers[0]->getScaleY());
    // A tap thumps one from its own size, and it pumps on after.
    pieceAtScreenX(*speakers[0], 300);
    h.tap(test::touchPoint(h.root(), *speakers[0]));
    EXPECT_EQ(speakers[0]->pressCount(), 1);
    h.wait(0.5);
    EXPECT_NE(speakers[0]->getActionByTag(S_stage::kSoundPulseTag), nullptr);
    // The singer lifted off the stand: the loudspeakers stop at their own size.
    pieceAtScreenX(*mic, 640);
    carry(*singer, {340, 150});
    EXPECT_FALSE(singer->_isSinging);
    for (S_sound* s : speakers) {
        EXPECT_EQ(s->getActionByTag(S_stage::kSoundPulseTag), nullptr);
        EXPECT_DOUBLE_EQ(s->getScaleX(), s->_size);
        EXPECT_DOUBLE_EQ(s->getScaleY(), s->_size);
    }
}

TEST_F(ParkHostPiecesTest, TheShovelTipsWhileHeldAndStandsUprightWhereverItIsPutDown) {
    enter();
    auto* shovel = h.as<D_shovel>("D_shovel");
    ASSERT_NE(shovel, nullptr);
    ASSERT_NE(shovel->_offsetAngle, 0);
    pieceAtScreenX(*shovel, 300);
    const engine::Vec2 from = middle(*shovel);
    h.down(from);
    ASSERT_EQ(h.root()->carried(1), shovel);
    const engine::Vec2 start = shovel->getPosition();
    for (engine::Vec2 by : {engine::Vec2{30, 60}, engine::Vec2{60, 120}}) {
        h.move(from + by);
        EXPECT_DOUBLE_EQ(shovel->getRotation(), shovel->_offsetAngle);
        // It hangs from the finger by its offset, the same on every move.
        const engine::Vec2 at = shovel->getPosition();
        EXPECT_NEAR(at.x, start.x + by.x + shovel->_offsetMove.x, 1e-6);
        EXPECT_NEAR(at.y, start.y + by.y + shovel->_offsetMove.y, 1e-6);
    }
    h.up(from + engine::Vec2{60, 120});
    h.wait(1);
    EXPECT_EQ(shovel->getRotation(), 0);
    EXPECT_FALSE(shovel->isTipped());
    // Carried onto the sandpit it digs in, upright, and stays that way on the next visit.
    auto* sand = h.as<S_sand>("S_sand");
    pieceAtScreenX(*sand, 200);
    carry(*shovel, sand->convertToWorldSpace(S_sand::getPointBySand({6, 2})));
    EXPECT_TRUE(shovel->getParent() == sand || dynamic_cast<S_bunker*>(shovel->getParent()));
    EXPECT_EQ(shovel->getRotation(), 0);
    comeBack();
    EXPECT_EQ(h.object("D_shovel")->getRotation(), 0);
}

}  // namespace
namespace {

// Put down on the floor the shovel stands up with its foot where the tipped blade's lowest
// point was, also at the park's left end, where it stays within the world.
TEST_F(ParkHostPiecesTest, TheShovelPutDownStandsWhereItsBladeWasAndWithinThePark) {
    enter();
    auto* shovel = h.as<D_shovel>("D_shovel");
    ASSERT_NE(shovel, nullptr);
    common::WorldRoot* root = h.root();
    root->setPositionX(root->maxX);  // the left end on screen
    h.frames(3);
    for (double screenX : {400.0, 5.0}) {
        SCOPED_TRACE(screenX);
        shovel->setPosition(shovel->getParent()->convertToNodeSpace(root->convertToWorldSpace({200, 60})));
        h.frames(2);
        const engine::Vec2 from = middle(*shovel);
        h.down(from);
        ASSERT_EQ(root->carried(1), shovel);
        const engine::Vec2 to{screenX, from.y + 40};
        h.move((from + to) / 2);
        h.move(to);
        ASSERT_TRUE(shovel->isTipped());
        const double tippedFoot = root->convertToNodeSpace(bottom(*shovel)).x;
        h.up(to);
        h.wait(2);
        EXPECT_EQ(shovel->getRotation(), 0);
        const engine::Rect box = shovel->getWorldBoundingBox();
        const double foot = root->convertToNodeSpace(bottom(*shovel)).x;
        EXPECT_NEAR(foot, std::max(tippedFoot, 1.0), 1);
        EXPECT_GE(root->convertToNodeSpace({box.midX(), box.minY()}).x, 0);
    }
}

}  // namespace
