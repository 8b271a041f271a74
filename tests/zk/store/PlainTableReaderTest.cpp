#include "zk/store/PlainTableReader.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "support/TextDamage.h"
#include "support/TypedJson.h"

namespace zk {
namespace {

using nlohmann::json;

std::optional<json> fullReader(const std::string& text) {
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// What the quick reader gives it must give as the full reader does, types too.
void expectAsFullReader(const std::string& text) {
    std::optional<json> plain = PlainTableReader::read(text);
    if (!plain) return;
    std::optional<json> full = fullReader(text);
    ASSERT_TRUE(full) << "read a text the full reader refuses: " << text;
    EXPECT_TRUE(::test::sameTyped(*plain, *full)) << text << "\nquick: " << plain->dump() << "\nfull:  " << full->dump();
}

struct Case {
    std::string text;
    bool plain;  // read by the quick reader, not left to the full one
};

TEST(PlainTableReader, ReadsPlainTextsAsTheFullReaderAndLeavesTheRestToIt) {
    const std::string deep = std::string(PlainTableReader::kMaxDepth + 1, '[') +
                             std::string(PlainTableReader::kMaxDepth + 1, ']');
    const std::string deepest = std::string(PlainTableReader::kMaxDepth, '[') +
                                std::string(PlainTableReader::kMaxDepth, ']');
    const Case cases[] = {
        {R"({"node":"D_toy","params":{"position":[10,-20.5],"z":3,"on":true,"name":"x/y.png"}})", true},
        {R"([1,-2,3.5,-0,0,1e5,1E-3,-0.0,2.50,1e+2,123456789012])", true},
        {"18446744073709551615", true},
        {"-9223372036854775808", true},
        {" \n\t{ \"a\" : [ ] , \"b\" : { } ,\"c\":null} \r\n", true},
        {"[true,false,null,\"\",{}]", true},
        {"\"text\"", true},
        {deepest, true},
        // Whole numbers beyond 64 bits, which the full reader reads as doubles, and doubles it refuses.
        {"18446744073709551616", false},
        {"-9223372036854775809", false},
        {"[1e999]", false},
        {"[-1e999]", false},
        // Keys the writer marks, escapes, text beyond ASCII, a key twice.
        {R"({"@int":true,"1":2})", false},
        {R"({"@@x":1})", false},
        {R"(["\u00e9"])", false},
        {"[\"\xc3\xa9\"]", false},
        {"[\"\xff\"]", false},
        {R"(["a\nb"])", false},
        {"[\"a\tb\"]", false},
        {R"({"a":1,"a":2})", false},
        {deep, false},
        // Not JSON at all.
        {"", false},
        {"   ", false},
        {"01", false},
        {"1.", false},
        {".5", false},
        {"-", false},
        {"+1", false},
        {"1e", false},
        {"[1,]", false},
        {R"({"a":1,})", false},
        {R"({"a" 1})", false},
        {"[1 2]", false},
        {"[1] x", false},
        {"[1][2]", false},
        {"tru", false},
        {"nul", false},
        {"NaN", false},
        {"/*c*/1", false},
        {R"(["cut)", false},
        {R"({"a":)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlainTableReader::read(c.text).has_value(), c.plain);
        expectAsFullReader(c.text);
    }
}

// Texts damaged at random, in the ways a cut or a bad write damages them: whatever of them the
// quick reader reads, it reads as the full reader does.
TEST(PlainTableReader, DamagedTextsReadAsTheFullReaderReadsThem) {
    const std::string good =
        R"([{"child":[{"node":"D_cup","params":{"position":[1.5,-2],"z":0}}],"node":"S_shelf",)"
        R"("params":{"anchor":[0.5,0],"name":"shelf/1.png","on":false,"size":12345678901234567890}},)"
        R"({"node":"D_toy","params":{"list":[[],{},null,true,-0.0,1e-7,2E+3]},"sceneId":7}])";
    ASSERT_TRUE(PlainTableReader::read(good));
    const std::string alphabet = "{}[]\",:.-+eE0123456789 \\@anrtu\n\x01\xc3";
    std::mt19937 random(53);
    int read = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = ::test::damagedAtRandom(good, alphabet, random);
        if (PlainTableReader::read(text)) ++read;
        expectAsFullReader(text);
        if (HasFailure()) return;
    }
    // Many of the damaged texts are still plain JSON: the comparison above was not empty.
    EXPECT_GT(read, 1000);
}

}  // namespace
}  // namespace zk
