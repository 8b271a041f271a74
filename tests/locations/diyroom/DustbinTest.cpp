/*
 * Checks the bins of the room: which items they swallow, how a swallowed item disappears, and how
 * a lidded bin opens and shuts. staticJudgeNode gives its answer and drops the item's record at
 * once, while the fall, the removal and the squash follow over about half a second, so the tests
 * step through them with h.wait. A lidded bin writes its open state into its record, which is what
 * a later visit rebuilds it from. Taps are ignored while an item goes in or a lid is changing.
 */
#include "PlayFixture.h"
#include "locations/korvel_diyroom/app/diyroom/node/S_dustbin.h"

namespace {

using korvel_diyroom::S_dustbin;

class DiyDustbinTest : public diyroomtest::PlayTest {
protected:
    // The tag argument overrides a tag in params. Without isOpen the bin starts shut, which the
    // closed cases rely on.
    S_dustbin* bin(int tag, nlohmann::json params = nlohmann::json::object()) {
        params["tag"] = tag;
        return build<S_dustbin>("S_dustbin", {1200, 150}, params);
    }
    S_dustbin* openBin(int tag) { return bin(tag, {{"isOpen", true}}); }
    // The bins of the room (the start-up layout's and those built) with the given model.
    std::vector<S_dustbin*> binsInRoom(int tag) {
        std::vector<S_dustbin*> out;
        // Lookup numbers start at 1 and the first null ends the search, so bins of other models
        // are stepped over without stopping it.
        for (int n = 1; auto* b = h.as<S_dustbin>("S_dustbin", n); ++n)
            if (b->_tag == tag) out.push_back(b);
        return out;
    }
    static bool inside(const S_dustbin& b, const engine::Node& item) { return item.getParent() == &b; }
    // Counts by asking for toy 1, 2, 3 and so on until one is missing; with no toys the first
    // lookup fails and the result is 0.
    int toysInRoom() const {
        int n = 0;
        while (h.as<common::DynamicNode>("D_toy", n + 1)) ++n;
        return n;
    }
};

// The item's bottom middle must lie over the bin, so x -5 and y 0 are both refused, and its width
// must suit the opening: 30 passes, 320 does not. The open state and _ignoreDustbin come on top of
// that.
TEST_F(DiyDustbinTest, TheSwallowRule) {
    struct Case {
        const char* what;
        bool open;
        engine::Vec2 at;  // the item's bottom middle in the bin's units
        engine::Size size;
        const char* type;
        bool ignoreDustbin;
        bool swallowed;
    };
    const Case cases[] = {
        {"a small toy over an open bin", true, {45, 40}, {30, 30}, "D_toy", false, true},
        {"a closed bin", false, {45, 40}, {30, 30}, "D_toy", false, false},
        {"marked to stay out", true, {45, 40}, {30, 30}, "D_toy", true, false},
        {"too wide", true, {45, 40}, {320, 30}, "D_toy", false, false},
        {"left of the bin", true, {-5, 40}, {30, 30}, "D_toy", false, false},
        {"at its bottom", true, {45, 0}, {30, 30}, "D_toy", false, false},
        {"a book, closed and swallowed", true, {45, 40}, {30, 30}, "D_book", false, true},
        {"a book too wide, closed but refused", true, {45, 40}, {320, 30}, "D_book", false, false},
    };
    for (const Case& c : cases) {
        S_dustbin* b = c.open ? openBin(S_dustbin::kPlain) : bin(S_dustbin::kPlain);
        common::DynamicNode* item = itemAt(*b, c.at, c.size, c.type);
        item->_ignoreDustbin = c.ignoreDustbin;
        const bool answer = b->staticJudgeNode(*item);
        EXPECT_EQ(answer, c.swallowed) << c.what;
        EXPECT_EQ(inside(*b, *item), c.swallowed) << c.what;
        // A book is closed whether or not it is then taken, so the status is checked for the
        // refused wide book too.
        if (std::string(c.type) == "D_book") {
            EXPECT_EQ(item->_status, S_dustbin::kClosedBook) << c.what;
        }
        if (c.swallowed) {
            EXPECT_EQ(item->_myInfo, nullptr) << c.what;  // its record went first
        }
        // Lets the fall and the squash run to their end before the bin is taken away.
        h.wait(0.5);
        b->removeFromParent();
    }
    // A person stands exactly where the small toy was swallowed, so the refusal can come only from
    // what the node is.
    S_dustbin* b = openBin(S_dustbin::kPlain);
    common::RoleNode* role = roleAt(*b, {45, 40});
    EXPECT_FALSE(b->staticJudgeNode(*role));
    EXPECT_NE(role->getParent(), b);
}

TEST_F(DiyDustbinTest, ASwallowedItemHopsInShrinksAndIsGoneForGood) {
    S_dustbin* frog = openBin(S_dustbin::kFrog);
    // Counted before the toy is built, because the start-up room may hold toys of its own; the
    // same count after the revisit proves that this one did not return.
    const int before = toysInRoom();
    common::DynamicNode* toy = build<common::DynamicNode>("D_toy", {0, 0}, {{"tag", 96}});
    toy->setContentSize({30, 30});
    putAt(*toy, *frog, {45, 40});
    // A weak pointer does not keep the toy alive, so its expiry shows that the node was really
    // destroyed and not just hidden.
    std::weak_ptr<engine::Node> gone = toy->weak_from_this();
    ASSERT_TRUE(frog->staticJudgeNode(*toy));
    EXPECT_EQ(plays(S_dustbin::kDropSound), 1);
    EXPECT_TRUE(frog->_dropping);
    EXPECT_EQ(toy->getLocalZOrder(), S_dustbin::kFallZ);
    EXPECT_TRUE(toy->_ignoreTouch);
    frog->onTouchBegan2(0, 0, {});  // a tap while an item goes in does nothing
    EXPECT_FALSE(frog->_isTouch);
    // Timeline from the drop: at 0.21 s the toy still exists but has moved behind the front, by
    // 0.31 s it is destroyed, at 0.38 s the bin is at its widest, and by 0.48 s it has its normal
    // shape again.
    h.wait(0.21);
    ASSERT_FALSE(gone.expired());
    EXPECT_EQ(toy->getLocalZOrder(), 1);  // behind the front
    h.wait(0.1);
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(frog->_dropping);
    EXPECT_EQ(particles(*frog, S_dustbin::kParticle), 1);
    h.wait(0.07);
    EXPECT_NEAR(frog->getScaleX(), 1.1, 0.02);  // the squash, 0.08 s there
    EXPECT_NEAR(frog->getScaleY(), 0.9, 0.02);
    h.wait(0.1);
    EXPECT_NEAR(frog->getScaleX(), 1, 1e-6);

    revisit();
    EXPECT_EQ(toysInRoom(), before);
}

TEST_F(DiyDustbinTest, AFrogBinLandsItemsLowerThanTheOthers) {
    for (int tag : {S_dustbin::kFrog, S_dustbin::kPlain}) {
        S_dustbin* b = openBin(tag);
        common::DynamicNode* toy = itemAt(*b, {45, 40}, {30, 30});
        const auto keep = toy->shared_from_this();  // to read where it landed once it is gone
        ASSERT_TRUE(b->staticJudgeNode(*toy));
        h.wait(0.35);
        // No parent means that the bin has let the toy go, yet keep still holds its last place and
        // scale for the checks below.
        EXPECT_EQ(keep->getParent(), nullptr) << tag;
        EXPECT_NEAR(keep->getPositionY(), tag == S_dustbin::kFrog ? S_dustbin::kFrogInsideY : S_dustbin::kInsideY, 1e-6)
            << tag;
        EXPECT_NEAR(keep->getPositionX(), b->getContentSize().width / 2, 1e-6) << tag;
        EXPECT_NEAR(keep->getScaleX(), 0.5, 1e-6) << tag;
        b->removeFromParent();
    }
}

TEST_F(DiyDustbinTest, ASwallowedTennisBallLeavesTheMainLayersList) {
    S_dustbin* b = openBin(S_dustbin::kPlain);
    common::DynamicNode* ball = itemAt(*b, {45, 40}, {20, 20});
    common::DynamicNode* other = itemAt(*b, {45, 40}, {20, 20});
    // The list holds weak pointers, so it does not own the balls. Two are entered to show that
    // swallowing one removes that entry and leaves the other.
    main()->_tennis = {std::static_pointer_cast<common::DynamicNode>(ball->shared_from_this()),
                       std::static_pointer_cast<common::DynamicNode>(other->shared_from_this())};
    ASSERT_TRUE(b->staticJudgeNode(*ball));
    h.wait(0.5);
    ASSERT_EQ(main()->_tennis.size(), 1u);
    EXPECT_EQ(main()->_tennis.front().lock().get(), other);
}

TEST_F(DiyDustbinTest, TheDogBinsLidOpensAndShutsWithItsSoundsAndStaysAsLeft) {
    S_dustbin* dog = bin(S_dustbin::kLidded);
    EXPECT_FALSE(dog->_isOpen);
    EXPECT_TRUE(dog->_lid1->isVisible());
    EXPECT_FALSE(dog->_lid2->isVisible());
    EXPECT_EQ(dog->getOpacity(), 0);

    dog->onTouchBegan2(0, 0, {});
    EXPECT_TRUE(dog->_isOpen);
    EXPECT_EQ(plays(S_dustbin::kOpenSound), 1);
    // The record changes with the tap itself, before the lid pictures swap, so it never waits for
    // the animation.
    EXPECT_EQ(dog->_myInfo->params["isOpen"], true);
    h.wait(0.1);
    EXPECT_FALSE(dog->_lid2->isVisible());  // during the squash
    h.wait(0.07);
    EXPECT_TRUE(dog->_lid2->isVisible());  // after it
    EXPECT_FALSE(dog->_lid1->isVisible());
    dog->onTouchBegan2(0, 0, {});  // during the change: ignored
    EXPECT_TRUE(dog->_isOpen);
    // Now 0.35 s after the tap and 0.38 s after the next wait, on either side of the 0.37 s
    // opening. The same _opening flag also covers the shorter closing below.
    h.wait(0.18);
    EXPECT_TRUE(dog->_opening);
    h.wait(0.03);
    EXPECT_FALSE(dog->_opening);  // 0.37 s in all

    dog->onTouchBegan2(0, 0, {});
    EXPECT_FALSE(dog->_isOpen);
    EXPECT_TRUE(dog->_lid1->isVisible());  // at once
    EXPECT_EQ(plays(S_dustbin::kCloseSound), 1);
    h.wait(0.15);
    EXPECT_TRUE(dog->_opening);
    h.wait(0.02);
    EXPECT_FALSE(dog->_opening);  // 0.16 s

    // Opened once more so that the visits below start from a record that says open; a shut bin
    // would look the same as a bin whose state was lost.
    dog->onTouchBegan2(0, 0, {});
    h.wait(0.5);
    for (int visit = 0; visit < 2; ++visit) {
        // Clears the sounds of the taps above, so the count of 0 speaks for this visit alone.
        zk::sound().clearEvents();
        revisit();
        auto dogs = binsInRoom(S_dustbin::kLidded);
        ASSERT_EQ(dogs.size(), 1u) << visit;
        EXPECT_TRUE(dogs.front()->_isOpen) << visit;
        EXPECT_TRUE(dogs.front()->_opening) << visit;  // the opening squash, without its sound
        EXPECT_EQ(plays(S_dustbin::kOpenSound), 0) << visit;
        h.wait(0.4);
        EXPECT_TRUE(dogs.front()->_lid2->isVisible()) << visit;
    }
}

// Without a lid a tap changes no state: _isTouch blocks for about 0.3 s while the bin stretches to
// 1.1 and returns, and _isOpen stays true.
TEST_F(DiyDustbinTest, ATapWobblesALidlessBinWhichStaysOpen) {
    S_dustbin* b = openBin(S_dustbin::kPlain);
    b->onTouchBegan2(0, 0, {});
    EXPECT_EQ(plays(S_dustbin::kTapSound), 1);
    EXPECT_TRUE(b->_isTouch);
    h.wait(0.1);
    EXPECT_NEAR(b->getScaleX(), 1.1, 0.01);
    h.wait(0.21);
    EXPECT_FALSE(b->_isTouch);
    EXPECT_NEAR(b->getScaleX(), 1, 1e-6);
    EXPECT_TRUE(b->_isOpen);
}

TEST_F(DiyDustbinTest, ABinPlacedFromTheCatalogueOpensWithItsSound) {
    S_dustbin* dog = bin(S_dustbin::kLidded);
    common::DynamicNode* toy = itemAt(*dog, {40, 40}, {20, 20});
    EXPECT_FALSE(dog->staticJudgeNode(*toy));
    // The same toy is refused before this call and taken after it, so opening is the one thing
    // that changed. The 0.4 s wait outlasts the 0.37 s opening.
    dog->placeEffect();
    EXPECT_TRUE(dog->_isOpen);
    EXPECT_EQ(plays(S_dustbin::kOpenSound), 1);
    h.wait(0.4);
    EXPECT_TRUE(dog->staticJudgeNode(*toy));
}

TEST_F(DiyDustbinTest, TheStartUpBinIsAnOpenPlainBin) {
    auto plain = binsInRoom(S_dustbin::kPlain);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_TRUE(plain.front()->_isOpen);
}

}  // namespace
