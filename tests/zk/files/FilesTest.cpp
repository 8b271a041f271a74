/*
 * Checks which paths the file helpers accept, where they may write, and how pictures and their
 * cached copies are dropped. Each test gets a temporary folder with a read-only resource root and
 * a writable folder side by side, and the engine's file settings point at those two. Relative
 * paths are looked up in both when reading but lead to the writable folder when folders are made.
 * The file settings and the texture cache are global, so they are reset before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/nodes/LayerColor.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "zk/core/ZkFixture.h"
#include "zk/files/IO.h"
#include "zk/files/P.h"
#include "zk/files/R.h"
#include "zk/files/SO.h"
#include "zk/store/TempDir.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// Makes the parent folders as needed. The stream is a temporary that closes at the end of its
// statement, so the file is complete on return.
void touchFile(const fs::path& p) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

// A resource root holding "pics/a.png" and a writable folder holding "photo/1.png".
class FilesTest : public test::ZkFixture {
protected:
    void SetUp() override {
        ZkFixture::SetUp();
        engine::FileUtils::resetForTests();
        // The tests share keys such as "pics/a.png", so a texture left from an earlier test would
        // be handed out in place of the new file.
        engine::TextureCache::instance().removeAll();
        root = (dir / "root").string();
        writable = (dir / "w").string();
        touchFile(dir / "root/pics/a.png");
        touchFile(dir / "w/photo/1.png");
        engine::FileUtils::instance().setResourceRoot(root);
        engine::FileUtils::instance().setWritablePath(writable);
    }
    void TearDown() override {
        engine::FileUtils::resetForTests();
        engine::TextureCache::instance().removeAll();
        ZkFixture::TearDown();
    }

    test::TempDir dir;
    std::string root, writable;
};

TEST_F(FilesTest, PathRules) {
    struct Case {
        std::string path;
        bool allowed;
        bool exists;
    };
    // Being allowed and existing are separate answers: "pics/none.png" is allowed but not there.
    // Several refused paths would lead to the real a.png if they were resolved, so they are
    // refused for the way they are written. The explicit length 12 keeps the null byte and the "x"
    // after it; read as a C string, that path would end at "pics/a.png", which exists.
    const std::vector<Case> cases = {
        {"pics/a.png", true, true},
        {"photo/1.png", true, true},  // a written file is found too
        {"pics/none.png", true, false},
        {root + "/pics/a.png", true, true},
        {writable + "/photo/1.png", true, true},
        {"../root/pics/a.png", false, false},
        {"pics/../../root/pics/a.png", false, false},
        {writable + "/../root/pics/a.png", false, false},
        {"/etc/passwd", false, false},
        {root + "x/pics/a.png", false, false},  // a sibling folder whose name starts alike
        {"", false, false},
        {std::string("pics/a.png\0x", 12), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        warnings.clear();
        EXPECT_EQ(IO::isAllowedPath(c.path), c.allowed);
        EXPECT_EQ(IO::exists(c.path), c.exists);
        // A warning is expected for refused paths only; a missing file on an allowed path stays
        // silent.
        EXPECT_EQ(warnings.empty(), c.allowed);
    }
}

TEST_F(FilesTest, WritesStayInsideTheWritableFolder) {
    struct Case {
        std::string path;
        bool made;
    };
    // "photo/barbecue" ends up under the writable folder, and the camera path is that folder's
    // "camera" subfolder, as the directory checks below show. An absolute path inside the resource
    // root may be read, but no folder may be made there.
    const std::vector<Case> folders = {
        {"photo/barbecue", true},
        {IO::CAMERA_PHOTO_PATH() + "/drawBoard", true},
        {"../outside", false},
        {root + "/pics/new", false},  // inside the resource root: read-only
        {"/tmp/elsewhere", false},
    };
    for (const Case& c : folders) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IO::makeDirs(c.path), c.made);
    }
    EXPECT_TRUE(fs::is_directory(dir / "w/photo/barbecue"));
    EXPECT_TRUE(fs::is_directory(dir / "w/camera/drawBoard"));
    // This is where "../outside" would land if it were resolved from the writable folder.
    EXPECT_FALSE(fs::exists(dir / "outside"));
    EXPECT_FALSE(fs::exists(dir / "root/pics/new"));

    // Resource files are never removed, whichever way they are named.
    EXPECT_FALSE(IO::remove("pics/a.png"));
    EXPECT_FALSE(IO::remove(root + "/pics/a.png"));
    EXPECT_FALSE(IO::remove("../root/pics/a.png"));
    EXPECT_TRUE(fs::exists(dir / "root/pics/a.png"));
    // A written file goes once.
    EXPECT_TRUE(IO::remove("photo/1.png"));
    EXPECT_FALSE(IO::remove("photo/1.png"));
    EXPECT_FALSE(IO::exists("photo/1.png"));
}

TEST_F(FilesTest, NothingIsWrittenWithoutAWritableFolder) {
    engine::FileUtils::instance().setWritablePath("");
    EXPECT_EQ(IO::CAMERA_PHOTO_PATH(), "");
    EXPECT_FALSE(IO::makeDirs("photo"));
    EXPECT_EQ(IO::writablePath(), "");
}

TEST_F(FilesTest, ShotWritesThePictureAndDropsItsCachedCopy) {
    auto scene = engine::Scene::create();
    auto red = engine::LayerColor::create({255, 0, 0, 255}, {20, 10});
    red->setPosition(500, 500);  // the parent's place does not count, its own does
    scene->addChild(red);
    const std::string path = IO::CAMERA_PHOTO_PATH() + "/photo/7.png";

    // The shot takes plain pointers, so red has to stay alive until the last shot is done. The
    // area is 40 wide and red covers its left 20, which leaves the right half empty. The target
    // folder has not been made by the test, and the shot must succeed all the same.
    SO::Shot shot{.nodes = {red.get()}, .rect = {500, 500, 40, 10}, .path = path};
    ASSERT_EQ(SO::shot(shot), path);
    auto first = engine::TextureCache::instance().addImage(path);
    ASSERT_FALSE(first->isPlaceholder());
    EXPECT_EQ(first->size(), (engine::Size{40, 10}));
    EXPECT_EQ(first->alphaAt(5, 5), 255);  // covered
    EXPECT_EQ(first->alphaAt(35, 5), 0);   // not covered: transparent

    // Written again with a background: the next read shows the new file.
    shot.renderBackground = true;
    ASSERT_EQ(SO::shot(shot), path);
    auto second = engine::TextureCache::instance().addImage(path);
    // The path is the same as before, so a different texture can come only from the cached copy
    // having been dropped by the second shot.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->alphaAt(35, 5), 255);
}

TEST_F(FilesTest, AShotThatCannotBeWrittenGivesNothing) {
    auto node = engine::LayerColor::create({0, 0, 255, 255}, {10, 10});
    // Each entry has one thing wrong: a target inside the resource root, a path that climbs out
    // with "..", and an area of zero width whose path alone would be fine.
    const std::vector<SO::Shot> bad = {
        {.nodes = {node.get()}, .rect = {0, 0, 10, 10}, .path = root + "/pics/b.png"},
        {.nodes = {node.get()}, .rect = {0, 0, 10, 10}, .path = "../b.png"},
        {.nodes = {node.get()}, .rect = {0, 0, 0, 10}, .path = "photo/b.png"},
    };
    for (const SO::Shot& shot : bad) {
        SCOPED_TRACE(shot.path);
        warnings.clear();
        EXPECT_FALSE(SO::shot(shot).has_value());
        EXPECT_FALSE(warnings.empty());
    }
    EXPECT_FALSE(fs::exists(dir / "root/pics/b.png"));
}

TEST_F(FilesTest, CacheDropsForgetOnePicture) {
    auto kept = engine::TextureCache::instance().addImage("pics/a.png");
    auto dropped = engine::TextureCache::instance().addImage("photo/1.png");
    // The frame is named "cut", which says nothing about its picture, so the removal has to find
    // it through the texture it was cut from.
    auto frame = engine::SpriteFrame::create(dropped, engine::Rect{0, 0, 1, 1});
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, "cut");
    R::removeSpriteFrameByImageName("photo/1.png");
    R::unloadTexture("photo/1.png");
    EXPECT_EQ(engine::SpriteFrameCache::instance().getSpriteFrameByName("cut"), nullptr);
    EXPECT_EQ(engine::TextureCache::instance().getTextureForKey("photo/1.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::instance().getTextureForKey("pics/a.png"), kept);
}

TEST_F(FilesTest, ParticleFilesGiveARunningEmitter) {
    // The set-up puts no such file into either folder, and an emitter is expected even so.
    auto particle = P::newParticle("particles/kipo_water.plist");
    ASSERT_TRUE(particle);
    // False selects Free and true selects Grouped; both are set in turn, so neither check can pass
    // on the default alone.
    P::setParticlePositionType(*particle, false);
    EXPECT_EQ(particle->getPositionType(), engine::ParticleSystem::PositionType::Free);
    P::setParticlePositionType(*particle, true);
    EXPECT_EQ(particle->getPositionType(), engine::ParticleSystem::PositionType::Grouped);
}

}  // namespace
}  // namespace zk
