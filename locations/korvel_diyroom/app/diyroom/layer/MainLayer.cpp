/*
 * Builds the DIY room's background from fixed tables, repaints its floors and walls, hands out
 * table indexes, and runs decoration mode with its bars. onRender sets up the world root first,
 * then hangs the scenery and the bars from it. The tab bar's callbacks open and close decoration
 * mode and fill the content bar; a row dropped from that bar reaches placeRow, which builds the
 * piece and judges its place. Pieces report when they join, leave or fail, and closeDIY walks the
 * resulting list to remove those that still fail. The lists hold weak pointers, so they keep no
 * piece alive.
 */
#include "locations/korvel_diyroom/app/diyroom/layer/MainLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/bars/ContentBar.h"
#include "common/bars/DeleteButton.h"
#include "common/bars/DiyBar.h"
#include "common/bases/BaseFurniture.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/nodes/Sprite.h"
#include "locations/korvel_diyroom/app/diyroom/Config.h"
#include "locations/korvel_diyroom/app/diyroom/node/bar/Config.h"
#include "zk/services/Globals.h"
#include "zk/sound/SoundService.h"
#include "zk/store/Store.h"

namespace korvel_diyroom {
namespace {

// The points run in order from the lower left corner up the left side, along the back edge and
// down to the lower right corner. Keep that order when adding one, since the outline is passed on
// as it stands.
const std::vector<engine::Vec2> kFloor = {{8.14, 10.56},     {86.36, 176.58},   {240.27, 180.10}, {247.85, 245.74},
                                          {1375.99, 255.08}, {3714.54, 250.94}, {4657.69, 251.94}, {4759.07, 8.05}};

// One rectangle per stretch of wall, as x, y, width, height. The gaps between them are where the
// columns stand: the first ends at 403.2 + 960 = 1363.2, the second starts at 1437.4, and the
// column pictures between them sit at about 1388 and 1395.
const std::vector<engine::Rect> kWallRects = {{403.2, 281.1, 960, 360},
                                              {1437.4, 280, 1000, 360},
                                              {2512.5, 279.3, 1116, 360},
                                              {3713.9, 279.8, 735, 360}};

// Rows 1 to 13: dark face, light face, floor.
constexpr engine::Color3 kColours[13][3] = {
    {{232, 201, 136}, {244, 229, 162}, {242, 230, 180}}, {{144, 189, 180}, {173, 217, 209}, {191, 223, 217}},
    {{132, 177, 203}, {163, 204, 227}, {179, 210, 228}}, {{86, 113, 180}, {64, 91, 158}, {100, 127, 191}},
    {{189, 199, 112}, {220, 230, 142}, {227, 235, 164}}, {{87, 113, 42}, {116, 146, 65}, {134, 162, 88}},
    {{173, 156, 189}, {206, 191, 221}, {205, 194, 216}}, {{123, 71, 123}, {153, 102, 153}, {160, 117, 160}},
    {{219, 150, 162}, {240, 196, 203}, {240, 209, 214}}, {{157, 63, 63}, {204, 95, 95}, {238, 102, 102}},
    {{245, 146, 102}, {226, 118, 70}, {248, 156, 115}},  {{120, 66, 26}, {160, 91, 40}, {172, 105, 55}},
    {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}}};

// The only pattern that takes a tint; changefloor and changewall drop the colour for any other.
constexpr int kColourPattern = 7;
constexpr int kLoweredFloorPattern = 3;
constexpr int kFloorPattern = 1;
constexpr int kWallPattern = 2;
constexpr int kPartitionPattern = 1;

// FurtherButThree leaves the first picture as drawn and mirrors the later ones, except picture 3.
// All mirrors the first picture as well.
enum class Flip { None, FurtherButThree, All };
struct FloorGroup {
    engine::Vec2 point;
    // Left to right. The first entry is read without a check, so the list must not be empty.
    std::vector<int> pictures;
    Flip flip;
};
// The order gives the group numbers: changefloor's groupId 1 is the first entry.
const FloorGroup kFloorGroups[] = {{{228.4, 99.7}, {1, 2, 2, 2}, Flip::None},
                                   {{1537.2, 99.7}, {2, 3, 2}, Flip::FurtherButThree},
                                   {{2624.8, 99.7}, {2, 2, 2, 2}, Flip::All},
                                   {{3839, 99.7}, {2, 2, 1}, Flip::All}};

struct WallGroup {
    engine::Vec2 point;
    std::vector<int> pictures;
    // How far the tops of the later pieces stand above the top of the first one.
    double offsetY;
};
const WallGroup kWallGroups[] = {{{7.5, 338.4}, {1, 2, 2, 2}, 16},
                                 {{1428.8, 447}, {3, 2, 2, 2}, 6},
                                 {{2697, 504}, {2, 2, 2}, 0},
                                 {{3897, 504}, {2, 2, 2}, 0}};

struct Partition {
    // Index into _walls, while changewall counts its groups from 1: group 1 here is changewall's
    // group 2.
    std::size_t group;  // 0-based
    int picture;
    engine::Vec2 point;
};
const Partition kPartitions[] = {{1, 3, {1037.7, 282.3}}, {2, 3, {1174.1, 179.0}}, {3, 1, {1085.6, 71.4}}};

struct Line {
    engine::Vec2 start;
    int copies;
    double spacing;
};
const Line kLines[] = {{{104.5, 272}, 3, 202}, {{1438.8, 272}, 2, 142}, {{2466.3, 272}, 2, 315}, {{3666.1, 272}, 2, 138}};

struct Column {
    engine::Vec2 point;
    double z;
    int picture;
    bool flipped;
};
// Depths in the world root, back to front: floors -9999, walls -9997, lines and the first three
// columns -9995, windows -8001, and the last three columns -1500, in front of all of these.
const Column kColumnPictures[] = {{{1388.1, 347.6}, -9995, 1, false}, {{2496.1, 343.9}, -9995, 1, true},
                                  {{3695.5, 342.3}, -9995, 1, true},  {{1395.4, 447.8}, -1500, 4, false},
                                  {{2487.9, 445.0}, -1500, 4, false}, {{3688.2, 443.0}, -1500, 4, false}};

constexpr const char* kMusic = "23001";
// Above kDeleteZ, so the bars are drawn over the delete button, which shares their parent.
constexpr double kBarZ = 999999;
constexpr double kDeleteZ = 5000;
constexpr double kBarReturn = 1.5;
constexpr double kTouchAgain = 0.6;

template <class T>
void dropExpired(std::vector<std::weak_ptr<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
}

template <class T>
void removeOne(std::vector<std::weak_ptr<T>>& list, const T* node) {
    // Entries whose node is already gone are removed too, so a call also tidies the list, and a
    // node that is not in it does no harm.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [node](const auto& w) {
                                  auto p = w.lock();
                                  return !p || p.get() == node;
                              }),
               list.end());
}

