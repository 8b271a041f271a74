/*
 * Counts, places and colours the particles of an emitter while the director is stepped one frame
 * at a time. Most tests start from steadyEffect, whose round numbers let the live count of a frame
 * be worked out by hand. Emitters join the scene from the ExtrasTest fixture and are then read
 * through their getters. The tests on effect names also use the log lines the fixture collects, to
 * see that an unknown name is reported once and a known one not at all.
 */
#include <functional>
#include <map>

#include "ExtrasTest.h"
#include "engine/particles/ParticleEffectTable.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using engine::ParticleSettings;
using engine::ParticleSystem;

using ParticleSystemTest = ExtrasTest;

// 60 particles a second that live 0.5 s: one is born each frame and lives 30 frames,
// so a running emitter holds min(frames, 30) particles.
ParticleSettings steadyEffect(double duration) {
    ParticleSettings s;
    s.emissionRate = 60;
    s.life = 0.5;
    s.duration = duration;
    // Particles without speed stay at their birth point, so the position test can compare exact
    // coordinates.
    s.speed = 0;
    return s;
}

// One run of 80 frames, with an optional change of course half way.
struct EmitterCase {
    const char* what;
    double duration;
    bool autoRemove;
    // Runs after frame 40 has been stepped but before that frame's count is compared, which is why
    // a reset shows 0 at 40 and its first new particle at 41.
    std::function<void(ParticleSystem&)> atFrame40;  // may be empty
    std::map<int, std::size_t> liveAt;               // frame -> live particles
    bool activeAtEnd;
    bool inSceneAtEnd;  // after frame 80
};

