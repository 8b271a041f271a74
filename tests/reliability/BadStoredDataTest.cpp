#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <ostream>
#include <cmath>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "apps/korvel/GameSession.h"
#include "apps/korvel/StateDump.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "reliability/ChildProcess.h"
#include "reliability/KorvelRun.h"
#include "reliability/LayoutCheck.h"
#include "locations/korvel_mall/app/select/node/S_balloon_man.h"
#include "locations/korvel_mall/app/gamingshop/node/S_VR_chair.h"
#include "locations/korvel_mall/app/gamingshop/node/S_moto_machine.h"
#include "locations/korvel_mall/app/select/node/S_box.h"
#include "locations/korvel_mall/app/select/node/S_tree_pink.h"
#include "startup/LogRecorder.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

using nlohmann::json;

const std::string kLayoutKey = common::SavedLayouts::storeKey("9");
constexpr std::size_t kFiftyMegabytes = 50u << 20;

// A value as SQLite holds it: its kind, its column type and its bytes.
struct RawValue {
    std::string kind;
    int type = SQLITE_NULL;
    std::string bytes;
    bool operator==(const RawValue&) const = default;
};

// Writes a raw value of the shared namespace straight into the store file, as another
// program or a damaged disk might have left it: a text, a blob or a number.
void writeRaw(const std::filesystem::path& file, const std::string& kind, const std::string* text, double number = 0,
              bool blob = false, const std::string& key = kLayoutKey) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT OR REPLACE INTO store_entries(shared, package, key, kind, value) "
                                 "VALUES(1, '', ?1, ?2, ?3)",
                                 -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
    if (text && blob) sqlite3_bind_blob64(st, 3, text->data(), text->size(), SQLITE_TRANSIENT);
    else if (text) sqlite3_bind_text64(st, 3, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else sqlite3_bind_double(st, 3, number);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// The home layout's rows of a table of the store file (store_entries or store_kept), with
// the time each was kept where the table has one.
std::vector<std::pair<RawValue, std::string>> rawRows(const std::filesystem::path& file, const std::string& table) {
    std::vector<std::pair<RawValue, std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    const std::string time = table == "store_kept" ? "kept_at" : "''";
    const std::string sql = "SELECT kind, value, " + time + " FROM " + table + " WHERE shared = 1 AND key = ?1";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, kLayoutKey.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            RawValue v;
            v.kind = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            v.type = sqlite3_column_type(st, 1);
            const void* bytes = sqlite3_column_blob(st, 1);
            v.bytes.assign(static_cast<const char*>(bytes), bytes ? sqlite3_column_bytes(st, 1) : 0);
            rows.emplace_back(std::move(v), reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the store file with an SQLite file of another program, made by its statements.
void foreignFile(const std::filesystem::path& file, const char* sql) {
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The good layout's text with more records after its own.
std::string withExtra(const json& good, const std::string& extraRecords) {
    std::string text = *zk::TableText::encode(good);
    text.pop_back();  // the closing ']'
    return text + "," + extraRecords + "]";
}

std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"node":"D_toy","params":{"position":[10,10]},"child":[)";
    text += R"({"node":"D_toy"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// Arrays nested `depth` deep around a number.
std::string arrays(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

// A toy whose params hold a value nested `depth` deep beside its position.
std::string deepParams(int depth) {
    return R"({"node":"D_toy","params":{"position":[10,10],"deep":)" + arrays(depth) + "}}";
}

// What must survive a case: every good record, the good records whose text came before
// the cut, or (when nothing of the stored value can be read) the shipped layout.
enum class Keeps { GoodRecords, RecordsBeforeTheCut, ShippedLayout };

// Where the damaged value or file is kept: nowhere (a damaged record is left out, the rest
// stays), in the store's table of kept copies, or the whole file moved aside as found.
enum class KeptIn { Nowhere, KeptTable, FileMovedAside };

struct Case {
    const char* name;
    // Damages the store file, which holds the good layout.
    std::function<void(const std::filesystem::path& file, const json& good)> damage;
    // A part of the one log line that says what was wrong.
    const char* logged;
    Keeps keeps;
    KeptIn keptIn = KeptIn::Nowhere;
};

// The stored value replaced by a raw one: nothing of the good layout can be read; the raw
// one is kept before the shipped layout is stored over it.
Case storedValue(const char* name, std::string kind, std::string text, const char* logged, bool blob = false) {
    return {name, [kind, text, blob](auto& file, auto&) { writeRaw(file, kind, &text, 0, blob); }, logged,
            Keeps::ShippedLayout, KeptIn::KeptTable};
}

// The good layout's text with one more record after its own, whose text cannot be read:
// the good records before it are kept, and the whole text is kept aside.
Case unreadableRecord(const char* name, std::string record) {
    return {name,
            [record](auto& file, auto& good) {
                const std::string text = withExtra(good, record);
                writeRaw(file, "table", &text);
            },
            "is damaged; the", Keeps::GoodRecords, KeptIn::KeptTable};
}

// The share of the good layout's text that the cut text keeps.
constexpr double kCutAt = 0.6;

// How many records of the good layout are whole in the first `share` of its text.
std::size_t recordsBefore(const json& good, double share) {
    const std::size_t cut = static_cast<std::size_t>(static_cast<double>(zk::TableText::encode(good)->size()) * share);
    std::size_t end = 1;  // after '['
    std::size_t whole = 0;
    for (const json& record : good) {
        end += zk::TableText::encode(record)->size();
        if (end > cut) break;
        ++whole;
        ++end;  // ','
    }
    return whole;
}

// A file of another program in place of the store: moved aside as it was found.
Case otherProgram(const char* name, const char* sql) {
    return {name, [sql](auto& file, auto&) { foreignFile(file, sql); }, "another program's database",
            Keeps::ShippedLayout, KeptIn::FileMovedAside};
}

// The good layout with one more, damaged record after its own.
Case extraRecord(const char* name, std::string record, const char* logged) {
    return {name,
            [record](auto& file, auto& good) {
                const std::string text = withExtra(good, record);
                writeRaw(file, "table", &text);
            },
            logged, Keeps::GoodRecords};
}

const Case kCases[] = {
    storedValue("TextThatIsNotJson", "table", "{\"node\": this is not json", "holds text that is not a table"),
    {"NumberWhereATableIsStored", [](auto& file, auto&) { writeRaw(file, "number", nullptr, 42); },
     "holds a number", Keeps::ShippedLayout, KeptIn::KeptTable},
    // SQLite keeps a NaN as no value at all.
    {"NumberNotANumber", [](auto& file, auto&) { writeRaw(file, "number", nullptr, std::nan("")); },
     "holds a number entry whose value is not a number", Keeps::ShippedLayout, KeptIn::KeptTable},
    storedValue("TableThatIsNotAList", "table", R"({"node":"D_toy","params":{}})", "is not a list"),
    storedValue("Blob", "table", "\x01\x02[{\"node\":\"D_toy\"}]", "holds a blob", true),
    storedValue("UnknownKind", "lua", "return {}", "unknown kind \"lua\""),
    storedValue("ListWithoutAUsableRecord", "table", R"([1,"two",{"params":{}},[{"node":"D_toy"}]])",
                "holds no usable record"),
    storedValue("CutBeforeAnyRecordIsWhole", "table", R"([{"node":"D_toy","par)", "holds text that is not a table"),
    {"CutText",
     [](auto& file, auto& good) {
         std::string text = *zk::TableText::encode(good);
         text.resize(static_cast<std::size_t>(static_cast<double>(text.size()) * kCutAt));
         writeRaw(file, "table", &text);
     },
     "is damaged; the", Keeps::RecordsBeforeTheCut, KeptIn::KeptTable},
    unreadableRecord("NumberTooLargeInTheText", R"({"node":"D_toy","params":{"position":[1e999,10]}})"),
    unreadableRecord("NotANumberInTheText", R"({"node":"D_toy","params":{"position":[NaN,10]}})"),
    // The two 50 MB texts are made only when their case runs.
    {"FiftyMegabytesOfText",
     [](auto& file, auto&) {
         const std::string text(kFiftyMegabytes, 'x');
         writeRaw(file, "table", &text);
     },
     "holds text that is not a table", Keeps::ShippedLayout, KeptIn::KeptTable},
    extraRecord("RecordOfAnUnknownType", R"({"node":"S_no_such_piece","params":{"position":[10,10]}})",
                "unknown type \"S_no_such_piece\""),
    extraRecord("RecordWithoutParams", R"({"node":"D_toy"})", "D_toy: no params"),
    extraRecord("ParamsThatAreNotATable", R"({"node":"D_toy","params":[1,2,3]})", "params is not a table"),
    extraRecord("PositionAsText", R"({"node":"D_toy","params":{"position":"100,200"}})", "\"position\""),
    // The store's text form writes a NaN as null.
    extraRecord("PositionNotANumber", R"({"node":"D_toy","params":{"position":[null,200]}})", "\"position\""),
    extraRecord("HugeNumbers", R"({"node":"D_toy","params":{"position":[1e308,-1e308],"size":1e308,"z":1e308}})",
                "\"position\""),
    extraRecord("ChildListThatIsNotAList", R"({"node":"D_toy","params":{},"child":{"node":"D_toy"}})",
                "child is not a list"),
    extraRecord("NestedTenThousandDeep", nested(10000), "nested too deep"),
    extraRecord("NestedHundredThousandDeep", nested(100000), "nested too deep"),
    extraRecord("ParamsNestedFortyThousandDeep", deepParams(40000), "params \"deep\" is nested deeper than"),
    extraRecord("ParamsNestedHundredThousandDeep", deepParams(100000), "params \"deep\" is nested deeper than"),
    extraRecord("FieldNestedFortyThousandDeep", R"({"node":"D_toy","params":{},"sceneId":)" + arrays(40000) + "}",
                "field \"sceneId\" is nested deeper than"),
    {"FiftyMegabyteTextInAParam",
     [](auto& file, auto& good) {
         const std::string record = R"({"node":"D_toy","params":{"name":")" + std::string(kFiftyMegabytes, 'x') + "\"}}";
         const std::string text = withExtra(good, record);
         writeRaw(file, "table", &text);
     },
     "too long", Keeps::GoodRecords},
    {"StoreFileTruncated",
     [](auto& file, auto&) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
     "cannot be read", Keeps::ShippedLayout, KeptIn::FileMovedAside},
    {"StoreFileOverwrittenWithGarbage",
     [](auto& file, auto&) {
         std::mt19937 random(7);
         std::ofstream out(file, std::ios::binary | std::ios::trunc);
         for (int i = 0; i < 1 << 16; ++i) out.put(static_cast<char>(random()));
     },
     "cannot be read", Keeps::ShippedLayout, KeptIn::FileMovedAside},
    otherProgram("OtherProgramsTablesOnly", "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT);"
                                            "INSERT INTO notes(text) VALUES('milk')"),
    otherProgram("OtherColumnsUnderTheStoresName", "CREATE TABLE store_entries(id INTEGER, body BLOB);"
                                                   "INSERT INTO store_entries VALUES(1, x'00')"),
    otherProgram("TheStoresTableBesideOthers",
                 "CREATE TABLE store_entries(shared INTEGER NOT NULL, package TEXT NOT NULL, key TEXT NOT NULL,"
                 " kind TEXT NOT NULL, value, PRIMARY KEY(shared, package, key)) WITHOUT ROWID;"
                 "CREATE TABLE accounts(name TEXT, balance REAL)"),
};

// One visit of a location (the home unless told; its saved layout's id) through the
// program's host, on a store file.
class Visit {
public:
    explicit Visit(const std::filesystem::path& file, std::string scene = "home", std::string savedId = "9",
                   json params = json::object())
        : _savedId(std::move(savedId)) {
        korvel::GameSession::Config config;
        config.storeFile = file;
        config.settings.date = korvel::Settings::Date{2026, 6, 1};
        started = _session.start(config);
        _previous = engine::ErrorHandler::install([this](const engine::ErrorInfo& e) {
            hookErrors.push_back(e.message);
            if (_previous) _previous(e);
        });
        entered = started && _session.enter(scene, params) &&
                  engine::Director::instance().getRunningScene()->getName() == scene;
        if (entered) {
            _session.stepFrames(5);
            built = common::ZimoTool::instance().builtObjects().size();
            layout = LayoutCheck::inMemory().layout;
        }
    }
    // Leaves for the location list; the layout is stored on the way out.
    json leave() {
        _session.enter("locationList", json::object());
        return LayoutCheck::stored(_savedId).layout;
    }
    ~Visit() { engine::ErrorHandler::install(std::move(_previous)); }

    bool started = false;
    bool entered = false;
    std::size_t built = 0;
    json layout;
    std::vector<std::string> hookErrors;

private:
    std::string _savedId;
    korvel::GameSession _session;
    engine::ErrorHandler::Fn _previous;
};

class BadStoredData : public ::testing::TestWithParam<Case> {
protected:
    // The home's layout after a first visit and the number of objects built from it.
    static void SetUpTestSuite() {
        zk::test::TempDir dir;
        Visit first(dir / "store.sqlite");
        ASSERT_TRUE(first.entered);
        shippedBuilt = first.built;
        goodLayout = new json(first.leave());
        ASSERT_TRUE(goodLayout->is_array());
        ASSERT_FALSE(goodLayout->empty());
    }
    static void TearDownTestSuite() {
        delete goodLayout;
        goodLayout = nullptr;
    }
    static json* goodLayout;
    static std::size_t shippedBuilt;
    zk::test::TempDir dir;
};

json* BadStoredData::goodLayout = nullptr;
std::size_t BadStoredData::shippedBuilt = 0;

TEST_P(BadStoredData, TheHomeOpensSaysWhatWasWrongOnceAndKeepsEveryGoodRecord) {
    const Case& c = GetParam();
    const std::filesystem::path file = dir / "store.sqlite";
    {
        Visit seed(file);
        ASSERT_TRUE(seed.entered);
        seed.leave();
    }
    c.damage(file, *goodLayout);
    const auto damaged = rawRows(file, "store_entries");
    const std::string damagedFile = fileBytes(file);

    std::vector<std::string> warnings;
    json stored;
    std::size_t built = 0;
    json layout;
    {
        test::LogRecorder log;
        Visit visit(file);
        ASSERT_TRUE(visit.started);
        ASSERT_TRUE(visit.entered) << "the home did not open";
        EXPECT_TRUE(visit.hookErrors.empty()) << visit.hookErrors.front();
        for (std::size_t i = 0; i < log.lines.size(); ++i)
            if (log.levels[i] >= engine::LogLevel::Warning) warnings.push_back(log.lines[i]);
        built = visit.built;
        layout = visit.layout;
        stored = visit.leave();
    }

    int saying = 0;
    for (const std::string& line : warnings)
        if (line.find(c.logged) != std::string::npos) ++saying;
    EXPECT_EQ(saying, 1) << "log lines naming \"" << c.logged << "\"";

    // What is kept of the damaged value or file.
    const auto kept = rawRows(file, "store_kept");
    if (c.keptIn == KeptIn::KeptTable) {
        ASSERT_EQ(damaged.size(), 1u);
        ASSERT_EQ(kept.size(), 1u) << "one copy of the damaged value";
        EXPECT_TRUE(kept[0].first == damaged[0].first) << "the copy is the value as found";
        EXPECT_EQ(kept[0].second.size(), std::string("2026-01-01T00:00:00Z").size()) << kept[0].second;
        int naming = 0;
        for (const std::string& line : warnings)
            if (line.find("store_kept") != std::string::npos) ++naming;
        EXPECT_EQ(naming, 1) << "one line says where the copy is";
    } else {
        EXPECT_TRUE(kept.empty());
    }
    const std::filesystem::path aside = dir / "store.sqlite.corrupt-1";
    if (c.keptIn == KeptIn::FileMovedAside) {
        EXPECT_TRUE(fileBytes(aside) == damagedFile) << "moved aside as found";
    } else {
        EXPECT_FALSE(std::filesystem::exists(aside));
    }

    const json& good = *goodLayout;
    if (c.keeps == Keeps::ShippedLayout) {
        EXPECT_EQ(built, shippedBuilt);
        ASSERT_TRUE(stored.is_array());
        EXPECT_FALSE(stored.empty()) << "an empty home is not stored";
        return;
    }
    const std::size_t whole = c.keeps == Keeps::GoodRecords ? good.size() : recordsBefore(good, kCutAt);
    ASSERT_GT(whole, 0u);
    ASSERT_GE(layout.size(), whole);
    for (std::size_t i = 0; i < whole; ++i)
        ASSERT_EQ(layout[i], good[i]) << "record " << i << ": " << LayoutCheck::firstDifference(good[i], layout[i]);
    if (c.keeps == Keeps::GoodRecords) {
        EXPECT_GE(built, shippedBuilt);
    }
    ASSERT_TRUE(stored.is_array());
    ASSERT_GE(stored.size(), whole);
    for (std::size_t i = 0; i < whole; ++i) ASSERT_EQ(stored[i], good[i]) << "record " << i << " after leaving";
}

// A location visited again on a damaged store: the warnings said on the way, the layout
// in memory once it has opened, and the layout stored on leaving.
struct Reopened {
    std::vector<std::string> warnings;
    json layout;
    json stored;
};

Reopened reopen(const std::filesystem::path& file, const char* scene, const char* layoutId) {
    Reopened out;
    test::LogRecorder log;
    Visit visit(file, scene, layoutId);
    EXPECT_TRUE(visit.entered) << scene << " did not open";
    EXPECT_TRUE(visit.hookErrors.empty()) << visit.hookErrors.front();
    for (std::size_t i = 0; i < log.lines.size(); ++i)
        if (log.levels[i] >= engine::LogLevel::Warning) out.warnings.push_back(log.lines[i]);
    if (!visit.entered) return out;
    out.layout = visit.layout;
    out.stored = visit.leave();
    return out;
}

// The home's stored layout, kept record by record, with the row of one record gone: the
// records before it open and are stored again, one line says what was wrong, and the
// layout as found is kept aside.
TEST(BadStoredDataEntries, TheHomeOpensWithARecordsRowMissingAndKeepsTheRecordsBeforeIt) {
    zk::test::TempDir dir;
    const std::filesystem::path file = dir / "store.sqlite";
    json good;
    {
        Visit first(file);
        ASSERT_TRUE(first.entered);
        good = first.leave();
    }
    constexpr std::size_t kGone = 7;
    ASSERT_GT(good.size(), kGone + 1);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        const std::string sql = "DELETE FROM store_list_entries WHERE shared = 1 AND key = '" + kLayoutKey +
                                "' AND pos = " + std::to_string(kGone);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        EXPECT_EQ(sqlite3_changes(db), 1) << "the layout is kept record by record";
        sqlite3_close(db);
    }
    const Reopened again = reopen(file, "home", "9");
    const json& layout = again.layout;
    const json& stored = again.stored;
    int saying = 0;
    for (const std::string& line : again.warnings)
        saying += line.find("is damaged; the 7 records before") != std::string::npos;
    EXPECT_EQ(saying, 1);
    const auto kept = rawRows(file, "store_kept");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].first.kind, "list");
    ASSERT_GE(layout.size(), kGone);
    ASSERT_GE(stored.size(), kGone);
    for (std::size_t i = 0; i < kGone; ++i) {
        ASSERT_EQ(layout[i], good[i]) << "record " << i << ": " << LayoutCheck::firstDifference(good[i], layout[i]);
        ASSERT_EQ(stored[i], good[i]) << "record " << i << " after leaving";
    }
}

// A location entered with a saved layout that holds one damaged record (and, when given,
// one more record with out-of-range values) after its good ones: it opens, says so once,
// and keeps every good record.
void opensWithADamagedRecord(const char* scene, const char* layoutId, std::size_t minRecords,
                             const char* alsoStored = nullptr) {
    zk::test::TempDir dir;
    const std::filesystem::path file = dir / "store.sqlite";
    json good;
    {
        Visit first(file, scene, layoutId);
        ASSERT_TRUE(first.entered) << scene << " did not open";
        good = first.leave();
    }
    ASSERT_TRUE(good.is_array());
    ASSERT_GE(good.size(), minRecords);
    std::string text = withExtra(good, R"({"node":"S_no_such_piece","params":{"position":[10,10]}})");
    if (alsoStored) text = withExtra(json::parse(text), alsoStored);
    writeRaw(file, "table", &text, 0, false, common::SavedLayouts::storeKey(layoutId));

    const Reopened again = reopen(file, scene, layoutId);
    const json& layout = again.layout;
    const json& stored = again.stored;
    int saying = 0;
    for (const std::string& line : again.warnings)
        if (line.find("unknown type \"S_no_such_piece\"") != std::string::npos) ++saying;
    EXPECT_EQ(saying, 1);
    ASSERT_GE(layout.size(), good.size());
    for (std::size_t i = 0; i < good.size(); ++i)
        ASSERT_EQ(layout[i], good[i]) << "record " << i << ": " << LayoutCheck::firstDifference(good[i], layout[i]);
    ASSERT_GE(stored.size(), good.size());
    for (std::size_t i = 0; i < good.size(); ++i) ASSERT_EQ(stored[i], good[i]) << "record " << i << " after leaving";
}

// The DIY room entered with a saved layout that holds a damaged record and a piece whose
// saved state is out of range after its good ones: it opens, says so once, and keeps every
// good record.
TEST(BadStoredDataDiyroom, TheDiyRoomOpensWithDamagedRecordsAndKeepsEveryGoodOne) {
    opensWithADamagedRecord("diyroom", "30", 1,
                            R"({"node":"S_bathtub","params":{"position":[900,100],"tag":77,"status":"full"},)"
                            R"("child":[{"node":"S_tap","params":{"tag":-4,"status":9}}]})");
}

// The same with the DIY kitchen's pieces out of range: a cupboard of no model with an
// oven, its door, a drawer and a cabinet door in impossible states, a refrigerator of no
// model whose door has no place, a bin whose open state is not a flag.
TEST(BadStoredDataDiyroom, TheDiyKitchenOpensWithDamagedStatesAndKeepsEveryGoodRecord) {
    opensWithADamagedRecord(
        "diyroom", "30", 1,
        R"({"node":"S_cupboard","params":{"position":[1300,100],"tag":99},"child":[)"
        R"({"node":"S_oven","params":{"position":[400,0],"tag":-3},)"
        R"("child":[{"node":"S_oven_door","params":{"tag":7,"status":"open"}}]},)"
        R"({"node":"S_drawer","params":{"tag":5,"drawerInfo":{"rect":[1,2]}}},)"
        R"({"node":"S_cabinet_door","params":{"tag":3,"status":0,"doorInfo":{"open":"x"}}},)"
        R"({"node":"S_refrigerator","params":{"position":[300,0],"tag":42},)"
        R"("child":[{"node":"S_refrigerator_door","params":{"tag":9,"parentTag":-1,"status":1}}]},)"
        R"({"node":"S_dustbin","params":{"position":[100,0],"tag":8,"isOpen":"yes"}}]})");
}

// The same with the DIY room's steamer, table and television out of range: a steamer
// holding two garments of impossible states, a table of no model bearing a set of no
// variant in a screen state past the last one, a second set whose state is not a number.
TEST(BadStoredDataDiyroom, TheDiyRoomsSteamerAndTelevisionsOpenWithDamagedStates) {
    opensWithADamagedRecord(
        "diyroom", "30", 1,
        R"({"node":"S_hanging_machine","params":{"position":[1700,100],"tag":3},"child":[)"
        R"({"node":"D_clothes","params":{"tag":-2,"status":"wet","washerIndex":"two"}},)"
        R"({"node":"D_clothes","params":{"tag":5,"status":2,"position":[52,284]}}]},)"
        R"({"node":"S_table","params":{"position":[2200,100],"tag":77},"child":[)"
        R"({"node":"S_tv","params":{"position":[450,100],"tag":9,"status":12}}]},)"
        R"({"node":"S_tv","params":{"position":[600,300],"tag":2,"status":"on"}})");
}

// The same with the DIY laundry's states out of range: a washing machine whose door and
// wash states are not numbers, with a knob and a door of impossible states and a pile of
// garments inside, and a dryer saved drying behind a door of no known state, without a
// knob.
TEST(BadStoredDataDiyroom, TheDiyLaundryOpensWithDamagedStatesAndKeepsEveryGoodRecord) {
    opensWithADamagedRecord(
        "diyroom", "30", 1,
        R"({"node":"S_washer","params":{"position":[2100,100],"doorStatus":"open","washStatus":[1]},"child":[)"
        R"({"node":"S_washer_button","params":{"position":[172.2,195.2],"anchor":"x","status":-1}},)"
        R"({"node":"S_washer_door","params":{"position":[33.2,98.0],"anchor":[0,0.5],"status":99}},)"
        R"({"node":"D_clothes","params":{"position":[98,105.7]},"child":[{"node":"D_clothes","params":{}}]}]},)"
        R"({"node":"S_dryer","params":{"position":[2500,100],"doorStatus":7,"dryStatus":1},"child":[)"
        R"({"node":"S_dryer_door","params":{"position":[33.2,84.7]}}]})");
}

// The garage entered with its machines' saved states damaged: each machine comes up in
// a sound state, every vehicle is there, the parked ones back in their bays, and no
// record is lost.
TEST(BadStoredDataGarage, TheGarageOpensWithDamagedMachineStatesAndKeepsEveryRecord) {
    zk::test::TempDir dir;
    const std::filesystem::path file = dir / "store.sqlite";
    json good;
    {
        Visit first(file, "Garage", "13");
        ASSERT_TRUE(first.entered) << "the garage did not open";
        good = first.leave();
    }
    ASSERT_TRUE(good.is_array());
    json damaged = good;
    const std::map<std::string, std::pair<const char*, json>> damage = {
        {"S_park_garage", {"curParkCarInfo", "full"}},   {"S_oiling_gun", {"carIndex", "the karting"}},
        {"S_oiling_machine", {"btnState", json::array({1})}}, {"S_crane", {"status", json::object()}},
        {"S_sjyc", {"status", -3}},                       {"S_wash_workstation", {"status", 9}},
        {"S_wash_car_brush", {"brushPos", "far away"}},
    };
    for (json& r : damaged)
        if (auto it = damage.find(r.value("node", "")); it != damage.end()) r["params"][it->second.first] = it->second.second;
    for (json& r : damaged)
        if (r.value("node", "") == "S_park_garage") r["params"]["curParKIndex"] = 99;
    for (json& r : damaged)
        if (r.value("node", "") == "S_equip_library")
            for (json& c : r["child"])
                if (c.value("node", "") == "S_library_door") {
                    c["params"]["status"] = "open";
                    c["params"]["ballIniPos"] = json::array({1e9, "left"});
                }
    // Nails of no kind: a word, one past the last kind, a list.
    const json badKinds = json::array({"rusty", 6, json::array({2})});
    std::size_t nails = 0;
    std::function<void(json&)> spoilNails = [&](json& list) {
        for (json& r : list) {
            if (r.value("node", "") == "D_nail") r["params"]["types"] = badKinds[nails++ % badKinds.size()];
            if (r.contains("child")) spoilNails(r["child"]);
        }
    };
    spoilNails(damaged);
    ASSERT_GT(nails, 0u);
    const std::string text = *zk::TableText::encode(damaged);
    writeRaw(file, "table", &text, 0, false, common::SavedLayouts::storeKey("13"));

    Visit visit(file, "Garage", "13");
    ASSERT_TRUE(visit.entered) << "the garage did not open";
    EXPECT_TRUE(visit.hookErrors.empty()) << visit.hookErrors.front();
    ASSERT_EQ(visit.layout.size(), good.size());
    std::size_t vehicles = 0;
    std::function<void(const json&)> count = [&](const json& list) {
        for (const json& r : list) {
            if (r.value("node", "").rfind("D_vehicle_", 0) == 0 && r.value("node", "") != "D_vehicle_tyre") ++vehicles;
            if (r.contains("child")) count(r["child"]);
        }
    };
    count(visit.layout);
    EXPECT_EQ(vehicles, 6u);
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->_typeName == "D_nail") {
            EXPECT_EQ(o->_imgName, "garage/dynamic/d_nail/1.png") << "a nail of no kind is of the first";
        }
    const json stored = visit.leave();
    ASSERT_EQ(stored.size(), good.size());
    for (const json& r : stored) {
        const std::string node = r.value("node", "");
        if (node == "S_park_garage") {
            EXPECT_EQ(r["params"]["curParkCarInfo"], json::array({1, 1, 1, 1})) << "rebuilt from the parked vehicles";
            EXPECT_EQ(r["child"].size(), good[&r - &stored[0]]["child"].size());
        }
    }
}

