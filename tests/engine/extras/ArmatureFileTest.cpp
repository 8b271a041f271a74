/*
 * Checks how skeleton text becomes armatures, first through ArmatureFile::parse alone, then
 * through Armature::createFromFile with files written under a resource root. The parse test feeds
 * faulty texts and compares the errors they give. The fixture's tests offer text as a shipped
 * copy, a file on disk or both, then look at the armature built and the warnings logged. They
 * share the ArmatureDataCache singleton, so it is cleared before and after each test. Where a file
 * changes after a lookup, addSearchPath has to follow before the new text is seen.
 */
#include <string>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/resources/ResourceTest.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataCache.h"
#include "engine/skeleton/ArmatureFile.h"

namespace {

using engine::Armature;
using engine::ArmatureDataCache;
using engine::ArmatureFile;

// One armature "a" with a bone "b" and a movement "m" of 1 s, with `bones` and `movement`
// put in its lists.
std::string withParts(const std::string& bones, const std::string& movement) {
    // Both arguments continue a list or object already begun, so a non-empty one must start with a
    // comma: passing , "loop": -1 as movement gives "m" a name, a duration and a loop. An empty
    // string adds nothing, which keeps a case down to the one fault it is about.
    return R"({"armatures": [{"name": "a", "size": [10, 10], "bones": [{"name": "b"})" + bones +
           R"(], "movements": [{"name": "m", "duration": 1)" + movement + "}]}]}";
}

TEST(ArmatureFileTest, AFaultLeavesItsArmatureOutAndSaysWhere) {
    struct Case {
        std::string text;
        std::string says;  // in the one error
        // True where the text fails before an armature can be named, so the error's armature is
        // empty; otherwise the error must name "a".
        bool wholeFile;
    };
    // Messages count keys from 1, and times are held against the 1 s movement: a first key at 1.5
    // is reported as key 1, outside. The duration case writes that member a second time, after the
    // 1 from withParts, and expects the later 0 to be judged.
    const Case cases[] = {
        {R"({"armatures": [{"name": "a", "size": [1, 1])", "not JSON", true},
        {R"({"skeletons": []})", "no list \"armatures\"", true},
        {withParts(R"(, {"name": "c", "parent": "d"})", ""), "bone 'c': its parent 'd' is not a bone listed before it", false},
        {withParts(R"(, {"name": "b"})", ""), "bone 'b': the name is used twice", false},
        {withParts(R"(, {"name": "c", "position": [1]})", ""), "bone 'c': position is not a pair", false},
        {withParts(R"(, {"name": "c", "opacity": 300})", ""), "opacity is not between 0 and 255", false},
        {withParts("", R"(, "loop": -1)"), "movement 'm': loop is not a whole number", false},
        {withParts("", R"(, "duration": 0)"), "the duration is not above 0", false},
        {withParts("", R"(, "tracks": {"x": {}})"), "a track is for 'x', which is not a bone", false},
        {withParts("", R"(, "tracks": {"b": {"skew": []}})"), "bone 'b' has a channel 'skew'", false},
        {withParts("", R"(, "tracks": {"b": {"rotation": [{"t": 1.5, "v": 1}]}})"),
         "bone 'b' rotation key 1 time 1.5 is outside the movement", false},
        {withParts("", R"(, "tracks": {"b": {"rotation": [{"t": 0.5, "v": 1}, {"t": 0.2, "v": 1}]}})"),
         "rotation key 2 time 0.2 comes before the key before it", false},
        {withParts("", R"(, "tracks": {"b": {"rotation": [{"t": 0, "v": 1, "ease": "wobble"}]}})"),
         "easing 'wobble' is not one we know", false},
        {withParts("", R"(, "tracks": {"b": {"position": [{"t": 0, "v": 1}]}})"), "v is not a pair", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ArmatureFile::Result r = ArmatureFile::parse(c.text);
        EXPECT_TRUE(r.armatures.empty());
        // Fatal on purpose: the lines below index errors[0], which an empty list does not have.
        ASSERT_EQ(r.errors.size(), 1u);
        EXPECT_NE(r.errors[0].message.find(c.says), std::string::npos) << r.errors[0].message;
        EXPECT_EQ(r.errors[0].armature, c.wholeFile ? "" : "a");
    }
    // The other armatures of a file are read as usual.
    const ArmatureFile::Result r = ArmatureFile::parse(
        R"({"armatures": [{"name": "bad"}, {"name": "good", "size": [3, 4], "bones": [{"name": "x"}]}]})");
    // "bad" has no size and is refused, yet parsing goes on to "good" behind it.
    ASSERT_EQ(r.armatures.size(), 1u);
    EXPECT_EQ(r.armatures[0].name, "good");
    EXPECT_EQ(r.armatures[0].bones.size(), 1u);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].armature, "bad");
}

class SkeletonFilesTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The cache outlives a single test, so entries loaded by an earlier one could otherwise
        // answer for the files written here.
        ArmatureDataCache::instance().clear();
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        ArmatureDataCache::instance().clear();
        engine::Director::reset();
        ResourceTest::TearDown();
    }
    std::size_t warningsAbout(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& w : warnings) n += w.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    // The width of 40 tells this text from the shipped one of 7 in the first test, and cutting it
    // in half leaves brackets open, which makes it invalid JSON in the second.
    static constexpr const char* kGood =
        R"({"armatures": [{"name": "a", "size": [40, 40],
             "bones": [{"name": "b", "position": [20, 20], "display": {"picture": "bone/half.png"}}],
             "movements": [{"name": "m", "duration": 1}]}]})";
    engine::ScenePtr scene;
};

TEST_F(SkeletonFilesTest, TheResourceFolderComesBeforeTheShippedCopy) {
    ArmatureDataCache::instance().addShipped("bone/test", R"({"armatures": [{"name": "a", "size": [7, 7]}]})");
    // Nothing on disk: the shipped copy.
    EXPECT_EQ(Armature::createFromFile("bone/test", "a")->getContentSize().width, 7);
    // A file on disk, once the folder is looked at again.
    writeText(root / "res/bone/test.json", kGood);
    // The path itself is of no interest. Adding one makes the next lookup go back to the disk
    // instead of keeping the shipped copy found before.
    engine::FileUtils::instance().addSearchPath("bone-art/");
    EXPECT_EQ(Armature::createFromFile("bone/test", "a")->getContentSize().width, 40);
    EXPECT_EQ(warningsAbout("skeleton"), 0u);
}

TEST_F(SkeletonFilesTest, ADamagedOrMissingFileWarnsOnceAndBuildsAnEmptyArmature) {
    // A sound shipped copy under the same name must not stand in for a damaged file on disk: the
    // armature below is expected without bones.
    ArmatureDataCache::instance().addShipped("bone/cut", kGood);
    const std::string good = kGood;
    writeText(root / "res/bone/cut.json", good.substr(0, good.size() / 2));
    // Three rounds, so that the counts of 1 after the loop prove the warnings are not repeated per
    // call.
    for (int i = 0; i < 3; ++i) {
        auto cut = Armature::createFromFile("bone/cut", "a");
        EXPECT_EQ(cut->getName(), "a");
        EXPECT_TRUE(cut->getBones().empty());
        EXPECT_FALSE(cut->play("m"));
        auto missing = Armature::createFromFile("bone/none", "ghost");
        EXPECT_TRUE(missing->getBones().empty());
        EXPECT_EQ(missing->getBone("b"), nullptr);
    }
    EXPECT_EQ(warningsAbout("skeleton file 'bone/cut.json': it is not JSON text"), 1u);
    EXPECT_EQ(warningsAbout("skeleton 'ghost' of 'bone/none' is not available"), 1u);
    // An armature the file does not hold is reported as such; the file's others work.
    writeText(root / "res/bone/cut.json", kGood);
    engine::FileUtils::instance().addSearchPath("again/");
    EXPECT_EQ(Armature::createFromFile("bone/cut", "a")->getBones().size(), 1u);
    EXPECT_TRUE(Armature::createFromFile("bone/cut", "zz")->getBones().empty());
    EXPECT_EQ(warningsAbout("skeleton 'zz' of 'bone/cut'"), 1u);
}

TEST_F(SkeletonFilesTest, ABonesPictureTakesTouchesOnItsOpaquePixelsOnly) {
    writePng(root / "res/bone/half.png", 40, 40, 20);  // the top half transparent
    writeText(root / "res/bone/half_test.json", kGood);
    auto a = Armature::createFromFile("bone/half_test", "a");
    scene->addChild(a);
    a->setPosition(100, 100);
    // The bone's 40 x 40 picture is centred on (120, 120) in the scene and covers 100 to 140 both
    // ways. With y going up, 110 falls in the opaque lower half and 130 in the transparent upper
    // half, while x 150 is outside the picture.
    EXPECT_TRUE(a->hitTest({120, 110}));
    EXPECT_FALSE(a->hitTest({120, 130}));
    EXPECT_FALSE(a->hitTest({150, 110}));
}

}  // namespace
