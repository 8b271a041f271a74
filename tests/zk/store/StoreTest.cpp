/*
 * Exercises a key-value store kept in an SQLite file, through the store's own calls, a second
 * SQLite connection and a captured log. A key is looked up either in the current package's
 * namespace or in the shared one, as setPackage and setCommon choose. The store reads its own
 * writes at once, but they reach the file only at a flush or close and the observer at the flush,
 * so a test that looks from outside has to commit first. Rows written by hand check that damaged
 * data reads as absent with a warning.
 */
#include "zk/store/Store.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "zk/store/EntryTexts.h"
#include "zk/store/LogCapture.h"
#include "zk/store/TableText.h"
#include "zk/store/TempDir.h"

namespace zk {
namespace {

using nlohmann::json;
using test::LogCapture;
using test::TempDir;

// Each test gets its own fixture, and with it its own folder, file and open store, so no stored
// value carries over to the next test. A fatal failure in SetUp keeps the test body from running.
class StoreTest : public testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(store.open(file));
        store.setPackage("korvel_garage");
    }

    // A second connection that changes a stored row behind the store's back, as a damaged or
    // hand-edited file would; the store's writes are committed first, as at a frame's end.
    void rawExec(const char* sql) {
        // SQLite allows one writer at a time, so a write transaction still open in the store would
        // make the second connection's statement fail as busy. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        ASSERT_TRUE(store.flush());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // The order of these members matters: file is built from dir, and destruction runs in reverse,
    // so the store lets go of its file before dir deletes the folder.
    TempDir dir;
    std::filesystem::path file = dir / "store.db";
    Store store;
};

// An entry holding 0, [] or {} has to stay distinct from no entry: the fallback 1 is returned
// before the write and gives way to the stored 0 after it.
TEST_F(StoreTest, AbsentIsNeitherZeroNorAnEmptyTable) {
    EXPECT_EQ(store.getNumber("KORVEL_RECIPES_ID"), std::nullopt);
    EXPECT_EQ(store.getNumber("KORVEL_RECIPES_ID", 1), 1.0);
    EXPECT_EQ(store.getTable("TBLINDEX_POOL"), std::nullopt);
    EXPECT_EQ(store.getTableText("KORVEL_NOW_ROLE_CONFIG"), std::nullopt);

    ASSERT_TRUE(store.setNumber("KORVEL_RECIPES_ID", 0));
    ASSERT_TRUE(store.setTable("TBLINDEX_POOL", json::array()));
    ASSERT_TRUE(store.setTableText("KORVEL_NOW_ROLE_CONFIG", json::object()));

    EXPECT_EQ(store.getNumber("KORVEL_RECIPES_ID"), 0.0);
    EXPECT_EQ(store.getNumber("KORVEL_RECIPES_ID", 1), 0.0);
    EXPECT_EQ(store.getTable("TBLINDEX_POOL"), json::array());
    EXPECT_EQ(store.getTableText("KORVEL_NOW_ROLE_CONFIG"), json::object());

    // Removing makes the key absent again, so the fallback 5 comes back. Removing a key that was
    // not there counts as success too.
    ASSERT_TRUE(store.remove("KORVEL_RECIPES_ID"));
    EXPECT_EQ(store.getNumber("KORVEL_RECIPES_ID", 5), 5.0);
    EXPECT_TRUE(store.remove("NEVER_WRITTEN"));
}

// The same key holds 1 under korvel_mall, 2 in the shared namespace and 7 under the empty package
// name, and a read must find the value of the namespace in force.
TEST_F(StoreTest, NamespacesAreKeptApart) {
    store.setPackage("korvel_mall");
    store.setNumber("IS_ACTIVE_MOUNTAIN", 1);
    store.setCommon(true);
    EXPECT_EQ(store.getNumber("IS_ACTIVE_MOUNTAIN"), std::nullopt);
    store.setNumber("IS_ACTIVE_MOUNTAIN", 2);
    store.setCommon(false);
    EXPECT_EQ(store.getNumber("IS_ACTIVE_MOUNTAIN"), 1.0);

    store.setPackage("korvel_mermaidpark");
    EXPECT_EQ(store.getNumber("IS_ACTIVE_MOUNTAIN"), std::nullopt);
    store.setCommon(true);
    EXPECT_EQ(store.getNumber("IS_ACTIVE_MOUNTAIN"), 2.0);
    // Loading another package goes back to that package's own keys.
    store.setPackage("korvel_mall");
    EXPECT_FALSE(store.isCommon());
    EXPECT_EQ(store.getNumber("IS_ACTIVE_MOUNTAIN"), 1.0);

    // A package with an empty name is not the shared namespace.
    store.setPackage("");
    // Shared entries are listed with an empty package name as well, so only the shared flag
    // separates this 7 from the shared 2. Removing the shared one must leave the 7.
    store.setNumber("IS_ACTIVE_MOUNTAIN", 7);
    store.setCommon(true);
    EXPECT_EQ(store.getNumber("IS_ACTIVE_MOUNTAIN"), 2.0);
    store.remove("IS_ACTIVE_MOUNTAIN");
    store.setCommon(false);
    EXPECT_EQ(store.getNumber("IS_ACTIVE_MOUNTAIN"), 7.0);
}

// If names were spliced into the SQL text, the quote in the key would end its literal early, and
// the quotes in the package name could widen a lookup to other packages' rows.
TEST_F(StoreTest, KeysAreDataNotSql) {
    const std::string key = "K'); DROP TABLE store_entries; --";
    ASSERT_TRUE(store.setNumber(key, 3));
    ASSERT_TRUE(store.setNumber("OTHER", 4));
    store.setPackage("p' OR '1'='1");
    EXPECT_EQ(store.getNumber(key), std::nullopt);
    store.setPackage("korvel_garage");
    EXPECT_EQ(store.getNumber(key), 3.0);
    EXPECT_EQ(store.getNumber("OTHER"), 4.0);
}

TEST_F(StoreTest, TablesSurviveReopeningTheFile) {
    const json seats = {{"1", {{"role", "R_baby"}, {"nowIndex", 1}}}, {"3", {{"role", "R_mum"}}}};
    const json layout = json::array({{{"node", "S_bathtub"}, {"params", {{"position", {10.5, 20}}, {"z", -9996.5}}}},
                                     {{"node", "D_cup"}, {"child", json::array()}}});
    const json roles = {{"7", {{"name", "girl"}}}, {"12", {{"name", "dad"}, {"sceneId", 8}}}};
    store.setTable("seatConfig", seats);
    store.setTable("KORVEL_GARAGE_CONFIG", layout);
    store.setNumber("IS_ACTIVE_START", 2);
    // 0.1 has no exact binary form, so the equality after reopening needs the same double back,
    // not a rounded decimal.
    store.setNumber("FRACTION", -0.1);
    store.setCommon(true);
    store.setTableText("KORVEL_NOW_ROLE_CONFIG", roles);
    // The first store stays open, so the second one can see these values only once they are
    // committed.
    ASSERT_TRUE(store.flush());

    Store reopened;
    ASSERT_TRUE(reopened.open(file));
    reopened.setPackage("korvel_garage");
    std::optional<json> seatsBack = reopened.getTable("seatConfig");
    ASSERT_TRUE(seatsBack);
    EXPECT_EQ(*seatsBack, seats);
    // Seats 1 and 3 are stored with a gap between them, which must not come back filled in.
    EXPECT_FALSE(seatsBack->contains("2"));
    EXPECT_EQ(reopened.getTable("KORVEL_GARAGE_CONFIG"), layout);
    EXPECT_EQ(reopened.getNumber("IS_ACTIVE_START"), 2.0);
    EXPECT_EQ(reopened.getNumber("FRACTION"), -0.1);
    reopened.setCommon(true);
    EXPECT_EQ(reopened.getTableText("KORVEL_NOW_ROLE_CONFIG"), roles);
}

// The refused values are a NaN, a number and a string where a table belongs, and a string that
// ends after the first byte of a two-byte UTF-8 character. None of them may touch the 4 or the [1]
// stored before.
TEST_F(StoreTest, BadWritesAreRefusedAndKeepTheStoredValue) {
    store.setNumber("N", 4);
    store.setTable("T", json::array({1}));
    LogCapture log;
    EXPECT_FALSE(store.setNumber("N", std::nan("")));
    EXPECT_FALSE(store.setTable("T", 5));
    EXPECT_FALSE(store.setTableText("T", "text"));
    EXPECT_FALSE(store.setTable("T", json{{"name", std::string("\xc3")}}));
    EXPECT_EQ(store.getNumber("N"), 4.0);
    EXPECT_EQ(store.getTable("T"), json::array({1}));
    EXPECT_GE(log.lines(engine::LogLevel::Warning).size(), 4u);

    // Infinity is accepted although NaN is not: SQLite turns a NaN into NULL but can hold an
    // infinity as a real.
    EXPECT_TRUE(store.setNumber("INF", INFINITY));
    EXPECT_EQ(store.getNumber("INF"), INFINITY);
}

struct WrongKindCase {
    const char* name;
    std::function<void(StoreTest&, Store&)> write;  // stores something under "BAD"
    std::function<bool(Store&)> readsAbsent;        // asks for "BAD" as the wrong kind
};

// Uses WithParamInterface rather than TestWithParam because StoreTest already derives from
// testing::Test, and a second Test base would be ambiguous.
class StoreWrongKind : public StoreTest, public testing::WithParamInterface<WrongKindCase> {};

// The lambda keeps the pointer, not the text, so the SQL must outlive the registered cases. The
// strings passed in below live at namespace scope.
auto raw(const char* sql) {
    return [sql](StoreTest& test, Store&) { test.rawExec(sql); };
}
// The value goes in verbatim, so a caller quotes it for text and leaves it bare for a number:
// "'42'" gives VALUES(0, 'korvel_garage', 'BAD', 'table', '42'). The 0 marks the row as not
// shared, and the package is the one SetUp selects, so a read of "BAD" finds it.
auto rowWith(const char* kind, const char* value) {
    return std::string("INSERT OR REPLACE INTO store_entries VALUES(0, 'korvel_garage', 'BAD', '") + kind + "', " +
           value + ")";
}
// Asks twice, with and without a fallback, so one case may log more than one warning. No case
// stores 9, so a 9 can only be the fallback.
bool numberAbsent(Store& s) { return s.getNumber("BAD", 9) == 9.0 && !s.getNumber("BAD"); }
bool tableAbsent(Store& s) { return !s.getTable("BAD"); }
bool textAbsent(Store& s) { return !s.getTableText("BAD"); }

const std::string kBadJson = rowWith("table", "'{\"a\":1'");
const std::string kJsonScalar = rowWith("table", "'42'");
const std::string kTextNumber = rowWith("number", "'abc'");
const std::string kUnknownKind = rowWith("blob", "1");
const std::string kTableAsNumber = rowWith("table", "3");

// The first four cases store a sound entry and ask for it as another kind; the other five put in
// rows by hand that disagree with their own kind or name an unknown one. The last argument turns
// each name into part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreWrongKind,
    testing::Values(
        WrongKindCase{"TableAskedAsNumber", [](StoreTest&, Store& s) { s.setTable("BAD", json::array()); }, numberAbsent},
        WrongKindCase{"NumberAskedAsTable", [](StoreTest&, Store& s) { s.setNumber("BAD", 0); }, tableAbsent},
        WrongKindCase{"TextFormAskedAsTable", [](StoreTest&, Store& s) { s.setTableText("BAD", {{"a", 1}}); }, tableAbsent},
        WrongKindCase{"TableAskedAsTextForm", [](StoreTest&, Store& s) { s.setTable("BAD", {{"a", 1}}); }, textAbsent},
        WrongKindCase{"TextThatIsNotJson", raw(kBadJson.c_str()), tableAbsent},
        WrongKindCase{"JsonThatIsNotATable", raw(kJsonScalar.c_str()), tableAbsent},
        WrongKindCase{"NumberEntryHoldingText", raw(kTextNumber.c_str()), numberAbsent},
        WrongKindCase{"UnknownKind", raw(kUnknownKind.c_str()), numberAbsent},
        WrongKindCase{"TableEntryHoldingANumber", raw(kTableAsNumber.c_str()), tableAbsent}),
    [](const testing::TestParamInfo<WrongKindCase>& param) { return std::string(param.param.name); });

