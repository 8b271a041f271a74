#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/scenes/SceneRouter.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "startup/Host.h"
#include "startup/LocationListScene.h"
#include "startup/LogRecorder.h"
#include "startup/PackageRegistry.h"
#include "startup/ShellScene.h"
#include "support/Harness.h"
#include "zk/services/Globals.h"
#include "zk/store/Store.h"

namespace {

using startup::PackageRegistry;

// Shared by the registered callbacks and the tests. It outlives each test, so SetUp empties it.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class AlphaScene : public startup::ShellScene {
public:
    AlphaScene() : startup::ShellScene("alpha") {}
};
class Alpha2Scene : public startup::ShellScene {
public:
    Alpha2Scene() : startup::ShellScene("alpha2") {}
};
class BetaScene : public startup::ShellScene {
public:
    BetaScene() : startup::ShellScene("beta") {}
};

// Two packages: pkg_a offers alpha and alpha2, pkg_b offers beta. Each bootstrap notes
// itself and the store namespace it found; each scene notes when it is made.
class HostTest : public ::testing::Test {
protected:
    // The Harness is built before SetUp runs. Its constructor clears the router's chooser and list
    // of known scenes, so Host::install has to come later, in SetUp.
    HostTest() : host(&startup::Host::open) {}

    void SetUp() override {
        journal().clear();
        zk::Globals::reset();
        startup::Host::reset();
        startup::Host::install();
        PackageRegistry& r = PackageRegistry::instance();
        r.clear();
        for (const char* pkg : {"pkg_a", "pkg_b"}) {
            const std::string name = pkg;
            // The callback holds its own copy of the name, as it runs long after this loop has
            // ended.
            r.addPackage(name, [name] {
                journal().push_back("init " + name + " in " + zk::ST().package());
                // A namespace without the counter reads as 0, so the first load stores 1 and the
                // second 2.
                zk::ST().setNumber("LOADS", zk::ST().getNumber("LOADS", 0).value() + 1);
            });
        }
        addScene<AlphaScene>("alpha", "pkg_a");
        addScene<Alpha2Scene>("alpha2", "pkg_a");
        addScene<BetaScene>("beta", "pkg_b");
    }
    // The Harness is a member and is destroyed after this; its destructor resets the director and
    // clears the router's opener and known scenes.
    void TearDown() override {
        PackageRegistry::instance().clear();
        startup::Host::reset();
        common::SceneRouter::instance().setChooser({});
        zk::Globals::reset();
    }

    template <class T>
    static void addScene(const std::string& name, const std::string& pkg) {
        // The third argument becomes the scene's folder, "pkg_b/beta" for beta, which
        // TheSceneIsMadeInItsPackagesTypeScope reads back from ZimoTool.
        PackageRegistry::instance().addScene(name, pkg, pkg + "/" + name, [name](const nlohmann::json& params) {
            journal().push_back("make " + name);
            return engine::ScenePtr(zk::create<T>(params));
        });
    }

    std::string running() const {
        engine::Scene* s = engine::Director::instance().getRunningScene();
        return s ? s->getName() : "(none)";
    }

    test::Harness host;
};

// Only the package loaded last counts as loaded: alpha2 after alpha needs no bootstrap, but alpha
// after beta runs that of pkg_a again, and the final alpha does not. That makes two loads for
// pkg_a and one for pkg_b.
TEST_F(HostTest, APackageLoadsBeforeItsFirstSceneAndAgainAfterAnotherPackage) {
    host.enter("alpha");
    host.enter("alpha2");
    host.enter("beta");
    host.enter("alpha");
    host.enter("alpha");
    const std::vector<std::string> expected = {
        "init pkg_a in pkg_a", "make alpha", "make alpha2", "init pkg_b in pkg_b",
        "make beta",           "init pkg_a in pkg_a", "make alpha", "make alpha"};
    EXPECT_EQ(journal(), expected);
    EXPECT_EQ(running(), "alpha");
    // Each package's writes stayed in its own namespace.
    zk::ST().setPackage("pkg_a");
    EXPECT_EQ(zk::ST().getNumber("LOADS"), 2);
    zk::ST().setPackage("pkg_b");
    EXPECT_EQ(zk::ST().getNumber("LOADS"), 1);
}

TEST_F(HostTest, TheSceneIsMadeInItsPackagesTypeScope) {
    host.enter("beta");
    EXPECT_EQ(common::ZimoTool::instance().sceneFolder(), "pkg_b/beta");
    EXPECT_EQ(common::ZimoTool::instance().package(), "pkg_b");
    EXPECT_EQ(zk::Globals::instance().CURRENT_MODULE_NAME, "pkg_b");
    EXPECT_EQ(PackageRegistry::instance().loadedPackage(), "pkg_b");
}

TEST_F(HostTest, AnUnknownNameIsLoggedAndTheRunningSceneStays) {
    host.enter("alpha", {{"isReset", true}, {"nowBgPoint", {-300, 0}}});
    // Kept to compare addresses: a scene rebuilt under the same name would pass the name check
    // alone.
    engine::Scene* before = engine::Director::instance().getRunningScene();
    test::LogRecorder log;
    host.enter("nowhere");
    EXPECT_TRUE(log.contains("cannot enter scene \"nowhere\""));
    ASSERT_EQ(running(), "alpha");
    // The running scene itself stays: nothing was left or rebuilt.
    EXPECT_EQ(engine::Director::instance().getRunningScene(), before);
    // An unknown name is a log line and not an error sent to the handler.
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(HostTest, AnUnknownNameBeforeAnySceneShowsTheLocationList) {
    host.enter("nowhere");
    // With no fade, enter steps just three frames (1 + 0 + 2); the wait gives the list time to
    // come on.
    host.wait(1.0);
    EXPECT_EQ(running(), startup::LocationListScene::kName);
}

TEST_F(HostTest, TheChooserGoesToTheLocationList) {
    host.enter("beta");
    common::SceneRouter::instance().leaveToChooser();
    host.wait(1.0);
    ASSERT_EQ(running(), startup::LocationListScene::kName);
    auto* list = dynamic_cast<startup::LocationListScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->buttons().size(), startup::LocationListScene::locations().size());
    // The list's own name is known to Host although no package registers it.
    EXPECT_TRUE(startup::Host::knows(startup::LocationListScene::kName));
    EXPECT_TRUE(startup::Host::knows("alpha"));
    EXPECT_FALSE(startup::Host::knows("nowhere"));
}

TEST_F(HostTest, ABootstrapThatFailsIsReportedAndTheLocationStillOpens) {
    // Registering pkg_b again replaces the bootstrap from SetUp, while its scene beta stays
    // registered.
    PackageRegistry::instance().addPackage("pkg_b", [] {
        // Switched on before the throw, so the bootstrap cannot switch it off itself and the
        // loader has to.
        zk::ST().setCommon(true);
        throw std::runtime_error("data-config failed");
    });
    host.enter("beta");
    EXPECT_EQ(running(), "beta");
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0], "data-config failed");
    // The shared namespace the bootstrap switched on is off again.
    EXPECT_FALSE(zk::ST().isCommon());
    EXPECT_EQ(zk::ST().package(), "pkg_b");
}

TEST_F(HostTest, AnUnregisteredPackageIsNotLoaded) {
    test::LogRecorder log;
    EXPECT_FALSE(PackageRegistry::instance().load("pkg_z"));
    EXPECT_TRUE(log.contains("pkg_z"));
    EXPECT_TRUE(PackageRegistry::instance().loadedPackage().empty());
}

}  // namespace
