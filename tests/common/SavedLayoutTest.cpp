#include <gtest/gtest.h>

#include "TestLocation.h"
#include "zk/store/EntryTexts.h"
#include "common/objects/RoleNode.h"
#include "zk/store/Store.h"
#include "zk/store/TableText.h"

namespace {

nlohmann::json rec(const std::string& node, nlohmann::json params, nlohmann::json child = nullptr) {
    nlohmann::json r = {{"node", node}, {"params", params}};
    if (!child.is_null()) r["child"] = child;
    return r;
}

// Strips what a visit may add (z, size) so a rebuilt layout can be compared by type,
// params given and children.
nlohmann::json shape(const nlohmann::json& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& r : list) {
        nlohmann::json s = {{"node", r["node"]}, {"position", r["params"].value("position", nlohmann::json())},
                            {"tag", r["params"].value("tag", 1)}};
        if (r.contains("child")) s["child"] = shape(r["child"]);
        out.push_back(s);
    }
    return out;
}

class SavedLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { testloc::journal().clear(); }
    void enterWith(nlohmann::json table) {
        testloc::TestMain::table() = std::move(table);
        h.enter("testroom");
    }
    void reenter() {
        h.leave();
        common::SavedLayouts::instance().clearMemory();  // read back from the store
        h.enter("testroom");
    }
    test::Harness h{testloc::opener()};
};

TEST_F(SavedLayoutTest, ARebuiltLayoutGivesTheSameObjectsWithTheSameParams) {
    enterWith({rec("S_shelf", {{"position", {500, 100}}, {"tag", 2}, {"custom", "kept"}},
                   {rec("D_ball", {{"position", {10, 20}}, {"tag", 3}})}),
               rec("D_ball", {{"position", {1500, 60}}})});
    auto before = h.layout();
    reenter();
    auto after = h.layout();
    EXPECT_EQ(shape(before), shape(after));
    EXPECT_EQ(after[0]["params"]["custom"], "kept");
    ASSERT_NE(h.object("D_ball", 1), nullptr);
    EXPECT_EQ(h.object("D_ball", 1)->getParent(), h.object("S_shelf"));
}

TEST_F(SavedLayoutTest, ARecordIsRemovedByIdentityNeverByEqualContent) {
    enterWith({rec("D_ball", {{"position", {700, 60}}}), rec("D_ball", {{"position", {700, 60}}})});
    auto* second = h.object("D_ball", 2);
    common::RecordPtr secondRecord = second->_myInfo;
    common::ZimoTool::instance().removeData(*h.object("D_ball", 1));
    auto root = common::ZimoTool::instance().layoutRoot();
    ASSERT_EQ(root->child.size(), 1u);
    EXPECT_EQ(root->child[0], secondRecord);
}

TEST_F(SavedLayoutTest, AnUnknownTypeSurvivesASaveAndAReload) {
    enterWith({rec("S_nothing_like_it", {{"position", {1, 2}}, {"odd", {1, 2, 3}}}, {rec("D_ball", {{"position", {0, 0}}})}),
               rec("D_ball", {{"position", {900, 60}}})});
    EXPECT_EQ(h.object("S_nothing_like_it"), nullptr);
    h.object("D_ball")->updateNodeData();
    reenter();
    auto saved = h.layout();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]["node"], "S_nothing_like_it");
    EXPECT_EQ(saved[0]["params"]["odd"], nlohmann::json({1, 2, 3}));
    EXPECT_EQ(saved[0]["child"].size(), 1u);
}

TEST_F(SavedLayoutTest, ManyUpdatesInOneFrameGiveOneStoreWrite) {
    enterWith({rec("D_ball", {{"position", {900, 60}}}), rec("D_ball", {{"position", {950, 60}}})});
    h.frames(2);
    auto& saved = common::SavedLayouts::instance();
    std::size_t before = saved.writeCount();
    for (int i = 0; i < 60; ++i) {
        h.object("D_ball", 1 + i % 2)->setPositionX(900 + i);
        h.object("D_ball", 1 + i % 2)->updateNodeData();
    }
    EXPECT_EQ(saved.writeCount(), before);
    h.frames(1);
    EXPECT_EQ(saved.writeCount(), before + 1);
    h.frames(3);
    EXPECT_EQ(saved.writeCount(), before + 1);
}

