#include <string>
#include <vector>

#include "HomeFixture.h"
#include "common/bars/RoleBar.h"
#include "common/layers/FixedLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "common/roles/RoleRoster.h"
#include "engine/Log.h"
#include "support/RoleBarLook.h"
#include "support/TouchPoint.h"

namespace {

using hometest::HomeTest;

class RoleBarHomeTest : public HomeTest {
protected:
    common::RoleBar& bar() const { return *h.root()->_fixedNode->_bar; }
    std::vector<std::string> barNames() const { return test::barNames(bar()); }
    common::RoleNode* named(const std::string& name) const { return test::roleNamed(h, "R_role", name); }
    void revisit() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();
        h.enter("home");
    }
    static std::vector<std::string> rosterWithout(const std::vector<std::string>& gone) {
        std::vector<std::string> out;
        for (const auto& e : common::RoleRoster::entries())
            if (std::find(gone.begin(), gone.end(), e.name) == gone.end()) out.push_back(e.name);
        return out;
    }
};

TEST_F(RoleBarHomeTest, OnAFreshStoreTheOwnerComesOutOfTheBarAndTheOthersWaitInIt) {
    h.enter("home");
    common::RoleNode* owner = named("9");
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(bar().holds(*owner));
    EXPECT_EQ(owner->getParent(), h.root());
    EXPECT_EQ(owner->getPosition(), (engine::Vec2{2524, 30}));
    EXPECT_EQ(barNames(), rosterWithout({"9"}));
    // The owner's place reached the stored character table.
    h.frames(1);
    common::SavedLayouts::instance().reloadRoles();
    const auto& roles = common::SavedLayouts::instance().roles();
    auto it = std::find_if(roles.begin(), roles.end(), [](const auto& r) { return common::RoleRoster::nameOf(*r) == "9"; });
    ASSERT_NE(it, roles.end());
    EXPECT_EQ((*it)->sceneId(), 9);
    EXPECT_EQ((*it)->params["z"], -2500);
    EXPECT_TRUE(h.errors.empty());
}

// A nursery baby the child left in the bar waits in the bar in the home too, and its kind is
// not reported as unknown on entering.
TEST_F(RoleBarHomeTest, ABabyThatStandsNowhereWaitsInTheBarOfTheHomeWithoutAWarning) {
    std::vector<std::string> unknown;
    engine::Log::Sink previous = engine::Log::setSink({});
    engine::Log::setSink([&](engine::LogLevel level, std::string_view text) {
        if (text.find("unknown type") != std::string_view::npos) unknown.emplace_back(text);
        if (previous) previous(level, text);
    });
    common::SavedLayouts::instance().roles().push_back(common::Record::make("R_baby", {{"name", "22"}}));
    h.enter("home");
    engine::Log::setSink(previous);
    common::RoleNode* baby = test::roleNamed(h, "R_baby", "22");
    ASSERT_NE(baby, nullptr);
    EXPECT_TRUE(bar().holds(*baby));
    EXPECT_EQ(baby->_categoryName, "baby");
    EXPECT_EQ(baby->getRoleSex(), 2);
    EXPECT_TRUE(unknown.empty()) << unknown.front();
}

TEST_F(RoleBarHomeTest, ACharacterDraggedOutOfTheBarIsWhereItWasDroppedOnTheNextVisitAndNotInTheBar) {
    h.enter("home");
    common::RoleNode* ky = named("ky");
    ASSERT_TRUE(ky && bar().holds(*ky));
    const engine::Vec2 from = ky->getWorldBoundingBox().center();
    h.drag(from, from + engine::Vec2{300, 260}, 15);
    h.wait(2);
    // Wherever it landed (the floor or a piece), it is saved there.
    ASSERT_FALSE(bar().holds(*ky));
    const engine::Node* holder = ky->getParent();
    const std::string holderType = holder == h.root() ? "root" : dynamic_cast<const common::SceneObject*>(holder)->_typeName;
    const engine::Vec2 landed = ky->getPosition();
    EXPECT_EQ(ky->_myInfo->sceneId(), 9);

    for (int visit = 1; visit <= 2; ++visit) {
        revisit();
        common::RoleNode* again = named("ky");
        ASSERT_NE(again, nullptr) << visit;
        const engine::Node* p = again->getParent();
        EXPECT_EQ(p == h.root() ? "root" : dynamic_cast<const common::SceneObject*>(p)->_typeName, holderType) << visit;
        EXPECT_NEAR(again->getPositionX(), landed.x, 1e-6) << visit;
        EXPECT_NEAR(again->getPositionY(), landed.y, 1e-6) << visit;
        EXPECT_EQ(barNames(), rosterWithout({"9", "ky"})) << visit;
    }
}