// Keeps the first of equal values and the order of the rest: {4, 7, 4} becomes {4, 7}. getTblIndex
// relies on that order, since it takes from the front.
void dedupe(std::vector<int>& v) {
    std::vector<int> out;
    for (int x : v)
        if (std::find(out.begin(), out.end(), x) == out.end()) out.push_back(x);
    v = std::move(out);
}

}  // namespace

// Null when there is no main layer or when it belongs to another room, so callers must test the
// result.
Main* Main::current() { return dynamic_cast<Main*>(common::ZimoTool::instance().mainLayer()); }

void Main::ctor(const nlohmann::json& params) {
    common::BaseMainLayer::ctor(params);
    _sceneId = kSceneId;
    _floors.clear();
    _walls.clear();
    _guideAreaNode.clear();
    _decorateLock = true;
    // The pool outlives the layer in the store and is read back here. Entries that are not whole
    // numbers above 0 are skipped, since 0 and below mean "no index" (see garbageCollection).
    _tblIndexPool.clear();
    if (auto pool = zk::ST().getTable("TBLINDEX_POOL"); pool && pool->is_array())
        for (const auto& v : *pool)
            if (v.is_number_integer() && v.get<int>() > 0) _tblIndexPool.push_back(v.get<int>());
}

std::vector<common::RecordPtr> Main::layoutTable() const {
    // Parsed on the first call and kept for the program's life; the text is compiled in, so it
    // cannot change between visits.
    static const nlohmann::json table = nlohmann::json::parse(configJson());
    return common::Record::listFromJson(table, "diyroom layout");
}

