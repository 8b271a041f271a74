#include "zk/sound/SoundService.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ErrorHandler.h"
#include "zk/store/LogCapture.h"

namespace zk {
namespace {

constexpr double kFrame = 1.0 / 60;

// Short sounds so that ends and loops come within a few seconds of frames.
constexpr const char* kManifest = R"({
  "effects": {
    "sfx00000002": {"duration": 2.0, "loop": false},
    "sfx00000001": {"duration": 1.0, "loop": true}
  },
  "voices": {"v000003": {"duration": 3.0, "loop": false}},
  "music": {
    "bgm26102005": {"duration": 60.0, "loop": true},
    "bgm26105001": {"duration": 1.0, "loop": true},
    "bgm26102040": {"duration": 1.0, "loop": true},
    "bgm26102012": {"duration": 1.0, "loop": true}
  }
})";

void frames(SoundService& service, int n) {
    for (int i = 0; i < n; ++i) service.advance(kFrame);
}

std::vector<SoundEventType> typesOf(const std::vector<SoundEvent>& events) {
    std::vector<SoundEventType> types;
    for (const SoundEvent& e : events) types.push_back(e.type);
    return types;
}

class SoundServiceTest : public ::testing::Test {
protected:
    SoundService service{SoundManifest::parse(kManifest)};
};

// Every call that takes a handle, made on `handle`.
void callEverything(SoundService& s, SoundHandle handle, int& callbackRuns) {
    s.stopSound(handle);
    s.stopEffect(handle);
    s.setCurrentTime(handle, 0.5);
    s.setTimeCallback(handle, 0.1, [&] { ++callbackRuns; });
    s.clearTimeCallback(handle);
    s.setFinishCallback(handle, [&] { ++callbackRuns; });
    s.voiceFadeTo(handle, 0.5, 0);
    s.voiceFadeIn(handle, 1);
    s.voiceFadeOut(handle, 0, [&] { ++callbackRuns; });
    s.setSoundArea(handle, {100, 0});
    s.stopSoundArea(handle);
}

TEST_F(SoundServiceTest, UnknownIdsAndDeadHandlesDoNothing) {
    test::LogCapture log;
    EXPECT_EQ(service.effects().play("sfx99999999"), kEmptySoundHandle);
    EXPECT_EQ(service.effects().play("sfx99999999"), kEmptySoundHandle);
    EXPECT_EQ(service.voices().play("v999999"), kEmptySoundHandle);
    EXPECT_EQ(service.playMusicBackground("777"), kEmptySoundHandle);  // a well-formed id without a file
    EXPECT_EQ(service.playMusicBackground("12"), kEmptySoundHandle);   // an id of no valid length
    EXPECT_EQ(service.voices().play("sfx00000002"), kEmptySoundHandle);  // an effect is not a voice
    EXPECT_FALSE(service.effects().has("sfx99999999"));
    EXPECT_TRUE(service.effects().has("sfx00000002"));
    EXPECT_TRUE(service.has(SoundKind::Music, "005"));
    EXPECT_FALSE(service.has(SoundKind::Music, "777"));
    // One debug line per unknown id, however often it is asked for.
    EXPECT_EQ(log.lines(engine::LogLevel::Debug).size(), 5u);
    EXPECT_TRUE(service.events().empty());

    // A play that has ended and a play that has been stopped are dead like the empty handle.
    const SoundHandle ended = service.effects().play("sfx00000002");
    const SoundHandle stopped = service.voices().play("v000003");
    int finishes = 0;
    service.setFinishCallback(stopped, [&] { ++finishes; });
    service.stopSound(stopped);
    frames(service, 120);
    ASSERT_FALSE(service.isPlaying(ended));
    ASSERT_FALSE(service.isPlaying(stopped));
    const std::size_t logged = service.events().size();

    int callbackRuns = 0;
    for (SoundHandle handle : {kEmptySoundHandle, ended, stopped}) {
        callEverything(service, handle, callbackRuns);
        EXPECT_EQ(service.volume(handle), 0);
        EXPECT_EQ(service.currentTime(handle), 0);
        EXPECT_EQ(service.gain(handle), 0);
    }
    frames(service, 60);
    EXPECT_EQ(callbackRuns, 0);
    EXPECT_EQ(finishes, 0);  // stopped before its end: no finish callback, not even later
    EXPECT_EQ(service.events().size(), logged);  // in particular a second stop logs nothing
    EXPECT_EQ(service.playingCount(), 0u);
}

