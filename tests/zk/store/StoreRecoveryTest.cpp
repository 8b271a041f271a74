#include "zk/store/Store.h"

#include <fstream>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "zk/store/LogCapture.h"
#include "zk/store/TempDir.h"

namespace zk {
namespace {

using nlohmann::json;
using test::LogCapture;
using test::TempDir;
namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string noise(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A database of many pages, closed so that everything is in the main file.
void fillStore(const fs::path& file) {
    Store store;
    ASSERT_TRUE(store.open(file));
    for (int i = 0; i < 200; ++i) {
        std::string key = "T";
        key += std::to_string(i);
        store.setTable(key, json{{"fill", std::string(1000, 'a' + i % 26)}});
    }
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

class StoreDamagedFile : public testing::TestWithParam<DamageCase> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreDamagedFile,
    testing::Values(
        DamageCase{"Garbage", [](const fs::path& f) { writeBytes(f, noise(fs::file_size(f))); }},
        DamageCase{"PlainText", [](const fs::path& f) {
                       fs::resize_file(f, 0);
                       writeBytes(f, "these are not the droids\n");
                   }},
        DamageCase{"TruncatedToHalf", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        DamageCase{"TruncatedInsideTheHeader", [](const fs::path& f) { fs::resize_file(f, 50); }},
        DamageCase{"PagesOverwritten", [](const fs::path& f) { writeBytes(f, noise(3 * 4096), 2 * 4096); }},
        DamageCase{"HeaderOverwritten", [](const fs::path& f) { writeBytes(f, noise(100)); }}),
    [](const testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

TEST_P(StoreDamagedFile, IsMovedAsideAndAFreshStoreStarts) {
    TempDir dir;
    const fs::path file = dir / "store.db";
    fillStore(file);
    GetParam().damage(file);
    const std::string damaged = readBytes(file);
    // An earlier damaged file already took the first name.
    std::ofstream(dir / "store.db.corrupt-1") << "older";

    LogCapture log;
    Store store;
    EXPECT_TRUE(store.open(file));
    const fs::path aside = dir / "store.db.corrupt-2";
    EXPECT_TRUE(readBytes(aside) == damaged);
    EXPECT_EQ(readBytes(dir / "store.db.corrupt-1"), "older");
    std::vector<std::string> warnings = log.lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(aside.string()), std::string::npos) << warnings[0];

    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(store.setNumber("N", 1));
    Store reopened;
    log.clear();
    ASSERT_TRUE(reopened.open(file));
    EXPECT_EQ(reopened.getNumber("N"), 1.0);
    EXPECT_EQ(log.size(), 0u);
}

TEST(StoreRecovery, WriteAheadLogOfADamagedFileMovesWithIt) {
    TempDir dir;
    fillStore(dir / "live.db");
    Store writer;
    ASSERT_TRUE(writer.open(dir / "live.db"));
    writer.setNumber("N", 1);
    // Copy the file while its write-ahead log exists, as after a crash, then damage pages of the
    // copy that the log does not hold.
    ASSERT_TRUE(fs::exists(dir / "live.db-wal"));
    fs::copy_file(dir / "live.db", dir / "store.db");
    fs::copy_file(dir / "live.db-wal", dir / "store.db-wal");
    writeBytes(dir / "store.db", noise(20 * 4096), 4 * 4096);
    const std::string damaged = readBytes(dir / "store.db");
    const std::string wal = readBytes(dir / "store.db-wal");

    LogCapture log;
    Store store;
    EXPECT_TRUE(store.open(dir / "store.db"));
    EXPECT_TRUE(readBytes(dir / "store.db.corrupt-1") == damaged);
    EXPECT_TRUE(readBytes(dir / "store.db.corrupt-1-wal") == wal);
    EXPECT_EQ(store.getNumber("N"), std::nullopt);
}

TEST(StoreRecovery, EmptyFileIsAFreshStoreNotADamagedOne) {
    TempDir dir;
    std::ofstream(dir / "store.db").flush();
    LogCapture log;
    Store store;
    EXPECT_TRUE(store.open(dir / "store.db"));
    EXPECT_TRUE(store.setNumber("N", 1));
    EXPECT_EQ(log.size(), 0u);
    EXPECT_FALSE(fs::exists(dir / "store.db.corrupt-1"));
}

}  // namespace
}  // namespace zk
