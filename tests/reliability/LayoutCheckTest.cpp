/*
 * Damages the records of an entered home in one way per case and expects LayoutCheck::problems()
 * to report it. Each case in kBreakages picks a live object, alters its record or the place where
 * that record is filed, and names the text to look for. The parameterised test lists the problems
 * before the damage as well, so that only a new one counts. A separate test expects the untouched
 * home to give none.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "apps/korvel/GameSession.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/SceneObject.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/ZimoTool.h"
#include "reliability/LayoutCheck.h"

namespace reliability {
namespace {

using common::SceneObject;

// The first live object that the given test picks.
SceneObject* firstObject(const std::function<bool(const SceneObject&)>& pick) {
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->isRunning() && o->_myInfo && pick(*o)) return o.get();
    // Each case turns this null into false, so a home with no fitting object fails the test
    // instead of passing with nothing broken.
    return nullptr;
}

bool heldByAPiece(const SceneObject& o) { return o.holder() && o.holder()->_myInfo && !o.isRole(); }
bool onTheWorld(const SceneObject& o) { return !o.holder() && !o.isRole(); }

struct Breakage {
    const char* name;
    // Breaks one invariant of the entered home; false when the home has nothing to break.
    std::function<bool()> apply;
    // Searched for as a substring of a single problem line, so rewording the messages of
    // problems() can break a case here.
    const char* reported;
};

const Breakage kBreakages[] = {
    {"RecordFiledTwice",
     [] {
         SceneObject* o = firstObject(onTheWorld);
         if (!o) return false;
         common::ZimoTool::instance().layoutRoot()->child.push_back(o->_myInfo);
         return true;
     },
     "times"},
    {"RecordLost",
     [] {
         SceneObject* o = firstObject(onTheWorld);
         if (!o) return false;
         common::ZimoTool::instance().layoutRoot()->removeChild(o->_myInfo.get());
         return true;
     },
     "in the saved layout 0 times"},
    {"RecordUnderAnotherHolder",
     [] {
         SceneObject* o = firstObject(heldByAPiece);
         if (!o) return false;
         // Taken out before it is filed at the top level, so that the record is still there once
         // and only its place is wrong. Left in, it would be filed twice, as in the first case.
         o->holder()->_myInfo->removeChild(o->_myInfo.get());
         common::ZimoTool::instance().layoutRoot()->child.push_back(o->_myInfo);
         return true;
     },
     "not under its holder"},
    {"ChangeNeverStored",
     [] {
         SceneObject* o = firstObject(onTheWorld);
         if (!o) return false;
         // Written straight into the record, with no call here that asks for a store: the layout
         // in memory moves on while the stored copy keeps the old value.
         o->_myInfo->params["status"] = 4242;
         return true;
     },
     "the stored layout lags"},
    {"CharacterChangeNeverStored",
     [] {
         const auto& roles = common::SavedLayouts::instance().roles();
         SceneObject* o = firstObject([&](const SceneObject& c) {
             return c.isRole() && std::find(roles.begin(), roles.end(), c._myInfo) != roles.end();
         });
         if (!o) return false;
         o->_myInfo->params["status"] = 4242;
         return true;
     },
     "the stored character table lags"},
};

class LayoutCheckCatches : public ::testing::TestWithParam<Breakage> {};

// The monkey is only as good as its check: each broken invariant is reported.
TEST_P(LayoutCheckCatches, ABrokenInvariant) {
    korvel::GameSession session;
    ASSERT_TRUE(session.start({}));
    ASSERT_TRUE(session.enter("home", nlohmann::json::object()));
    session.stepFrames(3);
    const std::vector<std::string> before = LayoutCheck::problems();

    ASSERT_TRUE(GetParam().apply()) << "the home has no object to break this with";
    session.stepFrames(2);
    bool named = false;
    for (const std::string& p : LayoutCheck::problems())
        named = named || (p.find(GetParam().reported) != std::string::npos &&
                          std::find(before.begin(), before.end(), p) == before.end());
    EXPECT_TRUE(named) << "no new problem names \"" << GetParam().reported << "\"";
}

// GoogleTest finds this by argument type and prints the case's name as the parameter instead of a
// dump of its bytes.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

// Before any play: every live object with a record is filed where it belongs (a piece
// built in code and never saved keeps no record).
TEST(LayoutCheck, TheEnteredHomeKeepsEveryInvariant) {
    korvel::GameSession session;
    ASSERT_TRUE(session.start({}));
    ASSERT_TRUE(session.enter("home", nlohmann::json::object()));
    session.stepFrames(3);
    const std::vector<std::string> found = LayoutCheck::problems();
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(found.empty()) << found.front();
}

INSTANTIATE_TEST_SUITE_P(Breakages, LayoutCheckCatches, ::testing::ValuesIn(kBreakages),
                         [](const ::testing::TestParamInfo<Breakage>& b) { return std::string(b.param.name); });

}  // namespace
}  // namespace reliability
