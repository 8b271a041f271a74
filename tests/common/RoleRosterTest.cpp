/*
 * Checks that seeding brings the stored character table up to the full roster, adding by name only
 * the characters that are missing, and that the roster itself holds no name twice. The seeding
 * test puts an old table into the store, has SavedLayouts read it, runs the seed, then compares
 * the store with the records in memory. Both are singletons that outlive a case, so each case
 * resets them before it starts.
 */
#include <gtest/gtest.h>

#include "TestLocation.h"
#include "common/records/SavedLayouts.h"
#include "common/roles/RoleRoster.h"
#include "zk/store/Store.h"

namespace {

using common::RoleRoster;
using common::SavedLayouts;

// The table lives in the store's common part, so the switch is on just for the read and off again
// for whatever follows. Null stands for nothing stored.
nlohmann::json storedTable() {
    zk::Store& st = zk::ST();
    st.setCommon(true);
    auto t = st.getTableText(SavedLayouts::kRoleTableKey);
    st.setCommon(false);
    return t ? *t : nlohmann::json();
}

// Writes past SavedLayouts, so the reload is needed: without it the records in memory would still
// be those from before the write.
void storeTable(const nlohmann::json& table) {
    zk::Store& st = zk::ST();
    st.setCommon(true);
    st.setTableText(SavedLayouts::kRoleTableKey, table);
    st.setCommon(false);
    SavedLayouts::instance().reloadRoles();
}

// Goes through Record and nameOf instead of reading params directly, so that a name stored as the
// number 9 is counted together with the text "9".
std::vector<std::string> names(const nlohmann::json& table) {
    std::vector<std::string> out;
    for (const auto& r : table) out.push_back(RoleRoster::nameOf(*common::Record::fromJson(r)));
    return out;
}

std::vector<std::string> rosterNames() {
    std::vector<std::string> out;
    for (const auto& e : RoleRoster::entries()) out.push_back(e.name);
    return out;
}

class RoleRosterTest : public ::testing::Test {
protected:
    test::Harness h{testloc::opener()};
};

TEST_F(RoleRosterTest, TheStartingCharactersJoinTheTableOnceByNameAndAreStoredAtOnce) {
    const nlohmann::json ownerAtHome = {
        {"node", "R_role"}, {"params", {{"name", "9"}, {"position", {2524, 30}}, {"z", -2500}}}, {"sceneId", 9}};
    nlohmann::json ownerByNumber = ownerAtHome;
    ownerByNumber["params"]["name"] = 9;
    const nlohmann::json stranger = {{"node", "R_role"}, {"params", {{"name", "21"}}}, {"sceneId", 12}};
    struct Case {
        const char* what;
        nlohmann::json before;  // null: nothing stored
        std::size_t kept;       // records of the old table, kept first and as they were
    };
    const Case cases[] = {
        {"a fresh store", nullptr, 0},
        {"a table saved by the home alone: its owner", nlohmann::json::array({ownerAtHome}), 1},
        {"the owner named by a number", nlohmann::json::array({ownerByNumber}), 1},
        {"a character of no roster", nlohmann::json::array({stranger, ownerAtHome}), 2},
    };
    for (const Case& c : cases) {
        // Store and memory are both emptied; clearing just one would let the previous case's table
        // show through.
        zk::ST().close();
        SavedLayouts::instance().clearMemory();
        if (!c.before.is_null()) storeTable(c.before);
        // Taken after storeTable, so the difference checked below is the seed's own single write.
        const std::size_t writes = SavedLayouts::instance().writeCount();
        const int added = RoleRoster::seed();

        const nlohmann::json after = storedTable();
        ASSERT_TRUE(after.is_array()) << c.what;
        EXPECT_EQ(SavedLayouts::instance().writeCount(), writes + 1) << c.what;
        EXPECT_EQ(after, common::Record::listToJson(SavedLayouts::instance().roles())) << c.what;
        // With nothing stored, kept is 0 and the null value is never indexed.
        for (std::size_t i = 0; i < c.kept; ++i) EXPECT_EQ(after[i], c.before[i]) << c.what;
        // Every roster name is there exactly once; the new ones have no location and a kind.
        std::vector<std::string> all = names(after);
        for (const std::string& n : rosterNames())
            EXPECT_EQ(std::count(all.begin(), all.end(), n), 1) << c.what << ": " << n;
        // The old tables hold at most one roster name, "9". The last case keeps two records, but
        // "21" is not in the roster, so the seed still adds one less than the roster's size, not
        // two.
        EXPECT_EQ(static_cast<std::size_t>(added), RoleRoster::entries().size() - (c.kept ? 1 : 0)) << c.what;
        for (std::size_t i = c.kept; i < after.size(); ++i) {
            EXPECT_FALSE(after[i].contains("sceneId")) << c.what;
            EXPECT_TRUE(after[i]["params"]["kind"].is_string()) << c.what;
        }

        // A second start adds nothing and writes nothing.
        EXPECT_EQ(RoleRoster::seed(), 0) << c.what;
        EXPECT_EQ(SavedLayouts::instance().writeCount(), writes + 1) << c.what;
        EXPECT_EQ(storedTable(), after) << c.what;
    }
}

TEST_F(RoleRosterTest, TheRosterReachesThePortraitRulesWithEachNameOnce) {
    std::set<std::string> seen;
    int adults = 0, children = 0;
    for (const auto& e : RoleRoster::entries()) {
        EXPECT_TRUE(seen.insert(e.name).second) << e.name;
        const std::string kind = e.kind;
        // atoi gives 0 for a name that starts with no digit, such as "ky" or "diy1", which keeps
        // it out of both ranges.
        const int n = std::atoi(e.name);
        if (kind == "adult" && n >= 1 && n <= 7) ++adults;
        if (kind == "child" && n >= 4 && n <= 15) ++children;
    }
    for (const char* must : {"9", "ky", "diy1", "kx"}) EXPECT_TRUE(seen.count(must)) << must;
    // Names are distinct, so with plain numbers seven adults use up 1 to 7. That leaves 8 to 15
    // for the children, and eight of them means none is absent.
    EXPECT_EQ(adults, 7);
    EXPECT_GE(children, 8);
}

}  // namespace
