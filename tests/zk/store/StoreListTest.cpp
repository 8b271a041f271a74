// Lists written entry by entry: what the file holds after every kind of change, what a
// failed write leaves, and files of an earlier version that hold a list in one row.
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "zk/store/EntryTexts.h"
#include "zk/store/LogCapture.h"
#include "zk/store/Store.h"
#include "zk/store/TempDir.h"

namespace zk {
namespace {

using nlohmann::json;
using test::EntryTexts;
using test::LogCapture;
using test::TempDir;

void rawExec(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// One text column of one row of the file, read by another connection: what another
// process finds there.
std::optional<std::string> rawText(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::optional<std::string> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
            sqlite3_column_type(st, 0) != SQLITE_NULL)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

json rec(const char* node, double x) { return {{"node", node}, {"params", {{"position", {x, 10}}}}}; }

std::optional<json> reopenedTable(const std::filesystem::path& file, const char* key,
                                  const char* package = "korvel_garage") {
    Store reopened;
    if (!reopened.open(file)) return std::nullopt;
    reopened.setPackage(package);
    return reopened.getTable(key);
}

class StoreListTest : public testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(store.open(file));
        store.setPackage("korvel_garage");
    }
    TempDir dir;
    std::filesystem::path file = dir / "store.db";
    Store store;
};

TEST_F(StoreListTest, OnlyTheEntriesThatChangedAreWrittenAndTheFileAlwaysHoldsTheWholeList) {
    ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(json::array({rec("A", 1), rec("B", 2), rec("C", 3)})).views));
    ASSERT_TRUE(store.setNumber("WRITTEN", 0));
    ASSERT_TRUE(store.flush());
    // The file counts every entry row written (inserted, replaced or changed) under WRITTEN.
    rawExec(file, "CREATE TRIGGER counted AFTER INSERT ON store_list_entries BEGIN"
                  " UPDATE store_entries SET value = value + 1 WHERE key = 'WRITTEN'; END;"
                  "CREATE TRIGGER countedChange AFTER UPDATE ON store_list_entries BEGIN"
                  " UPDATE store_entries SET value = value + 1 WHERE key = 'WRITTEN'; END");
    std::size_t told = 0;
    store.setObserver([&](const Store::Entry& entry) { told += entry.key == "L"; });
    struct Case {
        const char* what;
        json list;
        double written;  // entry rows written
    };
    const Case cases[] = {
        {"one entry changed", json::array({rec("A", 1), rec("B", 20), rec("C", 3)}), 1},
        {"the same list", json::array({rec("A", 1), rec("B", 20), rec("C", 3)}), 0},
        {"an entry added at the end", json::array({rec("A", 1), rec("B", 20), rec("C", 3), rec("D", 4)}), 1},
        {"the last two gone", json::array({rec("A", 1), rec("B", 20)}), 0},
        {"an entry put in front", json::array({rec("Z", 0), rec("A", 1), rec("B", 20)}), 3},
        {"a fraction made a whole number",
         json::array({{{"node", "Z"}, {"params", {{"position", {0, 10}}}}}, rec("A", 1), rec("B", 20)}), 1},
        {"emptied", json::array(), 0},
        {"filled again", json::array({rec("A", 1), rec("B", 2)}), 2},
    };
    std::size_t changes = 0;
    for (const Case& c : cases) {
        const double before = *store.getNumber("WRITTEN");
        ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(c.list).views)) << c.what;
        EXPECT_EQ(*store.getNumber("WRITTEN") - before, c.written) << c.what;
        EXPECT_EQ(store.getTable("L"), c.list) << c.what;
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(reopenedTable(file, "L"), c.list) << c.what;
        changes += std::string_view(c.what) != "the same list";
        EXPECT_EQ(told, changes) << c.what << ": one observer call a list that changed";
    }
    // Another value written over the list leaves none of its entries behind.
    ASSERT_TRUE(store.setTable("L", json::object({{"a", 1}})));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(reopenedTable(file, "L"), json::object({{"a", 1}}));
    EXPECT_EQ(rawText(file, "SELECT CAST(count(*) AS TEXT) FROM store_list_entries"), "0");
    ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(json::array({rec("A", 1)})).views));
    ASSERT_TRUE(store.remove("L"));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(reopenedTable(file, "L"), std::nullopt);
    EXPECT_EQ(rawText(file, "SELECT CAST(count(*) AS TEXT) FROM store_list_entries"), "0");
}

