#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "TestLocation.h"
#include "engine/nodes/ClippingNode.h"

namespace {

using testloc::journal;

// A 200 x 100 piece that journals the touches it gets. Params: takes (it takes the
// touch), follows (it follows a touch it passed on), handsTo (the tag of a piece it
// hands each touch to before answering).
class T_tapper : public common::StaticNode {
public:
    std::string TAG() const override { return "T_tapper"; }
    void ctor(const nlohmann::json& params) override {
        common::StaticNode::ctor(params);
        _takes = common::Params::boolean(params, "takes", false);
        _followsPassedTouch = common::Params::boolean(params, "follows", false);
        _handsTo = common::Params::integer(params, "handsTo", 0);
        _liftsBall = common::Params::boolean(params, "liftsBall", false);
    }
    void loadDisplay() override {
        common::StaticNode::loadDisplay();
        setContentSize({200, 100});
    }
    bool onTouchBegan2(double x, double y, const engine::TouchEvent& touches) override {
        note("began");
        if (_handsTo != 0)
            for (const auto& o : common::ZimoTool::instance().builtObjects())
                if (auto* other = dynamic_cast<T_tapper*>(o.get()); other && other->_tag == _handsTo)
                    common::ZimoTool::instance().rootNode()->handTouchBegan(*other, x, y, touches);
        if (_liftsBall)
            for (const auto& o : common::ZimoTool::instance().builtObjects())
                if (auto* ball = dynamic_cast<common::DynamicNode*>(o.get()))
                    common::ZimoTool::instance().rootNode()->handFingerTo(*ball);
        return _takes;
    }
    void onTouchMoved2(double, double, const engine::TouchEvent&) override { note("moved"); }
    void onTouchEnded2(double, double, const engine::TouchEvent&) override { note("ended"); }

private:
    // Moves are journaled once per run of moves.
    void note(const std::string& what) {
        const std::string line = std::to_string(_tag) + " " + what;
        if (what == "moved" && !journal().empty() && journal().back() == line) return;
        journal().push_back(line);
    }
    bool _takes = false;
    bool _liftsBall = false;
    int _handsTo = 0;
};

nlohmann::json tapper(int tag, double x, double z, nlohmann::json more = nlohmann::json::object()) {
    more["position"] = {x, 100};
    more["z"] = z;
    more["tag"] = tag;
    return {{"node", "S_tapper"}, {"params", more}};
}

class TouchWalkTest : public ::testing::Test {
protected:
    TouchWalkTest() { common::TypeRegistry::instance().add<T_tapper>("test/testroom", "S_tapper"); }
    void SetUp() override { journal().clear(); }
    void enterWith(nlohmann::json table) {
        journal().clear();
        testloc::TestMain::table() = std::move(table);
        h.enter("testroom", {{"isReset", true}});
        h.root()->scrollTo(0, 0);
    }
    common::SceneObject* tagged(int tag) const {
        for (const auto& o : common::ZimoTool::instance().builtObjects())
            if (o->_tag == tag) return o.get();
        return nullptr;
    }
    // A finger down at p, moved 40 points left, lifted.
    void stroke(engine::Vec2 p) {
        h.down(p);
        h.move(p + engine::Vec2{-40, 0});
        h.up(p + engine::Vec2{-40, 0});
    }
    test::Harness h{testloc::opener()};
};

// One walk for every location: each piece is offered a touch once, front first; the
// one that takes it (or the one it was handed to and took it) gets the finger; a piece
// that passes a touch on gets its moves and end only when it follows passed touches.
TEST_F(TouchWalkTest, EachPieceIsOfferedATouchOnceAndTheFingerGoesWhereItWasTaken) {
    struct Case {
        const char* what;
        nlohmann::json table;
        std::vector<std::string> journal;
        bool scrolls;
    };
    const nlohmann::json hands2 = {{"handsTo", 2}};
    const nlohmann::json takes = {{"takes", true}};
    const nlohmann::json follows = {{"follows", true}};
    const Case cases[] = {
        {"the front piece takes it", {tapper(1, 500, 5, takes), tapper(2, 510, 1, takes)},
         {"1 began", "1 moved", "1 ended"}, false},
        {"both pass: each is offered it once, the world scrolls", {tapper(1, 500, 5), tapper(2, 510, 1)},
         {"1 began", "2 began"}, true},
        {"a piece handed the touch that refuses it is not offered it again", {tapper(1, 500, 5, hands2), tapper(2, 510, 1)},
         {"1 began", "2 began"}, true},
        {"a piece handed the touch that takes it gets the finger",
         {tapper(1, 500, 5, hands2), tapper(2, 510, 1, takes), tapper(3, 520, 0, takes)},
         {"1 began", "2 began", "2 moved", "2 ended"}, false},
        {"a piece that passes the touch on and follows it gets its moves and end",
         {tapper(1, 500, 5, follows), tapper(2, 510, 1)}, {"1 began", "2 began", "1 moved", "1 ended"}, true},
        {"it follows along with the piece behind that took it",
         {tapper(1, 500, 5, follows), tapper(2, 510, 1, takes)},
         {"1 began", "2 began", "1 moved", "2 moved", "1 ended", "2 ended"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterWith(c.table);
        const double x0 = h.root()->getPositionX();
        h.root()->scrollTo(-100, 0);
        const double before = h.root()->getPositionX();
        stroke(h.centreOf(*tagged(1)));
        EXPECT_EQ(journal(), c.journal);
        EXPECT_EQ(h.root()->getPositionX() != before, c.scrolls) << x0;
        EXPECT_TRUE(h.errors.empty());
    }
}

// A piece can hand the finger it is deciding on to an item (a ball lying elsewhere): the
// ball is carried by the finger and dropped where it is let go, whatever the piece
// answered, and the piece gets no moves or end of that finger.
TEST_F(TouchWalkTest, APieceHandsItsFingerToAnItemThatIsThenCarried) {
    for (bool takes : {false, true}) {
        SCOPED_TRACE(takes ? "the piece also says it takes the touch" : "the piece passes the touch");
        enterWith({tapper(1, 500, 5, {{"liftsBall", true}, {"takes", takes}}),
                   {{"node", "D_ball"}, {"params", {{"position", {900, 300}}, {"tag", 7}}}}});
        auto* ball = dynamic_cast<common::DynamicNode*>(tagged(7));
        ASSERT_TRUE(ball);
        const engine::Vec2 start = ball->getPosition();
        const engine::Vec2 p = h.centreOf(*tagged(1));
        const double before = h.root()->getPositionX();
        h.down(p);
        EXPECT_EQ(h.root()->carried(1), ball);
        h.move(p + engine::Vec2{-40, -10});
        EXPECT_NEAR(ball->getPositionX(), start.x - 40, 1e-6);
        h.up(p + engine::Vec2{-40, -10});
        EXPECT_EQ(journal(), (std::vector<std::string>{"1 began"}));
        EXPECT_EQ(h.root()->carried(1), nullptr);
        EXPECT_EQ(h.root()->getPositionX(), before);  // the world did not scroll
        EXPECT_TRUE(h.errors.empty());
    }
    // Outside a touch walk nothing is lifted.
    auto* ball = dynamic_cast<common::DynamicNode*>(tagged(7));
    EXPECT_FALSE(h.root()->handFingerTo(*ball));
    EXPECT_FALSE(h.root()->isCarrying());
}

// A piece held inside a clipping node is touchable only inside the clip's window; outside
// it, the touch goes to what lies behind.
TEST_F(TouchWalkTest, AnObjectCutAwayByAClippingWindowIsNotTouchableThere) {
    enterWith({tapper(1, 500, 0, {{"takes", true}})});
    common::SceneObject* back = tagged(1);
    // A window over the lower half of a piece in front of the back one.
    auto clip = engine::ClippingNode::createWithRect({{0, 0}, {400, 50}});
    clip->setPosition({400, 100});
    h.root()->addChild(clip, 10);
    auto rec = common::Record::make("S_tapper", {{"position", {110, 0}}, {"tag", 2}, {"takes", true}});
    common::ZimoTool::instance().loadUI(rec, clip.get());
    common::SceneObject* front = tagged(2);
    ASSERT_TRUE(front && front->getParent() == clip.get());

    const engine::Rect box = front->getWorldBoundingBox();
    h.tap({box.midX(), box.minY() + 20});  // inside the window
    EXPECT_EQ(journal(), (std::vector<std::string>{"2 began", "2 ended"}));
    journal().clear();
    ASSERT_TRUE(back->getWorldBoundingBox().containsPoint({box.midX(), box.minY() + 80}));
    h.tap({box.midX(), box.minY() + 80});  // on the piece's box, above the window
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 began", "1 ended"}));
}

// A finger reported at absurd places does not move the world to a place that is not a
// number: every box stays finite and the world scrolls on normally afterwards.
TEST_F(TouchWalkTest, ScrollingIgnoresMovesThatAreNotFinite) {
    enterWith({tapper(1, 500, 0)});
    h.root()->scrollTo(-100, 0);
    h.down({-1e308, -1e308});
    h.move({1e308, 1e308});
    h.move({-1e308, 1e308});
    h.up({1e308, -1e308});
    EXPECT_TRUE(std::isfinite(h.root()->getPositionX()) && std::isfinite(h.root()->getPositionY()));
    const engine::Rect box = tagged(1)->getWorldBoundingBox();
    EXPECT_TRUE(std::isfinite(box.origin.x) && std::isfinite(box.origin.y));
    h.root()->scrollTo(std::nan(""), 0);
    h.root()->scrollBy(INFINITY);
    EXPECT_TRUE(std::isfinite(h.root()->getPositionX()));

    const double x = h.root()->getPositionX();
    h.drag({640, 300}, {600, 300});
    EXPECT_NEAR(h.root()->getPositionX(), x - 40, 1e-9);
}

}  // namespace