// The layout as the store holds it, written as one text.
std::string storedText() {
    zk::ST().setCommon(true);
    std::optional<nlohmann::json> t = zk::ST().getTable(common::SavedLayouts::storeKey(common::ZimoTool::instance().layoutKey()));
    zk::ST().setCommon(false);
    return t ? zk::TableText::encode(*t).value_or("") : std::string();
}

// The whole layout in memory, written as one text.
std::string layoutText() {
    return *zk::TableText::encode(common::Record::listToJson(common::ZimoTool::instance().layoutRoot()->child));
}

// Changes every kind of thing a record holds, at every depth, one a frame, and checks after
// each that the store holds the whole layout as it stands in memory (compared as text: 1 and
// 1.0 differ). The layout is a shelf holding a ball and two balls beside it.
void expectTheStoredTextFollowsEveryKindOfChange(test::Harness& h) {
    auto& zt = common::ZimoTool::instance();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a child's param", [&] { zt.layoutRoot()->child[0]->child[0]->params["tag"] = 4; zt.markDirty(nullptr); }},
        {"a whole number made a fraction", [&] { zt.layoutRoot()->child[1]->params["position"] = {1500.0, 60.0}; zt.markDirty(nullptr); }},
        {"a record moved under another holder",
         [&] { zt.saveData(*h.object("D_ball", 3), engine::Vec2{5, 5}, h.object("S_shelf")); }},
        {"a record's other field", [&] { zt.layoutRoot()->child[1]->extra["note"] = "x"; zt.markDirty(nullptr); }},
        {"a record added under a child",
         [&] {
             zt.layoutRoot()->child[0]->child[0]->child.push_back(common::Record::make("D_ball", {{"position", {1, 1}}}));
             zt.markDirty(nullptr);
         }},
        {"a holder's field whose name starts with @",
         [&] { zt.layoutRoot()->child[0]->extra["@odd"] = {1, 2}; zt.markDirty(nullptr); }},
        {"a field named like the child list", [&] { zt.layoutRoot()->child[0]->extra["child"] = "x"; zt.markDirty(nullptr); }},
        // Changes that leave every size as it was: only the values themselves tell.
        {"a number of a point changed in place",
         [&] { zt.layoutRoot()->child[1]->params["position"][0] = 1501.0; zt.markDirty(nullptr); }},
        {"a param renamed, their count the same",
         [&] {
             auto& params = zt.layoutRoot()->child[0]->child[0]->params;
             params["tab"] = params["tag"];
             params.erase("tag");
             zt.markDirty(nullptr);
         }},
        {"an eight-letter name's last letter",
         [&] {
             auto& params = zt.layoutRoot()->child[2]->params;
             params["fillings"] = 1;
             h.frames(1);
             params.erase("fillings");
             params["fillingz"] = 1;
             zt.markDirty(nullptr);
         }},
        {"a long name's last letter",
         [&] {
             auto& params = zt.layoutRoot()->child[2]->params;
             params["a_long_param_name"] = 1;
             h.frames(1);
             params.erase("a_long_param_name");
             params["a_long_param_namf"] = 1;
             zt.markDirty(nullptr);
         }},
        {"a text of the same length", [&] { zt.layoutRoot()->child[1]->extra["note"] = "y"; zt.markDirty(nullptr); }},
        {"a yes made a no",
         [&] {
             zt.layoutRoot()->child[2]->params["open"] = true;
             h.frames(1);
             zt.layoutRoot()->child[2]->params["open"] = false;
             zt.markDirty(nullptr);
         }},
        {"a nothing made a no",
         [&] {
             zt.layoutRoot()->child[2]->params["lid"] = nullptr;
             h.frames(1);
             zt.layoutRoot()->child[2]->params["lid"] = false;
             zt.markDirty(nullptr);
         }},
        {"a value deep in a param",
         [&] {
             zt.layoutRoot()->child[1]->params["box"] = {{"a", {{"b", {1, 2, 3}}}}};
             h.frames(1);
             zt.layoutRoot()->child[1]->params["box"]["a"]["b"][2] = 4;
             zt.markDirty(nullptr);
         }},
        {"a child's child list emptied", [&] { zt.layoutRoot()->child[0]->child[0]->child.clear(); zt.markDirty(nullptr); }},
        {"a record removed", [&] { zt.removeData(*h.object("D_ball", 1)); }},
        {"the records reordered",
         [&] { std::swap(zt.layoutRoot()->child.front(), zt.layoutRoot()->child.back()); zt.markDirty(nullptr); }},
    };
    for (const Case& c : cases) {
        c.change();
        h.frames(1);
        EXPECT_EQ(storedText(), layoutText()) << c.what;
    }
}

