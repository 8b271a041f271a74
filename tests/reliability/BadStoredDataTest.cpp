#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "apps/korvel/GameSession.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/ErrorHandler.h"
#include "reliability/LayoutCheck.h"
#include "startup/LogRecorder.h"
#include "zk/store/TableText.h"
#include "zk/store/TempDir.h"

namespace reliability {
namespace {

using nlohmann::json;

const std::string kLayoutKey = common::SavedLayouts::storeKey("9");
constexpr std::size_t kFiftyMegabytes = 50u << 20;

// Writes a raw value of the shared namespace straight into the store file, as another
// program or a damaged disk might have left it.
void writeRaw(const std::filesystem::path& file, const std::string& kind, const std::string* text, double number = 0) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT OR REPLACE INTO store_entries(shared, package, key, kind, value) "
                                 "VALUES(1, '', ?1, ?2, ?3)",
                                 -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, kLayoutKey.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
    if (text) sqlite3_bind_text64(st, 3, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else sqlite3_bind_double(st, 3, number);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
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

// What must survive a case: every good record, or (when nothing of the stored value
// can be read) the shipped layout.
enum class Keeps { GoodRecords, ShippedLayout };

struct Case {
    const char* name;
    // Damages the store file, which holds the good layout.
    std::function<void(const std::filesystem::path& file, const json& good)> damage;
    // A part of the one log line that says what was wrong.
    const char* logged;
    Keeps keeps;
};

// The stored value replaced by a raw one: nothing of the good layout can be read.
Case storedValue(const char* name, std::string kind, std::string text, const char* logged) {
    return {name, [kind, text](auto& file, auto&) { writeRaw(file, kind, &text); }, logged, Keeps::ShippedLayout};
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
     "holds a number", Keeps::ShippedLayout},
    storedValue("TableThatIsNotAList", "table", R"({"node":"D_toy","params":{}})", "is not a list"),
    // The two 50 MB texts are made only when their case runs.
    {"FiftyMegabytesOfText",
     [](auto& file, auto&) {
         const std::string text(kFiftyMegabytes, 'x');
         writeRaw(file, "table", &text);
     },
     "holds text that is not a table", Keeps::ShippedLayout},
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
     "cannot be read", Keeps::ShippedLayout},
    {"StoreFileOverwrittenWithGarbage",
     [](auto& file, auto&) {
         std::mt19937 random(7);
         std::ofstream out(file, std::ios::binary | std::ios::trunc);
         for (int i = 0; i < 1 << 16; ++i) out.put(static_cast<char>(random()));
     },
     "cannot be read", Keeps::ShippedLayout},
};

// One visit of the home through the program's host, on a store file.
class Visit {
public:
    explicit Visit(const std::filesystem::path& file) {
        korvel::GameSession::Config config;
        config.storeFile = file;
        config.settings.date = korvel::Settings::Date{2026, 6, 1};
        started = _session.start(config);
        _previous = engine::ErrorHandler::install([this](const engine::ErrorInfo& e) {
            hookErrors.push_back(e.message);
            if (_previous) _previous(e);
        });
        entered = started && _session.enter("home", json::object()) &&
                  engine::Director::instance().getRunningScene()->getName() == "home";
        if (entered) {
            _session.stepFrames(5);
            built = common::ZimoTool::instance().builtObjects().size();
            layout = LayoutCheck::inMemory().layout;
        }
    }
    // Leaves for the location list; the layout is stored on the way out.
    json leave() {
        _session.enter("locationList", json::object());
        return LayoutCheck::stored("9").layout;
    }
    ~Visit() { engine::ErrorHandler::install(std::move(_previous)); }

    bool started = false;
    bool entered = false;
    std::size_t built = 0;
    json layout;
    std::vector<std::string> hookErrors;

private:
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

    test::LogRecorder log;
    Visit visit(file);
    ASSERT_TRUE(visit.started);
    ASSERT_TRUE(visit.entered) << "the home did not open";
    EXPECT_TRUE(visit.hookErrors.empty()) << visit.hookErrors.front();

    int saying = 0;
    for (std::size_t i = 0; i < log.lines.size(); ++i)
        if (log.levels[i] >= engine::LogLevel::Warning && log.lines[i].find(c.logged) != std::string::npos) ++saying;
    EXPECT_EQ(saying, 1) << "log lines naming \"" << c.logged << "\"";

    const json& good = *goodLayout;
    if (c.keeps == Keeps::ShippedLayout) {
        EXPECT_EQ(visit.built, shippedBuilt);
        return;
    }
    ASSERT_GE(visit.layout.size(), good.size());
    for (std::size_t i = 0; i < good.size(); ++i)
        ASSERT_EQ(visit.layout[i], good[i]) << "record " << i << ": " << LayoutCheck::firstDifference(good[i], visit.layout[i]);
    EXPECT_GE(visit.built, shippedBuilt);
    const json stored = visit.leave();
    ASSERT_TRUE(stored.is_array());
    ASSERT_GE(stored.size(), good.size());
    for (std::size_t i = 0; i < good.size(); ++i) ASSERT_EQ(stored[i], good[i]) << "record " << i << " after leaving";
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Cases, BadStoredData, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace reliability