void Main::onRender() {
    common::BaseMainLayer::onRender();
    // Must come before the steps below: loadBgModule uses _bg without a null test, and the bars
    // hang from its fixed layer.
    loadBgNode();
    loadBgModule();
    initData();
    loadUI();
    loadDiyUi();
    loadDiyContentUi();
    loadWindows();
}

void Main::loadBgNode() {
    makeWorldRoot(kStripWidth);
    setFloorEdgePos(kFloor);
}

void Main::loadBgModule() {
    _bg->setTouchEnabled(true);
    loadGround();
    loadWallLine();
    loadWall();
    loadColumn();
}

void Main::loadGround() {
    for (const FloorGroup& g : kFloorGroups) {
        auto parent = PatternPicture::create("ground", kFloorPattern, g.pictures[0]);
        parent->setPosition(g.point);
        _bg->addChild(parent, -9999);
        const engine::Size ps = parent->getContentSize();
        // The first picture is laid over its parent a second time as a child. changeTextureColor
        // tints children only, so this copy is what shows the colour in the first picture's place.
        auto copy = PatternPicture::create("ground", kFloorPattern, g.pictures[0]);
        copy->setAnchorPoint({0.5, 0});
        copy->setPosition({ps.width / 2, 0});
        parent->addChild(copy, 10);
        if (g.flip == Flip::All) {
            parent->setFlippedX(true);
            copy->setFlippedX(true);
        }
        double length = ps.width;
        for (std::size_t i = 1; i < g.pictures.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            auto piece = PatternPicture::create("ground", kFloorPattern, g.pictures[i]);
            piece->setAnchorPoint({0, 0});
            // Pieces overlap to hide the seams, a little more each time. With a first picture 1000
            // wide and further ones 500 wide, the second goes to 1000 - 60 - 4 = 936, length
            // becomes 1440, and the third goes to 1440 - 60 - 6 = 1374.
            piece->setPosition({length - 60 - 2 * k, 0});
            // Picture 3 is left unmirrored whatever the group's flip says.
            if (g.flip != Flip::None && g.pictures[i] != 3) piece->setFlippedX(true);
            parent->addChild(piece, 11);
            length += piece->getContentSize().width - 60;
        }
        // Pushed in table order, which is what ties a groupId to its floor.
        _floors.push_back(parent);
    }
}

void Main::loadWallLine() {
    for (const Line& l : kLines) {
        auto line = engine::Sprite::create("diyroom/background/ground/line/2.png");
        line->setAnchorPoint({0, 0.5});
        line->setPosition(l.start);
        _bg->addChild(line, -9995);
        const engine::Size s = line->getContentSize();
        for (int i = 1; i <= l.copies; ++i) {
            auto copy = engine::Sprite::create("diyroom/background/ground/line/2.png");
            copy->setAnchorPoint({0, 0.5});
            // Positions are in the first line's own space. For the first entry, with a picture of
            // width w, the copies start at w, w + 202 and w + 404.
            copy->setPosition({s.width + l.spacing * (i - 1), s.height / 2});
            line->addChild(copy);
        }
    }
    const std::pair<engine::Vec2, bool> slanted[] = {{{-51.8, 122.1}, false}, {{4667.9, 124.6}, true}};
    for (const auto& [point, flipped] : slanted) {
        auto line = engine::Sprite::create("diyroom/background/ground/line/1.png");
        line->setAnchorPoint({0, 0.5});
        line->setPosition(point);
        line->setFlippedX(flipped);
        _bg->addChild(line, -9995);
    }
}