// A list read whole gives the texts of its entries as the store holds them; a value in any
// other form gives none.
TEST_F(StoreListTest, AListReadWholeGivesItsEntriesTextsAndAnyOtherValueNone) {
    const json list = json::array({rec("A", 1), rec("B", 2.5)});
    const EntryTexts texts(list);
    ASSERT_TRUE(store.setListFromTexts("L", texts.views));
    ASSERT_TRUE(store.setTable("ONE_ROW", list));
    ASSERT_TRUE(store.setNumber("N", 3));
    ASSERT_TRUE(store.flush());
    std::vector<std::string> given{"left over"};
    EXPECT_EQ(store.getTable("L", given), list);
    EXPECT_EQ(given, texts.texts);
    Store reopened;
    ASSERT_TRUE(reopened.open(file));
    reopened.setPackage("korvel_garage");
    EXPECT_EQ(reopened.getTable("L", given), list) << "read from the file";
    EXPECT_EQ(given, texts.texts);
    struct Case {
        const char* key;
        std::optional<json> read;
    };
    LogCapture log;
    const Case cases[] = {{"ONE_ROW", list}, {"N", std::nullopt}, {"ABSENT", std::nullopt}};
    for (const Case& c : cases) {
        given = {"left over"};
        EXPECT_EQ(reopened.getTable(c.key, given), c.read) << c.key;
        EXPECT_TRUE(given.empty()) << c.key;
    }
    // An entry's row gone: the list reads as damaged and gives no texts.
    rawExec(file, "DELETE FROM store_list_entries WHERE pos = 1");
    Store damaged;
    ASSERT_TRUE(damaged.open(file));
    damaged.setPackage("korvel_garage");
    given = {"left over"};
    EXPECT_EQ(damaged.getTable("L", given), std::nullopt);
    EXPECT_TRUE(given.empty());
}

// A table's stored text, read without reading the table, is the text encode writes for it,
// whether kept entry by entry or in one row; a value of another kind, or none, gives no text,
// and a list whose rows are damaged gives a text that does not read back.
TEST_F(StoreListTest, AStoredTableTextIsItsEncodedTextAndAnyOtherValueNone) {
    const json list = json::array({rec("A", 1), rec("B", 2.5), json::object({{"node", "C"}, {"n", 1.0}})});
    const std::string text = *TableText::encode(list);
    ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(list).views));
    ASSERT_TRUE(store.setTable("ONE_ROW", list));
    ASSERT_TRUE(store.setTableText("TEXT", list));
    ASSERT_TRUE(store.setNumber("N", 3));
    ASSERT_TRUE(store.flush());
    Store reopened;
    ASSERT_TRUE(reopened.open(file));
    reopened.setPackage("korvel_garage");
    struct Case {
        const char* key;
        Store::Kind kind;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"L", Store::Kind::Table, text},           {"ONE_ROW", Store::Kind::Table, text},
        {"TEXT", Store::Kind::Text, text},         {"L", Store::Kind::Text, std::nullopt},
        {"TEXT", Store::Kind::Table, std::nullopt}, {"N", Store::Kind::Table, std::nullopt},
        {"N", Store::Kind::Number, std::nullopt},  {"ABSENT", Store::Kind::Table, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.getStoredText(c.key, c.kind), c.text) << c.key;
        EXPECT_EQ(reopened.getStoredText(c.key, c.kind), c.text) << c.key << ", read from the file";
    }
    rawExec(file, "DELETE FROM store_list_entries WHERE pos = 1");
    Store damaged;
    ASSERT_TRUE(damaged.open(file));
    damaged.setPackage("korvel_garage");
    const std::optional<std::string> cut = damaged.getStoredText("L", Store::Kind::Table);
    ASSERT_TRUE(cut);
    EXPECT_EQ(TableText::decode(*cut), std::nullopt) << *cut;
}

