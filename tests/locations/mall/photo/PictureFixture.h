#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "common/TestLocation.h"
#include "common/objects/pictures/D_food2.h"
#include "common/objects/pictures/D_photo.h"
#include "common/registry/SharedTypes.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/RenderTest.h"
#include "locations/korvel_mall/com/photo/PhotoShot.h"
#include "support/Harness.h"
#include "zk/files/IO.h"
#include "zk/services/Globals.h"
#include "zk/store/Store.h"

namespace picturetest {

// A main layer that answers the picture items' report as the hub does: each joins its
// machine's list, in build order.
class PictureMain : public testloc::TestMain {
public:
    std::string TAG() const override { return "PictureMain"; }
    void pictureItemBuilt(common::DynamicNode& item) override {
        std::shared_ptr<engine::Node> self = item.shared_from_this();
        if (auto photo = std::dynamic_pointer_cast<common::D_photo>(self)) _photos.push_back(photo);
        else if (auto skewer = std::dynamic_pointer_cast<common::D_food2>(self)) _barbecues.push_back(skewer);
    }
    std::vector<std::weak_ptr<common::D_photo>> _photos;
    std::vector<std::weak_ptr<common::D_food2>> _barbecues;
};

class PictureScene : public common::BaseScene {
public:
    PictureScene() : common::BaseScene("pictureroom") {}
    std::shared_ptr<engine::Node> createLayer(const std::string& name) override {
        if (name == "main") return std::make_shared<PictureMain>();
        return common::BaseScene::createLayer(name);
    }
};

// A location of the test location's shape whose main layer keeps the picture lists; a
// resource root and a writable folder of their own (RenderTest), the mall's store
// namespace, fresh globals.
class PictureFixture : public RenderTest {
protected:
    PictureFixture()
        : harness([](const std::string& name, const nlohmann::json& params) -> engine::ScenePtr {
              if (name != "pictureroom") return nullptr;
              common::ZimoTool::instance().setTypeScope("test/pictureroom", "test");
              return zk::create<PictureScene>(params);
          }) {}

    void SetUp() override {
        RenderTest::SetUp();
        test::Harness::installFrameListeners();
        testloc::registerTypes();
        common::registerSharedTypes();
        zk::Globals::reset();
        zk::ST().setPackage("korvel_mall");
        testloc::TestMain::table() = nlohmann::json::array();
    }
    void TearDown() override {
        testloc::TestMain::table() = nlohmann::json::array();
        zk::Globals::reset();
        zk::ST().setPackage("");
        RenderTest::TearDown();
    }

    // Enters the location with the records as its shipped layout (built afresh, as after
    // the reset button, so an earlier entry's saved layout does not count).
    void enterWith(const nlohmann::json& records) {
        testloc::TestMain::table() = records;
        harness.enter("pictureroom", {{"isReset", true}});
        ASSERT_NE(main(), nullptr);
    }
    PictureMain* main() const { return dynamic_cast<PictureMain*>(harness.layer()); }

    static std::string camera() { return zk::IO::CAMERA_PHOTO_PATH(); }
    static std::string boothPath(int n) { return camera() + "/photo/" + std::to_string(n) + ".png"; }
    static std::string skewerPath(int n) { return camera() + "/photo/barbecue/" + std::to_string(n) + ".png"; }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    // A file standing in for an earlier picture, with a text that tells it apart.
    static void earlierPicture(const std::string& path, const std::string& text = "earlier") {
        writeText(path, text);
    }
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // A 10 x 10 red square to photograph.
    std::optional<korvel_mall::PhotoShot::Taken> shoot(korvel_mall::PhotoKind kind) {
        if (!subject) subject = engine::LayerColor::create(kRed, {10, 10});
        return korvel_mall::PhotoShot::take(kind, {.nodes = {subject.get()}, .rect = {0, 0, 10, 10}});
    }

    static nlohmann::json boothRecord(const nlohmann::json& tag) {
        return {{"node", "D_photo"}, {"params", {{"anchor", {0.5, 0.5}}, {"tag", tag}, {"position", {300, 100}}}}};
    }
    static nlohmann::json skewerRecord(const std::string& imgName) {
        return {{"node", "D_food2"},
                {"params", {{"anchor", {0.5, 0.5}}, {"tag", 26}, {"position", {400, 100}}, {"imgName", imgName}, {"z", 100}}}};
    }

    test::Harness harness;
    engine::NodePtr subject;
};

}  // namespace picturetest