const nlohmann::json& shelfAndBalls() {
    static const nlohmann::json table = {
        rec("S_shelf", {{"position", {500, 100}}}, {rec("D_ball", {{"position", {10, 20}}, {"tag", 3}})}),
        rec("D_ball", {{"position", {1500, 60}}}), rec("D_ball", {{"position", {1600, 60}}})};
    return table;
}

// The stored text, encoded again only where records changed (at any depth), is always
// the text of the whole layout as it stands in memory.
TEST_F(SavedLayoutTest, TheStoredTextFollowsEveryKindOfChange) {
    enterWith(shelfAndBalls());
    h.frames(2);
    expectTheStoredTextFollowsEveryKindOfChange(h);
}

// A layout read back from the store keeps the texts it was read from instead of encoding
// them again; a change at any depth is still stored whole and right.
TEST_F(SavedLayoutTest, ALayoutReadBackFromTheStoreStoresEveryKindOfChange) {
    enterWith(shelfAndBalls());
    h.frames(2);
    reenter();
    h.frames(1);
    expectTheStoredTextFollowsEveryKindOfChange(h);
}

// A mark that names the object whose record changed lets the frame's write compare only the
// top-level record holding that record. Each case makes changes such a write would miss if it
// trusted a name where it must not (another mark beside it, a name that does not hold, a
// top-level list that is no longer the one written), and checks after the frame that the
// store holds the whole layout as it stands in memory. The layout is shelfAndBalls(); the
// last case leaves the location after named changes and a change no mark covers.
void expectNamedChangesAreTrustedOnlyWhereTheyHold(test::Harness& h) {
    auto& zt = common::ZimoTool::instance();
    auto& saved = common::SavedLayouts::instance();
    const std::string key = zt.layoutKey();
    auto top = [&](std::size_t i) { return zt.layoutRoot()->child.at(i); };
    common::SceneObject* inShelf = h.object("D_ball", 1);
    common::SceneObject* second = h.object("D_ball", 2);
    ASSERT_NE(inShelf, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(inShelf->_myInfo, top(0)->child.at(0));
    int value = 10;
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a named change of a top-level record", [&] { second->setParam("tag", ++value); }},
        {"a named change of a record inside a holder", [&] { inShelf->setParam("tag", ++value); }},
        {"a record added two levels in, named by its holder",
         [&] {
             inShelf->_myInfo->child.push_back(common::Record::make("D_ball", {{"position", {1, 1}}}));
             zt.markDirty(inShelf);
         }},
        {"a record two levels in changed, named by its holder",
         [&] {
             inShelf->_myInfo->child.at(0)->params["tag"] = ++value;
             zt.markDirty(inShelf);
         }},
        {"a named change, then an unnamed mark of another change",
         [&] {
             second->setParam("tag", ++value);
             top(2)->params["tag"] = ++value;
             zt.markDirty(nullptr);
         }},
        {"an unnamed mark of a change, then a named change",
         [&] {
             top(2)->params["tag"] = ++value;
             saved.markDirty(key);
             second->setParam("tag", ++value);
         }},
        {"a change named with a top-level record that does not hold it",
         [&] {
             top(2)->params["tag"] = ++value;
             saved.markChanged(key, top(2), top(1));
         }},
        {"a change named by an object whose holder does not hold the record",
         [&] {
             // The ball in the shelf is made to hold the last ball's record: its holder, the
             // shelf, does not hold that record.
             common::RecordPtr own = inShelf->_myInfo;
             inShelf->_myInfo = top(2);
             inShelf->setParam("tag", ++value);
             inShelf->_myInfo = own;
         }},
        {"a record added to the top-level list, the marks all named",
         [&] {
             zt.layoutRoot()->child.push_back(common::Record::make("D_ball", {{"position", {1700, 60}}}));
             second->setParam("tag", ++value);
         }},
        {"a top-level record removed, the marks all named",
         [&] {
             zt.layoutRoot()->child.pop_back();
             second->setParam("tag", ++value);
         }},
        {"the top-level records reordered, the marks all named",
         [&] {
             std::swap(zt.layoutRoot()->child.at(1), zt.layoutRoot()->child.at(2));
             second->setParam("tag", ++value);
         }},
        {"a named record moved into another top-level record",
         [&] {
             inShelf->setParam("tag", ++value);
             common::RecordPtr ball = inShelf->_myInfo;
             top(0)->removeChild(ball.get());
             top(1)->child.push_back(ball);
         }},
        {"a record filed under another holder's record by saving it there",
         [&] { zt.saveData(*inShelf, engine::Vec2{5, 5}, second); }},
    };
    for (const Case& c : cases) {
        c.change();
        h.frames(1);
        EXPECT_FALSE(saved.isDirty(key)) << c.what;
        EXPECT_EQ(storedText(), layoutText()) << c.what;
    }
    // Named changes over a few frames, then a change no mark covers (as a piece may write on
    // its way out): leaving stores every record as it stands.
    for (int i = 0; i < 3; ++i) {
        second->setParam("tag", ++value);
        h.frames(1);
    }
    second->setParam("tag", ++value);
    top(0)->params["tag"] = ++value;
    h.leave();
    common::RecordPtr root = saved.get(key);
    ASSERT_NE(root, nullptr);
    zk::ST().setCommon(true);
    std::optional<nlohmann::json> stored = zk::ST().getTable(common::SavedLayouts::storeKey(key));
    zk::ST().setCommon(false);
    ASSERT_TRUE(stored);
    EXPECT_EQ(zk::TableText::encode(*stored), zk::TableText::encode(common::Record::listToJson(root->child)));
}

