/*
 * Checks where a desk puts things dropped on its top or into its three compartments, and whether
 * they take drops afterwards. A case builds a new desk, hands it one item through staticJudgeNode
 * and compares the resting place; items that stopped taking drops are then picked up to see that
 * undone.
 */
#include <optional>

#include "PlayFixture.h"
#include "common/objects/generic/GenericItem.h"
#include "common/registry/TypeRegistry.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_platform.h"

namespace {

using korvel_diyroom::S_platform;

class DiyPlatformTest : public diyroomtest::PlayTest {
protected:
    void SetUp() override {
        diyroomtest::PlayTest::SetUp();
        // Lets a row build a worm, the item expected to go on taking drops inside a compartment.
        common::TypeRegistry::instance().add<common::GenericItem>(korvel_diyroom::kSceneFolder, "D_worm");
    }
};

TEST_F(DiyPlatformTest, TheTopAndTheThreeCompartments) {
    struct Case {
        const char* what;
        const char* type;
        engine::Size size;
        engine::Vec2 ref;  // bottom middle in the desk's units (380 x 100)
        std::optional<engine::Vec2> rest;  // bottom middle once placed; nothing: refused
        bool takesDrops;                   // afterwards
    };
    // On the top, an item 40 wide stays 10 inside the desk's ends, so its middle keeps between 10
    // + 20 = 30 and 370 - 20 = 350, and its bottom between 75 and 90. In the compartments the
    // bottom keeps between 15 and 20: 30 comes down to 20, 10 goes up to 15, 18 stays.
    const Case cases[] = {
        {"on the top", "D_toy", {40, 30}, {190, 80}, engine::Vec2{190, 80}, true},
        {"on the top, low", "D_toy", {40, 30}, {190, 61}, engine::Vec2{190, 75}, true},
        {"on the top at the left end", "D_toy", {40, 30}, {5, 95}, engine::Vec2{30, 90}, true},
        {"on the top at the right end", "D_toy", {40, 30}, {379, 80}, engine::Vec2{350, 80}, true},
        {"left compartment", "D_toy", {40, 30}, {50, 30}, engine::Vec2{50, 20}, false},
        {"left compartment, too wide", "D_toy", {65, 30}, {50, 30}, std::nullopt, true},
        {"middle compartment, 100 wide", "D_toy", {100, 30}, {150, 10}, engine::Vec2{158, 15}, false},
        {"right compartment", "D_toy", {40, 30}, {300, 18}, engine::Vec2{325, 18}, false},
        {"55 high, low", "D_toy", {40, 55}, {150, 30}, std::nullopt, true},
        {"a worm in a compartment", "D_worm", {40, 30}, {150, 30}, engine::Vec2{150, 20}, true},
    };
    for (const Case& c : cases) {
        auto* desk = build<S_platform>("S_platform", {800, 100});
        common::DynamicNode* item = itemAt(*desk, c.ref, c.size, c.type);
        EXPECT_EQ(desk->staticJudgeNode(*item), c.rest.has_value()) << c.what;
        h.wait(0.5);
        if (c.rest) {
            ASSERT_EQ(item->getParent(), desk) << c.what;
            const engine::Vec2 at = bottomIn(*desk, *item);
            EXPECT_NEAR(at.x, c.rest->x, 1e-6) << c.what;
            EXPECT_NEAR(at.y, c.rest->y, 1e-6) << c.what;
        }
        EXPECT_EQ(item->_ignoreDetect, !c.takesDrops) << c.what;
        if (item->_myInfo->params.contains("ignoreDetect")) {
            EXPECT_EQ(item->_myInfo->params["ignoreDetect"], !c.takesDrops) << c.what;
        }
        if (c.rest && !c.takesDrops) {
            common::ZimoTool::instance().pickNode(*item);
            EXPECT_FALSE(item->_ignoreDetect) << c.what;
            EXPECT_EQ(item->_myInfo->params["ignoreDetect"], false) << c.what;
        }
        // The reference keeps the item valid for the parent check after the desk is gone. A
        // refused item is not on the desk and has to be removed by itself.
        auto keep = item->shared_from_this();  // it may go with the desk
        desk->removeForGood();
        if (item->getParent()) item->removeFromParent();
    }
    auto* desk = build<S_platform>("S_platform", {800, 100});
    EXPECT_EQ(main()->_node.lock().get(), desk);
    // A character is refused at the very place where a toy is accepted.
    EXPECT_FALSE(desk->staticJudgeNode(*roleAt(*desk, {190, 80})));
}

}  // namespace