TEST_F(SoundServiceTest, MultiTrackMusicStartsSilentInStepAndFadesOneTrackUp) {
    const SoundHandle background = service.playMusicBackground("005");
    const std::vector<SoundHandle> tracks = service.playMultipleMusic(
        {"music/bgm26105001.mp3", "music/bgm26102040.mp3", "", "music/bgm26102012.mp3"});
    ASSERT_EQ(tracks.size(), 4u);
    EXPECT_EQ(tracks[2], kEmptySoundHandle);
    for (std::size_t slot : {0u, 1u, 3u}) {
        EXPECT_TRUE(service.isPlaying(tracks[slot])) << slot;
        EXPECT_EQ(service.volume(tracks[slot]), 0) << slot;
    }
    EXPECT_EQ(service.volume(background), 1);

    // Night: slot 2 up at once, before any frame has run.
    service.voiceFadeTo(tracks[1], 1, 0);
    EXPECT_EQ(service.volume(tracks[1]), 1);

    // Slot 1 fades up over 0.5 s: 1/30 more each frame, then it holds.
    service.voiceFadeTo(tracks[0], 1, 0.5);
    for (int k = 1; k <= 40; ++k) {
        service.advance(kFrame);
        EXPECT_NEAR(service.volume(tracks[0]), std::min(1.0, k / 30.0), 1e-9) << "frame " << k;
        EXPECT_EQ(service.volume(tracks[1]), 1);
        EXPECT_EQ(service.volume(tracks[3]), 0);
    }

    // Past several loops of the 1 s tracks: all still playing, at the same position.
    frames(service, 150);
    for (std::size_t slot : {0u, 1u, 3u}) {
        EXPECT_TRUE(service.isPlaying(tracks[slot]));
        EXPECT_NEAR(service.currentTime(tracks[slot]), service.currentTime(tracks[0]), 1e-12);
    }
    EXPECT_NEAR(service.currentTime(tracks[0]), 190 * kFrame - 3.0, 1e-9);

    // Leaving: the set stops, the separate background play does not.
    service.stopMultipleMusic();
    for (std::size_t slot : {0u, 1u, 3u}) EXPECT_FALSE(service.isPlaying(tracks[slot]));
    EXPECT_TRUE(service.isPlaying(background));
    service.stopMusic();
    EXPECT_FALSE(service.isPlaying(background));

    // A new set replaces a running one.
    const auto first = service.playMultipleMusic({"music/bgm26105001.mp3"});
    const auto second = service.playMultipleMusic({"music/bgm26102040.mp3"});
    EXPECT_FALSE(service.isPlaying(first[0]));
    EXPECT_TRUE(service.isPlaying(second[0]));
}