TEST_F(SavedLayoutTest, ANamedChangeIsTrustedOnlyWhereItHolds) {
    enterWith(shelfAndBalls());
    h.frames(2);
    expectNamedChangesAreTrustedOnlyWhereTheyHold(h);
}

// The same, for a layout read back from the store, whose records keep the texts they were
// read from.
TEST_F(SavedLayoutTest, ANamedChangeIsTrustedOnlyWhereItHoldsInALayoutReadBack) {
    enterWith(shelfAndBalls());
    h.frames(2);
    reenter();
    h.frames(1);
    expectNamedChangesAreTrustedOnlyWhereTheyHold(h);
}

// Entering a stored layout and saving every record where it is writes nothing; moving the
// ball inside the shelf by touch then stores the ball's new place, and entering again shows
// it there.
TEST_F(SavedLayoutTest, ALayoutReadBackIsWrittenOnlyWhereATouchChangedIt) {
    enterWith(shelfAndBalls());
    auto& zt = common::ZimoTool::instance();
    auto saveAll = [&] {
        for (const char* type : {"S_shelf", "D_ball"})
            for (int n = 1; h.object(type, n); ++n) zt.saveData(*h.object(type, n));
        zt.markDirty(nullptr);
    };
    saveAll();  // the shipped records get their depth
    h.frames(2);
    reenter();
    const std::size_t changes = zk::ST().changeCount();
    saveAll();
    h.frames(2);
    EXPECT_EQ(zk::ST().changeCount(), changes);
    const nlohmann::json before = h.layout();
    common::SceneObject* inShelf = h.object("D_ball", 1);
    ASSERT_EQ(inShelf->getParent(), h.object("S_shelf"));
    const engine::Vec2 from = h.centreOf(*inShelf);
    h.drag(from, from + engine::Vec2{0, 30});
    h.wait(1);
    EXPECT_GT(zk::ST().changeCount(), changes);
    EXPECT_EQ(storedText(), layoutText());
    const nlohmann::json moved = h.layout();
    ASSERT_NE(moved, before);
    reenter();
    EXPECT_EQ(h.layout(), moved);
}

// A stored record that does not read back as its text as it stands (an empty child list is
// read as none) is written afresh at the first write, not kept as it was.
TEST_F(SavedLayoutTest, AStoredRecordThatReadsBackOtherwiseIsWrittenAgainAtTheFirstWrite) {
    enterWith({rec("D_ball", {{"position", {900, 60}}}), rec("D_ball", {{"position", {1500, 60}}})});
    h.frames(2);
    const std::string key = common::SavedLayouts::storeKey(common::ZimoTool::instance().layoutKey());
    h.leave();
    zk::ST().setCommon(true);
    const nlohmann::json written = {rec("D_ball", {{"position", {900, 60}}}, nlohmann::json::array()),
                                    rec("D_ball", {{"position", {1500, 60}}})};
    zk::test::EntryTexts texts(written);
    ASSERT_TRUE(zk::ST().setListFromTexts(key, texts.views));
    zk::ST().flush();
    zk::ST().setCommon(false);
    common::SavedLayouts::instance().clearMemory();
    h.enter("testroom");
    h.object("D_ball", 2)->setPositionX(1400);
    h.object("D_ball", 2)->updateNodeData();
    h.frames(1);
    EXPECT_EQ(storedText(), layoutText());
}

