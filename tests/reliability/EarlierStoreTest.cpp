// A store file of an earlier version, which kept a saved layout in one row, played on by
// the program: the home opens from it as it was saved, and its first change is stored
// record by record.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/records/SavedLayouts.h"
#include "reliability/ChildProcess.h"
#include "reliability/KorvelRun.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

using nlohmann::json;

const std::string kLayoutKey = common::SavedLayouts::storeKey("9");
const std::string kEnter = "enter home nowBgPoint=-1000,0\nwait 0.5\n";

// Plays text on the store to its end and returns the whole trace. The temporary stream is
// destroyed at the end of its statement, so the script is flushed and closed before the child
// starts.
std::string runScript(const std::filesystem::path& store, const std::filesystem::path& script, const std::string& text) {
    std::ofstream(script) << text;
    ChildProcess run(KorvelRun::arguments(store, script));
    EXPECT_TRUE(run.started()) << KorvelRun::program();
    const ChildProcess::Exit e = run.wait();
    EXPECT_FALSE(e.signalled);
    EXPECT_EQ(e.code, 0);
    EXPECT_TRUE(KorvelRun::errors(run.output()).empty()) << KorvelRun::errors(run.output()).front();
    return run.output();
}

std::optional<json> storedLayout(const std::filesystem::path& file) {
    zk::Store store;
    if (!store.open(file)) return std::nullopt;
    store.setCommon(true);
    return store.getTable(kLayoutKey);
}

// The kind the layout's row names: "list" once it is kept record by record.
std::string storedKind(const std::filesystem::path& file) {
    // Asks SQLite directly, since the store's getter gives the table without its kind. The result
    // stays empty when the file does not open or the row is not there.
    sqlite3* db = nullptr;
    std::string kind;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT kind FROM store_entries WHERE shared = 1 AND key = ?1", -1, &st, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(st, 1, kLayoutKey.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) kind = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        // The kind was copied into a string above, because the column's text dies with the
        // statement. Finalizing a null statement, as after a failed prepare, does nothing.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return kind;
}

// Rewrites the file as the earlier version kept it: the layout's text in its row, and no
// table of list entries.
void asEarlierVersion(const std::filesystem::path& file, const json& layout) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE store_entries SET kind = 'table', value = ?2 WHERE shared = 1 AND key = ?1",
                                 -1, &st, nullptr),
              SQLITE_OK);
    const std::string text = *zk::TableText::encode(layout);
    sqlite3_bind_text(st, 1, kLayoutKey.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, text.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    // An UPDATE that matches no row also ends in SQLITE_DONE, so only the count shows that the
    // layout's row was rewritten.
    EXPECT_EQ(sqlite3_changes(db), 1);
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(st);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE store_list_entries", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(EarlierStoreFile, TheHomeOpensAsItWasSavedAndItsFirstChangeIsStoredRecordByRecord) {
    zk::test::TempDir dir;
    const std::filesystem::path file = dir / "store.sqlite";
    runScript(file, dir / "first.script", kEnter + "back\nwait 0.5\n");
    const std::optional<json> saved = storedLayout(file);
    ASSERT_TRUE(saved && saved->is_array() && !saved->empty());
    ASSERT_EQ(storedKind(file), "list");
    asEarlierVersion(file, *saved);
    // The rewritten row must read back as the same records, or the comparison after the second run
    // would prove nothing.
    ASSERT_EQ(storedLayout(file), saved);

    // The dump comes before the drag, so it shows the layout as opened, not as changed.
    const std::string trace = runScript(file, dir / "second.script",
                                        kEnter + "dump layout\ndrag @D_cup 640,560 0.2\nwait 0.3\n");
    // Stays null when no layout dump is found, which cannot equal the non-empty array saved.
    json opened;
    // Takes the lines that end in a newline: in "a\nbc\nd", start 0 and end 1 give "a", start 2
    // and end 4 give "bc", and "d" is left out. Text that is not JSON parses to a discarded value,
    // which is_object() turns away.
    for (std::size_t start = 0, end; (end = trace.find('\n', start)) != std::string::npos; start = end + 1) {
        const json line = json::parse(trace.substr(start, end - start), nullptr, false);
        if (line.is_object() && line.value("ev", "") == "dump" && line.value("what", "") == "layout")
            opened = line["data"]["records"];
    }
    EXPECT_EQ(opened, *saved) << "the home opens as it was saved";
    const std::vector<json> writes = KorvelRun::sharedWrites(trace, kLayoutKey);
    ASSERT_FALSE(writes.empty()) << "the cup's move is stored";
    // A later write replaces an earlier one, so the file is compared with the last one traced. An
    // empty optional equals no value, so a layout that cannot be read fails here too.
    EXPECT_EQ(storedLayout(file), writes.back());
    EXPECT_EQ(storedKind(file), "list");
}

}  // namespace
}  // namespace reliability