// A changed entry is written over its row in place: a change of a few bytes in a long
// entry puts a page or two into the log, not the entry's every page. An entry row that
// another program took away meanwhile is put in again.
TEST_F(StoreListTest, AnEntryIsChangedInPlaceAndPutInAgainWhenItsRowIsGone) {
    auto longRecord = [](double x) {
        return json{{"node", "S_cupboard"}, {"params", {{"position", {x, 10}}, {"note", std::string(6000, 'n')}}}};
    };
    auto list = [&](double x) { return json::array({rec("A", 1), longRecord(x), rec("C", 3)}); };
    ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(list(100)).views));
    ASSERT_TRUE(store.flush());
    // The frames in the log; a checkpoint of all of them lets the next write start the log again.
    auto logFrames = [&] {
        sqlite3* db = nullptr;
        int frames = -1;
        // Reading first opens the log.
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
            int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, nullptr);
            if (rc != SQLITE_OK) ADD_FAILURE() << rc << sqlite3_errmsg(db);
        }
        sqlite3_close(db);
        return frames;
    };
    ASSERT_GE(logFrames(), 0);
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(list(100 + i)).views));
        ASSERT_TRUE(store.flush());
    }
    EXPECT_LE(logFrames(), 20) << "ten changes of one number, each a page or two";
    EXPECT_EQ(reopenedTable(file, "L"), list(110));

    rawExec(file, "DELETE FROM store_list_entries WHERE pos = 1");
    ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(list(120)).views));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(reopenedTable(file, "L"), list(120));
}

TEST_F(StoreListTest, AWriteRefusedPartWayLeavesTheListAsItWasAndTheFramesOtherWrites) {
    const json before = json::array({rec("A", 1), rec("B", 2), rec("C", 3)});
    ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(before).views));
    ASSERT_TRUE(store.flush());
    // The file takes entry 0 and refuses entry 2, put in or changed.
    rawExec(file, "CREATE TRIGGER refused BEFORE INSERT ON store_list_entries WHEN NEW.pos = 2 BEGIN"
                  " SELECT RAISE(ABORT, 'refused'); END;"
                  "CREATE TRIGGER refusedChange BEFORE UPDATE ON store_list_entries WHEN NEW.pos = 2 BEGIN"
                  " SELECT RAISE(ABORT, 'refused'); END");
    ASSERT_TRUE(store.setNumber("N", 1));
    const json after = json::array({rec("A", 10), rec("B", 2), rec("C", 30)});
    {
        LogCapture log;
        EXPECT_FALSE(store.setListFromTexts("L", EntryTexts(after).views));
        EXPECT_EQ(log.lines(engine::LogLevel::Error).size(), 1u);
    }
    EXPECT_EQ(store.getTable("L"), before);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(reopenedTable(file, "L"), before) << "never old and new entries mixed";
    EXPECT_EQ(store.getNumber("N"), 1.0);
    // Once the file takes it, the list is written as it stands.
    rawExec(file, "DROP TRIGGER refused; DROP TRIGGER refusedChange");
    ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(after).views));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(reopenedTable(file, "L"), after);
}

// A store file as an earlier version made it: no table of list entries, a saved layout
// in one row.
void earlierVersionFile(const std::filesystem::path& file, const json& layout) {
    rawExec(file,
            "CREATE TABLE store_entries(shared INTEGER NOT NULL, package TEXT NOT NULL, key TEXT NOT NULL,"
            " kind TEXT NOT NULL, value, PRIMARY KEY(shared, package, key)) WITHOUT ROWID;"
            "CREATE TABLE store_kept(kept_at TEXT NOT NULL, shared INTEGER NOT NULL, package TEXT NOT NULL,"
            " key TEXT NOT NULL, kind TEXT, value);"
            "INSERT INTO store_entries VALUES(1, '', 'KORVEL_SAVED_LAYOUT_9', 'table', '" +
                *TableText::encode(layout) + "');"
            "INSERT INTO store_entries VALUES(1, '', 'IS_ACTIVE_START', 'number', 2)");
}