// Besides the damaged record, a bathtub and a steriliser door whose saved states are out
// of range.
TEST(BadStoredDataNursery, TheNurseryOpensWithADamagedRecordAndKeepsEveryGoodOne) {
    opensWithADamagedRecord("Nursery", "12", 70,
                            R"({"node":"S_bathtub","params":{"position":[1500,100],"tag":2,"status":9,"isRole":"yes"},)"
                            R"("child":[{"node":"S_tap","params":{"status":-3}},)"
                            R"({"node":"S_disinfect_door","params":{"status":"open"}}]})");
}

TEST(BadStoredDataPark, TheParkOpensWithADamagedRecordAndKeepsEveryGoodOne) { opensWithADamagedRecord("Park", "8", 91); }

// A drawing paper whose saved number and picture name point outside the drawings: it
// shows the blank sheet and the park keeps every good record.
TEST(BadStoredDataPark, TheParkOpensWithADrawingPaperNamingAnotherFile) {
    opensWithADamagedRecord("Park", "8", 91,
                            R"({"node":"D_drawPaper2","params":{"position":[3900,80],"index":"../../x",)"
                            R"("drawImgName":"/etc/passwd"}})");
}

// The same with a shovel whose tilt and hang while held are not numbers, and a lotus leaf
// saved holding more than it carries.
TEST(BadStoredDataPark, TheParkOpensWithADamagedShovelAndAnOverfullLotusLeaf) {
    opensWithADamagedRecord("Park", "8", 91,
                            R"({"node":"D_shovel","params":{"position":[1400,20],"status":"dig",)"
                            R"("offsetAngle":"steep","offsetMoveX":[1],"offsetMoveY":null}},)"
                            R"({"node":"S_lotus","params":{"position":[2500,100],"tag":2,"isPlace":"full"},"child":[)"
                            R"({"node":"D_frog","params":{"position":[30,20]}},{"node":"D_frog","params":{"position":[60,20]}}]})");
}