// A stored layout with records the quick reader leaves to the full one (a text with an escape,
// one beyond ASCII) is read whole, with the same records, and kept as it was stored: a visit
// that only saves its pieces where they are writes nothing, and a drag by touch is stored.
TEST_F(SavedLayoutTest, ALayoutWithRecordsForTheFullReaderReadsTheSameAndWritesOnlyChanges) {
    enterWith({rec("D_ball", {{"position", {900, 60}}}), rec("D_ball", {{"position", {1500, 60}}})});
    auto saveBoth = [&] {
        for (int n = 1; n <= 2; ++n) common::ZimoTool::instance().saveData(*h.object("D_ball", n));
    };
    saveBoth();  // the shipped records get their depth
    h.frames(2);
    const std::string key = common::SavedLayouts::storeKey(common::ZimoTool::instance().layoutKey());
    h.leave();
    zk::ST().setCommon(true);
    // The layout as the visit stored it, with a note in each ball's params.
    std::optional<nlohmann::json> written = zk::ST().getTable(key);
    ASSERT_TRUE(written && written->size() == 2);
    (*written)[0]["params"]["note"] = "a \"b\"";
    (*written)[1]["params"]["note"] = "\u00e9t\u00e9";
    zk::test::EntryTexts texts(*written);
    ASSERT_TRUE(zk::ST().setListFromTexts(key, texts.views));
    zk::ST().flush();
    zk::ST().setCommon(false);
    common::SavedLayouts::instance().clearMemory();
    h.enter("testroom");
    ASSERT_TRUE(h.object("D_ball", 2));
    EXPECT_EQ(h.object("D_ball", 1)->_myInfo->params["note"], "a \"b\"");
    EXPECT_EQ(h.object("D_ball", 2)->_myInfo->params["note"], "\u00e9t\u00e9");
    const std::size_t changes = zk::ST().changeCount();
    saveBoth();
    h.frames(2);
    EXPECT_EQ(zk::ST().changeCount(), changes);
    const engine::Vec2 from = h.centreOf(*h.object("D_ball", 2));
    h.drag(from, from + engine::Vec2{-200, 0});
    h.wait(1);
    EXPECT_GT(zk::ST().changeCount(), changes);
    EXPECT_EQ(storedText(), layoutText());
}

TEST_F(SavedLayoutTest, ARecordSavedWhereItAlreadyIsChangesNothing) {
    enterWith({rec("S_shelf", {{"position", {500, 100}}}, {rec("D_ball", {{"position", {10, 20}}})}),
               rec("D_ball", {{"position", {1500, 60}}})});
    auto& zt = common::ZimoTool::instance();
    auto& saved = common::SavedLayouts::instance();
    // Saved once (the records of the table get their depth), then again where they are.
    for (common::SceneObject* o : {h.object("D_ball", 1), h.object("D_ball", 2)}) zt.saveData(*o);
    h.frames(2);
    const std::size_t changes = zk::ST().changeCount();
    for (common::SceneObject* o : {h.object("D_ball", 1), h.object("D_ball", 2)}) {
        zt.saveData(*o);
        EXPECT_FALSE(saved.isDirty(zt.layoutKey())) << o->_typeName;
    }
    h.frames(3);
    EXPECT_EQ(zk::ST().changeCount(), changes);
    // A record put at another place, or under another holder, is a change.
    zt.saveData(*h.object("D_ball", 2), engine::Vec2{1400, 60});
    EXPECT_TRUE(saved.isDirty(zt.layoutKey()));
    h.frames(1);
    EXPECT_EQ(zk::ST().changeCount(), changes + 1);
    zt.saveData(*h.object("D_ball", 1), h.object("D_ball", 1)->getPosition(), nullptr);
    EXPECT_FALSE(saved.isDirty(zt.layoutKey()));
}

TEST_F(SavedLayoutTest, InitDataSeesRegistrationsMadeByLaterRecords) {
    enterWith({rec("S_register", {{"position", {100, 100}}, {"name", "a"}, {"partner", "b"}}),
               rec("S_register", {{"position", {300, 100}}, {"name", "b"}, {"partner", "a"}})});
    EXPECT_EQ(h.as<testloc::T_register>("S_register", 1)->sawPartner, "b");
    EXPECT_EQ(h.as<testloc::T_register>("S_register", 2)->sawPartner, "a");
}