TEST_P(StoreWrongKind, ReadsAsAbsentWithOneWarningAndLosesNothing) {
    store.setNumber("GOOD", 2);
    store.setTable("GOOD_TABLE", json::array({1, 2}));
    GetParam().write(*this, store);
    // Counted before the capture starts, so nothing the listing may log is mixed with the warnings
    // of the read. The same count at the end shows that a failed read does not delete the entry.
    std::size_t before = store.entries().size();

    LogCapture log;
    EXPECT_TRUE(GetParam().readsAbsent(store));
    std::vector<std::string> warnings = log.lines(engine::LogLevel::Warning);
    ASSERT_FALSE(warnings.empty());
    for (const std::string& line : warnings) EXPECT_NE(line.find("\"BAD\""), std::string::npos) << line;
    // Equal sizes mean that the read logged nothing at any other level.
    EXPECT_EQ(log.size(), warnings.size());

    log.clear();
    EXPECT_EQ(store.getNumber("GOOD"), 2.0);
    EXPECT_EQ(store.getTable("GOOD_TABLE"), json::array({1, 2}));
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(store.entries().size(), before);
}

// Entries are written out of order on purpose of the check: the listing must put packages before
// the shared namespace, then sort by package and by key, so korvel_diyroom comes first and A
// precedes B.
TEST_F(StoreTest, EntriesListEverythingByNamespace) {
    store.setPackage("korvel_mall");
    store.setNumber("B", 1);
    store.setTable("A", json{{"5", true}});
    store.setCommon(true);
    store.setTableText("R", json::array({"x"}));
    // This also leaves the shared namespace, so the number below belongs to korvel_diyroom without
    // a setCommon(false).
    store.setPackage("korvel_diyroom");
    store.setNumber("NOW_TBLINDEX", 2);
    // The bare word nope is not JSON, so the row must still be listed, as Unreadable and with its
    // raw text as the value.
    rawExec("INSERT INTO store_entries VALUES(0, 'korvel_diyroom', 'X', 'table', 'nope')");

    std::vector<Store::Entry> entries = store.entries();
    ASSERT_EQ(entries.size(), 5u);
    auto expect = [&](std::size_t i, bool shared, const char* package, const char* key, Store::Kind kind, json value) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].shared, shared);
        EXPECT_EQ(entries[i].package, package);
        EXPECT_EQ(entries[i].key, key);
        EXPECT_EQ(entries[i].kind, kind);
        EXPECT_EQ(entries[i].value, value);
    };
    expect(0, false, "korvel_diyroom", "NOW_TBLINDEX", Store::Kind::Number, 2.0);
    expect(1, false, "korvel_diyroom", "X", Store::Kind::Unreadable, "nope");
    expect(2, false, "korvel_mall", "A", Store::Kind::Table, json{{"5", true}});
    expect(3, false, "korvel_mall", "B", Store::Kind::Number, 1.0);
    expect(4, true, "", "R", Store::Kind::Text, json::array({"x"}));
}