// The bathtub's water: a mark at 4.9 s seeks back to 0.612 s, so the middle of the sound repeats.
// A mark fires in the frame whose step reaches it (p0 < 4.9 <= p1) and the seek puts the position
// exactly at 0.612, dropping the rest of that step. The loop then takes 4.288 s rounded up to whole
// frames: 0.612 + 257/60 = 4.8953 falls short, 0.612 + 258/60 = 4.912 crosses.
TEST(SoundServiceLoopTest, MarkAt4_9SeekingTo0_612FiresEvery258Frames) {
    SoundService service;  // the shipped manifest
    const SoundHandle water = service.effects().play("sfx26105023", false);
    ASSERT_NE(water, kEmptySoundHandle);
    std::vector<int> fired;
    int frame = 0;
    service.setTimeCallback(water, 4.9, [&] {
        fired.push_back(frame);
        EXPECT_NEAR(service.currentTime(water), 4.9, 1e-12);
        service.setCurrentTime(water, 0.612);
    }, false);
    int finishes = 0;
    service.setFinishCallback(water, [&] { ++finishes; });

    for (frame = 1; frame <= 294 + 3 * 258; ++frame) {
        service.advance(kFrame);
        if (!fired.empty() && fired.back() == frame) {
            EXPECT_EQ(service.currentTime(water), 0.612);
        }
    }
    ASSERT_EQ(fired, (std::vector<int>{294, 294 + 258, 294 + 2 * 258, 294 + 3 * 258}));
    EXPECT_GE(258 * kFrame, 4.288);
    EXPECT_LT(258 * kFrame, 4.288 + kFrame);

    // The water stops running: the mark goes and the sound plays out to its end, once.
    service.clearTimeCallback(water);
    const double rest = service.manifest().find(SoundKind::Effect, "sfx26105023")->duration - 0.612;
    const int toEnd = static_cast<int>(std::ceil(rest / kFrame - 1e-9));
    frames(service, toEnd - 1);
    EXPECT_TRUE(service.isPlaying(water));
    frames(service, 1);
    EXPECT_FALSE(service.isPlaying(water));
    frames(service, 600);
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SoundServiceTest, TimeCallbackWithOnceFiresAtTheFirstCrossingOnly) {
    const SoundHandle h = service.effects().play("sfx00000001");  // loops every 1 s
    int every = 0;
    int once = 0;
    service.setTimeCallback(h, 0.5, [&] { ++every; }, false);
    service.setTimeCallback(h, 0.5, [&] { ++once; }, true);
    frames(service, 60 * 3);
    EXPECT_EQ(every, 3);
    EXPECT_EQ(once, 1);
    // A seek is a jump: passing over the mark does not fire it.
    service.setCurrentTime(h, 0.4);
    service.setCurrentTime(h, 0.9);
    EXPECT_EQ(every, 3);
}

TEST_F(SoundServiceTest, NewFadeReplacesARunningOneAndZeroKeepsPlaying) {
    const SoundHandle h = service.voices().play("v000003");
    int firstDone = 0;
    service.voiceFadeOut(h, 1.0, [&] { ++firstDone; });
    frames(service, 30);
    EXPECT_NEAR(service.volume(h), 0.5, 1e-9);

    // The new fade starts from 0.5 and the replaced fade's callback never runs.
    service.voiceFadeTo(h, 1, 0.5);
    frames(service, 15);
    EXPECT_NEAR(service.volume(h), 0.75, 1e-9);
    frames(service, 15);
    EXPECT_EQ(service.volume(h), 1);
    frames(service, 60);
    EXPECT_EQ(firstDone, 0);

    // Faded out to 0: its callback runs in the frame the fade completes; the voice plays on.
    int outDone = 0;
    int doneFrame = -1;
    service.voiceFadeOut(h, 0.25, [&] { ++outDone; });
    for (int k = 1; k <= 20; ++k) {
        service.advance(kFrame);
        if (outDone == 1 && doneFrame < 0) doneFrame = k;
    }
    EXPECT_EQ(doneFrame, 15);
    EXPECT_EQ(outDone, 1);
    EXPECT_EQ(service.volume(h), 0);
    EXPECT_TRUE(service.isPlaying(h));
    const double at = service.currentTime(h);
    frames(service, 6);
    EXPECT_NEAR(service.currentTime(h), at + 0.1, 1e-9);

    // Fading in starts from silence.
    service.voiceFadeIn(h, 0.1);
    frames(service, 3);
    EXPECT_NEAR(service.volume(h), 0.5, 1e-9);
}

