/*
 * Exercises the easel from the tap or dropped paper that opens the drawing popup, through
 * painting, to the numbered picture file and the paper that lies in the park afterwards. Each test
 * runs in a temporary writable folder, so files, saved records and the next free number can be
 * compared with each other. Blank sheets get a new number on closing, while a sheet opened from a
 * paper keeps the paper's number. Painting is checked by stamp counts and by reading pixels of the
 * canvas, and some tests drive the same steps with simulated fingers. Waits matter throughout,
 * because the easel locks itself while it squashes or holds a paper.
 */
#include <cairo.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "ParkFixture.h"
#include "support/TouchPoint.h"
#include "common/scenes/BaseScene.h"
#include "engine/resources/FileUtils.h"
#include "locations/korvel_mermaidpark/app/park/node/D_drawPaper2.h"
#include "locations/korvel_mermaidpark/app/park/node/S_drawBorad.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/Draw.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawItem.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawMove.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPen.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPopup.h"
#include "zk/files/IO.h"

namespace {

using korvel_mermaidpark::D_drawPaper2;
using korvel_mermaidpark::Draw;
using korvel_mermaidpark::DrawItem;
using korvel_mermaidpark::DrawPen;
using korvel_mermaidpark::DrawPopup;
using korvel_mermaidpark::S_drawBorad;
using parktest::ParkTest;

// The park with a writable folder of its own, so that drawings are written and read
// there.
class ParkEaselTest : public ParkTest {
protected:
    void SetUp() override {
        ParkTest::SetUp();
        // mkdtemp writes the chosen name over the six X's in place, so the string must be writable
        // and is read again only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "korvel-easel-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        // The old path is read before it is replaced, as TearDown puts it back.
        _oldWritable = zk::IO::writablePath();
        // The folder is switched before the park is entered, so that whatever the park reads or
        // writes from then on lies in the test's own folder.
        engine::FileUtils::instance().setWritablePath(_dir.string());
        enter();
        easel = h.as<S_drawBorad>("S_drawBorad");
        ASSERT_NE(easel, nullptr);
        pieceAtScreenX(*easel, 640);
    }
    void TearDown() override {
        // Leaving comes first because an open, painted sheet is saved at that moment. With the
        // path restored earlier, its file would land in the old folder.
        h.leave();
        engine::FileUtils::instance().setWritablePath(_oldWritable);
        std::error_code ec;
        // The error code variant does not throw, so a folder that can't be removed doesn't keep
        // the base class from tearing down.
        std::filesystem::remove_all(_dir, ec);
        ParkTest::TearDown();
    }