TEST(StoreListMigration, ALayoutInOneRowLoadsAsItIsAndIsKeptEntryByEntryFromItsNextChange) {
    TempDir dir;
    const json layout = json::array({rec("S_bed", 1), rec("D_cup", 2)});
    const json changed = json::array({rec("S_bed", 1), rec("D_cup", 3)});
    const char* kKind = "SELECT kind FROM store_entries WHERE key = 'KORVEL_SAVED_LAYOUT_9'";

    // Read-only, it is read as it is.
    earlierVersionFile(dir / "readonly.db", layout);
    ASSERT_EQ(chmod((dir / "readonly.db").c_str(), 0444), 0);
    {
        LogCapture log;
        Store store;
        ASSERT_TRUE(store.open(dir / "readonly.db"));
        ASSERT_TRUE(store.isReadOnly());
        store.setCommon(true);
        EXPECT_EQ(store.getTable("KORVEL_SAVED_LAYOUT_9"), layout);
        EXPECT_EQ(store.getNumber("IS_ACTIVE_START"), 2.0);
        EXPECT_TRUE(log.lines(engine::LogLevel::Warning).empty());
    }

    const std::filesystem::path file = dir / "store.db";
    earlierVersionFile(file, layout);
    LogCapture log;
    Store store;
    ASSERT_TRUE(store.open(file));
    store.setCommon(true);
    EXPECT_EQ(store.getTable("KORVEL_SAVED_LAYOUT_9"), layout);
    // The same layout written again is no change: the row stays as it was.
    const std::size_t changes = store.changeCount();
    ASSERT_TRUE(store.setListFromTexts("KORVEL_SAVED_LAYOUT_9", EntryTexts(layout).views));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.changeCount(), changes);
    EXPECT_EQ(rawText(file, kKind), "table");
    // Its first change stores it entry by entry.
    ASSERT_TRUE(store.setListFromTexts("KORVEL_SAVED_LAYOUT_9", EntryTexts(changed).views));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(rawText(file, kKind), "list");
    EXPECT_EQ(rawText(file, "SELECT CAST(count(*) AS TEXT) FROM store_list_entries"), "2");
    EXPECT_EQ(store.getTable("KORVEL_SAVED_LAYOUT_9"), changed);
    store.close();
    Store reopened;
    ASSERT_TRUE(reopened.open(file));
    reopened.setCommon(true);
    EXPECT_EQ(reopened.getTable("KORVEL_SAVED_LAYOUT_9"), changed);
    EXPECT_EQ(reopened.getNumber("IS_ACTIVE_START"), 2.0);
    EXPECT_TRUE(log.lines(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.lines(engine::LogLevel::Error).empty());
}

// The pages a commit appended to the file's write-ahead log since `before` bytes of it.
std::size_t logPagesSince(const std::filesystem::path& file, std::uintmax_t before) {
    constexpr std::uintmax_t kFrame = 24 + 4096;  // a frame's header and its page
    return static_cast<std::size_t>((std::filesystem::file_size(file.string() + "-wal") - before) / kFrame);
}