TEST_F(SoundServiceTest, FinishCallbackAtTheNaturalEndNotAfterStop) {
    struct Case {
        const char* name;
        bool stopAtOneSecond;
        int expectedFinishes;
    };
    for (const Case& c : {Case{"runs out", false, 1}, Case{"stopped", true, 0}}) {
        SCOPED_TRACE(c.name);
        service.reset();
        const SoundHandle h = service.effects().play("sfx00000002");  // 2 s
        int finishes = 0;
        int finishFrame = -1;
        SoundHandle next = kEmptySoundHandle;
        service.setFinishCallback(h, [&] {
            ++finishes;
            next = service.effects().play("sfx00000001");  // a start sound's end starts its loop
        });
        for (int k = 1; k <= 180; ++k) {
            service.advance(kFrame);
            if (finishes == 1 && finishFrame < 0) finishFrame = k;
            if (k == 60 && c.stopAtOneSecond) service.stopSound(h);
        }
        EXPECT_EQ(finishes, c.expectedFinishes);
        EXPECT_FALSE(service.isPlaying(h));
        if (c.expectedFinishes == 1) {
            EXPECT_EQ(finishFrame, 120);
            // The 1 s loop sound began at 0 s in frame 120; 60 frames later it has wrapped to 0.
            EXPECT_NEAR(service.currentTime(next), 0.0, 1e-9);
            EXPECT_TRUE(service.isPlaying(next));
            EXPECT_EQ(typesOf(service.events()),
                      (std::vector<SoundEventType>{SoundEventType::Play, SoundEventType::End, SoundEventType::Play}));
            EXPECT_NEAR(service.events()[1].time, 2.0, 1e-9);
        } else {
            EXPECT_EQ(typesOf(service.events()),
                      (std::vector<SoundEventType>{SoundEventType::Play, SoundEventType::Stop}));
        }
    }
}

TEST_F(SoundServiceTest, PositionalAttenuation) {
    struct Case {
        const char* name;
        double sourceX;
        std::optional<std::pair<double, double>> distances;  // none: the defaults 840 / 1680
        double listenerX;
        double expected;
    };
    const Case cases[] = {
        {"on the listener", 500, std::nullopt, 500, 1},
        {"inside near", 0, std::nullopt, 600, 1},
        {"at near", 0, std::nullopt, 840, 1},
        {"half way", 0, std::nullopt, 1260, 0.5},
        {"half way, other side", 0, std::nullopt, -1260, 0.5},
        {"at far", 0, std::nullopt, 1680, 0},
        {"beyond far", 0, std::nullopt, 3000, 0},
        {"short range between", 1000, std::pair{200.0, 300.0}, 1250, 0.5},
        {"short range beyond", 1000, std::pair{200.0, 300.0}, 1301, 0},
        {"water: near V.w_2+200, far V.w+600, a quarter in", 4675.8, std::pair{840.0, 1880.0}, 4675.8 - 1100, 0.75},
    };
    EXPECT_EQ(service.defaultNearDistance(), 840);
    EXPECT_EQ(service.defaultFarDistance(), 1680);
    const SoundHandle h = service.effects().play("sfx00000001");
    service.voiceFadeTo(h, 0.5, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.setSoundAreaCenter({c.listenerX, 0});
        if (c.distances) {
            service.setSoundArea(h, {c.sourceX, 0}, c.distances->first, c.distances->second);
        } else {
            service.setSoundArea(h, {c.sourceX, 0});
        }
        EXPECT_NEAR(service.attenuation(h), c.expected, 1e-9);
        EXPECT_NEAR(service.gain(h), 0.5 * c.expected, 1e-9);
        EXPECT_NEAR(service.events().back().value, c.expected, 1e-9);
    }
    // The listener is whatever was set last: moving it changes the attenuation of a running sound.
    service.setSoundArea(h, {0, 0});
    service.setSoundAreaCenter({1680, 0});
    EXPECT_EQ(service.attenuation(h), 0);
    service.setSoundAreaCenter({1260, 0});
    EXPECT_NEAR(service.attenuation(h), 0.5, 1e-9);
    // Ending the attenuation leaves the sound playing at its own volume.
    service.stopSoundArea(h);
    EXPECT_EQ(service.attenuation(h), 1);
    EXPECT_TRUE(service.isPlaying(h));
    // The defaults follow the screen width.
    service.setScreenWidth(1024);
    EXPECT_EQ(service.defaultNearDistance(), 712);
    EXPECT_EQ(service.defaultFarDistance(), 1424);
}