// The same with a second mountain whose slots and door and a second sandpit whose holes and
// count hold values of the wrong kind or out of range.
TEST(BadStoredDataPark, ThePuzzleAndTheSandpitOpenWithDamagedStatesAndKeepEveryGoodRecord) {
    opensWithADamagedRecord(
        "Park", "8", 91,
        R"({"node":"S_mountain","params":{"position":[3000,60]},"child":[)"
        R"({"node":"S_groove","params":{"tag":9,"isPlace":"yes","ratio":"big"}},)"
        R"({"node":"S_groove","params":{"tag":2,"isPlace":true},"child":[{"node":"D_flower","params":{}},{"node":"D_mould"}]},)"
        R"({"node":"S_stoneDoor","params":{"status":"open"}}]},)"
        R"({"node":"S_sand","params":{"position":[4000,90],"digNum":"many"},"child":[)"
        R"({"node":"S_bunker","params":{"tag":-1,"tblIndex":"x","position":[-500,9000]}},)"
        R"({"node":"S_bunker","params":{"tag":2,"position":[464,50]}}]})");
}

// The same with a flower bed and a toilet door whose saved states are out of range: a
// soil planted with no seed, one grown past its last stage, a sprayer and a door in
// impossible states.
TEST(BadStoredDataPark, TheParkOpensWithDamagedFlowerBedAndDoorStatesAndKeepsEveryGoodRecord) {
    opensWithADamagedRecord(
        "Park", "8", 91,
        R"({"node":"S_parterre","params":{"position":[3000,200]},"child":[)"
        R"({"node":"S_soil","params":{"position":[95,75],"plant":"rose","stage":2}},)"
        R"({"node":"S_soil","params":{"position":[160,75],"plant":2,"stage":1000000}},)"
        R"({"node":"S_sprayer","params":{"position":[395,95],"status":7}},)"
        R"({"node":"S_toilet_door","params":{"position":[22,130],"status":"open","useStatus":-3}}]})");
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The mall's shops and its hub open with their shipped layout when their saved one cannot
// be read.
TEST(BadStoredShopLayout, TheShopOpensWithItsShippedLayoutAndSaysSoOnce) {
    struct Shop {
        const char* scene;
        const char* layoutId;
        json params = json::object();
    };
    // The mall hub keeps one layout per floor; both visits open on B1.
    const Shop shops[] = {
        {"restaurant", "4"},
        {"supermarket", "3"},
        {"select", "1_1", {{"nowIndex", 1}}},
        {"toyshop", "5"},
        {"beautyroom", "7"},
        {"gamingshop", "6"},
    };
    for (const Shop& shop : shops) {
        SCOPED_TRACE(shop.scene);
        zk::test::TempDir dir;
        const std::filesystem::path file = dir / "store.sqlite";
        std::size_t shipped = 0;
        {
            Visit first(file, shop.scene, "9", shop.params);
            ASSERT_TRUE(first.entered);
            shipped = first.layout.size();
            first.leave();
        }
        const std::string text = "{\"node\": this is not json";
        writeRaw(file, "table", &text, 0, false, common::SavedLayouts::storeKey(shop.layoutId));
        test::LogRecorder log;
        Visit again(file, shop.scene, "9", shop.params);
        ASSERT_TRUE(again.entered);
        EXPECT_TRUE(again.hookErrors.empty());
        EXPECT_EQ(again.layout.size(), shipped);
        int saying = 0;
        for (std::size_t i = 0; i < log.lines.size(); ++i)
            if (log.levels[i] >= engine::LogLevel::Warning &&
                log.lines[i].find("holds text that is not a table") != std::string::npos)
                ++saying;
        EXPECT_EQ(saying, 1);
    }
}

// The sky garden's saved pieces with values of the wrong kind: the speaker's on-off
// flag, the pink tree's swing state, the sun's tap lock and the tube man's dance. Each
// takes its default, the swing follows what the tree really holds, and nothing is
// reported as an error.
TEST(BadStoredSkyGarden, WrongKindsOfValuesTakeTheirDefaults) {
    zk::test::TempDir dir;
    const std::filesystem::path file = dir / "store.sqlite";
    const json params = {{"nowIndex", 4}};
    json layout;
    {
        Visit first(file, "select", "1_4", params);
        ASSERT_TRUE(first.entered);
        layout = first.leave();
    }
    ASSERT_TRUE(layout.is_array());
    bool changed = false;
    for (json& r : layout) {
        if (r.value("node", "") == "S_tree_pink") r["params"]["state"] = "two";
        if (r.value("node", "") == "S_sun") r["params"]["isTouch"] = "yes";
        if (r.value("node", "") == "S_balloon_man") r["params"]["status"] = "seven";
        if (r.value("node", "") == "S_desk4")
            for (json& c : r["child"])
                if (c.value("node", "") == "S_box") {
                    c["params"]["isOpen"] = "off";
                    changed = true;
                }
    }
    ASSERT_TRUE(changed);
    const std::string text = layout.dump();
    writeRaw(file, "table", &text, 0, false, common::SavedLayouts::storeKey("1_4"));
    Visit again(file, "select", "1_4", params);
    ASSERT_TRUE(again.entered);
    EXPECT_TRUE(again.hookErrors.empty());
    EXPECT_EQ(again.layout.size(), layout.size());
    bool speaker = false, tree = false, tubeMan = false;
    for (const auto& o : common::ZimoTool::instance().builtObjects()) {
        if (auto* man = dynamic_cast<korvel_mall::S_balloon_man*>(o.get())) {
            tubeMan = true;
            EXPECT_EQ(man->_status, 1);
        }
        if (auto* box = dynamic_cast<korvel_mall::S_box*>(o.get())) {
            speaker = true;
            EXPECT_TRUE(box->_isOpen);
        }
        if (auto* pink = dynamic_cast<korvel_mall::S_tree_pink*>(o.get())) {
            tree = true;
            EXPECT_EQ(pink->_state, korvel_mall::S_tree_pink::kHolds);
        }
    }
    EXPECT_TRUE(speaker);
    EXPECT_TRUE(tree);
    EXPECT_TRUE(tubeMan);
}

// The arcade's saved layout without the racing machine's seat, with values of the wrong
// kind on the machine and the VR chair: the machine steers without tilting a seat, the
// chair keeps its default height, and nothing is reported as an error.
TEST(BadStoredArcade, TheRacingMachineWithoutItsSeatSteersAndWrongValuesTakeTheirDefaults) {
    zk::test::TempDir dir;
    const std::filesystem::path file = dir / "store.sqlite";
    json layout;
    {
        Visit first(file, "gamingshop", "6");
        ASSERT_TRUE(first.entered);
        layout = first.leave();
    }
    ASSERT_TRUE(layout.is_array());
    json damaged = json::array();
    for (json& r : layout) {
        const std::string node = r.value("node", "");
        if (node == "S_moto") continue;
        if (node == "S_moto_machine") r["params"]["status"] = "one";
        if (node == "S_VR_chair") r["params"]["disy"] = "high";
        damaged.push_back(r);
    }
    ASSERT_EQ(damaged.size() + 1, layout.size());
    const std::string text = damaged.dump();
    writeRaw(file, "table", &text, 0, false, common::SavedLayouts::storeKey("6"));
    Visit again(file, "gamingshop", "6");
    ASSERT_TRUE(again.entered);
    EXPECT_TRUE(again.hookErrors.empty());
    bool machine = false, chair = false;
    for (const auto& o : common::ZimoTool::instance().builtObjects()) {
        if (auto* m = dynamic_cast<korvel_mall::gamingshop::S_moto_machine*>(o.get())) {
            machine = true;
            EXPECT_EQ(m->_status, 0);
            EXPECT_TRUE(m->_car.expired());
            m->_isRunning = true;
            m->onTouchBegan2(600, 100, {});
            m->onTouchMoved2(660, 100, {});
            EXPECT_EQ(m->_playerPosIndex, 3);
            m->_isRunning = false;
        }
        if (auto* c = dynamic_cast<korvel_mall::gamingshop::S_VR_chair*>(o.get())) {
            chair = true;
            EXPECT_DOUBLE_EQ(c->_disy, korvel_mall::gamingshop::S_VR_chair::kDefaultDisy);
        }
    }
    EXPECT_TRUE(machine);
    EXPECT_TRUE(chair);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadStoredData, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

// The whole program on a store or a script that cannot hurt it: `korvel run` on the
// case's store path and script, as a child process.

// Every file below a folder with its bytes, to see that a run changed nothing.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file()) files[entry.path().string()] = fileBytes(entry.path());
    return files;
}

struct RunOutcome {
    ChildProcess::Exit exit;
    std::string out, err;
    std::filesystem::path store;
};

struct RunCase {
    const char* name;
    // Makes the store path under the folder, and what it holds; gives the path.
    std::function<std::filesystem::path(const std::filesystem::path& dir)> store;
    std::function<std::string()> script;
    int status;
    // A part of the one line of standard error that says what was wrong (or "" for none).
    const char* said;
    // Whether the run must leave every file in the folder as it was.
    bool changesNothing;
    // What else must hold afterwards.
    std::function<void(const RunOutcome&)> check = {};
    // Fills a resource folder for the run (sound files), when given.
    std::function<void(const std::filesystem::path& res)> resources = {};
};

// The most a run on a huge script may use beyond a run on a short one. (The peak of a child
// counts the test's own memory at the moment it was started, so runs are compared with
// each other, not with a fixed figure.)
constexpr long kPeakMarginKb = 16 * 1024;

void peakNearAShortRun(const RunOutcome& run) {
#if !defined(__SANITIZE_ADDRESS__)
    const std::filesystem::path folder = run.store.parent_path();
    std::ofstream(folder / "short.script") << "enter home\ndump layout\n";
    ChildProcess shortRun(KorvelRun::arguments(folder / "short.sqlite", folder / "short.script"));
    const ChildProcess::Exit baseline = shortRun.wait();
    ASSERT_EQ(baseline.code, 0);
    EXPECT_LE(run.exit.peakRssKb, baseline.peakRssKb + kPeakMarginKb) << "peak resident memory in kB";
#else
    (void)run;  // the sanitizer's quarantine of freed memory makes the peak meaningless
#endif
}

// The `dump` lines of a trace for one kind of dump.
std::vector<json> dumps(const std::string& trace, const std::string& what) {
    std::vector<json> out;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        json j = json::parse(line, nullptr, false);
        if (j.is_object() && j.value("ev", "") == "dump" && j.value("what", "") == what) out.push_back(j["data"]);
    }
    return out;
}