    // The path is built anew at each call and so follows the writable folder that is set at that
    // time.
    static std::string file(int n) { return zk::IO::CAMERA_PHOTO_PATH() + "/drawBoard/" + std::to_string(n) + ".png"; }
    // A drawing file of n written earlier: a 10 x 10 picture.
    static void writeDrawing(int n) {
        // Writing a PNG does not create missing folders, so the parent has to exist first.
        std::filesystem::create_directories(std::filesystem::path(file(n)).parent_path());
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
        ASSERT_EQ(cairo_surface_write_to_png(s, file(n).c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(s);
    }
    // Null means that no popup is open, or that the open one is of another kind.
    DrawPopup* popup() const { return dynamic_cast<DrawPopup*>(main()->_popup.lock().get()); }
    // Taps the easel and waits for the popup to open.
    DrawPopup* openBlank() {
        easel->onTouchBegan2(0, 0, {});
        // Covers the squash and the opening that follows it. The caller still has to check the
        // result for null.
        h.wait(0.7);
        return popup();
    }
    // A paper of the record's params, lying so that its bottom centre is at ref of the
    // easel, offered to the easel.
    D_drawPaper2* dropPaper(nlohmann::json params, engine::Vec2 ref = {70, 10}) {
        auto* node = dropAt(*easel, ref, {140, 100}, "D_drawPaper2", std::move(params));
        // It lay in the park: its record is saved.
        common::ZimoTool::instance().saveData(*node);
        // The result is left out on purpose of the return value: callers see whether the paper was
        // taken through the popup and the saved records.
        easel->staticJudgeNode(*node);
        return dynamic_cast<D_drawPaper2*>(node);
    }
    // Paints a short stroke across the canvas's middle.
    static void paint(DrawPopup& p) {
        const engine::Vec2 c = test::Harness::centreOf(*p._drawBoard);
        // A fatal assertion needs a function without a result, hence the void. The 60-unit stroke
        // has stamps at 0, 11 and so on to 55, which makes six.
        ASSERT_GT(p._drawBoard->draw(c, c + engine::Vec2{60, 0}, engine::Color3{255, 0, 0}), 0);
    }
    std::vector<D_drawPaper2*> papers() const {
        std::vector<D_drawPaper2*> out;
        // The list follows the harness's numbering from 1. Tests use its back as the newest paper.
        for (int n = 1; auto* p = h.as<D_drawPaper2>("D_drawPaper2", n); ++n) out.push_back(p);
        return out;
    }
    // The papers' records in the saved layout, as (index, drawImgName).
    std::vector<nlohmann::json> savedPapers() const {
        std::vector<nlohmann::json> out;
        // A std::function held by name lets the lambda call itself for nested children.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& list) {
            for (const auto& r : list) {
                // A record without a node name counts as an empty name and is skipped, but a
                // paper's record must have params, since a const lookup does not add a missing
                // key.
                if (r.value("node", "") == "D_drawPaper2") out.push_back(r["params"]);
                if (r.contains("child")) walk(r["child"]);
            }
        };
        walk(h.layout());
        return out;
    }
    engine::Vec2 cell(int barId, int id) const {
        // Bars and items are numbered from 1 and stored from 0, so cell(1, 2) is
        // _bars[0]->_items[1]. The popup must be open, and the place is that of the moment of the
        // call, so scrolling a bar changes it.
        return test::Harness::centreOf(*popup()->_bars[static_cast<std::size_t>(barId - 1)]->_items[static_cast<std::size_t>(id - 1)]);
    }
    // The painting's pixel under a screen point (ARGB, premultiplied).
    static std::uint32_t pixel(const Draw& canvas, engine::Vec2 world) {
        const engine::Vec2 p = canvas.toTexture(world);
        cairo_surface_t* s = canvas.texture()->surface();
        // Cairo requires a flush before the surface's memory is read directly, or pending drawing
        // might be missing from it.
        cairo_surface_flush(s);
        // Texture points count upwards from the bottom and Cairo's rows downwards from the top. In
        // a texture 100 pixels high, a y of 0.5 is row 99.
        const int x = static_cast<int>(p.x), y = canvas.texture()->pixelsHigh() - 1 - static_cast<int>(p.y);
        std::uint32_t word;
        // The stride is in bytes and may exceed four times the width, so rows are stepped by it.
        // There is no range check: the point has to lie on the canvas.
        std::memcpy(&word, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4, 4);
        return word;
    }
    static int alphaAt(const Draw& canvas, engine::Vec2 world) { return static_cast<int>(pixel(canvas, world) >> 24); }
    // Green and blue of a pixel: none where red paint lies.
    static int greenBlueAt(const Draw& canvas, engine::Vec2 world) {
        // The low 16 bits hold green and blue, so opaque red 0xFFFF0000 gives 0 and opaque white
        // gives 65535.
        return static_cast<int>(pixel(canvas, world) & 0xFFFF);
    }

    // Belongs to the park. After comeBack() this pointer is stale and must be looked up again
    // before use.
    S_drawBorad* easel = nullptr;

private:
    std::filesystem::path _dir;
    std::string _oldWritable;
};

TEST_F(ParkEaselTest, ATapSquashesTheEaselAndOpensABlankSheetOnce) {
    easel->onTouchBegan2(0, 0, {});
    // The lock is set within the tap itself, so the second tap is refused even though no frame has
    // passed.
    EXPECT_FALSE(easel->_canTouch);
    easel->onTouchBegan2(0, 0, {});  // during the squash: nothing
    h.wait(0.08);
    // At 0.08 s the easel is wider than it is tall in scale, which catches the squash under way.
    // At 0.35 s it has ended and the lock is gone.
    EXPECT_GT(easel->getScaleX(), easel->getScaleY());
    h.wait(0.27);
    EXPECT_TRUE(easel->_canTouch);
    // Two taps, one sound: the refused tap makes none.
    EXPECT_EQ(plays(S_drawBorad::kTapSound), 1);
    ASSERT_NE(popup(), nullptr);
    // A blank sheet carries no incoming number, unlike a sheet opened from a paper, which carries
    // the paper's.
    EXPECT_FALSE(popup()->_inComingIndex);
    EXPECT_EQ(popup()->_drawBoard->startPicture(), Draw::kBoard);
    // The canvas has a pen before its first touch.
    ASSERT_NE(popup()->_pen, nullptr);
    EXPECT_EQ(popup()->_inScreenPenId, 1);
}

TEST_F(ParkEaselTest, WhatTheEaselTakesAndWhatLandsInFrontOfIt) {
    // The file must exist, because a record that names a number without a file is read as having
    // no drawing.
    writeDrawing(4);
    const double w = easel->getContentSize().width;
    struct Case {
        const char* what;
        const char* type;
        engine::Vec2 ref;
        bool locked;
        bool taken;
    };
    // Only the first case meets all the conditions, and each of the others breaks one. Both side
    // edges and the bottom edge themselves are already outside.
    const Case cases[] = {
        {"a paper on the easel", "D_drawPaper2", {70, 10}, false, true},
        {"at the left edge", "D_drawPaper2", {0, 10}, false, false},
        {"at the right edge", "D_drawPaper2", {w, 10}, false, false},
        {"at the bottom", "D_drawPaper2", {70, 0}, false, false},
        {"on the locked easel", "D_drawPaper2", {70, 10}, true, false},
        {"a flower", "D_flower", {70, 10}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lock is set by hand here to stand for an easel that is busy.
        easel->_canTouch = !c.locked;
        auto* node = dropAt(*easel, c.ref, {140, 100}, c.type, {{"index", 4}, {"drawImgName", file(4)}});
        // A taken paper leaves its parent, which may have been its last owner. This extra
        // reference keeps the node valid for the checks that follow.
        std::shared_ptr<engine::Node> keep = node->shared_from_this();
        // The answer is true in the refused cases too, so the parent and holdsPaper() are what
        // tell whether the easel took the node.
        EXPECT_TRUE(easel->staticJudgeNode(*node));
        EXPECT_EQ(node->getParent() == nullptr, c.taken);
        EXPECT_EQ(easel->holdsPaper(), c.taken);
        if (c.taken) {
            EXPECT_FALSE(easel->_canTouch);
            easel->onTouchBegan2(0, 0, {});  // a tap on the locked easel does nothing
            h.wait(0.8);
            ASSERT_NE(popup(), nullptr);
            EXPECT_EQ(popup()->_inComingIndex, 4);
            EXPECT_EQ(popup()->_drawBoard->startPicture(), file(4));
            // Opening by a paper makes no tap sound, and neither does the tap on the locked easel.
            EXPECT_EQ(plays(S_drawBorad::kTapSound), 0);
            popup()->onCloseButton();
            h.wait(0.5);
        } else {
            EXPECT_NE(node->getParent(), nullptr);
            EXPECT_EQ(main()->_popup.lock(), nullptr);
            node->removeFromParent(true);
        }
        // A refusal leaves the lock as the case set it, while a taken paper locks the easel only
        // until the popup has closed.
        EXPECT_EQ(easel->_canTouch, !c.locked);
    }
}

TEST_F(ParkEaselTest, StrokesStampEvery11UnitsAndWithoutAColourShowTheBoard) {
    DrawPopup* p = openBlank();
    ASSERT_NE(p, nullptr);
    Draw& canvas = *p->_drawBoard;
    const engine::Vec2 c = test::Harness::centreOf(canvas);
    struct Case {
        double length;
        int stamps;
    };
    // Stamps lie at the start and after each full 11 units. A stroke of 30 has them at 0, 11 and
    // 22, which makes three. One of 33 also has one on its end point, which makes four. Strokes of
    // 1 unit or shorter give none.
    for (const Case& k : {Case{30, 3}, Case{33, 4}, Case{1, 0}, Case{0.5, 0}}) {
        SCOPED_TRACE(k.length);
        EXPECT_EQ(canvas.draw(c, c + engine::Vec2{0, k.length}, engine::Color3{255, 0, 0}), k.stamps);
    }
    // With a colour: paint at the start and on the end point of a 33-unit stroke, none
    // beside it.
    const engine::Vec2 a = c + engine::Vec2{-200, -100};
    // Read before the stroke, so that the comparison afterwards shows whether paint reached 40
    // units to the side.
    const std::uint32_t beside = pixel(canvas, a + engine::Vec2{0, 40});
    canvas.draw(a, a + engine::Vec2{33, 0}, engine::Color3{255, 0, 0});
    for (double dx : {0.0, 33.0}) {
        EXPECT_EQ(alphaAt(canvas, a + engine::Vec2{dx, 0}), 255) << dx;
        EXPECT_EQ(greenBlueAt(canvas, a + engine::Vec2{dx, 0}), 0) << dx;
    }
    EXPECT_EQ(pixel(canvas, a + engine::Vec2{0, 40}), beside);
    // Without: the painting is cleared along the stroke and the colour board shows.
    const engine::Vec2 b = c + engine::Vec2{100, 100};
    // The spot has to be opaque beforehand, or an alpha of 0 after the stroke would prove nothing.
    EXPECT_EQ(alphaAt(canvas, b), 255);
    // With no colour the stroke erases. It uses the same spacing: 22 units give stamps at 0, 11
    // and 22.
    EXPECT_EQ(canvas.draw(b, b + engine::Vec2{22, 0}, std::nullopt), 3);
    for (double dx : {0.0, 11.0, 22.0}) EXPECT_EQ(alphaAt(canvas, b + engine::Vec2{dx, 0}), 0) << dx;
    EXPECT_EQ(alphaAt(canvas, b + engine::Vec2{0, 60}), 255);
    EXPECT_TRUE(canvas.creatImg(korvel_mermaidpark::DrawMove::picture(2, 1), c));
    // Once the canvas is gone nothing is drawn.
    std::shared_ptr<Draw> keep = p->_drawBoard;
    keep->removeFromParent(true);
    EXPECT_EQ(keep->draw(c, c + engine::Vec2{40, 0}, engine::Color3{0, 0, 0}), 0);
    EXPECT_FALSE(keep->creatImg(Draw::kStroke, c));
}

TEST_F(ParkEaselTest, PensFromTheBarOneAtATime) {
    DrawPopup* p = openBlank();
    ASSERT_NE(p, nullptr);
    // A weak pointer watches the first pen without keeping it alive, so its removal can be seen
    // later.
    std::weak_ptr<DrawPen> first = p->_pen;
    const engine::Vec2 canvas = test::Harness::centreOf(*p->_drawBoard);
    // Pen 2 dragged out onto the canvas paints on its way and makes pen 1 quit.
    h.down(cell(1, 2));
    // The drag goes in ten equal steps, so the pen crosses the canvas edge on the way and has a
    // path to paint along, which a single jump to the middle might not give it.
    for (int i = 1; i <= 10; ++i) h.move(cell(1, 2) + (canvas - cell(1, 2)) * (i / 10.0));
    h.up(canvas);
    ASSERT_EQ(p->_pen->_id, 2);
    EXPECT_EQ(p->_inScreenPenId, 2);
    EXPECT_TRUE(p->_drawBoard->painted());
    h.wait(0.3);
    // A destroyed pen and one that is merely out of the tree both count as gone.
    EXPECT_TRUE(first.expired() || first.lock()->getParent() == nullptr);
    // The pen takes touches of its own now: it paints on the canvas.
    EXPECT_TRUE(p->_pen->isTouchAnywhere());
    // Pen 3 let go off the canvas (ui1Event refuses it) stays where it was let go.
    const engine::Vec2 off{cell(1, 3).x - 60, 40};
    h.down(cell(1, 3));
    // A sideways move pulls the pen out of the bar. An upward one scrolls the bar instead, as a
    // later test does on purpose.
    h.move(cell(1, 3) + engine::Vec2{-30, 0});
    h.move(off);
    h.up(off);
    ASSERT_EQ(p->_pen->_id, 3);
    h.wait(0.5);
    // After the wait the pen is still in the tree, whereas a sticker let go off the canvas is
    // removed.
    EXPECT_NE(p->_pen->getParent(), nullptr);
    EXPECT_NEAR(test::Harness::centreOf(*p->_pen).x, off.x, 30);
    // The chosen look is on the pen's cell.
    for (const auto& item : p->_bars[0]->_items)
        EXPECT_EQ(item->_cell->getPictureName(), item->_id == 3 ? DrawItem::kGridChosen : DrawItem::kGrid) << item->_id;
}

TEST_F(ParkEaselTest, AStickerOverTheCanvasIsStampedAndElsewhereFallsAway) {
    DrawPopup* p = openBlank();
    ASSERT_NE(p, nullptr);
    const engine::Vec2 canvas = test::Harness::centreOf(*p->_drawBoard);
    struct Case {
        const char* what;
        engine::Vec2 to;
        bool taken;
    };
    // The refused drop comes first because painted() stays true once the sticker has been stamped,
    // and the first case expects false.
    const Case cases[] = {{"off the canvas", {cell(2, 1).x - 50, 30}, false}, {"on the canvas", canvas, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sounds are counted as a difference, so the refusal in the first case does not count in
        // the second.
        const int refusals = plays(DrawItem::kRefusalSound);
        h.down(cell(2, 1));
        h.move(cell(2, 1) + engine::Vec2{-30, 0});
        auto* item = p->_bars[1]->_items[0].get();
        // The dragged copy is fetched only after the sideways move, which is what brings it into
        // being. It must be gone in both cases, stamped or refused.
        std::weak_ptr<engine::Node> copy = item->_move;
        ASSERT_FALSE(copy.expired());
        h.move(c.to);
        h.up(c.to);
        EXPECT_EQ(plays(DrawItem::kRefusalSound) - refusals, c.taken ? 0 : 1);
        EXPECT_EQ(p->_drawBoard->painted(), c.taken);
        h.wait(0.5);
        EXPECT_TRUE(copy.expired() || copy.lock()->getParent() == nullptr);
    }
}

TEST_F(ParkEaselTest, AfterScrollingTheBarTheChosenLookGoesBackToThePenOnScreen) {
    DrawPopup* p = openBlank();
    ASSERT_NE(p, nullptr);
    h.tap(cell(1, 4));
    ASSERT_EQ(p->_inScreenPenId, 4);
    const engine::Vec2 from = cell(1, 2);
    h.down(from);
    // Six steps of 12 units move the finger up by 72 in all. The drag starts on pen 2, yet must
    // not choose it.
    for (int i = 1; i <= 6; ++i) h.move(from + engine::Vec2{0, 12.0 * i});
    h.up(from + engine::Vec2{0, 72});
    EXPECT_GT(p->_bars[0]->scrollOffset(), 0);
    // The look has to match pen 4 on screen and not pen 2, which the finger touched first.
    for (const auto& item : p->_bars[0]->_items)
        EXPECT_EQ(item->_cell->getPictureName(), item->_id == 4 ? DrawItem::kGridChosen : DrawItem::kGrid) << item->_id;
    EXPECT_EQ(p->_inScreenPenId, 4);
}

TEST_F(ParkEaselTest, DrawingsAreNumberedAndComeBackAsPapersInFrontOfTheEasel) {
    // The position is in the parent's units, so it is converted to world units, in which the
    // papers' places are compared below.
    const engine::Vec2 paperAt = easel->_drawPaper->getParent()->convertToWorldSpace(easel->_drawPaper->getPosition());
    // Drawing 1 is taken by an older paper: a blank sheet passes over it.
    writeDrawing(1);
    std::vector<double> xs;
    // The count starts at 2 because file 1 exists already. Each round leaves one more paper, so
    // round n ends with n - 1 of them.
    for (int n = 2; n <= 4; ++n) {
        SCOPED_TRACE(n);
        DrawPopup* p = openBlank();
        ASSERT_NE(p, nullptr);
        paint(*p);
        p->onCloseButton();
        // A short wait is enough for the paper to exist, and its place is read at once, before the
        // longer wait at the end of the round.
        h.wait(0.05);
        ASSERT_EQ(papers().size(), static_cast<std::size_t>(n - 1));
        D_drawPaper2* paper = papers().back();
        EXPECT_EQ(paper->_index, n);
        EXPECT_EQ(paper->_drawImgName, file(n));
        EXPECT_TRUE(std::filesystem::exists(file(n)));
        // The stored value is the next number to try: after drawing 4 it is 5.
        EXPECT_EQ(zk::ST().getNumber(DrawPopup::kIndexKey), n + 1);
        const double x = paper->getParent()->convertToWorldSpace(paper->getPosition()).x;
        // The paper may lie up to 20 units to either side of the easel's sheet. The tiny extra
        // allows for rounding in the conversions.
        EXPECT_LE(std::abs(x - paperAt.x), 20.0 + 1e-9);
        xs.push_back(x);
        h.wait(1);
    }
    // A blank sheet closed with nothing painted makes no paper and keeps the number.
    DrawPopup* p = openBlank();
    ASSERT_NE(p, nullptr);
    p->onCloseButton();
    h.wait(0.5);
    EXPECT_EQ(papers().size(), 3u);
    // Still 5, since an unpainted blank sheet uses up no number.
    EXPECT_EQ(zk::ST().getNumber(DrawPopup::kIndexKey), 5);
    EXPECT_TRUE(easel->_canTouch);
    // A continued drawing keeps its number and replaces its paper.
    D_drawPaper2* third = papers()[1];
    ASSERT_EQ(third->_index, 3);
    // A running action could move the paper away from the place set below.
    third->stopAllActions();
    // With this anchor the position is the bottom centre, which is the point that the easel's
    // limits are tested with elsewhere.
    third->setAnchorPoint({0.5, 0});
    third->setPosition(third->getParent()->convertToNodeSpace(easel->convertToWorldSpace({70, 10})));
    easel->staticJudgeNode(*third);
    h.wait(0.8);
    ASSERT_NE(popup(), nullptr);
    paint(*popup());
    popup()->onCloseButton();
    h.wait(0.5);
    std::vector<int> indices;
    for (auto* paper : papers()) indices.push_back(paper->_index);
    // Only the set of numbers matters: the replaced paper is a new piece and may stand elsewhere
    // in the list.
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(savedPapers().size(), 3u);
    // Continuing drawing 3 reuses its number, so the next free one does not move.
    EXPECT_EQ(zk::ST().getNumber(DrawPopup::kIndexKey), 5);
}

// A dropped paper's record stays saved until its drawing comes back; every way of
// closing the popup hands it back and frees the easel.
TEST_F(ParkEaselTest, APaperTakenByTheEaselIsNeverLost) {
    writeDrawing(7);
    enum class Close { Button, TouchOutside, BackKey, Leave };
    struct Case {
        const char* what;
        Close how;
    };
    const Case cases[] = {{"close button", Close::Button},
                          {"touch outside", Close::TouchOutside},
                          {"back key", Close::BackKey},
                          {"leaving the park", Close::Leave}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Papers from the previous way of closing are cleared first, record and node alike, or the
        // counts of one below would be wrong.
        for (auto* old : papers()) {
            common::ZimoTool::instance().removeData(*old);
            old->removeFromParent(true);
        }
        dropPaper({{"index", 7}, {"drawImgName", file(7)}});
        EXPECT_EQ(savedPapers().size(), 1u);
        h.wait(0.8);
        ASSERT_NE(popup(), nullptr);
        // The paper is off the park's floor while its popup is open, but its record must still be
        // there, as it is what would bring the drawing back.
        EXPECT_EQ(savedPapers().size(), 1u);
        paint(*popup());
        switch (c.how) {
            case Close::Button: popup()->onCloseButton(); break;
            // A point in the screen's corner, away from the popup.
            case Close::TouchOutside: h.tap({5, 5}); break;
            case Close::BackKey: main()->scene()->onKeypadBackHandler(); break;
            // This leaves the park and enters it again, so the sheet is closed by the leaving
            // itself and the paper below comes from the saved layout.
            case Close::Leave: comeBack(); break;
        }
        h.wait(0.5);
        // Looked up again in every case, since after a new visit the old pointer is no longer
        // valid.
        easel = h.as<S_drawBorad>("S_drawBorad");
        ASSERT_NE(easel, nullptr);
        EXPECT_TRUE(easel->_canTouch);
        EXPECT_FALSE(easel->holdsPaper());
        EXPECT_EQ(main()->_popup.lock(), nullptr);
        ASSERT_EQ(papers().size(), 1u);
        EXPECT_EQ(papers()[0]->_index, 7);
        const auto saved = savedPapers();
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0]["index"], 7);
        pieceAtScreenX(*easel, 640);
    }
    // A painted blank sheet left open when leaving is kept as a paper too.
    DrawPopup* p = openBlank();
    ASSERT_NE(p, nullptr);
    paint(*p);
    comeBack();
    bool found = false;
    // Only drawing 7 has a file so far, so the blank sheet is expected under number 1.
    for (const auto& params : savedPapers()) found = found || params["index"] == 1;
    EXPECT_TRUE(found);
    EXPECT_TRUE(std::filesystem::exists(file(1)));
}

TEST_F(ParkEaselTest, SavedRecordsNameOnlyDrawingFilesByNumber) {
    writeDrawing(3);
    const std::string camera = zk::IO::CAMERA_PHOTO_PATH();
    struct Case {
        const char* what;
        nlohmann::json params;
        int index;
    };
    // An index of 0 stands for no drawing. The path saved under another folder still gives 3,
    // because just the number is taken from it and the file is then sought in the present folder.
    const Case cases[] = {
        {"its number", {{"index", 3}, {"drawImgName", file(3)}}, 3},
        {"the number alone", {{"index", 3}}, 3},
        {"the path alone", {{"drawImgName", file(3)}}, 3},
        {"a path saved under another folder", {{"drawImgName", "/old/camera/drawBoard/3.png"}}, 3},
        {"a number without a file", {{"index", 5}}, 0},
        {"a fraction", {{"index", 2.5}}, 0},
        {"zero", {{"index", 0}}, 0},
        {"a negative number", {{"index", -3}}, 0},
        {"text", {{"index", "3"}}, 0},
        {"another file", {{"drawImgName", camera + "/photo/3.png"}}, 0},
        {"a path out of the folder", {{"drawImgName", "/etc/passwd"}}, 0},
        {"a resource picture", {{"drawImgName", "park/static/drawBoard/1.png"}}, 0},
        {"nothing", nlohmann::json::object(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case stays const, so the position that every record gets goes into a copy.
        nlohmann::json params = c.params;
        params["position"] = {0, 0};
        auto node = common::ZimoTool::instance().loadUI(common::Record::make("D_drawPaper2", params), h.root());
        auto* paper = dynamic_cast<D_drawPaper2*>(node.get());
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->_categoryName, "d_drawPaper2");
        EXPECT_EQ(paper->_index, c.index);
        // A refused record shows the blank sheet and never the path it named.
        EXPECT_EQ(paper->getPictureName(), c.index ? file(c.index) : D_drawPaper2::kBlankSheet);
        node->removeFromParent(true);
        // The easel reads its own saved picture the same way.
        nlohmann::json easelParams = {{"position", {0, 0}}};
        // The easel is given only the picture's path and never the index, so a case with the
        // number alone leaves it blank.
        if (c.params.contains("drawImgName")) easelParams["drawImgName"] = c.params["drawImgName"];
        auto e = common::ZimoTool::instance().loadUI(common::Record::make("S_drawBorad", easelParams), h.root());
        auto* other = dynamic_cast<S_drawBorad*>(e.get());
        ASSERT_NE(other, nullptr);
        // Both parts are needed: the number alone has an index of 3 but no path, and a refused
        // path has an index of 0.
        const bool shows = c.params.contains("drawImgName") && c.index;
        EXPECT_EQ(other->_drawPaper->getPictureName(), shows ? file(c.index) : D_drawPaper2::kBlankSheet);
        e->removeFromParent(true);
    }
}

}  // namespace

// Through touches: the paper of a finished drawing lies where a finger takes it, in front
// of the easel, and is carried away.
TEST_F(ParkEaselTest, AFinishedDrawingIsPickedUpByTouch) {
    DrawPopup* p = openBlank();
    ASSERT_NE(p, nullptr);
    paint(*p);
    p->onCloseButton();
    h.wait(1);
    ASSERT_EQ(papers().size(), 1u);
    D_drawPaper2* paper = papers().back();
    // Scrolls by the distance from the paper's centre to x 640. The box is read after this, since
    // the scroll moves it.
    h.root()->scrollBy(640 - paper->getWorldBoundingBox().center().x);
    const engine::Rect box = paper->getWorldBoundingBox();
    bool taken = false;
    // Several points of the box are tried, middle first, because one may be covered or not take
    // the touch. The break leaves only the inner loop, and a hit is kept through the remaining
    // rows.
    for (double fy : {0.5, 0.25, 0.75})
        for (double fx : {0.5, 0.25, 0.75}) {
            const engine::Vec2 at{box.minX() + fx * box.size.width, box.minY() + fy * box.size.height};
            h.down(at);
            // Asked while the finger is down, as letting go ends the carrying.
            taken = taken || h.root()->carried(1) == paper;
            h.up(at);
            h.wait(1);
            if (taken) break;
        }
    EXPECT_TRUE(taken);
}

namespace {

// Drawings are snapshots: at most fifteen papers lie in the park. The sixteenth drawing
// takes the oldest's place, its drawing file deleted and its record gone; on a later
// visit the oldest is found again by its number.
TEST_F(ParkEaselTest, AtMostFifteenDrawingsLieInTheParkAndTheOldestGoesWithItsFile) {
    for (int n = 1; n <= 15; ++n) {
        DrawPopup* p = openBlank();
        ASSERT_NE(p, nullptr) << n;
        paint(*p);
        p->onCloseButton();
        h.wait(0.5);
    }
    // All fifteen must still be there: the limit is reached but not passed.
    ASSERT_EQ(papers().size(), 15u);
    for (int n = 1; n <= 15; ++n) EXPECT_TRUE(std::filesystem::exists(file(n))) << n;
    // The sixteenth, opened by a finger on the easel.
    auto indices = [&] {
        std::vector<int> out;
        for (auto* paper : papers()) out.push_back(paper->_index);
        // Sorted so that the comparison depends on the numbers and not on the order of the pieces.
        std::sort(out.begin(), out.end());
        return out;
    };
    auto drawByTouch = [&] {
        h.tap(test::touchPoint(h.root(), *easel));
        h.wait(0.7);
        // Inside a lambda a fatal failure ends only the lambda, and the test goes on to its next
        // check.
        ASSERT_NE(popup(), nullptr);
        paint(*popup());
        popup()->onCloseButton();
        h.wait(0.5);
    };
    drawByTouch();
    std::vector<int> want;
    // Drawing 16 pushes out drawing 1, which leaves 2 to 16.
    for (int n = 2; n <= 16; ++n) want.push_back(n);
    EXPECT_EQ(indices(), want);
    EXPECT_FALSE(std::filesystem::exists(file(1)));
    EXPECT_TRUE(std::filesystem::exists(file(16)));
    EXPECT_EQ(savedPapers().size(), 15u);

    // The new visit builds the papers from the saved records, so the oldest has to be found by its
    // number and not by anything remembered from the first visit.
    comeBack();
    easel = h.as<S_drawBorad>("S_drawBorad");
    pieceAtScreenX(*easel, 640);
    drawByTouch();
    // Drawing 2 is now the oldest and goes, and 17 joins at the end, so 3 to 17 remain.
    want.erase(want.begin());
    want.push_back(17);
    EXPECT_EQ(indices(), want);
    EXPECT_FALSE(std::filesystem::exists(file(2)));
    EXPECT_EQ(savedPapers().size(), 15u);
}

}  // namespace
