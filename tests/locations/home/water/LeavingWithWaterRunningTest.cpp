#include <string>

#include "startup/LogRecorder.h"
#include "WaterFixture.h"
#include "common/bases/S_baseSink.h"

namespace {

class LeavingWithWaterRunningTest : public watertest::WaterTest {
protected:
    // Whether some play of the id is still going.
    static bool sounding(const std::string& id) {
        for (const auto& e : zk::sound().events())
            if (e.id == id && e.type == zk::SoundEventType::Play && zk::sound().isPlaying(e.handle)) return true;
        return false;
    }
};

// Each water piece stops its own running-water sound when the home is left, however
// often its water was opened; the framework's safety net has nothing left to stop.
TEST_F(LeavingWithWaterRunningTest, EveryWaterSoundIsSilentOnceTheHomeIsLeft) {
    struct Case {
        const char* type;
        const char* sound;
    };
    for (const Case& c : {Case{"S_sink", "sfx26108005"}, Case{"S_bathroom_sink", "sfx26108005"},
                          Case{"S_bathtub", "sfx26105023"}}) {
        SCOPED_TRACE(c.type);
        h.enter("home");
        auto* piece = h.as<common::S_baseSink>(c.type);
        ASSERT_NE(piece, nullptr);
        for (int i = 0; i < 3; ++i) {
            piece->waterFlowsOut();
            h.wait(0.5);
        }
        ASSERT_TRUE(sounding(c.sound));
        h.wait(5);  // the bathtub's sound has sought back at least once

        test::LogRecorder log;
        h.leave();
        EXPECT_FALSE(sounding(c.sound));
        EXPECT_FALSE(log.contains(c.sound)) << "stopped by the safety net, not by the piece";
        h.wait(10);
        EXPECT_FALSE(sounding(c.sound));
    }
}

}  // namespace