// A store whose home layout was saved, then changed (its last record taken away), so a run
// that shows it cannot be showing the shipped layout.
std::filesystem::path changedHome(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    json layout;
    {
        Visit seed(file);
        layout = seed.leave();
    }
    layout.erase(layout.size() - 1);
    const std::string text = *zk::TableText::encode(layout);
    writeRaw(file, "table", &text);
    return file;
}

// The saved home is read as it is, nothing is written, and the run says so once.
void readOnlyRun(const RunOutcome& run) {
    const auto rows = rawRows(run.store, "store_entries");
    ASSERT_EQ(rows.size(), 1u);
    const std::optional<json> stored = zk::TableText::decode(rows[0].first.bytes);
    ASSERT_TRUE(stored);
    const std::vector<json> layouts = dumps(run.out, "layout");
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(layouts[0]["records"], *stored) << "the saved home is shown";
    EXPECT_EQ(run.out.find("\"ev\":\"store\""), std::string::npos) << "no write is reported";
}

// The home as it was read, then a cup carried across the kitchen: a change that would be saved.
const char* const kEnterAndLook = "enter home nowBgPoint=-1000,0\nwait 0.2\ndump layout\ndrag @D_cup 640,300 0.2\nwait 0.2\n";

const RunCase kRunCases[] = {
    {"DumpOfADeepLayout",
     [](auto& dir) {
         const std::filesystem::path file = dir / "store.sqlite";
         {
             zk::Store store;
             EXPECT_TRUE(store.open(file));
         }
         const std::string deep = arrays(100000);
         writeRaw(file, "table", &deep);
         return file;
     },
     // Start-up writes the starting characters into the store, so the file changes.
     [] { return std::string("dump store\n"); }, 0, "nested deeper than", false,
     [](const RunOutcome& run) {
         const std::vector<json> stores = dumps(run.out, "store");
         ASSERT_EQ(stores.size(), 1u);
         EXPECT_EQ(stores[0]["shared"][kLayoutKey], korvel::StateDump::kNotShown);
     }},
    {"StorePathIsAFolder",
     [](auto& dir) {
         std::filesystem::create_directories(dir / "store.sqlite");
         return dir / "store.sqlite";
     },
     [] { return std::string(kEnterAndLook); }, 1, "it is a folder", true,
     [](const RunOutcome& run) { EXPECT_TRUE(run.out.empty()) << "nothing ran"; }},
    {"StoreFolderIsAFile",
     [](auto& dir) {
         std::ofstream(dir / "notes") << "a file where the store's folder should be";
         return dir / "notes" / "store.sqlite";
     },
     [] { return std::string(kEnterAndLook); }, 1, "is not a folder", true,
     [](const RunOutcome& run) { EXPECT_TRUE(run.out.empty()) << "nothing ran"; }},
    {"ReadOnlyFolderWithoutAStore",
     [](auto& dir) {
         std::filesystem::create_directories(dir / "locked");
         std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_write |
                                                          std::filesystem::perms::group_write |
                                                          std::filesystem::perms::others_write,
                                      std::filesystem::perm_options::remove);
         return dir / "locked" / "store.sqlite";
     },
     [] { return std::string(kEnterAndLook); }, 1, "is read-only", true,
     [](const RunOutcome& run) { EXPECT_TRUE(run.out.empty()) << "nothing ran"; }},
    {"ReadOnlyStoreFile",
     [](auto& dir) {
         const std::filesystem::path file = changedHome(dir / "store.sqlite");
         std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);
         return file;
     },
     [] { return std::string(kEnterAndLook); }, 0, "nothing will be saved", true, readOnlyRun},
    {"ReadOnlyStoreFolder",
     [](auto& dir) {
         const std::filesystem::path file = changedHome(dir / "locked" / "store.sqlite");
         std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_write |
                                                          std::filesystem::perms::group_write |
                                                          std::filesystem::perms::others_write,
                                      std::filesystem::perm_options::remove);
         return file;
     },
     [] { return std::string(kEnterAndLook); }, 0, "nothing will be saved", true, readOnlyRun},
    {"ScriptOfOneAndAHalfMillionLines", [](auto& dir) { return dir / "store.sqlite"; },
     [] {
         std::string script = "enter home\n";
         for (int i = 0; i < 1500000; ++i) script += "frames 0\n";
         return script + "dump layout\n";
     },
     0, "", false,
     [](const RunOutcome& run) {
         EXPECT_EQ(dumps(run.out, "layout").size(), 1u) << "the script ran to its end";
         peakNearAShortRun(run);
     }},
    {"TenMegabyteWord", [](auto& dir) { return dir / "store.sqlite"; },
     [] { return "enter home\ntap @" + std::string(10u << 20, 'x') + "\n"; }, 2,
     ":2: the line is longer than 4096 bytes", true,
     [](const RunOutcome& run) {
         EXPECT_LT(run.err.size(), 1000u) << "the word is not echoed";
         EXPECT_TRUE(run.out.empty()) << "nothing of a bad script runs";
         peakNearAShortRun(run);
     }},
    {"LongWordInAMessage", [](auto& dir) { return dir / "store.sqlite"; },
     [] { return "enter home\n" + std::string(3000, 'x') + " 1\n"; }, 2,
     ":2: unknown command \"xxxxxxxxxx", true,
     [](const RunOutcome& run) {
         EXPECT_NE(run.err.find("...\" (3000 bytes)"), std::string::npos) << run.err;
         EXPECT_LT(run.err.size(), 300u) << run.err;
     }},
};

