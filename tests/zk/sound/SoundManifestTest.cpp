/*
 * Checks how sound ids are turned into manifest entries and how the manifest is read. One test
 * maps music ids to file names, one looks up ids in the embedded table, and one parses damaged
 * JSON. A bad field costs only that field, a bad entry or section only itself, and text that is
 * not JSON leaves an empty manifest. Log captures are made before the parsing so that its messages
 * are counted.
 */
#include "zk/sound/SoundManifest.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "zk/store/LogCapture.h"

namespace zk {
namespace {

TEST(SoundManifestTest, MusicIdsAndPathsNameFiles) {
    // A short id replaces the end of the name: three digits follow bgm26102, four follow bgm2610
    // and five follow bgm261, so "9001" gives bgm26109001. A path loses its folder and extension.
    // Two or six digits, or a path with no file name, give no key.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"005", "bgm26102005"},
        {"043", "bgm26102043"},
        {"9001", "bgm26109001"},
        {"5004", "bgm26105004"},
        {"02022", "bgm26102022"},
        {"23001", "bgm26123001"},
        {"music/bgm26105001.mp3", "bgm26105001"},
        {"bgm26102040", "bgm26102040"},
        {"12", std::nullopt},
        {"123456", std::nullopt},
        {"", std::nullopt},
        {"music/", std::nullopt},
    };
    for (const auto& [input, expected] : cases) {
        // The quotes make an empty input visible in a failure message.
        EXPECT_EQ(SoundManifest::musicKey(input), expected) << '"' << input << '"';
    }
}

// The shipped table: the ids the game plays, lengths that outlast the time marks set on them, and
// the sounds that run until they are stopped.
TEST(SoundManifestTest, ShippedManifestCoversTheGame) {
    test::LogCapture log;
    const SoundManifest manifest = SoundManifest::embedded();
    EXPECT_TRUE(log.lines(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.lines(engine::LogLevel::Error).empty());
    EXPECT_GT(manifest.size(SoundKind::Effect), 250u);

    for (const char* id : {"sfx26101020", "17901001", "sfx26107022", "sfx26107046", "sfx26112021"}) {
        EXPECT_NE(manifest.find(SoundKind::Effect, id), nullptr) << id;
    }
    for (const char* id : {"v261001", "v261025", "v261091"}) EXPECT_NE(manifest.find(SoundKind::Voice, id), nullptr) << id;
    for (const char* id : {"005", "006", "008", "009", "011", "02022", "043", "9001", "23001", "5004", "5013",
                           "music/bgm26105001.mp3", "music/bgm26144003.mp3"}) {
        // Music is stored under its full file name, so the id is converted first; value() throws
        // if an id has no key, which fails the test at that point.
        EXPECT_NE(manifest.find(SoundKind::Music, SoundManifest::musicKey(id).value()), nullptr) << id;
    }

    // Each number is a time mark on that sound in seconds. The sound has to last longer than its
    // mark, or the play would be over before the mark is reached.
    const std::pair<const char*, double> marks[] = {
        {"sfx26105023", 5.0}, {"sfx26106001", 5.009}, {"sfx26116097", 8.322},
        {"sfx26116098", 13.395}, {"sfx26102011", 4.147},
    };
    for (const auto& [id, mark] : marks) {
        const SoundInfo* info = manifest.find(SoundKind::Effect, id);
        // Stops here because the checks below dereference the pointer.
        ASSERT_NE(info, nullptr) << id;
        EXPECT_GT(info->duration, mark) << id;
        EXPECT_FALSE(info->loop) << id << " loops through its marks, not by itself";
    }
    for (const char* id : {"sfx26109065", "sfx26109028", "sfx26109023", "sfx26119041"}) {
        EXPECT_TRUE(manifest.find(SoundKind::Effect, id)->loop) << id;
    }
    EXPECT_FALSE(manifest.find(SoundKind::Effect, "sfx26101020")->loop);
    EXPECT_TRUE(manifest.find(SoundKind::Music, "bgm26102005")->loop);
}

TEST(SoundManifestTest, BadEntriesAreReportedAndTheRestKept) {
    test::LogCapture log;
    // Each entry breaks one rule. A missing or negative duration falls back to 2 s for an effect
    // and 60 s for music, and a loop flag that is not a boolean becomes false while the duration
    // beside it is kept.
    const SoundManifest manifest = SoundManifest::parse(R"({
      "effects": {
        "good": {"duration": 1.5, "loop": true},
        "noDuration": {"loop": false},
        "negative": {"duration": -1},
        "badLoop": {"duration": 1, "loop": "yes"},
        "notAnObject": 4
      },
      "voices": [],
      "music": {"bgm26102005": {}}
    })");
    struct Row {
        SoundKind kind;
        const char* key;
        double duration;
        bool loop;
    };
    for (const Row& row : {Row{SoundKind::Effect, "good", 1.5, true}, Row{SoundKind::Effect, "noDuration", 2.0, false},
                           Row{SoundKind::Effect, "negative", 2.0, false}, Row{SoundKind::Effect, "badLoop", 1.0, false},
                           Row{SoundKind::Music, "bgm26102005", 60.0, false}}) {
        const SoundInfo* info = manifest.find(row.kind, row.key);
        ASSERT_NE(info, nullptr) << row.key;
        // Exact comparison is fine, as 1.5, 2, 1 and 60 have exact binary forms.
        EXPECT_EQ(info->duration, row.duration) << row.key;
        EXPECT_EQ(info->loop, row.loop) << row.key;
    }
    // With no object there are no fields to fall back on, so the entry is dropped instead of
    // filled with defaults.
    EXPECT_EQ(manifest.find(SoundKind::Effect, "notAnObject"), nullptr);
    EXPECT_EQ(manifest.size(SoundKind::Voice), 0u);
    // noDuration, negative, badLoop, notAnObject, the voices section, the music entry.
    EXPECT_EQ(log.lines(engine::LogLevel::Warning).size(), 6u);

    // Empties the capture so that the count below belongs to the second parse alone.
    log.clear();
    const SoundManifest broken = SoundManifest::parse("{ not json");
    // Broken text is reported as one error and does not throw.
    EXPECT_EQ(broken.size(SoundKind::Effect), 0u);
    EXPECT_EQ(log.lines(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace zk
