/*
 * Builds scene objects directly from JSON params, with no location entered, and checks the fields
 * that ctor leaves behind. Usable values are taken over, missing ones get their defaults silently,
 * and unusable ones get the same defaults plus a single warning that names them. Where warnings
 * matter, a LogRecorder is created before the object, since the lines are logged while ctor runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/objects/SceneObject.h"
#include "startup/LogRecorder.h"

namespace {

// The type name has to be set before ctor, which derives the category name from it and puts it at
// the head of the warning.
std::shared_ptr<common::SceneObject> made(const nlohmann::json& params, const std::string& type = "S_Lamp") {
    auto o = std::make_shared<common::SceneObject>();
    o->_typeName = type;
    o->ctor(params);
    return o;
}

std::string warningsOf(const test::LogRecorder& log) {
    std::string all;
    for (const std::string& l : log.lines) all += l + "\n";
    return all;
}

TEST(SceneObjectParamsTest, CommonParamsAreReadWithTheirFallbacks) {
    auto o = made(nlohmann::json::parse(R"({"position": [120, -40.5], "z": 7, "tag": 2.6, "size": 0.5,
        "angle": 30, "status": 3, "imgName": "park/static/tree/1", "anchor": {"x": 0.5, "y": 0},
        "ignoreTouch": 1, "tblIndex": 12, "isFlipX": true, "contentSize": [10, 20], "other": "kept"})"));
    EXPECT_EQ(o->_position, (engine::Vec2{120, -40.5}));
    EXPECT_EQ(o->_z, 7);
    // Rounded to the nearest whole number, not cut off: 2.6 gives 3.
    EXPECT_EQ(o->_tag, 3);
    EXPECT_EQ(o->_size, 0.5);
    EXPECT_EQ(o->_angle, 30);
    EXPECT_EQ(o->_status, 3);
    EXPECT_EQ(o->_imgName, "park/static/tree/1");
    ASSERT_TRUE(o->_anchor);
    EXPECT_EQ(*o->_anchor, (engine::Vec2{0.5, 0}));
    // A number will do for a yes or no: 1 is read as true.
    EXPECT_TRUE(o->_ignoreTouch);
    EXPECT_EQ(o->_tblIndex, 12);
    EXPECT_TRUE(o->_isFlipX);
    ASSERT_TRUE(o->_contentSizeParam);
    EXPECT_EQ(o->_contentSizeParam->height, 20);
    EXPECT_EQ(o->_categoryName, "s_lamp");

    // An empty object, an array and null all count as no params at all: every default applies and
    // nothing is logged. Tag and size default to 1, not 0.
    for (const nlohmann::json& params : {nlohmann::json::object(), nlohmann::json::array({1, 2}), nlohmann::json()}) {
        test::LogRecorder log;
        auto d = made(params);
        EXPECT_EQ(d->_position, (engine::Vec2{0, 0})) << params;
        EXPECT_EQ(d->_z, 0);
        EXPECT_EQ(d->_tag, 1);
        EXPECT_EQ(d->_size, 1);
        EXPECT_EQ(d->_status, 0);
        EXPECT_EQ(d->_imgName, "");
        EXPECT_FALSE(d->_anchor);
        EXPECT_FALSE(d->_ignoreTouch);
        EXPECT_FALSE(d->_isFlipX);
        EXPECT_FALSE(d->_contentSizeParam);
        EXPECT_TRUE(log.lines.empty()) << warningsOf(log);
    }
}

TEST(SceneObjectParamsTest, TheMisspeltFlipKeyCountsOnlyWithoutTheRightOne) {
    struct Case {
        const char* params;
        bool flipped;
    };
    // A usable isFlipX wins even when it is false. In the third case "yes" is neither a boolean
    // nor a number, so isFlipX counts as absent and the 1 under the other key flips the object.
    for (const Case& c : {Case{R"({"isFilpX": true})", true}, Case{R"({"isFlipX": false, "isFilpX": true})", false},
                          Case{R"({"isFlipX": "yes", "isFilpX": 1})", true}, Case{R"({"isFlipX": 0})", false}})
        EXPECT_EQ(made(nlohmann::json::parse(c.params))->_isFlipX, c.flipped) << c.params;
}

TEST(SceneObjectParamsTest, UnusableParamsFallBackAndAreNamedInOneWarningInAFixedOrder) {
    struct Case {
        const char* params;
        const char* warning;  // empty: none
    };
    // The order in the warning is neither that of the JSON text nor alphabetical: the first case
    // starts with tblIndex, yet position is named first and tblIndex last. Its z is a valid
    // number, but too large to use, and its null size goes unmentioned.
    const Case cases[] = {
        {R"({"tblIndex": "x", "position": "here", "z": 1e308, "anchor": [1], "size": null})",
         R"("S_Lamp": params "position", "anchor", "z", "tblIndex" cannot be used; the defaults are used)"},
        {R"({"contentSize": {"x": 1}, "angle": "turned", "tag": true, "status": [2]})",
         R"("S_Lamp": params "contentSize", "angle", "tag", "status" cannot be used; the defaults are used)"},
        // Null is as good as missing, and other keys are the pieces' own business.
        {R"({"position": null, "z": null, "imgName": 3, "ignoreTouch": "no", "free": "text"})", ""},
    };
    for (const Case& c : cases) {
        test::LogRecorder log;
        auto o = made(nlohmann::json::parse(c.params));
        EXPECT_EQ(o->_position, (engine::Vec2{0, 0})) << c.params;
        EXPECT_EQ(o->_z, 0);
        EXPECT_EQ(o->_size, 1);
        // In the second case true could pass for 1, which is also the default; the warning is what
        // shows that the tag was refused.
        EXPECT_EQ(o->_tag, 1);
        EXPECT_EQ(o->_tblIndex, 0);
        // A wrong type for imgName or ignoreTouch falls back without a warning, as the third case
        // shows with 3 and "no".
        EXPECT_EQ(o->_imgName, "");
        EXPECT_FALSE(o->_ignoreTouch);
        EXPECT_FALSE(o->_anchor);
        EXPECT_FALSE(o->_contentSizeParam);
        if (*c.warning) {
            // Must stop the test on a mismatch, because front() on an empty list is undefined.
            ASSERT_EQ(log.lines.size(), 1u) << warningsOf(log);
            EXPECT_EQ(log.lines.front(), c.warning);
        } else {
            EXPECT_TRUE(log.lines.empty()) << warningsOf(log);
        }
    }
}

}  // namespace