void Main::loadWall() {
    for (const WallGroup& g : kWallGroups) {
        auto parent = PatternPicture::create("wall", kWallPattern, g.pictures[0]);
        parent->setPosition(g.point);
        _bg->addChild(parent, -9997);
        const engine::Size ps = parent->getContentSize();
        // As with the floor, a child copy covers the parent so that the tint reaches the first
        // picture.
        auto copy = PatternPicture::create("wall", kWallPattern, g.pictures[0]);
        copy->setPosition({ps.width / 2, ps.height / 2});
        parent->addChild(copy);
        double length = ps.width - 2;
        for (std::size_t i = 1; i < g.pictures.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            auto piece = PatternPicture::create("wall", kWallPattern, g.pictures[i]);
            // Hung by the top left corner, so pieces of different heights line up along their
            // tops.
            piece->setAnchorPoint({0, 1});
            piece->setPosition({length, ps.height + g.offsetY});
            parent->addChild(piece, 10);
            // The overlap grows by 2 with each piece. With a first picture 1000 wide and others
            // 500 wide, the pieces start at 998, then 998 + 500 - 4 = 1494, then 1494 + 500 - 6 =
            // 1988.
            length += piece->getContentSize().width - 2 * k;
        }
        _walls.push_back(parent);
    }
    for (const Partition& p : kPartitions) {
        auto piece = PatternPicture::create("wall", kPartitionPattern, p.picture);
        piece->setPosition(p.point);
        piece->setFlippedX(true);
        // Needs the loop above to have filled _walls, because the index is not checked. As
        // children of the wall, partitions are repainted and tinted along with it by changewall.
        _walls[p.group]->addChild(piece, 99);
    }
}

void Main::loadColumn() {
    for (const Column& c : kColumnPictures) {
        auto s = engine::Sprite::create("diyroom/background/column/" + std::to_string(c.picture) + ".png");
        s->setPosition(c.point);
        s->setFlippedX(c.flipped);
        _bg->addChild(s, c.z);
    }
}

void Main::loadWindows() {
    const std::pair<const char*, engine::Vec2> windows[] = {{"diyroom/doorout/win.png", {281.7, 655.0}},
                                                             {"diyroom/doorout/win2.png", {4547.6, 537.5}}};
    for (const auto& [picture, point] : windows) {
        auto s = engine::Sprite::create(picture);
        s->setPosition(point);
        _bg->addChild(s, -8001);
    }
}

std::vector<engine::Rect> Main::getWallPlaceRect() const { return kWallRects; }

// --- repainting ---

engine::Color3 Main::colour(int row, int column) {
    // Rows and columns count from 1. An unknown row falls back to the no-tint row and a column is
    // pulled into 1 to 3, so bad input cannot read outside the table: colour(2, 9) is row 2,
    // column 3, which is {191, 223, 217}.
    if (row < 1 || row > 13) row = kNoTintRow;
    column = std::clamp(column, 1, 3);
    return kColours[row - 1][column - 1];
}

void Main::changefloor(int groupId, int index, std::optional<int> colorId) {
    // A group number outside 1 to the number of floors is ignored without a word.
    if (groupId < 1 || groupId > static_cast<int>(_floors.size())) return;
    PatternPicture& parent = *_floors[groupId - 1];
    parent.showPattern(index);
    for (const auto& c : parent.getChildren()) {
        auto* piece = dynamic_cast<PatternPicture*>(c.get());
        if (!piece) continue;
        piece->showPattern(index);
        // Written on every repaint, also with 0, so a floor that leaves the lowered pattern goes
        // back up.
        piece->setPositionY(index == kLoweredFloorPattern ? -1 : 0);
    }
    // Clearing the colour does not skip the tint step: changeTextureColor then paints the no-tint
    // row, which removes the colour left by an earlier pattern.
    if (index != kColourPattern) colorId.reset();
    // Column 3 is the floor's, forced because the picture number would otherwise pick a wall face.
    changeTextureColor(parent, colorId, 3);
}

void Main::changewall(int groupId, int index, std::optional<int> colorId) {
    if (groupId < 1 || groupId > static_cast<int>(_walls.size())) return;
    PatternPicture& parent = *_walls[groupId - 1];
    parent.showPattern(index);
    for (const auto& c : parent.getChildren())
        if (auto* piece = dynamic_cast<PatternPicture*>(c.get())) piece->showPattern(index);
    if (index != kColourPattern) colorId.reset();
    changeTextureColor(parent, colorId);
}