TEST_F(ParticleSystemTest, StopResetZeroDurationAndBurstCountLiveParticlesFrameByFrame) {
    // A particle born in frame f is gone in frame f + 30. In the restarted burst, births fall in
    // frames 41 to 55; by frame 80 those of 41 to 50 have died, which leaves 5. In the stopped
    // loop the last birth is in frame 40, so one particle remains at 69 and none at 70.
    const std::vector<EmitterCase> cases{
        // A stopped loop emits nothing more; its particles die 30 frames later; the
        // node stays even with auto-remove on.
        {"stop", ParticleSettings::kLoop, true, [](ParticleSystem& p) { p.stopSystem(); },
         {{1, 1}, {30, 30}, {40, 30}, {41, 29}, {69, 1}, {70, 0}, {80, 0}}, false, true},
        // A reset kills the live ones and emits again from the start.
        {"reset", ParticleSettings::kLoop, true, [](ParticleSystem& p) { p.resetSystem(); },
         {{39, 30}, {40, 0}, {41, 1}, {50, 10}, {70, 30}, {80, 30}}, true, true},
        // Duration 0 stops like stopSystem.
        {"duration 0", ParticleSettings::kLoop, true, [](ParticleSystem& p) { p.setDuration(0); },
         {{40, 30}, {41, 29}, {70, 0}}, false, true},
        // A 0.25 s burst emits in frames 1-15; its last particle dies in frame 45 and
        // the node then removes itself.
        {"burst", 0.25, true, {}, {{15, 15}, {16, 15}, {30, 15}, {31, 14}, {44, 1}, {45, 0}}, false, false},
        {"burst kept by its owner", 0.25, false, {}, {{15, 15}, {45, 0}, {80, 0}}, false, true},
        // Restarting a finished burst kept by its owner runs it again.
        {"burst restarted", 0.25, false, [](ParticleSystem& p) { p.resetSystem(); },
         {{40, 0}, {41, 1}, {45, 5}, {55, 15}, {56, 15}, {80, 5}}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh director and scene in place of those from SetUp, so no emitter of
        // an earlier case is stepped along with this one.
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        auto emitter = ParticleSystem::createWithSettings("test", steadyEffect(c.duration));
        emitter->setAutoRemoveOnFinish(c.autoRemove);
        scene->addChild(emitter);
        for (int f = 1; f <= 80; ++f) {
            stepFrames(1);
            if (f == 40 && c.atFrame40) c.atFrame40(*emitter);
            auto it = c.liveAt.find(f);
            if (it != c.liveAt.end()) {
                EXPECT_EQ(emitter->getParticleCount(), it->second) << "frame " << f;
            }
            // The burst's last particle is still alive in frame 44, so the node must still be
            // there. Removal as soon as emission ends, in frame 15, would fail here.
            if (f == 44 && c.duration > 0 && c.autoRemove) {
                EXPECT_EQ(emitter->getParent(), scene.get());
            }
        }
        // The local pointer keeps the emitter alive after it has left the scene, so it can still
        // be asked.
        EXPECT_EQ(emitter->isActive(), c.activeAtEnd);
        EXPECT_EQ(emitter->getParent() == scene.get(), c.inSceneAtEnd);
    }
}

TEST_F(ParticleSystemTest, LiveParticlesNeverExceedTheCap) {
    ParticleSettings s = steadyEffect(ParticleSettings::kLoop);
    s.emissionRate = 600;  // ten a frame
    // Two seconds are 120 frames, so nothing dies during the loop: 1200 births are due and the cap
    // alone holds the count down.
    s.life = 2;
    auto emitter = ParticleSystem::createWithSettings("dense", s);
    scene->addChild(emitter);
    for (int f = 0; f < 120; ++f) {
        stepFrames(1);
        ASSERT_LE(emitter->getParticleCount(), ParticleSystem::kMaxParticles);
    }
    // Without this, an emitter that gives too few particles would pass the loop above.
    EXPECT_EQ(emitter->getParticleCount(), ParticleSystem::kMaxParticles);
}

TEST_F(ParticleSystemTest, GroupedParticlesMoveWithTheParentFreeOnesStayWhereBorn) {
    for (auto type : {ParticleSystem::PositionType::Grouped, ParticleSystem::PositionType::Free}) {
        auto holder = engine::Node::create();
        holder->setPosition(100, 100);
        scene->addChild(holder);
        auto emitter = ParticleSystem::createWithSettings("still", steadyEffect(ParticleSettings::kLoop));
        emitter->setPositionType(type);
        holder->addChild(emitter);
        stepFrames(5);
        holder->setPosition(300, 120);
        // Stopped before the next step, so that no sixth particle is born at the holder's new
        // place. The five alive are far from their 30 frames.
        emitter->stopSystem();
        stepFrames(1);
        ASSERT_EQ(emitter->getParticleCount(), 5u);
        // The emitter sits at the holder's origin, so free particles keep the (100, 100) of their
        // birth and grouped ones follow to (300, 120).
        engine::Vec2 expected = type == ParticleSystem::PositionType::Free ? engine::Vec2{100, 100} : engine::Vec2{300, 120};
        for (const auto& p : emitter->getParticles()) {
            EXPECT_DOUBLE_EQ(emitter->particleWorldPosition(p).x, expected.x);
            EXPECT_DOUBLE_EQ(emitter->particleWorldPosition(p).y, expected.y);
        }
        holder->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, UnknownEffectNameIsLoggedOnceAndStillGivesARunningEmitter) {
    auto first = ParticleSystem::create("no_such_effect_for_this_test");
    auto second = ParticleSystem::create("no_such_effect_for_this_test");
    EXPECT_EQ(warningsAbout("no_such_effect_for_this_test"), 1u);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getName(), "no_such_effect_for_this_test");
    // An unknown name falls back to the table's default effect but keeps the name that was asked
    // for.
    EXPECT_EQ(second->getSettings().duration, engine::ParticleEffectTable::defaultEffect().duration);
    scene->addChild(second);
    stepFrames(1);
    EXPECT_GT(second->getParticleCount(), 0u);

    // Particle files are not shipped: same default, one line per path.
    auto fromFile = ParticleSystem::createFromFile("particles/not_shipped_for_this_test.plist");
    // The result is dropped; this second call is there to show that the path is not logged again.
    ParticleSystem::createFromFile("particles/not_shipped_for_this_test.plist");
    EXPECT_EQ(warningsAbout("not_shipped_for_this_test.plist"), 1u);
    EXPECT_EQ(fromFile->getName(), "particles/not_shipped_for_this_test.plist");
}

TEST_F(ParticleSystemTest, DescribedEffectsNeedNoLogLineAndKeepTheirKind) {
    auto spray = ParticleSystem::create("car_wash1");
    auto burst = ParticleSystem::create("car_zhakai");
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(spray->getDuration(), ParticleSettings::kLoop);
    EXPECT_GT(burst->getDuration(), 0);
    // The texture path is derived from the effect's name, whereas setTexture below takes its path
    // as given.
    EXPECT_EQ(spray->getTexturePath(), "particles/car_wash1.png");
    spray->setTexture("particles/note/2.png");
    EXPECT_EQ(spray->getTexturePath(), "particles/note/2.png");
}

TEST_F(ParticleSystemTest, ColourGoesFromStartToEndOverAParticlesLife) {
    auto emitter = ParticleSystem::createWithSettings("tint", steadyEffect(ParticleSettings::kLoop));
    emitter->setStartColor({200, 0, 100, 255});
    emitter->setEndColor({0, 200, 100, 55});
    engine::Particle p;
    p.life = 1;
    p.age = 0.5;
    // At half its life each channel is midway: 200 to 0 and 0 to 200 both give 100, and alpha 255
    // to 55 gives 155.
    EXPECT_EQ(emitter->particleColor(p), (engine::Color4{100, 100, 100, 155}));
}

}  // namespace
