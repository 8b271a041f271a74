/*
 * Enters the supermarket through the shared harness h and checks what that entry leaves behind:
 * the layout pieces listed by ZimoTool, the logged sounds, the seasonal pictures and a character
 * placed there. main() reads Main::current(), so it is used only after h.enter(). Tests that enter
 * more than once call h.leave() before the next entry, and they set the sound log, date or role
 * record beforehand because the entry itself is what they observe.
 */
#include <set>

#include "../ShopFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/RoleNode.h"
#include "common/records/SavedLayouts.h"
#include "common/roles/RoleRoster.h"
#include "locations/korvel_mall/app/supermarket/layer/MainLayer.h"
#include "locations/korvel_mall/com/node/S_door.h"
#include "zk/services/Analytics.h"

namespace {

using korvel_mall::supermarket::Main;

class SupermarketMainTest : public shoptest::ShopTest {
protected:
    Main* main() const { return Main::current(); }
    // Counts direct children of the root whose z order equals z exactly. Callers recognise
    // decorations by depth alone, so another child given the same z order would change the count.
    int picturesAt(double z) const {
        int n = 0;
        for (const auto& c : h.root()->getChildren())
            if (c->getLocalZOrder() == z) ++n;
        return n;
    }
};

TEST_F(SupermarketMainTest, TheShopIsBuiltWithEveryPieceOfItsLayout) {
    h.enter("supermarket");
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(main()->_sceneId, 3);
    EXPECT_EQ(h.root()->myWidth, 4368);
    EXPECT_EQ(main()->getFloorEdgePos().size(), 4u);
    std::set<std::string> types;
    for (const auto& o : common::ZimoTool::instance().builtObjects()) types.insert(o->_typeName);
    for (const char* t : {"S_balance", "S_balance_part", "S_balanceark", "S_brand", "S_carpet", "S_cashier",
                          "S_commodityark", "S_delicabinet", "S_door", "S_dustbin", "S_exit", "S_freezer",
                          "S_freezerbag", "S_freezerdoor", "S_frig", "S_frigdoor", "S_fruitcabinet", "S_giftark",
                          "S_guard", "S_lamp", "S_obstacle", "S_poster", "S_producecounter", "S_register",
                          "S_snackcupboard", "S_snackcupboard1"})
        EXPECT_TRUE(types.count(t)) << t;
    EXPECT_TRUE(h.errors.empty());
}

TEST_F(SupermarketMainTest, MusicAndDoorEveryEntryTheWelcomeUnlessReset) {
    struct Case {
        bool reset;
        int welcomes;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.reset);
        zk::sound().reset();
        zk::Analytics::reset();
        h.enter("supermarket", {{"isReset", c.reset}});
        EXPECT_EQ(plays("v261001"), c.welcomes);
        EXPECT_EQ(zk::sound().playingCount() > 0, true);
        // Counts music starts in the log, not tracks still playing, so music started twice during
        // one entry fails even if one of the two has already stopped.
        int music = 0;
        for (const auto& e : zk::sound().events())
            if (e.type == zk::SoundEventType::Play && e.kind == zk::SoundKind::Music) ++music;
        EXPECT_EQ(music, 1);
        EXPECT_TRUE(zk::Analytics::instance().names(zk::Analytics::Kind::Event).empty());
        auto* door = dynamic_cast<korvel_mall::com::S_door*>(main()->_door.lock().get());
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->_isOpen);
        h.leave();
    }
}

TEST_F(SupermarketMainTest, FlagsAndGarlandsOnlyAtChristmas) {
    struct Case {
        int month, day;
        int flags, garlands;
    };
    // 20 December expects two pictures at z -999 and five at -5000; 10 June expects none at either
    // depth and an empty name prefix.
    for (const Case c : {Case{12, 20, 2, 5}, Case{6, 10, 0, 0}}) {
        SCOPED_TRACE(c.month);
        common::Tool::setDate(2026, c.month, c.day);
        h.enter("supermarket");
        EXPECT_EQ(picturesAt(-999), c.flags);
        EXPECT_EQ(picturesAt(-5000), c.garlands);
        EXPECT_EQ(main()->_prefixName, c.flags ? "christmas/" : "");
        h.leave();
    }
}

TEST_F(SupermarketMainTest, ACharacterBroughtIntoTheShopIsBuiltThere) {
    common::RoleRoster::seed();
    h.enter("supermarket");
    auto roles = common::SavedLayouts::instance().roles();
    ASSERT_FALSE(roles.empty());
    roles.front()->setSceneId(Main::kSceneId);
    h.leave();
    h.enter("supermarket");
    bool built = false;
    // Matching the role record is not enough: the node must also be running and hang directly
    // under the current root, which a node detached with the first visit would not.
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->_myInfo == roles.front() && o->isRunning() && o->getParent() == h.root()) built = true;
    EXPECT_TRUE(built);
}

}  // namespace
