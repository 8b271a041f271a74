/*
 * Leaves the water running in the home, goes to the host's location list and reads the sound
 * service's event log to see that the water sounds have stopped.
 */
#include <string>

#include "common/bases/S_baseSink.h"
#include "common/tool/Tool.h"
#include "engine/Director.h"
#include "locations/shell/ShellFixture.h"
#include "startup/LocationListScene.h"
#include "support/Harness.h"
#include "zk/sound/SoundService.h"

namespace {

class LeavingTheHomeTest : public test::ShellFixture {
protected:
    LeavingTheHomeTest() : host(&startup::Host::open) {}
    void SetUp() override {
        ShellFixture::SetUp();
        // Sends the router's scene changes through the same opener that the harness uses.
        common::SceneRouter::instance().setOpener(&startup::Host::open);
        common::Tool::setDate(2026, 6, 1);
    }
    test::Harness host;
};

// The water left running in the home is silent in the host's location list: no play of
// a water sound goes on, and the bathtub's sound no longer seeks back.
TEST_F(LeavingTheHomeTest, TheWaterLeftRunningIsSilentInTheLocationList) {
    host.enter("home");
    for (const char* type : {"S_sink", "S_bathroom_sink", "S_bathtub"}) {
        auto* piece = dynamic_cast<common::S_baseSink*>(host.object(type));
        ASSERT_NE(piece, nullptr) << type;
        piece->waterFlowsOut();
        piece->waterFlowsOut();
    }
    host.wait(5);
    common::SceneRouter::instance().leaveToChooser();
    host.wait(1.0);
    ASSERT_NE(dynamic_cast<startup::LocationListScene*>(engine::Director::instance().getRunningScene()), nullptr);
    // Taken once the list is showing, so it splits the log: a seek from the ten seconds that
    // follow has a time at or after this mark and fails.
    const double left = zk::sound().time();
    host.wait(10);
    for (const auto& e : zk::sound().events()) {
        if (e.id != "sfx26108005" && e.id != "sfx26105023") continue;
        if (e.type == zk::SoundEventType::Play) {
            // Each logged play is checked through its own handle, so an early play that still runs
            // is caught too.
            EXPECT_FALSE(zk::sound().isPlaying(e.handle)) << e.id;
        }
        if (e.type == zk::SoundEventType::Seek) {
            EXPECT_LT(e.time, left) << e.id;
        }
    }
}

}  // namespace