TEST_F(SoundServiceTest, ACallbackThatThrowsIsReportedAndTheFrameGoesOn) {
    std::vector<std::string> reported;
    service.setErrorHook([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reported.emplace_back(e.what());
        }
    });
    const SoundHandle first = service.effects().play("sfx00000002");
    const SoundHandle second = service.effects().play("sfx00000002");
    service.setTimeCallback(first, 0.5, [&] {
        service.setCurrentTime(first, 0.1);
        throw std::runtime_error("mark failed");
    });
    service.setFinishCallback(second, [] { throw std::runtime_error("finish failed"); });
    EXPECT_NO_THROW(frames(service, 30));
    EXPECT_EQ(reported, std::vector<std::string>{"mark failed"});
    // The seek made before the throw holds, and the other play moved on in the same frames.
    EXPECT_EQ(service.currentTime(first), 0.1);
    EXPECT_NEAR(service.currentTime(second), 0.5, 1e-9);
    EXPECT_NO_THROW(frames(service, 90));
    EXPECT_EQ(reported.back(), "finish failed");
    EXPECT_FALSE(service.isPlaying(second));
    EXPECT_TRUE(service.isPlaying(first));

    // Without a hook of its own the service hands the error to the engine's error handler.
    service.setErrorHook({});
    std::vector<std::string> engineReports;
    engine::ErrorHandler::Fn previous =
        engine::ErrorHandler::install([&](const engine::ErrorInfo& info) { engineReports.push_back(info.message); });
    const SoundHandle third = service.effects().play("sfx00000002");
    service.voiceFadeOut(third, 0, [] { throw std::runtime_error("fade failed"); });
    engine::ErrorHandler::install(std::move(previous));
    EXPECT_EQ(engineReports, std::vector<std::string>{"fade failed"});
}

TEST_F(SoundServiceTest, LogAndObserverRecordEachChange) {
    std::vector<SoundEvent> observed;
    service.setObserver([&](const SoundEvent& e) { observed.push_back(e); });
    const SoundHandle h = service.effects().play("sfx00000002");
    frames(service, 6);
    service.setCurrentTime(h, 1.5);
    service.voiceFadeTo(h, 0.2, 0.1);
    frames(service, 6);
    service.setSoundArea(h, {0, 0}, 100, 200);
    service.stopSound(h);
    service.unloadMusics();

    const std::vector<SoundEventType> expected{SoundEventType::Play, SoundEventType::Seek, SoundEventType::Fade,
                                               SoundEventType::Volume, SoundEventType::Area, SoundEventType::Stop,
                                               SoundEventType::Unload};
    ASSERT_EQ(typesOf(service.events()), expected);
    EXPECT_EQ(typesOf(observed), expected);
    const auto& e = service.events();
    for (std::size_t i = 0; i + 1 < e.size(); ++i) {
        EXPECT_EQ(e[i].kind, SoundKind::Effect);
        EXPECT_EQ(e[i].id, "sfx00000002");
        EXPECT_EQ(e[i].handle, h);
    }
    EXPECT_EQ(e[0].seconds, 2.0);                  // the play's length
    EXPECT_NEAR(e[1].time, 0.1, 1e-9);             // seek after 6 frames ...
    EXPECT_EQ(e[1].value, 1.5);                    // ... to 1.5 s
    EXPECT_EQ(e[2].value, 0.2);                    // fade target
    EXPECT_EQ(e[2].seconds, 0.1);
    EXPECT_NEAR(e[3].time, 0.2, 1e-9);             // target reached 6 frames later
    ASSERT_TRUE(e[4].area.has_value());
    EXPECT_EQ(e[4].area->farDistance, 200);
    EXPECT_EQ(e[6].handle, kEmptySoundHandle);
}

}  // namespace
}  // namespace zk