// Large and out-of-range inputs: sound files, a huge room, numbers no count can hold.
#include "reliability/BoundedInputCases.inc"

class BadStoredDataRun : public ::testing::TestWithParam<RunCase> {
protected:
    zk::test::TempDir dir;
};

TEST_P(BadStoredDataRun, TheProgramKeepsWhatItFindsSaysWhatIsWrongOnceAndEndsWithItsStatus) {
    const RunCase& c = GetParam();
    RunOutcome run;
    run.store = c.store(dir.path());
    const std::filesystem::path script = dir / "walk.script";
    std::ofstream(script, std::ios::binary) << c.script();
    const auto before = snapshot(dir.path());

    const std::filesystem::path errFile = std::filesystem::temp_directory_path() / ("korvel-" + std::string(c.name) + ".err");
    std::optional<ResourceRoot> res;
    if (c.resources) res.emplace(dir / "res", c.resources);
    {
        ChildProcess child(KorvelRun::arguments(run.store, script), errFile.string());
        ASSERT_TRUE(child.started());
        run.exit = child.wait();
        run.out = child.output();
    }
    run.err = fileBytes(errFile);
    std::filesystem::remove(errFile);

    ASSERT_FALSE(run.exit.signalled) << "signal " << run.exit.code;
    EXPECT_EQ(run.exit.code, c.status) << run.err.substr(0, 2000);
    if (*c.said) {
        int saying = 0;
        std::istringstream lines(run.err);
        for (std::string line; std::getline(lines, line);)
            if (line.find(c.said) != std::string::npos) ++saying;
        EXPECT_EQ(saying, 1) << "lines naming \"" << c.said << "\" in:\n" << run.err.substr(0, 2000);
    } else {
        // Nothing said but the closing count of the pictures not found.
        std::istringstream lines(run.err);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(" pictures were not found under ") == std::string::npos) {
                EXPECT_EQ(line.find("korvel:"), std::string::npos) << run.err.substr(0, 2000);
            }
        }
    }
    if (c.changesNothing) {
        auto after = snapshot(dir.path());
        EXPECT_TRUE(after == before) << "the run changed files it had to leave alone";
    }
    if (c.check) c.check(run);

    // The folder can be cleaned up again.
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path(), ec))
        if (entry.is_directory()) std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
}

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, BadStoredDataRun, ::testing::ValuesIn(kRunCases),
                         [](const ::testing::TestParamInfo<RunCase>& c) { return std::string(c.param.name); });
INSTANTIATE_TEST_SUITE_P(Bounded, BadStoredDataRun, ::testing::ValuesIn(kBoundedInputCases),
                         [](const ::testing::TestParamInfo<RunCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace reliability
