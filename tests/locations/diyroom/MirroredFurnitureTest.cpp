#include <algorithm>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "common/bars/DiyBar.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_bed.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_platform.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_refrigerator_door.h"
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
    // The place of every item and character lying straight on the piece, in its units,
    // left to right (each stands on the middle of its bottom edge, so a mirrored place is
    // at the piece's width less it).
    static std::vector<engine::Vec2> lying(const common::BaseFurniture& piece) {
        std::vector<engine::Vec2> out;
        for (const auto& c : piece.getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get())) {
                EXPECT_EQ(d->getAnchorPoint().x, 0.5) << d->_typeName;
                out.push_back(d->getPosition());
            }
        std::sort(out.begin(), out.end(), [](const engine::Vec2& a, const engine::Vec2& b) { return a.x < b.x; });
        return out;
    }
    static std::vector<engine::Vec2> mirrored(std::vector<engine::Vec2> places, double width) {
        for (auto& p : places) p.x = width - p.x;
        std::sort(places.begin(), places.end(), [](const engine::Vec2& a, const engine::Vec2& b) { return a.x < b.x; });
        return places;
    }
    static void expectPlaces(const std::vector<engine::Vec2>& want, const std::vector<engine::Vec2>& got,
                             const std::string& what) {
        ASSERT_EQ(want.size(), got.size()) << what;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(want[i].x, got[i].x, 0.5) << what << " #" << i;
            EXPECT_NEAR(want[i].y, got[i].y, 0.5) << what << " #" << i;
        }
    }
    void flipByHandle(const std::string& type) {
        toggleDecoration();
        tapFlipHandle(*inRoom(type));
        toggleDecoration();
        h.wait(0.5);
    }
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

// Items and characters lying on a piece (not in a drawer or sink of it) go to the
// mirrored place on it when a finger flips the piece, and come back there on every
// visit; a thing laid on the mirrored piece comes back where it was laid, and flipping
// back brings everything to where it lay before.
TEST_F(DiyMirroredFurnitureTest, ThingsLyingOnAFlippedPieceGoToTheMirroredPlaceOnItAndComeBackThere) {
    struct Case {
        const char* type;
        engine::Vec2 place;
        // Where the things are laid, as shares of the piece's width and height, and how
        // far each is turned (one turned further than a slight tilt keeps the place it is
        // shown at in its record); the character lies down on the bed's pillow.
        struct Laid {
            engine::Vec2 share;
            double angle;
        };
        std::vector<Laid> items;
        bool role;
        // Laid on it once it is mirrored.
        engine::Vec2 later;
    };
    const Case cases[] = {
        {"S_bed", {700, 100}, {{{0.8, 0.45}, 0}, {{0.25, 0.45}, 30}}, true, {0.6, 0.45}},
        {"S_platform", {250, 100}, {{{0.3, 0.8}, 0}}, false, {0.7, 0.8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* piece = build<common::BaseFurniture>(c.type, c.place, {{"tag", 1}});
        ASSERT_NE(piece, nullptr);
        const engine::Size s = piece->getContentSize();
        auto at = [&](engine::Vec2 share) { return engine::Vec2{share.x * s.width, share.y * s.height}; };
        for (const Case::Laid& l : c.items) {
            common::DynamicNode* toy = itemAt(*piece, at(l.share), {40, 30}, "D_toy", {{"angle", l.angle}});
            layOn(*toy);
            ASSERT_EQ(toy->getParent(), piece);
            ASSERT_EQ(toy->getRotation(), l.angle);
        }
        if (c.role) {
            common::RoleNode* role = roleAt(*piece, at({0.5, 0.45}));
            layOn(*role);
            ASSERT_EQ(role->getParent(), piece);
            ASSERT_EQ(role->_status, 3);
        }
        const std::vector<engine::Vec2> laid = lying(*piece);

        flipByHandle(c.type);
        ASSERT_TRUE(inRoom(c.type)->_isFlip);
        expectPlaces(mirrored(laid, s.width), lying(*inRoom(c.type)), "flipped");
        common::DynamicNode* later = itemAt(*piece, at(c.later), {40, 30});
        layOn(*later);
        ASSERT_EQ(later->getParent(), piece);
        const std::vector<engine::Vec2> shown = lying(*piece);

        for (int visit = 1; visit <= 2; ++visit) {
            revisit();
            h.wait(0.5);
            ASSERT_NE(inRoom(c.type), nullptr);
            expectPlaces(shown, lying(*inRoom(c.type)), "visit " + std::to_string(visit));
        }

        flipByHandle(c.type);
        ASSERT_FALSE(inRoom(c.type)->_isFlip);
        const std::vector<engine::Vec2> back = mirrored(shown, s.width);
        expectPlaces(back, lying(*inRoom(c.type)), "flipped back");
        revisit();
        h.wait(0.5);
        expectPlaces(back, lying(*inRoom(c.type)), "flipped back, next visit");
        inRoom(c.type)->removeForGood();
        h.wait(1);
    }
    EXPECT_TRUE(h.errors.empty());
}

// A character laid on a bed that is already mirrored lies with its head on the pillow,
// at the bed's other end, and is there again on the next visit.
TEST_F(DiyMirroredFurnitureTest, ASleeperLaidOnAMirroredBedLiesOnItsPillow) {
    auto* bed = build<korvel_diyroom::S_bed>("S_bed", {700, 100}, {{"tag", 1}});
    flipByHandle("S_bed");
    ASSERT_TRUE(bed->_isFlip);
    const double pillow = bed->_pillow->getPositionX();
    ASSERT_GT(std::abs(pillow - korvel_diyroom::S_bed::model(1).pillow.x), 1);
    common::RoleNode* role = roleAt(*bed, {bed->getContentSize().width / 2, 150});
    layOn(*role);
    ASSERT_EQ(role->getParent(), bed);
    EXPECT_NEAR(role->getPositionX(), pillow, 0.5);
    const std::vector<engine::Vec2> shown = lying(*bed);
    revisit();
    h.wait(0.5);
    expectPlaces(shown, lying(*inRoom("S_bed")), "next visit");
    EXPECT_TRUE(h.errors.empty());
}

// A thing on a refrigerator's shelf moves to the mirrored shelf with the flip and is
// there on the next visit.
TEST_F(DiyMirroredFurnitureTest, AShelvedThingMovesWithAFlippedRefrigeratorAndComesBackThere) {
    auto* fridge = dynamic_cast<korvel_diyroom::S_refrigerator*>(main()->placeRow(*rowOf("S_refrigerator", 1), {640, 200}));
    ASSERT_NE(fridge, nullptr);
    h.wait(0.5);
    auto doors = held<korvel_diyroom::S_refrigerator_door>(*fridge, "S_refrigerator_door");
    ASSERT_FALSE(doors.empty());
    for (auto* d : doors) {
        h.tap(h.centreOf(*d));
        h.wait(0.5);
    }
    const engine::Rect shelf = fridge->_rectTbl.front();
    common::DynamicNode* toy = itemAt(*fridge, {shelf.minX() + shelf.size.width / 3, shelf.minY() + 5}, {30, 30});
    layOn(*toy);
    ASSERT_EQ(toy->getParent(), fridge);
    const std::vector<engine::Vec2> laid = lying(*fridge);

    flipByHandle("S_refrigerator");
    ASSERT_TRUE(fridge->_isFlip);
    const std::vector<engine::Vec2> shown = lying(*fridge);
    expectPlaces(mirrored(laid, fridge->getContentSize().width), shown, "flipped");
    revisit();
    h.wait(0.5);
    expectPlaces(shown, lying(*inRoom("S_refrigerator")), "next visit");
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
