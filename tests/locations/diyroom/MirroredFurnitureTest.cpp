#include <string>
#include <vector>

#include "PlayFixture.h"
#include "common/bars/DiyBar.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_sink.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_tap.h"
#include "locations/korvel_diyroom/app/diyroom/node/bar/Config.h"

// Storage furniture mirrored with its flip handle comes back mirrored as a whole: every
// piece in it (doors, drawers, the sink and its tap, the oven, the hangers) keeps its
// mirrored place and picture over visits, and the visits leave the records as stored.
namespace {

using korvel_diyroom::bar::Config;

class DiyMirroredFurnitureTest : public diyroomtest::PlayTest {
protected:
    // The first catalogue row that builds the type with the tag (any tag when 0).
    static const nlohmann::json* rowOf(const std::string& type, int tag = 0) {
        for (int tab = 1; tab <= static_cast<int>(Config::tabCount()); ++tab)
            for (int g = 1; g <= static_cast<int>(Config::groupCount(tab)); ++g)
                for (int r = 1; const nlohmann::json* row = Config::row(tab, g, r); ++r) {
                    const nlohmann::json& info = row->at("info");
                    if (info.value("node", "") == type && (tag == 0 || info["params"].value("tag", 0) == tag)) return row;
                }
        return nullptr;
    }
    // What the child sees of each piece inside the furniture, in build order: its type,
    // its box on the screen and whether its picture is mirrored.
    struct Seen {
        std::string type;
        engine::Rect box;
        bool mirrored;
    };
    static void look(const engine::Node& n, std::vector<Seen>& out) {
        for (const auto& c : n.getChildren()) {
            if (auto* piece = dynamic_cast<common::StaticNode*>(c.get()); piece && piece->_myInfo)
                out.push_back({piece->_typeName, piece->getWorldBoundingBox(), piece->isFlippedX()});
            look(*c, out);
        }
    }
    static std::vector<Seen> look(const engine::Node& furniture) {
        std::vector<Seen> out;
        look(furniture, out);
        return out;
    }
    static void expectSame(const std::vector<Seen>& a, const std::vector<Seen>& b, const std::string& what) {
        ASSERT_EQ(a.size(), b.size()) << what;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].type, b[i].type) << what << " #" << i;
            EXPECT_NEAR(a[i].box.minX(), b[i].box.minX(), 0.5) << what << " " << a[i].type << " #" << i;
            EXPECT_NEAR(a[i].box.minY(), b[i].box.minY(), 0.5) << what << " " << a[i].type << " #" << i;
            EXPECT_NEAR(a[i].box.size.width, b[i].box.size.width, 0.5) << what << " " << a[i].type << " #" << i;
            EXPECT_EQ(a[i].mirrored, b[i].mirrored) << what << " " << a[i].type << " #" << i;
        }
    }
    void toggleDecoration() { h.tap(h.centreOf(*main()->_diyUi->_toggle)); }
    // The flip handle, tapped just above the piece's top left corner.
    void tapFlipHandle(const common::BaseFurniture& piece) {
        h.tap(piece.convertToWorldSpace({0, piece.getContentSize().height}) + engine::Vec2{0, 2});
    }
    common::BaseFurniture* inRoom(const std::string& type) { return h.as<common::BaseFurniture>(type); }
};

TEST_F(DiyMirroredFurnitureTest, ACupboardAndAWardrobeFlippedByTheirHandlesComeBackMirroredAsAWhole) {
    struct Case {
        const char* type;
        int tag;
    };
    // The kitchen cupboard with its oven, sink, tap, doors and drawers; the wardrobe with
    // its doors and hangers.
    for (const Case& c : {Case{"S_cupboard", 2}, Case{"S_doorcabinet", 1}}) {
        SCOPED_TRACE(c.type);
        const nlohmann::json* row = rowOf(c.type, c.tag);
        ASSERT_NE(row, nullptr);
        auto* piece = dynamic_cast<common::BaseFurniture*>(main()->placeRow(*row, {640, 200}));
        ASSERT_NE(piece, nullptr);
        h.wait(0.5);
        const std::vector<Seen> plain = look(*piece);
        ASSERT_FALSE(plain.empty());

        toggleDecoration();
        ASSERT_FALSE(main()->_decorateLock);
        tapFlipHandle(*piece);
        ASSERT_TRUE(piece->_isFlip);
        toggleDecoration();
        h.wait(0.5);
        const std::vector<Seen> flipped = look(*piece);
        // The flip mirrored the pieces inside: at least one moved or turned.
        bool changed = false;
        for (std::size_t i = 0; i < plain.size(); ++i)
            changed = changed || plain[i].mirrored != flipped[i].mirrored ||
                      std::abs(plain[i].box.minX() - flipped[i].box.minX()) > 0.5;
        EXPECT_TRUE(changed);

        for (int visit = 1; visit <= 2; ++visit) {
            h.leave();
            const nlohmann::json left = h.layout();
            common::SavedLayouts::instance().clearMemory();
            h.enter("diyroom");
            h.wait(0.5);
            auto* again = inRoom(c.type);
            ASSERT_NE(again, nullptr);
            EXPECT_TRUE(again->_isFlip);
            expectSame(flipped, look(*again), "visit " + std::to_string(visit));
        }

        // Flipped back by its handle, it is as it was built.
        auto* again = inRoom(c.type);
        toggleDecoration();
        tapFlipHandle(*again);
        ASSERT_FALSE(again->_isFlip);
        toggleDecoration();
        h.wait(0.5);
        expectSame(plain, look(*again), "flipped back");
        again->removeForGood();
    }
    EXPECT_TRUE(h.errors.empty());
}

// The tap of a mirrored cupboard's sink keeps its place in the unmirrored sink in its
// record, as the cupboard's other pieces keep theirs: its mirrored place is shown again
// on every visit, never mirrored twice.
TEST_F(DiyMirroredFurnitureTest, TheSinksTapIsSavedAtItsPlaceInTheUnmirroredSink) {
    auto* piece = dynamic_cast<common::BaseFurniture*>(main()->placeRow(*rowOf("S_cupboard", 1), {640, 200}));
    ASSERT_NE(piece, nullptr);
    auto* sink = held<korvel_diyroom::S_sink>(*piece, "S_sink").front();
    auto tap = sink->_tap.lock();
    ASSERT_NE(tap, nullptr);
    const nlohmann::json saved = tap->_myInfo->params["position"];
    const double shownX = sink->getContentSize().width - tap->getPositionX();
    toggleDecoration();
    tapFlipHandle(*piece);
    toggleDecoration();
    EXPECT_EQ(tap->_myInfo->params["position"], saved);
    EXPECT_NEAR(tap->getPositionX(), shownX, 1e-9);
    revisit();
    auto* again = held<korvel_diyroom::S_sink>(*inRoom("S_cupboard"), "S_sink").front();
    auto tap2 = again->_tap.lock();
    ASSERT_NE(tap2, nullptr);
    EXPECT_EQ(tap2->_myInfo->params["position"], saved);
    EXPECT_NEAR(tap2->getPositionX(), shownX, 1e-9);
    EXPECT_TRUE(tap2->isFlippedX());
    EXPECT_TRUE(again->isFlippedX());
}

}  // namespace