// Tints the direct children that are PatternPictures; parent itself keeps its colour. Without
// forceId the picture decides the face: with row 3, a piece whose _imgId is 2 gets the light {163,
// 204, 227} and any other the dark {132, 177, 203}.
void Main::changeTextureColor(engine::Node& parent, std::optional<int> colorId, std::optional<int> forceId) {
    const int row = colorId.value_or(kNoTintRow);
    for (const auto& c : parent.getChildren()) {
        auto* piece = dynamic_cast<PatternPicture*>(c.get());
        if (!piece) continue;
        const int column = forceId ? *forceId : (piece->_imgId == 2 ? 2 : 1);
        piece->setColor(colour(row, column));
    }
}

// --- lifecycle ---

void Main::onEnterTransitionFinish() {
    common::BaseMainLayer::onEnterTransitionFinish();
    zk::sound().playMusicBackground(kMusic);
}

void Main::gameInitFinish() {
    if (_bg) _bg->openSchedule();
    _noTouch = false;
}

void Main::onExitTransitionStart() {
    // Done while _leaving is still false, so that furnitureLeft still updates the lists for any
    // piece that goes during this call.
    closeDIY();
    // The room is leaving and every piece with it: the lists are dropped whole below, not
    // searched for each piece as it goes.
    _leaving = true;
    common::BaseMainLayer::onExitTransitionStart();
}

void Main::onDestructor() {
    common::BaseMainLayer::onDestructor();
    _furnitureTable.clear();
    _canPlaceRoleTbl.clear();
    _failTbl.clear();
}

// --- table index ---

void Main::storePool() {
    zk::ST().setTable("TBLINDEX_POOL", nlohmann::json(_tblIndexPool));
}

// Three answers: nothing when tblIndex is not a number, otherwise whether a living piece that can
// hold roles carries it. The comparison is made in double, so 3.0 matches index 3 and 3.5 matches
// none.
std::optional<bool> Main::tblIndexIsUsed(const nlohmann::json& tblIndex) {
    if (!tblIndex.is_number()) return std::nullopt;
    dropExpired(_canPlaceRoleTbl);
    const double wanted = tblIndex.get<double>();
    for (const auto& w : _canPlaceRoleTbl)
        if (auto p = w.lock(); p && p->_tblIndex == wanted) return true;
    return false;
}

// Prefers a returned index and uses the stored counter only when the pool is empty. With pool {4,
// 4, 7} and 4 in use, the pool becomes {4, 7}, 4 is taken out and rejected, and the next round
// returns 7.
int Main::getTblIndex() {
    zk::Store& st = zk::ST();
    for (;;) {
        dedupe(_tblIndexPool);
        int candidate = 0;
        if (!_tblIndexPool.empty()) {
            candidate = _tblIndexPool.front();
            _tblIndexPool.erase(_tblIndexPool.begin());
            // Saved at once, so an index handed out or rejected does not come back from the store
            // at the next visit.
            storePool();
        } else {
            int n = st.getWholeNumber("NOW_TBLINDEX", 1, std::numeric_limits<int>::max() - 1, 1).value_or(1);
            auto reg = _roleStaticNode.find(n);
            const bool registered = reg != _roleStaticNode.end() && !reg->second.expired();
            // The counter moves only when its number is taken: at 5 and in use, 6 is stored and
            // tried. A free number leaves it unchanged, so the caller must give the index to a
            // piece before asking again, or it gets the same one.
            if (registered || tblIndexIsUsed(n).value_or(false)) {
                ++n;
                st.setNumber("NOW_TBLINDEX", n);
            }
            candidate = n;
        }
        if (!tblIndexIsUsed(candidate).value_or(false)) return candidate;
    }
}

// Returns a piece's index to the pool for getTblIndex to reuse. A null node, an index of 0 or
// below, or one already in the pool changes nothing.
void Main::garbageCollection(common::SceneObject* node) {
    if (!node || node->_tblIndex <= 0) return;
    const int index = node->_tblIndex;
    if (std::find(_tblIndexPool.begin(), _tblIndexPool.end(), index) != _tblIndexPool.end()) return;
    _tblIndexPool.push_back(index);
    dedupe(_tblIndexPool);
    storePool();
}