TEST_F(SavedLayoutTest, ACharacterIsShownOnlyInTheLocationItsRecordNames) {
    auto here = common::Record::make("R_kid", {{"position", {800, 40}}, {"name", "21"}});
    here->setSceneId(77);
    auto elsewhere = common::Record::make("R_kid", {{"position", {800, 40}}, {"name", "22"}});
    elsewhere->setSceneId(9);
    common::SavedLayouts::instance().setRoles({here, elsewhere});
    enterWith(nlohmann::json::array());
    ASSERT_NE(h.object("R_kid", 1), nullptr);
    EXPECT_EQ(h.as<common::RoleNode>("R_kid", 1)->_name, "21");
    EXPECT_EQ(h.object("R_kid", 2), nullptr);
}

// The character table as the store holds it, and as it stands in memory, written as text.
std::string storedRoleText() {
    zk::ST().setCommon(true);
    std::optional<nlohmann::json> t = zk::ST().getTableText(common::SavedLayouts::kRoleTableKey);
    zk::ST().setCommon(false);
    return t ? zk::TableText::encode(*t).value_or("") : std::string();
}
std::string roleText() {
    return *zk::TableText::encode(common::Record::listToJson(common::SavedLayouts::instance().roles()));
}

// The character table, encoded again only where its records changed, is always stored as
// it stands in memory, and the store's observer (the trace) is told the whole table.
TEST_F(SavedLayoutTest, TheStoredCharacterTableFollowsEveryKindOfChange) {
    auto& saved = common::SavedLayouts::instance();
    auto kid = common::Record::make("R_kid", {{"position", {800, 40}}, {"name", "21"}});
    kid->setSceneId(77);
    kid->child.push_back(common::Record::make("D_hat", {{"position", {0, 30}}}));
    auto other = common::Record::make("R_kid", {{"position", {800, 40}}, {"name", "22"}});
    other->setSceneId(9);
    saved.setRoles({kid, other});
    enterWith(nlohmann::json::array());
    h.frames(2);
    std::vector<nlohmann::json> told;
    zk::ST().setObserver([&](const zk::Store::Entry& e) {
        if (e.key == common::SavedLayouts::kRoleTableKey) told.push_back(e.value);
    });
    auto roles = [&]() -> std::vector<common::RecordPtr>& { return saved.roles(); };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a param", [&] { roles()[1]->params["name"] = "23"; }},
        {"a whole number made a fraction", [&] { roles()[1]->params["position"] = {800.0, 40.5}; }},
        {"an other field", [&] { roles()[1]->setParentId(5); }},
        {"a garment's param", [&] { roles()[0]->child[0]->params["tag"] = 2; }},
        {"a garment added", [&] { roles()[1]->child.push_back(common::Record::make("D_hat", {{"tag", 1}})); }},
        {"a character added", [&] { roles().push_back(common::Record::make("R_kid", {{"name", "24"}})); }},
        {"the characters reordered", [&] { std::swap(roles().front(), roles().back()); }},
        {"a character removed", [&] { roles().erase(roles().begin()); }},
        {"the table read again from the store, then changed",
         [&] {
             saved.reloadRoles();
             roles()[0]->params["name"] = "25";
         }},
        {"the table replaced", [&] { saved.setRoles({common::Record::make("R_kid", {{"name", "26"}})}); }},
    };
    for (const Case& c : cases) {
        told.clear();
        c.change();
        saved.markRolesDirty();
        h.frames(1);
        EXPECT_EQ(storedRoleText(), roleText()) << c.what;
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_EQ(told.front(), common::Record::listToJson(roles())) << c.what;
    }
    zk::ST().setObserver({});
}

// A character saved in a holder that is not built any more (a reset took it away) stands on
// the world root, and its record forgets the holder, so that a holder made later under the
// same table index does not claim it.
TEST_F(SavedLayoutTest, ACharacterWhoseHolderIsGoneStandsOnTheRootAndForgetsTheHolder) {
    auto kid = common::Record::make("R_kid", {{"position", {800, 40}}, {"name", "21"}});
    kid->setSceneId(77);
    kid->setParentId(123);
    common::SavedLayouts::instance().setRoles({kid});
    enterWith(nlohmann::json::array());
    ASSERT_NE(h.object("R_kid"), nullptr);
    EXPECT_EQ(h.object("R_kid")->getParent(), h.root());
    EXPECT_FALSE(kid->hasParentId());
}

}  // namespace
