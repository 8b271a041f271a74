#pragma once

#include <gtest/gtest.h>

#include "common/records/SavedLayouts.h"
#include "common/scenes/SceneRouter.h"
#include "locations/Packages.h"
#include "startup/Host.h"
#include "startup/PackageRegistry.h"
#include "startup/ShellScene.h"
#include "zk/game/GameBase.h"
#include "zk/services/Advert.h"
#include "zk/services/Analytics.h"
#include "zk/services/Globals.h"
#include "zk/store/Store.h"

namespace test {

// The real six packages registered with the host, a fresh store and fresh globals.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zk::ST().close();
        zk::ST().setPackage("");
        common::SavedLayouts::instance().clearMemory();
        zk::Globals::reset();
        zk::Analytics::reset();
        zk::Advert::reset();
        zk::GameBase::install(nullptr);
        startup::ShellScene::clearLayerFactories();
        startup::Host::reset();
        startup::PackageRegistry::instance().clear();
        locations::Packages::registerAll();
        startup::Host::install();
    }
    void TearDown() override {
        zk::ST().setObserver({});
        startup::PackageRegistry::instance().clear();
        startup::Host::reset();
        common::SceneRouter::instance().setChooser({});
        zk::Globals::reset();
    }

    // Loads a package as the host does when one of its scenes is entered.
    static void load(const std::string& package) { startup::PackageRegistry::instance().load(package); }

    // Reads a number in the package's namespace or the shared one.
    static std::optional<double> number(const std::string& package, bool shared, const std::string& key) {
        zk::Store& st = zk::ST();
        const std::string was = st.package();
        st.setPackage(package);
        st.setCommon(shared);
        std::optional<double> v = st.getNumber(key);
        st.setPackage(was);
        return v;
    }
    static void setNumber(const std::string& package, bool shared, const std::string& key, double value) {
        zk::Store& st = zk::ST();
        const std::string was = st.package();
        st.setPackage(package);
        st.setCommon(shared);
        st.setNumber(key, value);
        st.setPackage(was);
    }
};

}  // namespace test