// --- furniture lists ---

// A piece joins once, when it is built (its onRender runs once), so it is not searched for.
void Main::furnitureJoined(common::BaseFurniture& piece) {
    auto self = std::static_pointer_cast<common::BaseFurniture>(piece.shared_from_this());
    _furnitureTable.push_back(self);
    // Only these pieces count when tblIndexIsUsed looks for an index.
    if (piece._canPlaceRole) _canPlaceRoleTbl.push_back(self);
}

void Main::furnitureLeft(common::BaseFurniture& piece) {
    if (_leaving) return;
    removeOne(_furnitureTable, &piece);
    removeOne(_canPlaceRoleTbl, &piece);
    removeOne(_failTbl, &piece);
    // A removed holder leaves the index map, so its number counts as free again.
    for (auto it = _roleStaticNode.begin(); it != _roleStaticNode.end();) {
        auto p = it->second.lock();
        if (!p || p.get() == &piece) it = _roleStaticNode.erase(it);
        else ++it;
    }
}

void Main::furnitureFailed(common::BaseFurniture& piece, bool failed) {
    // Removed first even when it is added again, so a piece that fails several times is listed
    // once.
    removeOne(_failTbl, &piece);
    if (failed) _failTbl.push_back(std::static_pointer_cast<common::BaseFurniture>(piece.shared_from_this()));
}

// --- decoration mode ---

void Main::openDIY() {
    _decorateLock = false;
    // Walks a copy, so a piece may join or leave the list from within its own call.
    for (const auto& w : std::vector(_furnitureTable))
        if (auto p = w.lock()) p->openRenovation();
}

void Main::closeDIY() {
    _decorateLock = true;
    nowTouchNode.reset();
    // Pieces leave the list on the way: walk a copy.
    for (const auto& w : std::vector(_furnitureTable)) {
        auto p = w.lock();
        if (!p) continue;
        p->closeRenovation();
        // A piece that still has no valid place when decoration ends is not kept. p holds it alive
        // through the call.
        if (p->_fail) p->removeForGood();
    }
    _failTbl.clear();
}

// Takes the flip and delete buttons off every piece but keep; with a null keep, off all of them.
void Main::closeBtns(common::BaseFurniture* keep) {
    for (const auto& w : std::vector(_furnitureTable)) {
        auto p = w.lock();
        if (!p || p.get() == keep) continue;
        p->removeFlipBtn(0);
        p->removeDeleteBtn(0);
    }
}

void Main::deleteBtnJudge(common::BaseFurniture* dragged) {
    // The button does not exist until decoration mode is first opened, hence the test here and in
    // isOnDeleteButton.
    if (_deleteBtn) _deleteBtn->updateState(dragged);
}

bool Main::isOnDeleteButton(const common::BaseFurniture& dragged) const {
    return _deleteBtn && _deleteBtn->covers(dragged);
}

void Main::diyNodeTouchBegan() {
    if (!_bar) return;
    // A return planned by an earlier drag is called off; otherwise the bar could slide back in
    // during this one.
    _bar->stopDelayEnter();
    _bar->quit(true, {}, true);
}

void Main::diyNodeTouchEnd() {
    // Delayed rather than immediate, so that a new drag begun in the meantime can still call it
    // off through stopDelayEnter.
    if (_bar) _bar->delayEnter(kBarReturn, {}, {}, true);
    if (_bg && _bg->_fixedNode) _bg->_fixedNode->updateIconTouch();
}

void Main::nodeTouchBeganEvent(common::DynamicNode& node) {
    // Loose items can be dragged outside decoration mode too; the bar and the list are then left
    // alone.
    if (_decorateLock) return;
    _dymicTable.push_back(std::static_pointer_cast<common::DynamicNode>(node.shared_from_this()));
    if (!_bar) return;
    _bar->quit(true, {}, true);
    _bar->stopDelayEnter();
}

void Main::nodeTouchEndEvent(common::DynamicNode& node) {
    if (_decorateLock) return;
    removeOne(_dymicTable, &node);
    if (_bar) _bar->delayEnter(kBarReturn, {}, {}, true);
}