TEST_F(RoleBarHomeTest, TheOwnerPutBackIntoTheBarComesOutAgainWhenTheHomeIsBuilt) {
    h.enter("home");
    common::RoleNode* owner = named("9");
    h.root()->scrollTo(-2000, 0);
    h.frames(1);
    const engine::Vec2 over = bar()._items[0]->getWorldBoundingBox().center() + engine::Vec2{-30, 0};
    // Taken by its head: the bar's characters stand in front of its feet.
    // Let go with its middle over the bar.
    const engine::Rect box = owner->getWorldBoundingBox();
    const engine::Vec2 head{box.midX(), box.maxY() - 4};
    h.drag(head, over + (head - box.center()), 15);
    ASSERT_TRUE(bar().holds(*owner));
    EXPECT_FALSE(owner->_myInfo->hasSceneId());

    revisit();
    owner = named("9");
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(bar().holds(*owner));
    EXPECT_EQ(owner->getPosition(), (engine::Vec2{2524, 30}));
    EXPECT_EQ(owner->_myInfo->sceneId(), 9);
}

}  // namespace

namespace {

// With the bar as it is on entry, what stands at the front of the room comes first: a
// finger dragged from the middle of the owner or of a thing lying at the front of the floor
// moves it, also where a character of the bar stands in front of that middle, and no
// character leaves the bar.
TEST_F(RoleBarHomeTest, WithTheBarShownTheOwnerAndTheThingsAtTheFrontOfTheFloorMoveWithAFingerFromTheirMiddle) {
    h.enter("home");
    ASSERT_TRUE(bar().isVisible());
    const std::vector<std::string> waiting = barNames();
    std::vector<common::DynamicNode*> things{named("9")};
    // The comb, the skateboard, the hat and the gift box it lies on: the first of each lying
    // low enough that its middle is behind the bar.
    for (const char* type : {"D_hair_props", "D_skate", "D_hat", "D_packingbox"})
        for (int n = 1; auto* d = h.as<common::DynamicNode>(type, n); ++n)
            if (h.centreOf(*d).y < common::RoleBar::kHeight) {
                things.push_back(d);
                break;
            }
    ASSERT_EQ(things.size(), 5u);
    int behindACharacter = 0;
    for (common::DynamicNode* thing : things) {
        SCOPED_TRACE(thing->_typeName);
        ASSERT_NE(thing, nullptr);
        test::scrollToShow(h.root(), *thing);
        h.frames(1);
        // The world scrolled so that a character of the bar stands right in front of the
        // thing's middle.
        const common::RoleNode* front = nullptr;
        for (const auto& r : bar()._items)
            if (!front || std::abs(h.centreOf(*r).x - h.centreOf(*thing).x) <
                              std::abs(h.centreOf(*front).x - h.centreOf(*thing).x))
                front = r.get();
        ASSERT_NE(front, nullptr);
        h.root()->scrollBy(h.centreOf(*front).x - h.centreOf(*thing).x, 0);
        h.frames(1);
        const engine::Vec2 from = h.centreOf(*thing);
        if (front->getWorldBoundingBox().containsPoint(from)) ++behindACharacter;
        h.down(from);
        for (int i = 1; i <= 6; ++i) h.move(from + engine::Vec2{5.0 * i, 35.0 * i});
        const common::DynamicNode* carried = h.root()->carried(1);
        ASSERT_NE(carried, nullptr) << "the finger moved nothing";
        EXPECT_EQ(carried, thing) << "the finger took " << carried->_typeName;
        h.up(from + engine::Vec2{30, 210});
        h.wait(0.8);
        EXPECT_EQ(barNames(), waiting) << "a character left the bar";
    }
    // Where the world scrolls far enough, the middle was right behind a bar character.
    EXPECT_GE(behindACharacter, 3);
}

}  // namespace
