/*
 * Checks the bathtub from its two knobs to the water, its sound and colour, and everything that
 * can be put into it. The knobs change one water state in the tub, and that state decides the
 * stream, the steam and whether surfaces appear; once there, the water stays over later visits.
 * Characters change clothes and take one of two places, items float or fall, and bath salts melt
 * and tint the water. Many results come only after an animation, so the waits are part of each
 * case, and nodes are looked up again after revisit().
 */
#include <optional>
#include <vector>

#include "WaterFixture.h"
#include "locations/korvel_home/app/home/node/S_bathswitch.h"
#include "locations/korvel_home/app/home/node/S_bathtub.h"
#include "locations/korvel_home/app/home/node/S_tap2.h"

namespace {

using korvel_home::S_bathswitch;
using korvel_home::S_bathtub;

class BathtubTest : public watertest::WaterTest {
protected:
    S_bathtub* tub() { return h.as<S_bathtub>("S_bathtub"); }
    // Gives null when no knob has the tag. turn() uses the result unchecked, so both tags must
    // exist in the layout.
    S_bathswitch* knob(int tag) {
        for (int n = 1; auto* k = h.as<S_bathswitch>("S_bathswitch", n); ++n)
            if (k->_tag == tag) return k;
        return nullptr;
    }
    static constexpr int kHotKnob = 1;
    static constexpr int kColdKnob = 2;
    // A knob turned by a child, and the turn waited out.
    void turn(int tag, double wait = 0.6) {
        // With a wait of 0 the caller sees the first instant of the turn, before any animation has
        // moved on.
        knob(tag)->touchEvent();
        h.wait(wait);
    }
    // at() throws when there are fewer surfaces than asked for, and lock() gives null when the
    // sprite itself is gone.
    std::shared_ptr<engine::Sprite> surface(std::size_t i) { return tub()->_waves.at(i).node.lock(); }
    // Lifts a character out of the tub and takes it away.
    void takeAway(common::DynamicNode& node) {
        // Picking the character up comes first because that is what gives its place in the tub
        // back. removeFromParent comes last, since the node may not outlive it.
        common::ZimoTool::instance().pickNode(node);
        common::ZimoTool::instance().removeData(node);
        node.removeFromParent(true);
    }
    // Only direct children count. The category is d_clothes in lower case, unlike the node name
    // D_clothes.
    std::vector<common::DynamicNode*> garments(const common::RoleNode& role) {
        std::vector<common::DynamicNode*> out;
        for (const auto& c : role.getChildren())
            if (auto* d = dynamic_cast<common::DynamicNode*>(c.get()); d && d->_categoryName == "d_clothes")
                out.push_back(d);
        return out;
    }
};

TEST_F(BathtubTest, TheKnobsDriveTheWaterStates) {
    struct Step {
        int knob;
        // 1 is no stream, 2 hot, 3 cold and 4 both. The tub starts at 0 and does not go back to it
        // once water has run.
        int state;
        bool running;
        bool wide;
        // Whether this turn sets off a new puff of steam, not whether some is still in the air.
        bool steam;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Every case ends with both knobs closed and state 1, which the next one starts from. Closing
    // one of two open knobs leaves the other's state: from 4, closing hot gives 3 and closing cold
    // gives 2.
    const Case cases[] = {
        {"hot, then closed", {{kHotKnob, 2, true, false, true}, {kHotKnob, 1, false, false, false}}},
        {"cold, then closed", {{kColdKnob, 3, true, false, false}, {kColdKnob, 1, false, false, false}}},
        {"hot and cold; hot closes first",
         {{kHotKnob, 2, true, false, true},
          {kColdKnob, 4, true, true, false},
          {kHotKnob, 3, true, false, false},
          {kColdKnob, 1, false, false, false}}},
        {"cold and hot; cold closes first (steam also over running cold water)",
         {{kColdKnob, 3, true, false, false},
          {kHotKnob, 4, true, true, true},
          {kColdKnob, 2, true, false, false},
          {kHotKnob, 1, false, false, false}}},
    };
    EXPECT_EQ(tub()->_status, 0);
    for (const Case& c : cases) {
        for (const Step& s : c.steps) {
            // Counted just before and just after the turn, with no wait between, so that particles
            // of earlier steps do not matter.
            const int before = particles(*tub(), "kaoxiangdakailz");
            turn(s.knob, 0);
            EXPECT_EQ(particles(*tub(), "kaoxiangdakailz") - before, s.steam ? 1 : 0) << c.what;
            h.wait(0.6);
            EXPECT_EQ(tub()->_status, s.state) << c.what;
            EXPECT_EQ(tub()->_isOpen, s.running) << c.what;
            EXPECT_EQ(tub()->_water->isVisible(), s.running) << c.what;
            EXPECT_EQ(tub()->_waterFlower->isVisible(), s.running) << c.what;
            EXPECT_EQ(tub()->_hasIncreaseFlow, s.wide) << c.what;
            EXPECT_NEAR(tub()->_water->getScaleX(), s.wide ? 3.5 : 2, 1e-9) << c.what;
            // The record keeps 1 in every state, so it says that the tub has water and not which
            // knob is open.
            EXPECT_EQ(tub()->_myInfo->params["status"], 1) << c.what;
        }
    }
}

// The tub is driven directly here and the knobs stay closed. Its state goes 3, 4, 3, 1 and then
// stays at 1.
TEST_F(BathtubTest, CallersWithOtherTypesFollowTheGeneralRule) {
    tub()->waterFlowsOut();  // no type: cold
    EXPECT_EQ(tub()->_status, 3);
    tub()->waterFlowsOut(2);
    EXPECT_EQ(tub()->_status, 4);
    EXPECT_TRUE(tub()->_hasIncreaseFlow);
    tub()->stopWater();  // in state 4 anything but cold leaves the cold running
    EXPECT_EQ(tub()->_status, 3);
    EXPECT_TRUE(tub()->_isOpen);
    // Cold alone is running, yet type 2 stops it: the type matters only while both streams run.
    tub()->stopWater(2);  // a running stream stops whatever the type
    EXPECT_EQ(tub()->_status, 1);
    EXPECT_FALSE(tub()->_isOpen);
    tub()->stopWater(3);  // nothing runs: nothing happens
    EXPECT_EQ(tub()->_status, 1);
}

TEST_F(BathtubTest, TheFirstWaterStaysInTheTubAcrossVisits) {
    EXPECT_TRUE(tub()->_waves.empty());
    // An absent status key is how the record shows a tub that has had no water yet.
    EXPECT_FALSE(tub()->_myInfo->params.contains("status"));
    EXPECT_EQ(main()->_bathtub.lock().get(), tub());
    EXPECT_EQ(main()->_fittingRoom.lock().get(), tub());
    turn(kColdKnob);
    // The first water brings two surfaces. They are still there after the knob is closed, since
    // only the stream stops.
    ASSERT_EQ(tub()->_waves.size(), 2u);
    turn(kColdKnob);
    EXPECT_EQ(tub()->_status, 1);
    EXPECT_TRUE(surface(0) && surface(1));

    knob(kHotKnob)->touchEvent();  // left open: knobs start closed on the next visit
    revisit();
    EXPECT_EQ(tub()->_status, 1);
    EXPECT_FALSE(tub()->_isOpen);
    EXPECT_EQ(knob(kHotKnob)->_status, S_bathswitch::kClosed);
    EXPECT_EQ(knob(kColdKnob)->_status, S_bathswitch::kClosed);
    ASSERT_EQ(tub()->_waves.size(), 2u);
    // The colour of untinted water, shown at the same opacity of 76 that a tinted surface fades up
    // to.
    EXPECT_EQ(surface(0)->getColor(), (engine::Color3{60, 216, 255}));
    EXPECT_EQ(surface(0)->getOpacity(), 76);
    EXPECT_EQ(surface(1)->getLocalZOrder(), 600);
    // Risen, then swaying between 2.55 and 2.6 times its resting height.
    h.wait(1.5);
    for (std::size_t i = 0; i < 2; ++i) {
        // Each surface has its own resting height. For an _offY of 0.4 the sway would run from
        // 1.02 to 1.04.
        const double offY = tub()->_waves[i]._offY;
        EXPECT_GE(surface(i)->getScaleY(), offY * 2.55 - 1e-9);
        EXPECT_LE(surface(i)->getScaleY(), offY * 2.6 + 1e-9);
        EXPECT_NE(surface(i)->getSkewX(), 0);
    }
    // Standing water still floats the toy and the petals.
    bool bobbing = false;
    // One moving item is enough. _moveAct can be null, so it is checked before it is asked whether
    // it runs.
    for (auto* d : held(*tub(), "D_mask_food")) bobbing = bobbing || (d->_moveAct && d->_moveAct->isRunning());
    EXPECT_TRUE(bobbing);
}

// The turn locks the knob for more than 0.1 s and, as the last touch shows, no longer than about
// 0.25 s. A touch in between changes neither the status nor the sounds, so it is dropped and not
// saved for later.
TEST_F(BathtubTest, AKnobIgnoresTouchesWhileItTurns) {
    S_bathswitch* hot = knob(kHotKnob);
    EXPECT_TRUE(hot->onTouchBegan2(0, 0, {}));
    EXPECT_EQ(hot->_status, S_bathswitch::kOpen);
    h.wait(0.1);
    hot->touchEvent();
    EXPECT_EQ(hot->_status, S_bathswitch::kOpen);
    EXPECT_EQ(plays(S_bathswitch::kOpenSound), 1);
    EXPECT_EQ(plays(S_bathswitch::kCloseSound), 0);
    h.wait(0.15);
    EXPECT_EQ(hot->getPictureName(), "home/static/bathtub/switch/1_1.png");
    hot->touchEvent();
    EXPECT_EQ(hot->_status, S_bathswitch::kClosed);
    EXPECT_EQ(plays(S_bathswitch::kCloseSound), 1);
    // Back to 1 rather than 0, because the short opening has already put water into the tub.
    EXPECT_EQ(tub()->_status, 1);
}

TEST_F(BathtubTest, TheSpoutOnlyShows) {
    std::vector<korvel_home::S_tap2*> spouts = held<korvel_home::S_tap2>(*tub(), "S_tap2");
    ASSERT_EQ(spouts.size(), 1u);
    korvel_home::S_tap2* spout = spouts.front();
    ASSERT_NE(spout, nullptr);
    EXPECT_EQ(spout->_tag, korvel_home::S_tap2::kSpout);
    // False means that the spout does not take the touch, and the tub's status of 0 shows that no
    // water was started.
    EXPECT_FALSE(spout->onTouchBegan2(0, 0, {}));
    EXPECT_EQ(tub()->_status, 0);
    EXPECT_FALSE(tub()->_isOpen);
}

TEST_F(BathtubTest, TheWaterSoundFollowsTheViewAndRepeatsItsMiddle) {
    bringIntoView(*tub());
    const double rootX = h.root()->getPositionX();
    turn(kHotKnob, 0);
    const zk::SoundHandle sound = tub()->_waterSound;
    ASSERT_NE(sound, zk::kEmptySoundHandle);
    // A copy of the latest area event for this sound, so the events added during the later waits
    // cannot change it.
    std::optional<zk::SoundArea> area;
    for (const auto& e : zk::sound().events())
        if (e.handle == sound && e.type == zk::SoundEventType::Area) area = e.area;
    ASSERT_TRUE(area);
    // The source is a fixed place, 4675.8, and does not depend on the scroll. The listener is what
    // moves: with the root at -4000 the centre would be at 4640.
    EXPECT_NEAR(area->source.x, 4875.8 - 200, 1e-9);
    EXPECT_EQ(area->source.y, 0);
    EXPECT_EQ(area->nearDistance, 1280 / 2 + 200);
    EXPECT_EQ(area->farDistance, 1280 + 600);
    EXPECT_NEAR(zk::sound().soundAreaCenter().x, -rootX + 640, 1e-9);

    // Counts the jumps back to the loop's start. Comparing with == works because the value should
    // be that same constant and not a computed one.
    auto seeks = [&] {
        int n = 0;
        for (const auto& e : zk::sound().events())
            if (e.handle == sound && e.type == zk::SoundEventType::Seek && e.value == S_bathtub::kSoundLoopStart) ++n;
        return n;
    };
    h.wait(4.8);
    EXPECT_EQ(seeks(), 0);
    // The first jump falls between 4.8 and 5.0 s, before the sound of 6 s can end.
    h.wait(0.2);
    EXPECT_EQ(seeks(), 1);
    EXPECT_LT(zk::sound().currentTime(sound), 1.0);
    h.wait(30);  // the 6 s sound never ends while the water runs
    EXPECT_TRUE(zk::sound().isPlaying(sound));
    // One jump has happened by 5 s. With less than 5 s from one jump to the next, 30 s more bring
    // at least six others.
    EXPECT_GE(seeks(), 7);

    turn(kHotKnob, 0);
    EXPECT_FALSE(zk::sound().isPlaying(sound));
    // The handle is emptied as well as the sound stopped, so the tub does not hold on to a sound
    // that has ended.
    EXPECT_EQ(tub()->_waterSound, zk::kEmptySoundHandle);
}

TEST_F(BathtubTest, ACharacterChangesIntoABathGarmentUnlessItKeepsItsClothes) {
    struct Case {
        const char* what;
        int sex;
        bool special;
        int worn;     // tag of the garment worn on arrival, 0 for none
        int wearing;  // tag worn in the tub, 0 for none
        bool thrown;  // the old garment is thrown out of the tub
    };
    // Sex 1 and 4 get garment 39 and sex 2 gets 40, but whoever arrives in 39 keeps it, even with
    // sex 2. A special character keeps what it wears, or nothing.
    const Case cases[] = {
        {"boy, sex 1", 1, false, 0, 39, false},  {"boy, sex 4", 4, false, 0, 39, false},
        {"girl", 2, false, 0, 40, false},        {"girl in clothes", 2, false, 4, 40, true},
        {"already in 39", 2, false, 39, 39, false}, {"special character", 1, true, 4, 4, false},
        {"special, without clothes", 1, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        nlohmann::json child = nlohmann::json::array();
        if (c.worn)
            child.push_back({{"node", "D_clothes"}, {"params", {{"tag", c.worn}, {"position", {50, 100}}, {"z", 1}}}});
        common::RoleNode* role = roleAt(*tub(), {120, 55}, {{"name", "21"}, {"sex", c.sex}}, child);
        // Set before the drop, because staticJudgeNode is where the change of clothes starts.
        role->_isSpecialRole = c.special;
        // Fetched while it is still worn. Where it is thrown out it lives on as a child of the
        // root, which keeps this pointer usable below.
        common::DynamicNode* old = c.worn ? garments(*role).front() : nullptr;
        EXPECT_TRUE(tub()->staticJudgeNode(*role)) << c.what;
        h.wait(1.5);
        ASSERT_EQ(role->getParent(), tub()) << c.what;

        std::vector<common::DynamicNode*> worn = garments(*role);
        ASSERT_EQ(worn.size(), c.wearing ? 1u : 0u) << c.what;
        if (c.wearing) {
            EXPECT_EQ(worn[0]->_tag, c.wearing) << c.what;
            EXPECT_TRUE(role->_myInfo->hasChild(worn[0]->_myInfo.get())) << c.what;
            // A garment the character arrived in is not marked as new: in the row already in 39,
            // worn and wearing are both 39.
            const bool isNew = c.wearing != c.worn;
            EXPECT_EQ(common::Params::boolean(worn[0]->_myInfo->params, "isNew"), isNew) << c.what;
            if (isNew) {
                EXPECT_EQ(tub()->_clothesNode.lock().get(), worn[0]) << c.what;
            }
        }
        if (c.thrown) {
            ASSERT_NE(old, nullptr);
            EXPECT_EQ(old->getParent(), h.root()) << c.what;
            EXPECT_EQ(old->_status, 2) << c.what;
            EXPECT_FALSE(old->_ignoreTouch) << c.what;
            EXPECT_TRUE(old->isVisible()) << c.what;
            // Positive when the garment lies to the left of the tub's left edge. The test allows a
            // range of 40 to 70 instead of one place.
            const double left = tub()->getWorldBoundingBox().minX() - old->convertToWorldSpaceAR({0, 0}).x;
            EXPECT_GE(left, 40 - 1e-9) << c.what;
            EXPECT_LE(left, 70 + 1e-9) << c.what;
            // Its record left the character's and lies on the floor of the layout.
            EXPECT_FALSE(role->_myInfo->hasChild(old->_myInfo.get())) << c.what;
            EXPECT_TRUE(h.root()->_myInfo->hasChild(old->_myInfo.get())) << c.what;
        }
        // Seven characters pass through a tub with two places. Without this, those from the third
        // row on would fall to the floor instead of sitting down.
        takeAway(*role);
    }
}

TEST_F(BathtubTest, TheBathGarmentAndTheThrownClothesAreEachRestoredOnce) {
    nlohmann::json child = nlohmann::json::array(
        {{{"node", "D_clothes"}, {"params", {{"tag", 4}, {"position", {50, 100}}, {"z", 1}}}}});
    common::RoleNode* role = roleAt(*tub(), {120, 55}, {{"name", "21"}, {"sex", 2}}, child);
    tub()->staticJudgeNode(*role);
    h.wait(1.5);
    revisit();
    std::vector<common::RoleNode*> seated = held<common::RoleNode>(*tub(), "R_role");
    ASSERT_EQ(seated.size(), 1u);
    std::vector<common::DynamicNode*> worn = garments(*seated[0]);
    // Exactly one: had the old garment's record stayed with the character, it would come back
    // beside the bath garment.
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->_tag, 40);
    // The gift box on the sofa holds clothes of tag 4 too; the thrown ones lie on the floor.
    int thrown = 0;
    for (int n = 1; auto* o = h.object("D_clothes", n); ++n)
        if (o->_tag == 4 && o->getParent() == h.root()) ++thrown;
    EXPECT_EQ(thrown, 1);
}

TEST_F(BathtubTest, TwoCharactersSitInTheTubTheThirdFallsAndTheyComeBackSeated) {
    common::RoleNode* adult = roleAt(*tub(), {100, 55}, {{"name", "21"}});
    common::RoleNode* baby = roleAt(*tub(), {150, 55}, {{"name", "22"}, {"kind", "baby"}});
    common::RoleNode* third = roleAt(*tub(), {120, 55}, {{"name", "23"}});
    ASSERT_TRUE(tub()->staticJudgeNode(*adult));
    ASSERT_TRUE(tub()->staticJudgeNode(*baby));
    EXPECT_EQ(tub()->_roleNum, 2);
    EXPECT_EQ(adult->getParent(), tub());
    EXPECT_DOUBLE_EQ(adult->getScaleX(), 0.8);
    EXPECT_DOUBLE_EQ(baby->getScaleX(), 1);  // a baby keeps its size
    EXPECT_EQ(adult->_status, 2);           // seated
    // Whoever sits lower in the tub is drawn further in front: y 50 would give 395 and y 60 gives
    // 394.
    EXPECT_NEAR(adult->getLocalZOrder(), 400 - adult->getPositionY() / 10, 1e-9);
    EXPECT_EQ(adult->_myInfo->parentId(), tub()->_tblIndex);

    // The third falls to the floor from 200 above the world's bottom.
    EXPECT_TRUE(tub()->staticJudgeNode(*third));
    EXPECT_EQ(third->getParent(), h.root());
    // Read before any time passes, so this is the starting height of the fall. Two seconds later
    // it must be lower.
    EXPECT_NEAR(third->getPositionY(), 200, 1e-9);
    h.wait(2);
    EXPECT_LT(third->getPositionY(), 200);
    EXPECT_EQ(third->_judgeNode.lock().get(), tub());

    revisit();
    std::vector<common::RoleNode*> seated = held<common::RoleNode>(*tub(), "R_role");
    ASSERT_EQ(seated.size(), 2u);
    EXPECT_EQ(tub()->_roleNum, 2);
    for (auto* r : seated) {
        EXPECT_DOUBLE_EQ(r->getScaleX(), 0.8) << r->_name;  // the baby too
        EXPECT_EQ(r->_status, 2) << r->_name;
    }

    // Lifted out: upright at full size, and the place is free again.
    common::RoleNode* out = seated[0];
    // Tilted on purpose, so that the rotation of 0 after lifting shows a reset and not merely an
    // untouched value.
    out->setRotation(15);
    common::ZimoTool::instance().pickNode(*out);
    EXPECT_EQ(out->getRotation(), 0);
    EXPECT_DOUBLE_EQ(out->getScaleX(), 1);
    EXPECT_EQ(out->_status, 1);
    // Lifting is what frees the place. The next character can sit down only because the count has
    // gone from 2 to 1.
    EXPECT_EQ(tub()->_roleNum, 1);
    common::RoleNode* next = roleAt(*tub(), {120, 55}, {{"name", "24"}});
    tub()->staticJudgeNode(*next);
    EXPECT_EQ(next->getParent(), tub());
}

TEST_F(BathtubTest, ItemsFloatInTheBandTooWideOnesFallAndTheBackOfTheLeftPartRefuses) {
    struct Case {
        const char* what;
        engine::Size size;
        engine::Vec2 ref;
        enum { Taken, Falls, Refused } result;
        engine::Vec2 rest{};
    };
    // Taken items rest with x at 100 or more and y between 75 and 85, so {50, 40} becomes {100,
    // 75}. A drop at y 180 is taken at x 170 but refused at x 100. At 230 wide the item falls
    // although its point is in the water.
    const Case cases[] = {
        {"in the water", {20, 20}, {150, 80}, Case::Taken, {150, 80}},
        {"low at the left end", {20, 20}, {50, 40}, Case::Taken, {100, 75}},
        {"high above the right part", {20, 20}, {170, 180}, Case::Taken, {170, 85}},
        {"230 wide", {230, 20}, {150, 80}, Case::Falls},
        {"over the back of the left part", {20, 20}, {100, 180}, Case::Refused},
    };
    for (const Case& c : cases) {
        common::DynamicNode* item = itemAt(*tub(), c.ref, c.size);
        const bool handled = tub()->staticJudgeNode(*item);
        // A fall counts as handled too, so true alone does not mean that the item is in the tub.
        EXPECT_EQ(handled, c.result != Case::Refused) << c.what;
        if (c.result == Case::Taken) {
            ASSERT_EQ(item->getParent(), tub()) << c.what;
            // Checked before the wait: the z order already follows from the resting height while
            // the item is still moving. Resting at y 85 gives 391.5.
            EXPECT_NEAR(item->getLocalZOrder(), 400 - c.rest.y / 10, 1e-9) << c.what;
            h.wait(0.3);
            EXPECT_NEAR(item->getPositionX(), c.rest.x, 1e-9) << c.what;
            EXPECT_NEAR(item->getPositionY(), c.rest.y, 1e-9) << c.what;
        } else if (c.result == Case::Falls) {
            EXPECT_EQ(item->getParent(), h.root()) << c.what;
            EXPECT_NEAR(item->getPositionY(), 200, 1e-9) << c.what;
        } else {
            EXPECT_EQ(item->getParent(), h.root()) << c.what;
            EXPECT_NEAR(bottomIn(*tub(), *item).y, 180, 1e-9) << c.what;  // untouched, for the next piece
        }
        item->removeFromParent(true);
    }
    // A drop the tub refuses goes on from a knob too, instead of staying on it.
    common::DynamicNode* item = itemAt(*tub(), {100, 180}, {20, 20});
    // The knob passes the drop on to the tub and gives back the tub's answer, so its own place on
    // the tub does not matter.
    EXPECT_FALSE(knob(kHotKnob)->staticJudgeNode(*item));
    common::DynamicNode* inWater = itemAt(*tub(), {150, 80}, {20, 20});
    EXPECT_TRUE(knob(kHotKnob)->staticJudgeNode(*inWater));
    EXPECT_EQ(inWater->getParent(), tub());
}

TEST_F(BathtubTest, BathSaltsMeltInTheWaterAndTintItForGood) {
    // The two salts differ in tag, which becomes the water colour, and lie on either side of x
    // 140, which decides whether the first swell melts them.
    common::DynamicNode* pink = itemAt(*tub(), {170, 80}, {20, 20}, "D_bathsalt", {{"tag", 2}});
    common::DynamicNode* yellow = itemAt(*tub(), {110, 80}, {20, 20}, "D_bathsalt", {{"tag", 3}});
    tub()->staticJudgeNode(*pink);
    tub()->staticJudgeNode(*yellow);
    h.wait(0.5);
    // No water yet: both stay whole.
    EXPECT_TRUE(pink->_myInfo);
    EXPECT_EQ(plays("sfx26113026"), 0);

    // pink dangles once the salt has melted, so a weak pointer is needed to see the node go.
    std::weak_ptr<engine::Node> pinkAlive = pink->weak_from_this();
    turn(kColdKnob, 0.95);  // the first swell ends: the salt right of x 140 melts
    EXPECT_EQ(tub()->_waterColor, 2);
    EXPECT_EQ(tub()->_myInfo->params["waterColor"], 2);
    EXPECT_EQ(particles(*tub(), "yuganglz"), 1);
    // The record goes as soon as melting starts, while the node stays a little longer and takes no
    // touches. A visit in between would therefore not bring the salt back.
    EXPECT_EQ(pink->_myInfo, nullptr);
    EXPECT_TRUE(pink->_ignoreTouch);
    h.wait(1.1);
    EXPECT_TRUE(pinkAlive.expired());
    EXPECT_TRUE(yellow->_myInfo);  // further left: whole until dropped into the water again
    turn(kColdKnob);

    // Dropped into standing water it melts at once.
    common::ZimoTool::instance().pickNode(*yellow);
    // Put right of x 140 this time, with both streams closed, so it is the standing water that
    // melts it.
    putAt(*yellow, *tub(), {170, 80});
    tub()->staticJudgeNode(*yellow);
    EXPECT_EQ(plays("sfx26113026"), 1);
    EXPECT_EQ(tub()->_waterColor, 3);
    // Read straight after the drop, while the bubbles are still the last child of the tub.
    auto* bubbles = dynamic_cast<engine::ParticleSystem*>(tub()->getChildren().back().get());
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->getStartColor(), (engine::Color4{255, 224, 105, 255}));
    // The colour change has already put a new surface in the first place. It starts at opacity 0
    // as a child of the old one.
    auto fresh = surface(0);
    EXPECT_EQ(fresh->getOpacity(), 0);
    h.wait(2.1);
    EXPECT_EQ(fresh->getOpacity(), 76);
    // The old sprite must stay although it can no longer be seen, because the new surface hangs
    // from it.
    EXPECT_EQ(fresh->getParent()->getOpacity(), 0);  // the old colour is gone
    EXPECT_EQ(fresh->getColor(), (engine::Color3{255, 196, 0}));

    revisit();
    EXPECT_EQ(tub()->_waterColor, 3);
    EXPECT_EQ(surface(0)->getColor(), (engine::Color3{255, 196, 0}));
    EXPECT_TRUE(held(*tub(), "D_bathsalt").empty());
}

// Changes the colour twice, the second time only 1 s into a fade that has 2.1 s to finish
// elsewhere. Each change adds a surface below the last one, so original holds first and first
// holds the newest.
TEST_F(BathtubTest, ASecondColourBeforeTheFirstHasFadedInEndsTheFirst) {
    turn(kColdKnob, 1);
    // waterChangeColor() takes no argument, so the colour has to be in the field before the call.
    tub()->_waterColor = 1;
    tub()->waterChangeColor();
    auto first = surface(0);
    auto original = std::static_pointer_cast<engine::Sprite>(first->getParent()->shared_from_this());
    h.wait(1);
    tub()->_waterColor = 2;
    tub()->waterChangeColor();
    // The second change ends the first fade at once: the original surface drops to 0 without
    // waiting for its own fade to finish.
    EXPECT_EQ(original->getOpacity(), 0);
    h.wait(2.1);
    EXPECT_EQ(original->getOpacity(), 0);
    EXPECT_EQ(first->getOpacity(), 0);
    // Of the three nested surfaces only the innermost is visible, so two tints do not add up to
    // denser water.
    EXPECT_EQ(surface(0)->getOpacity(), 76);
    EXPECT_EQ(surface(0)->getParent(), first.get());
}

}  // namespace