// Nothing is reported before the flush, and then four writes arrive in the order they were made.
// The table T is reported both as written and as removed, while the refused NaN is not reported at
// all.
TEST_F(StoreTest, ObserverSeesEveryWriteThatHappenedOnceItIsCommitted) {
    std::vector<Store::Entry> seen;
    store.setObserver([&](const Store::Entry& entry) { seen.push_back(entry); });
    store.setNumber("N", 3);
    store.setCommon(true);
    store.setTable("T", json::array({1}));
    store.setTableText("X", json::object());
    store.remove("T");
    LogCapture quiet;
    store.setNumber("N", std::nan(""));
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(store.flush());

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FALSE(seen[0].shared);
    EXPECT_EQ(seen[0].package, "korvel_garage");
    EXPECT_EQ(seen[0].key, "N");
    EXPECT_EQ(seen[0].kind, Store::Kind::Number);
    EXPECT_EQ(seen[0].value, 3.0);
    EXPECT_TRUE(seen[1].shared);
    EXPECT_EQ(seen[1].package, "");
    EXPECT_EQ(seen[1].kind, Store::Kind::Table);
    EXPECT_EQ(seen[1].value, json::array({1}));
    EXPECT_EQ(seen[2].kind, Store::Kind::Text);
    EXPECT_EQ(seen[3].kind, Store::Kind::Removed);
    EXPECT_EQ(seen[3].key, "T");
}