// An entry of a few kB, as a cupboard of records is: changed, even to a text of another
// length, it costs one page in the log. A file of an earlier version, whose table of entries
// kept only the first kB of such an entry in its row, has that table made again, each list as
// it was; read-only, it is read as it is.
TEST(StoreListPages, AChangedEntryOfAFewKilobytesWritesOnePageAndEarlierFilesAreMadeSo) {
    json cupboard = {{"node", "S_cupboard"}, {"child", json::array()}};
    for (int i = 0; i < 60; ++i) cupboard["child"].push_back(rec("D_cup", 100.25 + i));
    const json list = json::array({rec("A", 1), cupboard, rec("C", 3)});
    json changedList = list;
    changedList[1]["child"][0]["params"]["position"][0] = 7.125;  // a longer text
    ASSERT_GT(TableText::encode(cupboard)->size(), 2000u);
    // The earlier form of the table of entries.
    const char* kEarlierForm =
        "CREATE TABLE earlier(shared INTEGER NOT NULL, package TEXT NOT NULL, key TEXT NOT NULL,"
        " pos INTEGER NOT NULL, value, PRIMARY KEY(shared, package, key, pos)) WITHOUT ROWID;"
        "INSERT INTO earlier SELECT * FROM store_list_entries; DROP TABLE store_list_entries;"
        "ALTER TABLE earlier RENAME TO store_list_entries";
    const char* kForm = "SELECT sql FROM sqlite_master WHERE name = 'store_list_entries'";
    for (bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "a file of an earlier version" : "a fresh file");
        TempDir dir;
        const std::filesystem::path file = dir / "store.db";
        {
            Store store;
            ASSERT_TRUE(store.open(file));
            ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(list).views));
        }
        if (earlier) {
            rawExec(file, kEarlierForm);
            std::filesystem::copy_file(file, dir / "readonly.db");
            ASSERT_EQ(chmod((dir / "readonly.db").c_str(), 0444), 0);
            Store readOnly;
            ASSERT_TRUE(readOnly.open(dir / "readonly.db"));
            EXPECT_EQ(readOnly.getTable("L"), list);
            EXPECT_NE(rawText(dir / "readonly.db", kForm)->find("WITHOUT ROWID"), std::string::npos);
        }
        LogCapture log;
        Store store;
        ASSERT_TRUE(store.open(file));
        EXPECT_EQ(rawText(file, kForm)->find("WITHOUT ROWID"), std::string::npos);
        EXPECT_EQ(store.getTable("L"), list);
        ASSERT_TRUE(store.setNumber("N", 1));  // the log started
        ASSERT_TRUE(store.flush());
        const std::uintmax_t before = std::filesystem::file_size(file.string() + "-wal");
        ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(changedList).views));
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(logPagesSince(file, before), 1u);
        EXPECT_EQ(reopenedTable(file, "L", ""), changedList);
        EXPECT_TRUE(log.lines(engine::LogLevel::Warning).empty());
    }
}

// Entry rows damaged in the file: the list reads as cut after the entries that came whole
// and in order before the damage, one warning says so, and a copy of it as read is kept.
TEST(StoreListDamage, AListWithADamagedEntryGivesTheEntriesBeforeItAndIsKeptAside) {
    const json list = json::array({rec("A", 1), rec("B", 2), rec("C", 3), rec("D", 4)});
    struct Case {
        const char* what;
        const char* sql;
        std::size_t before;  // entries read before the damage
    };
    const Case cases[] = {
        {"an entry missing", "DELETE FROM store_list_entries WHERE pos = 2", 2},
        {"an entry that is not a table's text", "UPDATE store_list_entries SET value = '{\"node\": cu' WHERE pos = 1", 1},
        {"an entry that is a blob", "UPDATE store_list_entries SET value = x'7b7d' WHERE pos = 2", 2},
        {"an entry that is a number", "UPDATE store_list_entries SET value = 7 WHERE pos = 0", 0},
        {"an entry out of place", "UPDATE store_list_entries SET pos = 9 WHERE pos = 3", 3},
        {"more entries counted than there are", "UPDATE store_entries SET value = 6 WHERE key = 'L'", 4},
        {"a count that is not a number", "UPDATE store_entries SET value = 'four' WHERE key = 'L'", 0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::filesystem::path file = dir / "store.db";
        {
            Store store;
            ASSERT_TRUE(store.open(file));
            ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(list).views));
        }
        rawExec(file, c.sql);
        LogCapture log;
        Store store;
        ASSERT_TRUE(store.open(file));
        EXPECT_EQ(store.getTable("L"), std::nullopt) << c.what;
        std::optional<json> leading = store.getLeadingEntries("L");
        ASSERT_TRUE(leading) << c.what;
        EXPECT_EQ(*leading, json(std::vector<json>(list.begin(), list.begin() + static_cast<long>(c.before))))
            << c.what;
        const auto warnings = log.lines(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.what;
        EXPECT_NE(warnings[0].find("store_kept"), std::string::npos) << c.what;
        EXPECT_EQ(rawText(file, "SELECT kind FROM store_kept WHERE key = 'L'"), "list") << c.what;
        // The next write replaces it with the whole list.
        ASSERT_TRUE(store.setListFromTexts("L", EntryTexts(list).views));
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(reopenedTable(file, "L", ""), list) << c.what;
    }
}

}  // namespace
}  // namespace zk
