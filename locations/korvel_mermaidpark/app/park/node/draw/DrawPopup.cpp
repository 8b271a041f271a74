/*
 * Sets up the canvas, the three bars and the first pen, answers what the bars' cells report, and
 * hands the drawing over on closing. Pens reach the canvas by two ways, a tap (selectPen) or a
 * drag (DrawItem), and both go through takePen, which keeps _pen and _inScreenPenId in step.
 * Closing goes through finish, from startQuit or from leaving the scene; its _finished flag lets
 * only the first call save. The easel S_drawBorad is told the outcome.
 */
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPopup.h"

#include <cmath>
#include <limits>
#include <vector>

#include "common/objects/pictures/SnapshotFiles.h"
#include "common/records/Params.h"
#include "locations/korvel_mermaidpark/app/park/layer/MainLayer.h"
#include "locations/korvel_mermaidpark/app/park/node/S_drawBorad.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/Draw.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawItem.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawMove.h"
#include "locations/korvel_mermaidpark/app/park/node/draw/DrawPen.h"
#include "zk/files/IO.h"
#include "zk/store/Store.h"

namespace korvel_mermaidpark {

std::shared_ptr<DrawPopup> DrawPopup::create(const nlohmann::json& params, engine::Node& layer,
                                             const std::shared_ptr<engine::Node>& mask) {
    // Params that are not an object are replaced by an empty one.
    auto made = zk::create<DrawPopup>(params.is_object() ? params : nlohmann::json::object());
    if (!made) return nullptr;
    made->_layer = layer.weak_from_this();
    made->_outerMask = mask;
    return made;
}

void DrawPopup::ctor(const nlohmann::json& params) {
    common::BasePopup::ctor(params);
    if (_frameName.empty()) _frameName = kFrame;
    if (params.is_object() && params.contains("inComingIndex"))
        _inComingIndex = common::SnapshotFiles::boothNumber(params["inComingIndex"]);
}

void DrawPopup::onRender() {
    common::BasePopup::onRender();
    // Made before the bars and the first pen: selectPen does nothing without a canvas.
    _drawBoard = Draw::create(*this, *this, _inComingIndex);
    if (_drawBoard) {
        _drawBoard->setPosition(kCanvasPoint);
        _frame->addChild(_drawBoard, 2);
    }
    for (int barId = 1; barId <= 3; ++barId) {
        std::vector<std::shared_ptr<common::BaseItem>> cells;
        const int count = barId == 1 ? kPens : kStickers;
        for (int id = 1; id <= count; ++id)
            cells.push_back(common::BaseItem::create<DrawItem>({{"id", id}, {"barId", barId}}, *this));
        auto bar = common::BaseScrollview::create<DrawScrollview>({{"showNum", kShowNum}}, std::move(cells));
        if (!bar) continue;
        bar->setPosition(kBarX[static_cast<std::size_t>(barId - 1)], kBarY);
        _frame->addChild(bar, 3);
        _bars[static_cast<std::size_t>(barId - 1)] = bar;
        addBar(barId, bar);
    }
    // Bar 1 answers both a tap, which chooses a pen, and a drop. Bars 2 and 3 have an empty tap
    // handler, so a sticker gets onto the canvas only by being dragged there.
    answerUiEvent(1, {[this](int id) { ui1Event(id); }, [this](int id, engine::Node& copy) { return ui1Event(id, copy); }});
    answerUiEvent(2, {{}, [this](int id, engine::Node& copy) { return ui2Event(id, copy); }});
    answerUiEvent(3, {{}, [this](int id, engine::Node& copy) { return ui3Event(id, copy); }});
    // The canvas passes every touch to the pen: there is one before the first touch.
    selectPen(1);
    updateTouchItem(1, _inScreenPenId);
    loadButton();
}

// DrawItem checks this flag before it handles a tap, so taps on cells count only from here until
// startQuit.
void DrawPopup::afterEnter() { _canTouch = true; }

void DrawPopup::startQuit() {
    _canTouch = false;
    finish();
}

void DrawPopup::afterQuit() { removeOuterMask(); }

void DrawPopup::onExitTransitionStart() {
    common::BasePopup::onExitTransitionStart();
    // Leaving the park with the popup open: the drawing is kept all the same.
    if (!_isQuit) finish(true);
}

void DrawPopup::onDestructor() {
    removeOuterMask();
    common::BasePopup::onDestructor();
}

void DrawPopup::removeOuterMask() {
    // The mask is held weakly and may already be gone. Clearing the pointer makes a second call,
    // from afterQuit and then onDestructor, do nothing.
    if (auto mask = _outerMask.lock()) mask->removeFromParent(true);
    _outerMask.reset();
}

// Lights the cell of the given id in bar 1 and darkens the others; without an id, or for bars 2
// and 3, all go dark. It also clears each cell's _isTouch.
void DrawPopup::updateTouchItem(int barId, std::optional<int> id) {
    common::BaseScrollview* b = bar(barId);
    if (!b) return;
    // Only the pen bar keeps a chosen cell; a sticker cell is lit only while touched.
    for (const auto& item : b->_items) {
        if (!item) continue;
        const bool chosen = barId == 1 && id && item->_id == *id;
        item->showHighlight(chosen);
        item->_isTouch = false;
    }
}

void DrawPopup::takePen(const std::shared_ptr<DrawPen>& pen) {
    if (!pen) return;
    // The old pen quits before _pen is overwritten. Taking the same pen again must not make it
    // quit, and one that has already left its parent needs no fade.
    if (_pen && _pen != pen && _pen->getParent()) _pen->quit();
    _pen = pen;
    _inScreenPenId = pen->_id;
}

void DrawPopup::selectPen(int id) {
    if (!_drawBoard || !_frame) return;
    auto pen = DrawPen::create(*this, *this, *_drawBoard, id, true);
    if (!pen) return;
    addChild(pen, common::BaseItem::kCopyZ);
    // kPenRest is given in the frame's space but the pen is a child of the popup, so the point
    // goes through world space.
    pen->setPosition(convertToNodeSpace(_frame->convertToWorldSpace(kPenRest)));
    pen->_canTouch = true;
    // Unlike a pen being dragged out, this one stands still and can take touches at once.
    pen->bindTouch();
    takePen(pen);
}

void DrawPopup::ui1Event(int id) {
    if (id < 1 || id > kPens) return;
    selectPen(id);
}

// Reports only whether the pen's tip is over the canvas. The pen has been the current one since
// the drag began, and DrawItem leaves it standing whatever the answer.
bool DrawPopup::ui1Event(int, engine::Node& copy) {
    engine::Node* parent = copy.getParent();
    return _drawBoard && parent && _drawBoard->hitTest(parent->convertToWorldSpace(copy.getPosition()));
}

bool DrawPopup::ui2Event(int, engine::Node& copy) { return placeSticker(copy); }
bool DrawPopup::ui3Event(int, engine::Node& copy) { return placeSticker(copy); }

bool DrawPopup::placeSticker(engine::Node& copy) {
    auto* sticker = dynamic_cast<DrawMove*>(&copy);
    engine::Node* parent = copy.getParent();
    if (!sticker || !parent || !_drawBoard) return false;
    const engine::Vec2 at = parent->convertToWorldSpace(copy.getPosition());
    // The position is tested first, so nothing is stamped for a drop outside the canvas. On false
    // the copy is left in place, and its cell makes it fall away.
    if (!_drawBoard->hitTest(at) || !_drawBoard->creatImg(sticker->_imagePath, at)) return false;
    sticker->remove();
    return true;
}

int DrawPopup::nextDrawingIndex() {
    // The upper bound leaves room for kMaxSkippedFiles steps here and the + 1 in finish: the
    // largest start ends at the int maximum without overflowing.
    int index = zk::ST().getWholeNumber(kIndexKey, 1, std::numeric_limits<int>::max() - kMaxSkippedFiles - 1, 1).value_or(1);
    // A number whose file exists belongs to another paper (a counter lost with the store).
    for (int skipped = 0; skipped < kMaxSkippedFiles; ++skipped) {
        // With the counter at 3 and files for 3 and 4 present, the result is 5. An empty file name
        // ends the search.
        const std::string file = common::SnapshotFiles::drawingFile(index);
        if (file.empty() || !zk::IO::exists(file)) break;
        ++index;
    }
    return index;
}

// Saves the drawing and reports to the easel: loadFinshPaper when there is a paper to show,
// drawingClosed when there is none. Without an easel nothing is saved.
void DrawPopup::finish(bool leaving) {
    if (_finished) return;
    _finished = true;
    Main* main = Main::current();
    auto easel = main ? std::dynamic_pointer_cast<S_drawBorad>(main->_drawBoard.lock()) : nullptr;
    if (!easel) return;
    const bool continued = _inComingIndex.has_value();
    std::optional<int> index = _inComingIndex;
    // A new sheet gets a number only if something was painted, so closing an untouched one writes
    // no file. A continued drawing keeps its number and is written to the same path again.
    if (!index && _drawBoard && _drawBoard->painted()) index = nextDrawingIndex();
    if (!index) {
        easel->drawingClosed(leaving);
        return;
    }
    const std::string path = common::SnapshotFiles::drawingFile(*index);
    const bool saved = _drawBoard && _drawBoard->save(path);
    if (!saved && !continued) {
        // Nothing of a new sheet could be kept: no paper, and the number stays free.
        easel->drawingClosed(leaving);
        return;
    }
    // The counter moves on only after a new drawing is really on disk: saving number 5 stores 6. A
    // continued drawing leaves it alone, since its number was used before.
    if (saved && !continued) zk::ST().setNumber(kIndexKey, *index + 1);
    // A continued drawing that could not be saved comes back as it was before.
    easel->loadFinshPaper(*index, path, leaving);
}

}  // namespace korvel_mermaidpark
