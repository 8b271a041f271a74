#include "common/records/RecordTextReader.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TextDamage.h"
#include "support/TypedJson.h"
#include "zk/store/LogCapture.h"
#include "zk/store/PlainTableReader.h"
#include "zk/store/TableText.h"

namespace {

using nlohmann::json;

bool sameRecord(const common::Record& a, const common::Record& b) {
    if (a.node != b.node || !test::sameTyped(a.params, b.params) || !test::sameTyped(a.extra, b.extra) ||
        a.child.size() != b.child.size())
        return false;
    for (std::size_t i = 0; i < a.child.size(); ++i)
        if (!sameRecord(*a.child[i], *b.child[i])) return false;
    return true;
}

std::string nested(int levels) {
    std::string text = "1";
    for (int i = 0; i < levels; ++i) text = "[" + text + "]";
    return text;
}

// Each text is read by the quick reader and by the full one (the store's decoder, then the
// record reader). The quick one gives a record only where the full one reads the text as
// written, and then the very record the full one gives, types and all; it leaves to the full one
// every text the full one reads otherwise, and the plain texts' rarer forms.
TEST(RecordTextReader, ReadsWhatTheFullReaderReadsExactlyAndNothingElse) {
    const std::string longText(common::Record::kMaxTextBytes + 1, 'x');
    const std::string longestText(common::Record::kMaxTextBytes, 'x');
    enum Read { Quick, FullOnly, Neither };  // Neither: the full reader drops, fills in or skips
    struct Case {
        std::string text;
        Read read;
    };
    const std::vector<Case> cases = {
        {R"({"node":"S_shelf","params":{"position":[1,2],"n":1,"i":-1,"f":1.0,"e":2.5e3,"s":"a b"}})", Quick},
        {R"({"node":"S_shelf","params":{},"child":[{"node":"D_box","params":{"open":true,"t":null}}]})", Quick},
        {R"({"child":[{"node":"D_a","params":{}},{"node":"D_b","params":{"m":{"k":[1,[2]]}}}],"node":"S","params":{}})",
         Quick},
        {R"({"node":"R_girl","params":{},"sceneId":3,"nowIndex":-2,"parentId":7,"x":{"y":"z"}})", Quick},
        {" { \"node\" : \"S\" , \"params\" : { \"a\" : [ 1 , 2 ] } } ", Quick},
        {R"({"node":"S","params":{"p":)" + nested(common::Record::kMaxDepth) + "}}", Quick},
        {R"({"node":"S","params":{"long":")" + longestText + "\"}}", Quick},
        // The full reader drops, fills in or skips something in each of these.
        {R"({"node":"S","params":{"p":)" + nested(common::Record::kMaxDepth + 1) + "}}", Neither},
        {R"({"node":"S","params":{},"f":)" + nested(common::Record::kMaxDepth + 1) + "}", Neither},
        {R"({"node":"S","params":{"long":")" + longText + "\"}}", Neither},
        {R"({"node":"S","params":{},"note":")" + longText + "\"}", Neither},
        {R"({"node":"S"})", Neither},
        {R"({"node":"S","params":null})", Neither},
        {R"({"node":"S","params":[1]})", Neither},
        {R"({"node":"S","params":{},"child":[]})", Neither},
        {R"({"node":"S","params":{},"child":{}})", Neither},
        {R"({"node":"S","params":{},"child":[1]})", Neither},
        {R"({"node":"S","params":{},"child":[{"params":{}}]})", Neither},
        {R"({"node":1,"params":{}})", Neither},
        {R"({"params":{}})", Neither},
        {R"([])", Neither},
        // Texts for the full reader alone (escapes, marked keys, keys twice), then texts that are
        // not a record.
        {R"({"node":"S\"q","params":{}})", FullOnly},
        {R"({"node":"S","params":{"@int":1}})", FullOnly},
        {R"({"node":"S","params":{},"@x":1})", FullOnly},
        {R"({"node":"S","node":"T","params":{}})", FullOnly},
        {R"({"node":"S","params":{"a":1,"a":2}})", FullOnly},
        {R"({"node":"S","params":{}} x)", Neither},
        {R"({"node":"S","params":{})", Neither},
    };
    // Records nested as deep as a layout may hold them, and one level deeper (cut there).
    std::string deepRecord = R"({"node":"S","params":{}})";
    for (int i = 0; i < common::Record::kMaxDepth; ++i)
        deepRecord = R"({"node":"S","params":{},"child":[)" + deepRecord + "]}";
    std::vector<Case> all = cases;
    all.push_back({deepRecord, Quick});
    all.push_back({R"({"node":"S","params":{},"child":[)" + deepRecord + "]}", Neither});

    for (const Case& c : all) {
        const std::string shown = c.text.substr(0, 80);
        zk::test::LogCapture log;
        common::RecordPtr quick = common::RecordTextReader::read(c.text);
        EXPECT_TRUE(log.lines(engine::LogLevel::Warning).empty()) << shown;
        std::optional<json> decoded = zk::TableText::decode("[" + c.text + "]");
        bool exact = false;
        std::vector<common::RecordPtr> full;
        if (decoded) full = common::Record::listFromJson(std::move(*decoded), "layout", exact);
        const bool fullExact = exact && full.size() == 1;
        EXPECT_EQ(quick != nullptr, c.read == Quick) << shown;
        EXPECT_EQ(fullExact, c.read != Neither) << shown;
        if (quick && fullExact) {
            EXPECT_TRUE(sameRecord(*quick, *full[0])) << shown;
        }
    }
}

