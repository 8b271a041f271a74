#include <gtest/gtest.h>

#include "apps/korvel/GameSession.h"
#include "common/objects/StaticNode.h"
#include "common/tool/ZimoTool.h"
#include "reliability/LayoutCheck.h"

namespace reliability {
namespace {

// A piece tapped just before the child leaves: the records stored on the way out are
// the records found on coming back (the monkey found this with the sliding cabinet
// pane, whose record held its new status but its old place).
TEST(ComingBack, APaneLeftWhileSlidingComesBackWithTheRecordsItWasStoredWith) {
    korvel::GameSession session;
    ASSERT_TRUE(session.start({}));
    ASSERT_TRUE(session.enter("home", nlohmann::json::object()));
    session.stepFrames(3);
    common::SceneObject* pane = nullptr;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->_typeName == "S_kitchen_cabinet2_door" && o->isRunning()) pane = o.get();
    ASSERT_NE(pane, nullptr);
    const engine::Vec2 at = pane->getWorldBoundingBox().center();

    session.touch(engine::TouchDispatcher::Phase::Began, 1, at);
    session.touch(engine::TouchDispatcher::Phase::Ended, 1, at);
    session.stepFrames(3);  // the pane is still sliding
    ASSERT_TRUE(session.enter("locationList", nlohmann::json::object()));
    const LayoutCheck::Records stored = LayoutCheck::stored(common::ZimoTool::instance().layoutKey());

    ASSERT_TRUE(session.enter("home", nlohmann::json::object()));
    const LayoutCheck::Records found = LayoutCheck::inMemory();
    EXPECT_TRUE(found.layout == stored.layout) << LayoutCheck::firstDifference(stored.layout, found.layout);
}

}  // namespace
}  // namespace reliability