// Reads the number a key holds through a second connection: what another process would
// find in the file if this one were killed now.
std::optional<double> committedNumber(const std::filesystem::path& file, const char* key) {
    // An empty result stands for a missing row and also for a failed open or prepare. The
    // read-only flag keeps the open from creating a file.
    sqlite3* db = nullptr;
    std::optional<double> out;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // The query matches the key alone, whatever its package, so it suits keys that are stored
        // in one namespace only.
        if (sqlite3_prepare_v2(db, "SELECT value FROM store_entries WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_double(st, 0);
        }
        // The statement has to be finalized before the connection is closed, or sqlite3_close
        // refuses with a busy error. Both calls accept a null pointer, which covers the failed
        // paths.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// After the first flush the file holds A=1 and B=2. The pending A=10 and the removal of B show in
// the store alone until the second flush makes both visible to another connection.
TEST_F(StoreTest, WritesAreReadAtOnceAndCommittedTogetherAtTheFlush) {
    ASSERT_TRUE(store.setNumber("A", 1));
    ASSERT_TRUE(store.setNumber("B", 2));
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.setNumber("A", 10));
    ASSERT_TRUE(store.remove("B"));
    // This store reads its own writes; the file still holds the last flush, whole.
    EXPECT_EQ(store.getNumber("A"), 10.0);
    EXPECT_FALSE(store.getNumber("B"));
    EXPECT_EQ(committedNumber(file, "A"), 1.0);
    EXPECT_EQ(committedNumber(file, "B"), 2.0);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(committedNumber(file, "A"), 10.0);
    EXPECT_FALSE(committedNumber(file, "B"));
    // Closing commits what is pending.
    ASSERT_TRUE(store.setNumber("A", 11));
    store.close();
    EXPECT_EQ(committedNumber(file, "A"), 11.0);
}

// A write that changes nothing still returns true, but it must neither raise changeCount nor reach
// the observer.
TEST_F(StoreTest, AValueWrittenWithWhatItHoldsWritesNothing) {
    const json table = json::array({{{"node", "D_cup"}, {"params", {{"position", {1.5, 2}}}}}});
    store.setNumber("N", 3);
    store.setTable("T", table);
    store.setTableText("X", json::object({{"a", 1}}));
    std::vector<std::string> seen;
    // The three writes above are still pending here, yet the flush below does not report them: the
    // observer hears only of writes made after it was set.
    store.setObserver([&](const Store::Entry& entry) { seen.push_back(entry.key); });
    const std::size_t before = store.changeCount();
    struct Case {
        const char* what;
        std::function<bool()> write;
    };
    // In the list case the temporary EntryTexts lives until the call returns, so its views stay
    // valid for as long as setListFromTexts runs.
    const Case same[] = {
        {"the same number", [&] { return store.setNumber("N", 3); }},
        {"the same table", [&] { return store.setTable("T", table); }},
        {"the same table as the texts of its entries", [&] { return store.setListFromTexts("T", test::EntryTexts(table).views); }},
        {"the same table in text form", [&] { return store.setTableText("X", json::object({{"a", 1}})); }},
        {"a remove of nothing", [&] { return store.remove("ABSENT"); }},
    };
    for (const Case& c : same) {
        EXPECT_TRUE(c.write()) << c.what;
        EXPECT_EQ(store.changeCount(), before) << c.what;
    }
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(seen.empty());
    // Another kind, or another number type in the text, is a change.
    const Case changed[] = {
        {"a table where a text-form table was", [&] { return store.setTable("X", json::object({{"a", 1}})); }},
        {"1.0 where 1 was", [&] { return store.setTable("T", json::array({1.0})) && store.setTable("T", json::array({1})); }},
        {"a number", [&] { return store.setNumber("N", 4); }},
    };
    for (const Case& c : changed) EXPECT_TRUE(c.write()) << c.what;
    ASSERT_TRUE(store.flush());
    // X changes kind though its content is the same, T goes to [1.0] and then to [1], which counts
    // as a second change, and N goes from 3 to 4.
    EXPECT_EQ(seen, (std::vector<std::string>{"X", "T", "T", "N"}));
    // The observer of a list given as the texts of its entries gets the list.
    std::optional<json> last;
    store.setObserver([&](const Store::Entry& entry) { last = entry.value; });
    // T holds [1] at this point, so this is a real change; writing the list it already held would
    // leave last empty.
    ASSERT_TRUE(store.setListFromTexts("T", test::EntryTexts(table).views));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(last, table);
    EXPECT_EQ(store.getTable("T"), table);
}

// Needs no fixture, since the store must work before any open. A failed open logs one error and
// leaves the store usable.
TEST(StoreSession, WorksInMemoryUntilOpenedAndWhenTheFileCannotBeOpened) {
    Store store;
    EXPECT_TRUE(store.file().empty());
    store.setNumber("N", 1);
    EXPECT_EQ(store.getNumber("N"), 1.0);

    TempDir dir;
    // SQLite can create a missing file but not a missing folder, so this open fails, and the store
    // must not create the folder either.
    std::filesystem::path missing = dir / "no-such-folder/store.db";
    LogCapture log;
    EXPECT_FALSE(store.open(missing));
    EXPECT_EQ(log.lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
    EXPECT_TRUE(store.setNumber("N", 2));
    EXPECT_EQ(store.getNumber("N"), 2.0);

    // With no file behind the store, closing drops what it held.
    store.close();
    EXPECT_EQ(store.getNumber("N"), std::nullopt);
}

}  // namespace
}  // namespace zk