// Record texts damaged at random, as a cut or a bad write damages them: whatever the quick reader
// reads, the full one reads exactly and as the same record; and a plain text that the full one
// reads exactly, the quick one reads too.
TEST(RecordTextReader, DamagedRecordTextsReadAsTheFullReaderReadsThem) {
    const std::string good =
        R"({"child":[{"node":"D_cup","params":{"position":[1.5,-2],"z":0}},{"node":"D_toy","params":{}}],)"
        R"("node":"S_shelf","params":{"anchor":[0.5,0],"name":"shelf/1.png","on":false,"n":12345678901234567890},)"
        R"("sceneId":7,"nowIndex":-1})";
    ASSERT_TRUE(common::RecordTextReader::read(good));
    const std::string alphabet = "{}[]\",:.-+eE0123456789 \\@ancdhilmoprstu\n\x01\xc3";
    std::mt19937 random(53);
    int quickly = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = test::damagedAtRandom(good, alphabet, random);
        zk::test::LogCapture log;
        common::RecordPtr quick = common::RecordTextReader::read(text);
        std::optional<json> decoded = zk::TableText::decode("[" + text + "]");
        bool exact = false;
        std::vector<common::RecordPtr> full;
        if (decoded) full = common::Record::listFromJson(std::move(*decoded), "layout", exact);
        const bool fullExact = exact && full.size() == 1;
        if (quick) {
            ++quickly;
            ASSERT_TRUE(fullExact) << "read a text the full reader does not read as written: " << text;
            ASSERT_TRUE(sameRecord(*quick, *full[0])) << text;
        } else if (fullExact && zk::PlainTableReader::read(text)) {
            FAIL() << "left a plain text to the full reader: " << text;
        }
    }
    // Many of the damaged texts are still records: the comparison above was not empty.
    EXPECT_GT(quickly, 1000);
}

// A list is read whole or not at all: one text the quick reader cannot read gives nothing.
TEST(RecordTextReader, AListIsReadWholeOrNotAtAll) {
    const std::vector<std::string> good = {R"({"node":"A","params":{}})", R"({"node":"B","params":{"x":1}})"};
    std::optional<std::vector<common::RecordPtr>> records = common::RecordTextReader::readList(good);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[1]->node, "B");
    std::vector<std::string> bad = good;
    bad.push_back(R"({"node":"C"})");
    EXPECT_FALSE(common::RecordTextReader::readList(bad));
    EXPECT_TRUE(common::RecordTextReader::readList({}));
}

}  // namespace
