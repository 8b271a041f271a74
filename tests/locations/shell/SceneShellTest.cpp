/*
 * Runs the location scenes through the host's harness and checks their frame: layers, start point,
 * preload list, adverts, analytics, back key and reset. A test enters a scene by name, looks at it
 * through scene() and running(), and waits after an action so that a scene change can finish
 * before the next check. The running scene belongs to the Director, so scene() must be asked again
 * after each change. The later tests cover popups, the park's reset, the location list and layers
 * supplied by a factory.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/layers/BaseButtonLayer.h"
#include "common/layers/BaseMainLayer.h"
#include "common/layers/Closable.h"
#include "engine/Director.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "locations/korvel_mermaidpark/app/park/layer/ButtonLayer.h"
#include "locations/korvel_nursery/app/nursery/ResConfig.h"
#include "locations/shell/ShellFixture.h"
#include "startup/LocationListScene.h"
#include "support/Harness.h"

namespace {

using common::BaseScene;
using common::PreloadEntry;

class SceneShellTest : public test::ShellFixture {
protected:
    SceneShellTest() : host(&startup::Host::open) {}

    void SetUp() override {
        ShellFixture::SetUp();
        common::SceneRouter::instance().setOpener(&startup::Host::open);
    }

    // Gives null when no scene runs or when the running one is not a BaseScene.
    BaseScene* scene() const { return dynamic_cast<BaseScene*>(engine::Director::instance().getRunningScene()); }
    std::string running() const {
        engine::Scene* s = engine::Director::instance().getRunningScene();
        return s ? s->getName() : "(none)";
    }

    test::Harness host;
};

// What one scene should show on entry. The two counts add up to the length of its preload list:
// Park has 86 images and 2 sounds, the 88 entries that the order test expects. The image count of
// the Nursery row is not compared.
struct ShellCase {
    const char* name;
    std::size_t images;
    std::size_t sounds;
    bool ignoreAdForDrag;
    const char* page;  // analytics page, or nullptr
};

const ShellCase kShells[] = {
    {"diyroom", 0, 0, true, nullptr},       {"Garage", 83, 0, false, "Garage"},
    {"home", 4, 0, false, "home"},          {"gamingshop", 39, 0, false, nullptr},
    {"restaurant", 43, 0, false, nullptr},  {"supermarket", 12, 0, false, nullptr},
    {"Park", 86, 2, false, "Park"},         {"Nursery", 0, 4, true, nullptr},
};

TEST_F(SceneShellTest, EachShellHasItsLayersStartPointPreloadsAndAnswers) {
    for (const ShellCase& c : kShells) {
        SCOPED_TRACE(c.name);
        // Analytics and adverts are shared by the whole process, so without these resets the page
        // names of earlier scenes would pile up in the lists compared below.
        zk::Analytics::reset();
        zk::Advert::reset();
        host.enter(c.name);
        ASSERT_EQ(running(), c.name);
        BaseScene* s = scene();
        ASSERT_NE(s, nullptr);
        const std::vector<std::string> layers = {"main", "button"};
        EXPECT_EQ(s->getLayerNames(), layers);
        EXPECT_NE(s->getMainLayer(), nullptr);
        EXPECT_NE(s->getButtonLayer(), nullptr);
        EXPECT_FALSE(s->_isReset);
        const engine::Vec2 start = std::string(c.name) == "Nursery" ? engine::Vec2{-900, 0} : engine::Vec2{0, 0};
        EXPECT_EQ(s->_nowBgPoint.x, start.x);
        EXPECT_EQ(s->_nowBgPoint.y, start.y);

        std::vector<PreloadEntry> list = s->getResourcesInfos();
        std::size_t images = 0, sounds = 0;
        std::set<std::string> paths;
        for (const PreloadEntry& e : list) {
            if (e.kind == "image") ++images;
            if (e.kind == "sound") ++sounds;
            // insert reports false in second when the path is already in the set, which is how a
            // duplicate shows.
            EXPECT_TRUE(paths.insert(e.path).second) << "listed twice: " << e.path;
            EXPECT_EQ(e.path.find('.'), std::string::npos) << "has an extension: " << e.path;
        }
        // The Nursery's list has a test of its own, which compares it entry by entry with
        // ResConfig.
        if (std::string(c.name) != "Nursery") {
            EXPECT_EQ(images, c.images);
        }
        EXPECT_EQ(sounds, c.sounds);
        // Rules out a third kind: an entry that is neither an image nor a sound would make the
        // list longer than the sum.
        EXPECT_EQ(images + sounds, list.size());
        // Sounds come first.
        for (std::size_t i = 0; i < sounds; ++i) EXPECT_EQ(list[i].kind, "sound");

        EXPECT_EQ(s->isIgnoreAdForDrag(), c.ignoreAdForDrag);
        // The scene's answer must also have reached the advert service, so both are checked.
        EXPECT_EQ(zk::Advert::instance().isIgnoringDrag(), c.ignoreAdForDrag);

        // The scene is left before the page names are read, because a page's end is expected as
        // well as its beginning.
        host.leave();
        std::vector<std::string> expectedPages;
        // Without a page the expected list stays empty, so a scene with nullptr must report no
        // page at all.
        if (c.page) expectedPages = {c.page};
        EXPECT_EQ(zk::Analytics::instance().names(zk::Analytics::Kind::PageBegin), expectedPages);
        EXPECT_EQ(zk::Analytics::instance().names(zk::Analytics::Kind::PageEnd), expectedPages);
    }
}

TEST_F(SceneShellTest, TheHostsStandInScenesCanBeEnteredWithTheirParameters) {
    for (const char* name : {"select", "beautyroom", "toyshop", "couture"}) {
        SCOPED_TRACE(name);
        // The two parameters must arrive in _nowBgPoint and _isReset of the new scene. Entry
        // without parameters leaves _isReset false.
        host.enter(name, {{"nowBgPoint", {-120, 0}}, {"isReset", true}});
        ASSERT_EQ(running(), name);
        EXPECT_EQ(scene()->_nowBgPoint.x, -120);
        EXPECT_TRUE(scene()->_isReset);
        EXPECT_NE(scene()->getButtonLayer(), nullptr);
    }
}

// The default start point grows with the background scale, while a given point is used as it
// stands. At 1.5 the Nursery's -900 becomes -1350, but a passed -40 stays -40. A value that is not
// a point, such as the text "left", falls back to the default.
TEST_F(SceneShellTest, StartPointsFollowTheParameterOrTheDefault) {
    const struct {
        const char* scene;
        double scale;
        nlohmann::json params;
        engine::Vec2 start;
    } cases[] = {
        {"Nursery", 1.0, nlohmann::json::object(), {-900, 0}},
        {"Nursery", 1.5, nlohmann::json::object(), {-1350, 0}},
        {"Nursery", 1.5, {{"nowBgPoint", {-40, 0}}}, {-40, 0}},
        {"Park", 1.5, nlohmann::json::object(), {0, 0}},
        {"Garage", 1.0, {{"nowBgPoint", {-700, 0}}}, {-700, 0}},
        {"home", 1.0, {{"nowBgPoint", "left"}}, {0, 0}},  // not a point: the default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.params.dump());
        // Set before entering, since the start point is already worked out by the time the scene
        // is looked at.
        zk::Globals::instance().KORVEL_BG_SCALE2 = c.scale;
        host.enter(c.scene, c.params);
        ASSERT_NE(scene(), nullptr);
        EXPECT_DOUBLE_EQ(scene()->_nowBgPoint.x, c.start.x);
        EXPECT_DOUBLE_EQ(scene()->_nowBgPoint.y, c.start.y);
    }
}

TEST_F(SceneShellTest, PreloadListsKeepTheirOrder) {
    host.enter("Park");
    std::vector<PreloadEntry> park = scene()->getResourcesInfos();
    // Stops the test if the list is short, as the fixed indexes below would otherwise run past its
    // end.
    ASSERT_EQ(park.size(), 88u);
    EXPECT_EQ(park[0], (PreloadEntry{"sound", "music/bgm26105003"}));
    EXPECT_EQ(park[1], (PreloadEntry{"sound", "music/bgm26102040"}));
    // The two sounds take indexes 0 and 1, so the images start at 2. Background 1 and what goes
    // with it fill 2 to 5, and background 2 follows at 6.
    EXPECT_EQ(park[2].path, "park/background/1");
    EXPECT_EQ(park[5].path, "park/static/lamp/3/1");
    EXPECT_EQ(park[6].path, "park/background/2");
    EXPECT_EQ(park.back().path, "park/static/botany/15");

    host.enter("home");
    const std::vector<PreloadEntry> home = {{"image", "home/static/oven/door/frame/1"},
                                            {"image", "home/static/oven/door/frame/2"},
                                            {"image", "home/static/oven/door/frame/3"},
                                            {"image", "home/static/oven/door/frame/4"}};
    EXPECT_EQ(scene()->getResourcesInfos(), home);

    host.enter("restaurant");
    std::vector<PreloadEntry> restaurant = scene()->getResourcesInfos();
    EXPECT_EQ(restaurant[6].path, "restaurant/background/2");  // 6 entries for n = 1
    // With six entries for each n, background n sits at 6 * (n - 1): index 6 for n = 2 and 24 for
    // n = 5.
    EXPECT_EQ(restaurant[24].path, "restaurant/background/5");
    EXPECT_EQ(restaurant[28].path, "restaurant/dynamic/basket1_3");
    // A list may name a picture from another location's folder.
    EXPECT_EQ(restaurant[36].path, "couture/static/cashier");
}

TEST_F(SceneShellTest, TheNurseryReturnsItsResourceListUnchanged) {
    host.enter("Nursery");
    std::vector<PreloadEntry> list = scene()->getResourcesInfos();
    // The scene must hand on the list as it is, with nothing added, dropped or sorted.
    EXPECT_EQ(list, korvel_nursery::ResConfig::list());
    const std::vector<std::string> music = {"music/bgm26108001", "music/bgm26108004", "music/bgm26108005",
                                            "music/bgm26108006"};
    for (std::size_t i = 0; i < music.size(); ++i) EXPECT_EQ(list[i], (PreloadEntry{"sound", music[i]}));
    // The background screens in the order 2, 3, 4, 1 with 4, 6, 8 and 12 pictures, then the mask.
    const std::vector<std::pair<std::string, std::size_t>> screens = {{"nursery/background/screen2/", 4},
                                                                      {"nursery/background/screen3/", 6},
                                                                      {"nursery/background/screen4/", 8},
                                                                      {"nursery/background/screen1/", 12}};
    // Starts behind the four music entries. The screens take 4 + 6 + 8 + 12 = 30 places, so the
    // mask is at 34, the four dustbin pictures at 35 to 38 and the first cabinet2 picture at 39.
    std::size_t at = 4;
    for (const auto& [folder, n] : screens)
        for (std::size_t k = 0; k < n; ++k, ++at) EXPECT_EQ(list.at(at).path.rfind(folder, 0), 0u) << list.at(at).path;
    EXPECT_EQ(list.at(at++), (PreloadEntry{"image", "nursery/background/mask"}));
    // rfind with position 0 can match only at the start of the text, so a result of 0 means that
    // the path begins with the folder.
    for (std::size_t k = 0; k < 4; ++k, ++at) EXPECT_EQ(list.at(at).path.rfind("nursery/static/dustbin/", 0), 0u);
    EXPECT_EQ(list.at(at).path.rfind("nursery/static/cabinet2/", 0), 0u);
    // Only the folder order is fixed above. These two pictures are looked up wherever they stand
    // within the list.
    EXPECT_NE(std::find(list.begin(), list.end(), PreloadEntry{"image", "nursery/background/screen3/4"}), list.end());
    EXPECT_NE(std::find(list.begin(), list.end(), PreloadEntry{"image", "nursery/background/screen1/lamp"}),
              list.end());
}

TEST_F(SceneShellTest, TheGaragesListIsMadeAfterTheCachedFramesAreDropped) {
    host.enter("Garage");
    auto frame = engine::SpriteFrame::createWithTexture(engine::TextureCache::instance().addImage("garage/x.png"));
    // Plants a cached frame that must be gone afterwards: asking the Garage for its list also
    // drops cached frames, so the call is more than a plain read.
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, "garage/x.png");
    std::vector<PreloadEntry> list = scene()->getResourcesInfos();
    EXPECT_EQ(list.size(), 83u);
    EXPECT_EQ(engine::SpriteFrameCache::instance().getSpriteFrameByName("garage/x.png"), nullptr);
}

// A popup over the arcade: closing it clears the layer's _popup and removes it, as the
// popup base does.
class TestPopup : public engine::Node, public common::Closable {
public:
    void onCloseButton() override {
        ++closes;
        // The layer's reference is cleared before the popup leaves its parent, because
        // removeFromParent may drop the last owner and nothing should touch the popup after it.
        if (auto* main = common::ZimoTool::instance().mainLayer()) main->_popup.reset();
        removeFromParent();
    }
    // Being open means having a parent, so a popup taken off its layer counts as closed even while
    // a test still holds the object.
    bool isOpen() const override { return getParent() != nullptr; }
    int closes = 0;
};

TEST_F(SceneShellTest, TheArcadesBackKeyClosesALivePopupFirst) {
    host.enter("gamingshop");
    common::BaseMainLayer* main = scene()->getMainLayer();
    ASSERT_NE(main, nullptr);
    auto popup = std::make_shared<TestPopup>();
    main->addChild(popup, 50);
    main->_popup = popup;

    // The first press is used up by the popup, so the scene stays. Only the second press, with
    // _popup cleared, leaves the arcade.
    scene()->onKeypadBackHandler();
    host.wait(1.0);
    EXPECT_EQ(popup->closes, 1);
    EXPECT_EQ(running(), "gamingshop");

    scene()->onKeypadBackHandler();
    host.wait(1.0);
    // Still 1: the second press must not reach the popup that was closed by the first.
    EXPECT_EQ(popup->closes, 1);
    EXPECT_EQ(running(), "select");  // the arcade's button layer leaves to the hub
}

TEST_F(SceneShellTest, AReleasedPopupIsNotAskedToClose) {
    host.enter("gamingshop");
    common::BaseMainLayer* main = scene()->getMainLayer();
    auto popup = std::make_shared<TestPopup>();
    main->addChild(popup, 50);
    main->_popup = popup;
    popup->removeFromParent();  // released without clearing _popup; the test still holds it

    // One press is enough to leave here, since a popup without a parent must neither be asked to
    // close nor use up the press.
    scene()->onKeypadBackHandler();
    host.wait(1.0);
    EXPECT_EQ(popup->closes, 0);
    EXPECT_EQ(running(), "select");
}

TEST_F(SceneShellTest, OtherShellsHandTheBackKeyToTheButtonLayer) {
    host.enter("Garage");
    auto popup = std::make_shared<TestPopup>();
    scene()->getMainLayer()->addChild(popup, 50);
    scene()->getMainLayer()->_popup = popup;
    scene()->onKeypadBackHandler();  // the button layer closes the popup first
    host.wait(1.0);
    EXPECT_EQ(popup->closes, 1);
    EXPECT_EQ(running(), "Garage");
    scene()->onKeypadBackHandler();
    host.wait(1.0);
    // The Garage leaves to the location list, whereas the arcade goes back to the hub scene
    // "select".
    EXPECT_EQ(running(), startup::LocationListScene::kName);
}

TEST_F(SceneShellTest, TheParkResetClosesTheMountainBeforeTheRebuild) {
    // The first pass starts with the flag at 2, which the reset must change. The second starts at
    // 1, the value the reset writes, so no change is reported.
    for (double mountain : {2.0, 1.0}) {
        SCOPED_TRACE(mountain);
        host.enter("Park");
        setNumber("", true, "IS_ACTIVE_MOUNTAIN", mountain);
        auto* button = dynamic_cast<korvel_mermaidpark::Button*>(scene()->getButtonLayer());
        ASSERT_NE(button, nullptr);
        // Held weakly so that the test does not keep the old scene alive: it must be destroyed by
        // the rebuild, which the expired() check at the end confirms.
        std::weak_ptr<engine::Scene> before = engine::Director::instance().getRunningScenePtr();

        std::vector<std::string> writes;
        zk::ST().setObserver([&](const zk::Store::Entry& e) {
            // True while the old scene exists and is still the running one, so a write tagged this
            // way was committed before the new scene took over.
            bool sameScene = !before.expired() && engine::Director::instance().getRunningScene() == before.lock().get();
            writes.push_back((e.shared ? "shared:" : "package:") + e.key + (sameScene ? " before rebuild" : ""));
        });
        button->onRefreshButton();
        EXPECT_FALSE(zk::ST().isCommon());
        host.wait(1.0);
        // The observer refers to locals of this pass, so it is removed before they go out of
        // scope.
        zk::ST().setObserver({});

        if (mountain != 1.0) {
            ASSERT_FALSE(writes.empty());
            // It has to be the very first write, not just one of those made before the rebuild.
            EXPECT_EQ(writes[0], "shared:IS_ACTIVE_MOUNTAIN before rebuild");
        } else {
            // Closed already: the flag written with what it holds writes nothing.
            EXPECT_EQ(std::count(writes.begin(), writes.end(), "shared:IS_ACTIVE_MOUNTAIN before rebuild"), 0);
        }
        EXPECT_EQ(number("", true, "IS_ACTIVE_MOUNTAIN"), 1);
        ASSERT_EQ(running(), "Park");
        EXPECT_TRUE(before.expired());
        // The rebuilt scene must know that it comes from a reset, unlike one entered without
        // parameters.
        EXPECT_TRUE(scene()->_isReset);
    }
}

TEST_F(SceneShellTest, TheLocationListEntersTheLocationTapped) {
    common::SceneRouter::instance().leaveToChooser();
    host.wait(1.0);
    auto* list = dynamic_cast<startup::LocationListScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(list, nullptr);
    const auto& locations = startup::LocationListScene::locations();
    for (std::size_t i = 0; i < locations.size(); ++i) EXPECT_TRUE(startup::Host::knows(locations[i].scene));
    // Buttons and locations share their order, so tapping button 5 must open the scene at index 5,
    // and that also loads the park's package.
    host.tap(test::Harness::centreOf(*list->buttons().at(5)));
    host.wait(1.0);
    EXPECT_EQ(running(), locations.at(5).scene);
    EXPECT_EQ(startup::PackageRegistry::instance().loadedPackage(), "korvel_mermaidpark");
}

TEST_F(SceneShellTest, ALaterPackageFilePlugsInTheHomesMainLayer) {
    class HomeMain : public common::BaseMainLayer {};
    // The factory is keyed by scene and layer name and is set before the scene is entered, as the
    // layer is made on the way in.
    startup::ShellScene::setLayerFactory("home", "main", [] { return std::make_shared<HomeMain>(); });
    host.enter("home");
    EXPECT_NE(dynamic_cast<HomeMain*>(scene()->getMainLayer()), nullptr);
    host.enter("Garage");
    // The factory applies to "home" alone, so another scene must still get its own main layer.
    EXPECT_EQ(dynamic_cast<HomeMain*>(scene()->getMainLayer()), nullptr);
}

}  // namespace
