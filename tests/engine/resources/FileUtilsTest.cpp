/*
 * Checks how resource paths are resolved, and which folders may be read, created or removed from.
 * Most tests lay out real files in the fixture's root, writable and base folders, then ask the
 * shared FileUtils instance about them. Since that instance and the environment are shared state,
 * tests that need other settings reset it and fetch it again.
 */
#include "engine/resources/FileUtils.h"

#include <cstdlib>

#include "engine/resources/ResourceTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using FileUtilsTest = ResourceTest;

TEST(FileUtilsSafePath, TableOfCases) {
    struct Case {
        std::string path;
        bool safe;
    };
    // Only a whole ".." component is refused, even where the path would end up inside again, as in
    // "a/../b.png"; dots within a name are fine. The last two rows give a length because a string
    // built from a plain literal stops at the first NUL, which would turn the last one into the
    // accepted "a.png".
    const Case cases[] = {
        {"a.png", true},
        {"home/static/bed/1/n.png", true},
        {"./a.png", true},
        {"a..b.png", true},
        {"..a/b.png", true},
        {"a/b../c.png", true},
        {"", false},
        {"..", false},
        {"../a.png", false},
        {"a/../b.png", false},
        {"a/../../b.png", false},
        {"a/..", false},
        {"a//../b.png", false},
        {"/etc/passwd", false},
        {"/", false},
        {std::string("a\0/b.png", 7), false},
        {std::string("a.png\0", 6), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileUtils::isSafeRelativePath(c.path), c.safe) << '"' << c.path << '"';
    }
}

// A name present in several places shows the order: src wins over res for both.png, and res wins
// over the writable folder for written.png, so a written file doesn't hide a resource of the same
// name.
TEST_F(FileUtilsTest, SearchPathsInOrderThenRootThenWritable) {
    writeText(root / "src/both.png", "s");
    writeText(root / "res/both.png", "r");
    writeText(root / "res/only-res.png", "r");
    writeText(root / "at-root.png", "x");
    writeText(writable / "photo/shot.png", "w");
    writeText(root / "res/written.png", "r");
    writeText(writable / "written.png", "w");

    struct Case {
        const char* path;
        // An empty path serves both checks: its string is the "" that fullPathFor returns for a
        // miss, and its emptiness gives the expected answer of isFileExist.
        fs::path expected;  // empty: not found
    };
    const Case cases[] = {
        {"both.png", root / "src/both.png"},
        {"only-res.png", root / "res/only-res.png"},
        {"at-root.png", root / "at-root.png"},
        {"photo/shot.png", writable / "photo/shot.png"},
        {"written.png", root / "res/written.png"},
        {"./src/../res/only-res.png", {}},
        {"missing.png", {}},
        {"res", {}},  // a folder is not a file
    };
    const FileUtils& files = FileUtils::instance();
    for (const Case& c : cases) {
        EXPECT_EQ(files.fullPathFor(c.path), c.expected.string()) << c.path;
        EXPECT_EQ(files.isFileExist(c.path), !c.expected.empty()) << c.path;
    }
}

// The files aimed at really exist, so an empty answer means refusal and not a missing file. An
// absolute path with ".." is refused even when it leads back inside the root.
TEST_F(FileUtilsTest, ReadsNeverLeaveTheRootOrTheWritableFolder) {
    writeText(base / "outside.png", "o");
    writeText(root / "res/inside.png", "i");
    writeText(writable / "photo/shot.png", "w");
    const FileUtils& files = FileUtils::instance();

    EXPECT_EQ(files.fullPathFor("../outside.png"), "");
    EXPECT_EQ(files.fullPathFor("res/../../outside.png"), "");
    EXPECT_EQ(files.fullPathFor((base / "outside.png").string()), "");
    EXPECT_EQ(files.fullPathFor((root / "res/../../outside.png").string()), "");
    EXPECT_EQ(files.fullPathFor((root / "res/../res/inside.png").string()), "");
    // A sibling folder whose name starts like the root is not inside it.
    writeText(base / "rootx/res/inside.png", "o");
    // Comparing bare prefixes would accept this one, since "rootx" begins with "root"; the match
    // has to end at a folder boundary.
    EXPECT_EQ(files.fullPathFor((base / "rootx/res/inside.png").string()), "");

    // Absolute paths inside either folder are accepted as they are.
    EXPECT_EQ(files.fullPathFor((root / "res/inside.png").string()), (root / "res/inside.png").string());
    EXPECT_EQ(files.fullPathFor((writable / "photo/shot.png").string()),
              (writable / "photo/shot.png").string());
}