void Main::scheduleUpdateEvent() {
    if (_decorateLock) return;
    // The copy lets schEvent add or remove pieces. A piece without a parent is out of the tree and
    // is passed over.
    for (const auto& w : std::vector(_furnitureTable))
        if (auto p = w.lock(); p && p->getParent() && p->_isOpenSchEvent) p->schEvent();
}

// --- bars ---

common::SceneObject* Main::placeRow(const nlohmann::json& row, engine::Vec2 screenPoint) {
    common::WorldRoot* root = _bg.get();
    if (!root) return nullptr;
    common::RecordPtr rec = bar::Config::pieceRecord(row);
    if (!rec) return nullptr;
    // Row flags the piece itself reads.
    if (row.value("flipLock", false)) rec->params["flipLock"] = true;
    if (row.value("isPairs", false)) rec->params["isPairs"] = true;
    common::ZimoTool& zt = common::ZimoTool::instance();
    common::SceneObjectPtr obj = zt.loadUI(rec, root);
    if (!obj) return nullptr;
    obj->setPosition(root->convertToNodeSpace(screenPoint));
    zt.saveData(*obj);
    if (auto* piece = dynamic_cast<common::BaseFurniture*>(obj.get())) {
        // Judged only once the position is set. A piece that does not fit is still placed but
        // marked as failed, so the player can move it; closeDIY removes it if the mark remains.
        // The place effect is for pieces that fit.
        const bool stands = piece->judgePosEvent();
        piece->_fail = !stands;
        piece->closeTipsStatus(stands);
        if (!stands) furnitureFailed(*piece, true);
        piece->updateNodeData();
        if (stands) piece->placeEffect();
    } else if (auto* item = dynamic_cast<common::DynamicNode*>(obj.get())) {
        zt.dropNode(*item);
    }
    return obj.get();
}

void Main::loadDiyUi() {
    // Without a world root or its fixed layer the room goes without this bar.
    if (!_bg || !_bg->_fixedNode) return;
    const zk::Globals& g = zk::Globals::instance();
    const engine::Size win = engine::Director::instance().getWinSize();
    common::FixedLayer& fixed = *_bg->_fixedNode;
    const engine::Vec2 p = fixed.convertToNodeSpace({common::FixedLayer::getButtonX_Right(), win.height - 150 - g.Y_OFFSET / 2});
    std::vector<common::DiyBar::Tab> tabs;
    // Tabs are numbered from 1, and showTab passes the same number on to bar::Config.
    for (int t = 1; t <= static_cast<int>(bar::Config::tabCount()); ++t)
        tabs.push_back({bar::Config::iconColour(t, false), bar::Config::iconColour(t, true)});
    _diyUi = common::DiyBar::create({{"anchor", {0.5, 0.5}}, {"startPos", {p.x, p.y}}}, std::move(tabs));
    fixed.addChild(_diyUi, kBarZ);
    _diyUi->setPosition(p);
    _diyUi->setScale(1 / g.KORVEL_BG_SCALE2);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    // The callbacks hold the layer weakly, so a bar does not keep it alive, and a call that comes
    // after the layer is gone does nothing.
    auto self = [weak] { return std::dynamic_pointer_cast<Main>(weak.lock()); };
    _diyUi->onOpen = [self] {
        if (auto m = self()) {
            // Made at the first opening and kept after that. It comes before openDIY, so it is
            // there when the pieces enter decoration mode.
            if (!m->_deleteBtn) m->loadDeleteBtn();
            m->openDIY();
        }
    };
    _diyUi->onClose = [self] {
        if (auto m = self()) {
            m->closeDIY();
            // _bar is looked up when the callback runs, because onRender creates the content bar
            // only after this one.
            if (m->_bar) m->_bar->quit(true, {}, true);
        }
    };
    _diyUi->onTab = [self](int tab) {
        if (auto m = self()) m->showTab(tab);
    };
}

