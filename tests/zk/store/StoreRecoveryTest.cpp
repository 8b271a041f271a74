/*
 * Damages, locks or misplaces store files on disk, then opens them through Store and checks what
 * it returns, what it logs and what is left in the folder. Two parameterized suites run one test
 * body over a table of cases, where a callback prepares the file or path before the open. Damage
 * is done with plain file writes, or with SQL over a second SQLite connection that sees only what
 * the store has committed. LogCapture stands around the calls under test, so the number of log
 * lines is part of what is checked.
 */
#include "zk/store/Store.h"

#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "zk/store/LogCapture.h"
#include "zk/store/TempDir.h"

namespace zk {
namespace {

using nlohmann::json;
using test::LogCapture;
using test::TempDir;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a file that was never moved shows up
// as a mismatch against non-empty bytes.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    // Opening with both in and out keeps the bytes outside the written range, where out alone
    // would empty the file. The file must already exist.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string noise(std::size_t size) {
    // The fixed seed gives the same bytes on every run, so a failing case can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// A database of many pages, closed so that everything is in the main file.
void fillStore(const fs::path& file) {
    // 200 tables of 1000 letters make over 200000 bytes, some 49 pages of 4096 bytes or more, so
    // the page ranges overwritten by the tests lie inside the file. The store closes when the
    // function returns, before a caller touches the file.
    Store store;
    ASSERT_TRUE(store.open(file));
    for (int i = 0; i < 200; ++i) {
        std::string key = "T";
        key += std::to_string(i);
        store.setTable(key, json{{"fill", std::string(1000, 'a' + i % 26)}});
    }
}

// The name becomes part of the test's name, so it must be unique in the suite and made of letters,
// digits or underscores. The damage runs on a closed, filled store file.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

class StoreDamagedFile : public testing::TestWithParam<DamageCase> {};

// The cases reach different parts of the file. PagesOverwritten writes 3 * 4096 = 12288 bytes from
// byte 8192 on and leaves the first two pages whole, so the header still looks right;
// HeaderOverwritten replaces just the 100 bytes of the SQLite header.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreDamagedFile,
    testing::Values(
        DamageCase{"Garbage", [](const fs::path& f) { writeBytes(f, noise(fs::file_size(f))); }},
        DamageCase{"PlainText", [](const fs::path& f) {
                       // writeBytes does not shorten a file, so without this the 25 bytes of text
                       // would be followed by the rest of the database.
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
    // Read after the damage and before the open: the file moved aside must hold exactly these
    // bytes.
    const std::string damaged = readBytes(file);
    // An earlier damaged file already took the first name.
    std::ofstream(dir / "store.db.corrupt-1") << "older";

    LogCapture log;
    Store store;
    // Damage does not make the open fail: the store comes up empty at the same path.
    EXPECT_TRUE(store.open(file));
    const fs::path aside = dir / "store.db.corrupt-2";
    // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files.
    EXPECT_TRUE(readBytes(aside) == damaged);
    EXPECT_EQ(readBytes(dir / "store.db.corrupt-1"), "older");
    std::vector<std::string> warnings = log.lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(aside.string()), std::string::npos) << warnings[0];

    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(store.setNumber("N", 1));
    ASSERT_TRUE(store.flush());
    Store reopened;
    // Drops the warning about the damage, so that the size checked below counts just what the
    // reopening logs.
    log.clear();
    ASSERT_TRUE(reopened.open(file));
    EXPECT_EQ(reopened.getNumber("N"), 1.0);
    EXPECT_EQ(log.size(), 0u);
}

TEST(StoreRecovery, WriteAheadLogOfADamagedFileMovesWithIt) {
    TempDir dir;
    fillStore(dir / "live.db");
    // The writer stays open while the files are copied. SQLite moves the log into the main file
    // and deletes it when the last connection closes, which would leave no log to copy.
    Store writer;
    ASSERT_TRUE(writer.open(dir / "live.db"));
    writer.setNumber("N", 1);
    // Copy the file while its write-ahead log exists, as after a crash, then damage pages of the
    // copy that the log does not hold.
    ASSERT_TRUE(fs::exists(dir / "live.db-wal"));
    fs::copy_file(dir / "live.db", dir / "store.db");
    // SQLite finds a log by the database's name plus "-wal", so the copy has to be renamed along
    // with its database.
    fs::copy_file(dir / "live.db-wal", dir / "store.db-wal");
    // Overwrites 20 pages from byte 16384 up to byte 98304. The first four pages, with the header,
    // stay as they were.
    writeBytes(dir / "store.db", noise(20 * 4096), 4 * 4096);
    const std::string damaged = readBytes(dir / "store.db");
    const std::string wal = readBytes(dir / "store.db-wal");

    LogCapture log;
    Store store;
    EXPECT_TRUE(store.open(dir / "store.db"));
    EXPECT_TRUE(readBytes(dir / "store.db.corrupt-1") == damaged);
    // The suffix comes after the new name, so the moved pair still belongs together for SQLite.
    EXPECT_TRUE(readBytes(dir / "store.db.corrupt-1-wal") == wal);
    EXPECT_EQ(store.getNumber("N"), std::nullopt);
}

TEST(StoreRecovery, EmptyFileIsAFreshStoreNotADamagedOne) {
    TempDir dir;
    // The temporary stream creates a file of zero bytes, which SQLite takes as a new database.
    std::ofstream(dir / "store.db").flush();
    LogCapture log;
    Store store;
    EXPECT_TRUE(store.open(dir / "store.db"));
    EXPECT_TRUE(store.setNumber("N", 1));
    EXPECT_EQ(log.size(), 0u);
    EXPECT_FALSE(fs::exists(dir / "store.db.corrupt-1"));
}

// The kept copies of a key, as (kind, value as text) in the order they were kept.
std::vector<std::pair<std::string, std::string>> keptCopies(const fs::path& file, const char* key) {
    std::vector<std::pair<std::string, std::string>> copies;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    // The cast lets copies of any stored type be compared as text.
    if (sqlite3_prepare_v2(db, "SELECT kind, CAST(value AS TEXT) FROM store_kept WHERE key = ?1 ORDER BY rowid", -1,
                           &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        while (sqlite3_step(st) == SQLITE_ROW)
            copies.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    }
    // The statement has to be finalized before the close, because sqlite3_close refuses a
    // connection that still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return copies;
}

void rawExec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(StoreKeptCopies, AValueReadAsAbsentIsKeptOnceBeforeAnythingReplacesIt) {
    TempDir dir;
    const fs::path file = dir / "store.db";
    Store store;
    ASSERT_TRUE(store.open(file));
    // Writes a table text cut off in the middle, behind the open store's back. The 1 and the empty
    // package are the row that setCommon(true) makes the store look up.
    rawExec(file, "INSERT INTO store_entries VALUES(1, '', 'HOME', 'table', '[{\"node\":\"S_bed\"')");

    store.setCommon(true);
    LogCapture log;
    EXPECT_FALSE(store.getTable("HOME"));
    EXPECT_FALSE(store.getTable("HOME"));  // read again: still one copy
    EXPECT_FALSE(store.getNumber("HOME"));
    // Each of the three failed reads warns, the one asking for a number too, though only one copy
    // is kept.
    ASSERT_EQ(log.lines(engine::LogLevel::Warning).size(), 3u);
    EXPECT_NE(log.lines(engine::LogLevel::Warning)[0].find("a copy of it is kept in the table store_kept of " +
                                                           file.string()),
              std::string::npos)
        << log.lines(engine::LogLevel::Warning)[0];
    ASSERT_TRUE(store.setTable("HOME", json::array()));
    // Commits the new value, so that the other connection can find the row and change it.
    ASSERT_TRUE(store.flush());
    rawExec(file, "UPDATE store_entries SET value = 'garbage' WHERE key = 'HOME'");
    EXPECT_FALSE(store.getTable("HOME"));

    const auto copies = keptCopies(file, "HOME");
    // The cut text was read three times and kept once; the later garbage is a different value and
    // gets its own copy.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0], std::make_pair(std::string("table"), std::string("[{\"node\":\"S_bed\"")));
    EXPECT_EQ(copies[1], std::make_pair(std::string("table"), std::string("garbage")));
    // The kept copies are no stored values.
    ASSERT_EQ(store.entries().size(), 1u);
    // The row is of kind 'table' and holds garbage, so there are no leading entries to give,
    // unlike a damaged list kept entry by entry.
    EXPECT_EQ(store.getLeadingEntries("HOME"), std::nullopt);
}

TEST(StoreReadOnly, AFileThatCannotBeWrittenIsReadAndNeverWritten) {
    TempDir dir;
    const fs::path file = dir / "store.db";
    {
        // The inner scope closes the writer before the permissions change, so both values are in
        // the main file and no log is needed to read them.
        Store writer;
        ASSERT_TRUE(writer.open(file));
        writer.setNumber("N", 3);
        writer.setTable("T", json::array({1, 2}));
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string bytes = readBytes(file);

    LogCapture log;
    Store store;
    ASSERT_TRUE(store.open(file));
    EXPECT_TRUE(store.isReadOnly());
    EXPECT_EQ(store.getNumber("N"), 3.0);
    EXPECT_EQ(store.getTable("T"), json::array({1, 2}));
    EXPECT_FALSE(store.setNumber("N", 4));
    EXPECT_FALSE(store.remove("T"));
    EXPECT_EQ(store.getNumber("N"), 3.0);
    EXPECT_EQ(log.size(), 0u) << "the program says it once, not the store at every write";
    // Closed before the comparison, so that anything the close itself might write or leave behind
    // is caught too.
    store.close();
    EXPECT_TRUE(readBytes(file) == bytes);
    EXPECT_FALSE(fs::exists(dir / "store.db-wal"));
    EXPECT_FALSE(fs::exists(dir / "store.db-shm"));
}

// The callback sets up the obstacle inside the given folder and returns the path to open; reason
// is a part of the error line expected for it.
struct PathCase {
    const char* name;
    std::function<fs::path(const TempDir&)> make;
    const char* reason;
};

class StoreUnusablePath : public testing::TestWithParam<PathCase> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreUnusablePath,
    testing::Values(
        PathCase{"AFolder",
                 [](const TempDir& d) {
                     fs::create_directory(d / "store.db");
                     return d / "store.db";
                 },
                 "it is a folder"},
        PathCase{"InAFile",
                 [](const TempDir& d) {
                     std::ofstream(d / "file") << "x";
                     return d / "file" / "store.db";
                 },
                 "is not a folder"},
        PathCase{"InAMissingFolder", [](const TempDir& d) { return d / "missing" / "store.db"; }, "does not exist"},
        PathCase{"NoFileInAReadOnlyFolder",
                 [](const TempDir& d) {
                     fs::create_directory(d / "locked");
                     // Read and execute still let the folder be listed and entered, which the
                     // listings in the test need; without write no file can be made in it.
                     fs::permissions(d / "locked", fs::perms::owner_read | fs::perms::owner_exec);
                     return d / "locked" / "store.db";
                 },
                 "is read-only"},
        PathCase{"NotARegularFile",
                 [](const TempDir&) { return fs::path("/dev/null"); }, "it is not a regular file"}),
    [](const testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

TEST_P(StoreUnusablePath, IsRefusedWithOneLineAndNothingIsMade) {
    TempDir dir;
    // The obstacle is made before the first listing, so the two listings differ only by what the
    // open itself adds or removes.
    const fs::path path = GetParam().make(dir);
    std::vector<fs::path> before;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) before.push_back(e.path());

    LogCapture log;
    Store store;
    EXPECT_FALSE(store.open(path));
    const auto errors = log.lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
    EXPECT_TRUE(store.file().empty());
    std::vector<fs::path> after;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) after.push_back(e.path());
    EXPECT_EQ(after, before);
    // Gives the owner's rights back, since a folder without write permission does not let its
    // entries be deleted. The add option leaves the other bits alone.
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
    for (const auto& e : fs::recursive_directory_iterator(dir.path()))
        if (e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
}

// A number read where a small whole number is wanted, but out of its range or with a fraction:
// it reads as the fallback with one warning, and is kept aside as any value that cannot be read.
TEST(StoreKeptCopies, ANumberThatIsNoWholeNumberOfItsRangeIsKeptAndReadAsTheFallback) {
    struct Case {
        const char* name;
        double stored;
    };
    // The range asked for below is 0 to 100. 2147483648 is one more than a 32-bit int can hold,
    // 2.5 lies inside the range but has a fraction, and -1 is whole but just under it.
    const Case cases[] = {{"infinity", std::numeric_limits<double>::infinity()},
                          {"minusInfinity", -std::numeric_limits<double>::infinity()},
                          {"huge", 1e308},
                          {"twoToThe31", 2147483648.0},
                          {"fraction", 2.5},
                          {"belowTheRange", -1}};
    TempDir dir;
    const fs::path file = dir / "store.db";
    Store store;
    ASSERT_TRUE(store.open(file));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(store.setNumber(c.name, c.stored));
        // A new capture for each case, so the single warning expected is that of this read.
        LogCapture log;
        EXPECT_EQ(store.getWholeNumber(c.name, 0, 100, 7), 7);
        ASSERT_EQ(log.lines(engine::LogLevel::Warning).size(), 1u);
        EXPECT_NE(log.lines(engine::LogLevel::Warning)[0].find("a copy of it is kept"), std::string::npos)
            << log.lines(engine::LogLevel::Warning)[0];
        // keptCopies reads through its own connection and finds the copy only once it is
        // committed.
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(keptCopies(file, c.name).size(), 1u);
    }
    // 100 is the upper bound itself and is still accepted.
    ASSERT_TRUE(store.setNumber("inRange", 100));
    LogCapture log;
    EXPECT_EQ(store.getWholeNumber("inRange", 0, 100, 7), 100);
    // An absent key gives the fallback silently; only a stored value that does not fit is warned
    // about.
    EXPECT_EQ(store.getWholeNumber("absent", 0, 100, 7), 7);
    EXPECT_EQ(log.size(), 0u);
}

}  // namespace
}  // namespace zk
