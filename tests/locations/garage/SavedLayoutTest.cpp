#include <functional>

#include "GarageFixture.h"
#include "common/layers/WorldRoot.h"
#include "common/records/SavedLayouts.h"
#include "locations/korvel_garage/app/garage/node/S_door.h"
#include "startup/LogRecorder.h"
#include "zk/store/Store.h"

namespace {

using garagetest::GarageTest;

const std::string kKey = common::SavedLayouts::storeKey("13");

nlohmann::json storedLayout() {
    zk::Store& st = zk::ST();
    st.setCommon(true);
    auto t = st.getTable(kKey);
    st.setCommon(false);
    return t ? *t : nlohmann::json();
}

void storeLayout(const nlohmann::json& t) {
    zk::Store& st = zk::ST();
    st.setCommon(true);
    st.setTable(kKey, t);
    st.setCommon(false);
}

std::size_t records(const common::RecordPtr& r) {
    std::size_t n = 0;
    for (const auto& c : r->child) n += 1 + records(c);
    return n;
}

// A saved garage with damaged records among good ones: the garage opens, says what was
// wrong, and keeps every good record with what the child left there.
TEST_F(GarageTest, ADamagedSavedLayoutOpensWithEveryGoodRecord) {
    h.enter("Garage");
    h.wait(0.2);
    h.as<korvel_garage::S_door>("S_door", 2)->doorEvent();
    h.wait(0.6);
    h.leave();
    nlohmann::json saved = storedLayout();
    ASSERT_TRUE(saved.is_array());
    ASSERT_EQ(saved.size(), 35u);
    saved.push_back({{"node", "S_no_such_piece"}, {"params", {{"position", {10, 10}}}}});
    saved.push_back({{"node", "D_drinks"}, {"params", {{"position", "100,200"}}}});
    saved[33]["child"].push_back({{"node", "D_drinks"}, {"params", {1, 2, 3}}});
    storeLayout(saved);
    test::LogRecorder log;
    h.enter("Garage");
    EXPECT_TRUE(h.errors.empty()) << (h.errors.empty() ? "" : h.errors.front());
    // Nothing is lost: the damaged records are kept as they were found, beside the
    // good ones, and no object is built of an unknown type.
    EXPECT_EQ(records(h.root()->_myInfo), 166u);
    EXPECT_EQ(h.object("S_no_such_piece"), nullptr);
    EXPECT_EQ(h.layout()[33]["child"].size(), 9u);
    EXPECT_EQ(h.as<korvel_garage::S_door>("S_door", 2)->_status, korvel_garage::S_door::kOpen);
    EXPECT_EQ(main()->cars().size(), 6u);
    int warnings = 0;
    for (std::size_t i = 0; i < log.lines.size(); ++i)
        if (log.levels[i] >= engine::LogLevel::Warning) ++warnings;
    EXPECT_GE(warnings, 1);
}

}  // namespace