TEST_F(FileUtilsTest, SearchPathEntriesMustBeSafeAndNew) {
    FileUtils& files = FileUtils::instance();
    files.addSearchPath("../up");
    files.addSearchPath("/abs");
    files.addSearchPath("res");  // same as "res/"
    files.addSearchPath("extra");
    // The list starts with "src/" and "res/". An added entry gets its closing slash before it is
    // compared, so "res" counts as a duplicate. The three refused entries account for the three
    // warnings.
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{"src/", "res/", "extra/"}));
    EXPECT_EQ(warnings.size(), 3u);
}

// Both calls take a path relative to the writable folder, and createDirectories also takes an
// absolute one inside it. An existing folder counts as success for creating, while a missing file
// counts as failure for removing.
TEST_F(FileUtilsTest, FoldersAndRemovalOnlyInsideTheWritableFolder) {
    FileUtils& files = FileUtils::instance();
    EXPECT_TRUE(files.createDirectories("photo/barbecue"));
    EXPECT_TRUE(fs::is_directory(writable / "photo/barbecue"));
    EXPECT_TRUE(files.createDirectories("photo/barbecue"));  // already there
    EXPECT_TRUE(files.createDirectories((writable / "drawBoard").string()));
    EXPECT_TRUE(fs::is_directory(writable / "drawBoard"));

    EXPECT_FALSE(files.createDirectories("../escape"));
    EXPECT_FALSE(files.createDirectories((base / "escape").string()));
    EXPECT_FALSE(fs::exists(base / "escape"));

    writeText(writable / "photo/1.png", "p");
    writeText(root / "res/keep.png", "k");
    EXPECT_TRUE(files.removeFile("photo/1.png"));
    EXPECT_FALSE(fs::exists(writable / "photo/1.png"));
    EXPECT_FALSE(files.removeFile("photo/1.png"));  // nothing left to remove
    EXPECT_FALSE(files.removeFile("photo"));         // folders are not removed
    EXPECT_FALSE(files.removeFile((root / "res/keep.png").string()));
    EXPECT_FALSE(files.removeFile("../root/res/keep.png"));
    EXPECT_TRUE(fs::exists(root / "res/keep.png"));
    EXPECT_TRUE(fs::is_directory(writable / "photo"));
}

TEST_F(FileUtilsTest, NothingIsWrittenWithoutAWritableFolder) {
    FileUtils::resetForTests();
    // Fetched after the reset, which drops the writable folder the fixture had set.
    FileUtils& files = FileUtils::instance();
    EXPECT_EQ(files.writablePath(), "");
    // The result is empty rather than the bare relative path, which would point into the process's
    // working directory.
    EXPECT_EQ(files.writableFullPath("photo/1.png"), "");
    EXPECT_FALSE(files.createDirectories("photo"));
    EXPECT_FALSE(files.removeFile("photo/1.png"));
}

TEST_F(FileUtilsTest, RootComesFromTheEnvironment) {
    const char* before = std::getenv("KORVEL_RES_ROOT");
    // Copied at once, because the pointer from getenv may stop being valid when the variable is
    // changed. Later, before is only compared with null.
    const std::string saved = before != nullptr ? before : "";
    ::setenv("KORVEL_RES_ROOT", (root.string() + "/").c_str(), 1);
    // The reset makes the next instance read the variable anew. The root was given with a closing
    // slash and is expected back without it.
    FileUtils::resetForTests();
    EXPECT_EQ(FileUtils::instance().resourceRoot(), root.string());
    EXPECT_TRUE(FileUtils::instance().searchPaths().empty());
    ::unsetenv("KORVEL_RES_ROOT");
    FileUtils::resetForTests();
    EXPECT_EQ(FileUtils::instance().resourceRoot(),
              fs::absolute(KORVEL_DEFAULT_RES_ROOT).lexically_normal().string());
    // The environment belongs to the whole process, so the old value is put back for later tests.
    // If there was none, the unsetenv above has already restored that state. The checks use
    // EXPECT, so a failed one doesn't skip this line.
    if (before != nullptr) ::setenv("KORVEL_RES_ROOT", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine
