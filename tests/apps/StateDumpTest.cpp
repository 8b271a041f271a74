#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "apps/korvel/StateDump.h"
#include "zk/store/Store.h"

namespace {

// A fresh session-only store holding `keys` numbers, half of them in a package and half shared.
void fillStore(int keys) {
    zk::ST().close();
    zk::ST().setPackage("bigroom");
    for (int i = 0; i < keys; ++i) {
        zk::ST().setCommon(i % 2 == 1);
        zk::ST().setNumber("key" + std::to_string(i), i);
    }
    zk::ST().setCommon(false);
}

// The shortest of three dumps of the store, in seconds.
double dumpSeconds() {
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const nlohmann::ordered_json dump = korvel::StateDump::store();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        EXPECT_EQ(dump.size(), 2u);
    }
    return best;
}

class StateDumpTest : public ::testing::Test {
protected:
    void TearDown() override {
        zk::ST().close();
        zk::ST().setPackage("");
    }
};

TEST_F(StateDumpTest, AStoreDumpsEveryKeyOnceUnderItsNamespaceInKeyOrder) {
    fillStore(6);
    const nlohmann::ordered_json dump = korvel::StateDump::store();
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump.begin().key(), "bigroom");
    EXPECT_EQ(dump["bigroom"].dump(), R"({"key0":0.0,"key2":2.0,"key4":4.0})");
    EXPECT_EQ(dump["shared"].dump(), R"({"key1":1.0,"key3":3.0,"key5":5.0})");
}

// Four times the keys take about four times as long; a search of the namespace's keys for each
// key would take sixteen times as long.
// A busy machine can stretch one measurement, so the pair is measured up to three times; a
// quadratic dump is over the bound every time.
TEST_F(StateDumpTest, ALargeStoreDumpsInLinearTime) {
    double small = 0, large = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        fillStore(5000);
        small = dumpSeconds();
        fillStore(20000);
        large = dumpSeconds();
        if (large / small < 8.0) break;
    }
    const nlohmann::ordered_json dump = korvel::StateDump::store();
    EXPECT_EQ(dump["bigroom"].size() + dump["shared"].size(), 20000u);
    EXPECT_LT(large / small, 8.0) << "5,000 keys: " << small << " s, 20,000 keys: " << large << " s";
}

}  // namespace