void Main::showTab(int tab) {
    if (!_bar || !_bg || !_bg->_fixedNode) return;
    _tabRows.clear();
    std::vector<std::string> pictures;
    for (const auto& group : bar::Config::groups(tab))
        for (const auto& row : group) {
            // Stores the address, not the row, so the catalogue must keep its rows in place for as
            // long as the bar may drop one. pictures grows in step, which makes bar row n the
            // entry n - 1 here.
            _tabRows.push_back(&row);
            const nlohmann::json& info = row["info"];
            const nlohmann::json& params = info["params"];
            // A row's own imgName wins; otherwise the path comes from node and tag. Node "S_bed"
            // with tag 2 gives "diyroom/icon/S_bed/2.png", and a missing tag counts as 1.
            pictures.push_back(params.value("imgName", "diyroom/icon/" + info.value("node", std::string()) + "/" +
                                                           std::to_string(params.value("tag", 1)) + ".png"));
        }
    _bar->showRows(pictures, bar::Config::contentColour(tab), *_bg->_fixedNode);
    // Drops a return still waiting from an earlier drag, since the bar comes in right away.
    _bar->stopDelayEnter();
    _bar->enter(true);
}

void Main::loadDiyContentUi() {
    if (!_bg || !_bg->_fixedNode) return;
    const zk::Globals& g = zk::Globals::instance();
    const engine::Size win = engine::Director::instance().getWinSize();
    common::FixedLayer& fixed = *_bg->_fixedNode;
    const engine::Vec2 enter = fixed.convertToNodeSpace({win.width - 20 - g.X_OFFSET / 2, win.height - 195 - g.Y_OFFSET / 2});
    // Same height as the enter position but 600 beyond the window's right edge, so the bar moves
    // in sideways.
    const engine::Vec2 parked = fixed.convertToNodeSpace({win.width + 600, win.height - 195 - g.Y_OFFSET / 2});
    _bar = common::ContentBar::create({{"size", 1}, {"anchor", {1, 1}}, {"enterPos", {enter.x, enter.y}}});
    fixed.addChild(_bar, kBarZ);
    _bar->park(parked);
    _bar->_ignoreTouch = false;
    std::weak_ptr<engine::Node> layer = weak_from_this();
    _bar->onRowDropped = [layer](int row, engine::Vec2 p) {
        auto m = std::dynamic_pointer_cast<Main>(layer.lock());
        // Bar rows count from 1 and refer to the tab shown last. A number outside that tab's rows
        // is ignored.
        if (m && row >= 1 && row <= static_cast<int>(m->_tabRows.size())) m->placeRow(*m->_tabRows[row - 1], p);
    };
    _bar->onDragBegan = [layer] {
        if (auto m = std::dynamic_pointer_cast<Main>(layer.lock())) m->diyNodeTouchBegan();
    };
    _bar->onDragEnded = [layer] {
        if (auto m = std::dynamic_pointer_cast<Main>(layer.lock())) m->diyNodeTouchEnd();
    };
    std::weak_ptr<common::ContentBar> weak = _bar;
    // Held weakly because the bar may be gone by the time the delay has passed.
    plan([weak] {
        if (auto b = weak.lock()) b->_ignoreTouch = false;
    }, kTouchAgain);
}

void Main::loadDeleteBtn() {
    // Leaves _deleteBtn null when there is no fixed layer, so the next opening of decoration mode
    // tries again.
    if (!_bg || !_bg->_fixedNode) return;
    const zk::Globals& g = zk::Globals::instance();
    const engine::Size win = engine::Director::instance().getWinSize();
    common::FixedLayer& fixed = *_bg->_fixedNode;
    _deleteBtnPos = fixed.convertToNodeSpace({common::FixedLayer::getButtonX_Left(), win.height - 150 - g.Y_OFFSET / 2});
    // Further left by 200 plus the horizontal offset, at the same height.
    const engine::Vec2 quit{_deleteBtnPos.x - g.X_OFFSET - 200, _deleteBtnPos.y};
    _deleteBtn = common::DeleteButton::create(
        {{"anchor", {0.5, 0.5}}, {"enterPos", {_deleteBtnPos.x, _deleteBtnPos.y}}, {"quitPos", {quit.x, quit.y}}});
    fixed.addChild(_deleteBtn, kDeleteZ);
    _deleteBtn->setScale(1 / g.KORVEL_BG_SCALE2);
}

}  // namespace korvel_diyroom
