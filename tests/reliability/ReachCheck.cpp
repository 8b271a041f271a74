#include "reliability/ReachCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "apps/korvel/GameSession.h"
#include "apps/korvel/StateDump.h"
#include "common/bars/RoleBar.h"
#include "common/layers/BaseMainLayer.h"
#include "common/layers/FixedLayer.h"
#include "common/layers/ScreenButton.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/EntranceDoor.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/S_normal.h"
#include "common/objects/StaticNode.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "reliability/ShopReachCases.h"
#include "reliability/SupermarketReachCases.h"

namespace reliability {
namespace {

using Phase = engine::TouchDispatcher::Phase;
using common::SceneObject;

// Points tried across an object's box on screen, per side.
constexpr int kGrid = 9;
// Pieces in front that might take a touch, settled by real touches: at most this many
// different sets of them per object.
constexpr std::size_t kMaxProbes = 3;
// Frames given to a drop, a fall or a drawer's slide to finish.
constexpr int kSettleFrames = 60;
// Frames a location may take before play starts (the hub's first-visit guide: about 5 s).
constexpr int kStartFrames = 60 * 12;
// A carried thing near a screen edge scrolls the world; drags keep this far inside.
constexpr double kEdgeRoom = common::WorldRoot::kEdgeMargin + 20;

common::WorldRoot* root() { return common::ZimoTool::instance().rootNode(); }

bool shown(const engine::Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool inFixedLayer(const engine::Node& n) {
    const common::WorldRoot* r = root();
    return r && r->_fixedNode && r->_fixedNode->isAncestorOf(&n);
}

// Whether the piece's class answers taps or drops itself (overrides the base's rule,
// which passes every tap on and refuses every drop). The final overrider of a virtual
// is read from the object (a GCC extension), so no piece has to declare anything.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
using TouchFn = bool (common::StaticNode::*)(double, double, const engine::TouchEvent&);
using DropFn = bool (common::StaticNode::*)(common::DynamicNode&, bool);
const void* touchRule(common::StaticNode& p) {
    TouchFn f = &common::StaticNode::onTouchBegan2;
    return reinterpret_cast<const void*>(p.*f);
}
const void* dropRule(common::StaticNode& p) {
    DropFn f = &common::StaticNode::staticJudgeNode;
    return reinterpret_cast<const void*>(p.*f);
}
#pragma GCC diagnostic pop

common::StaticNode& plainPiece() {
    static auto plain = std::make_shared<common::StaticNode>();
    return *plain;
}

bool answersTaps(common::StaticNode& p) {
    if (auto* zone = dynamic_cast<common::S_normal*>(&p)) return static_cast<bool>(zone->onTouch);
    return touchRule(p) != touchRule(plainPiece());
}
bool takesDrops(common::StaticNode& p) {
    if (auto* zone = dynamic_cast<common::S_normal*>(&p)) return static_cast<bool>(zone->onDrop);
    return dropRule(p) != dropRule(plainPiece());
}

// An object's name across builds of the same layout: its type and its place among the
// live objects of that type, in build order.
struct Key {
    std::string type;
    int n = 0;
    bool operator<(const Key& o) const { return std::tie(type, n) < std::tie(o.type, o.n); }
    bool operator==(const Key& o) const = default;
};

std::vector<std::pair<Key, std::shared_ptr<SceneObject>>> liveObjects() {
    std::vector<std::pair<Key, std::shared_ptr<SceneObject>>> out;
    std::map<std::string, int> count;
    for (const auto& o : common::ZimoTool::instance().builtObjects())
        if (o->isRunning()) out.push_back({{o->_typeName, ++count[o->_typeName]}, o});
    return out;
}

std::shared_ptr<SceneObject> find(const Key& key) {
    for (auto& [k, o] : liveObjects())
        if (k == key) return o;
    return nullptr;
}

Key keyOf(const SceneObject& obj) {
    for (auto& [k, o] : liveObjects())
        if (o.get() == &obj) return k;
    return {obj._typeName, 0};
}

std::string describe(const SceneObject& o, const korvel::StateDump::Paths& paths) {
    auto it = o._myInfo ? paths.find(o._myInfo.get()) : paths.end();
    const engine::Rect b = o.getWorldBoundingBox();
    char box[96];
    std::snprintf(box, sizeof box, "%.0f x %.0f", b.size.width, b.size.height);
    return o._typeName + " (path " + (it != paths.end() ? it->second : std::string("none")) + ", " + box + ")";
}

bool hideRoleBar(korvel::GameSession& session) {
    common::WorldRoot* r = root();
    if (!r || !r->_fixedNode || !r->_fixedNode->_bar) return true;
    common::FixedLayer& fixed = *r->_fixedNode;
    if (fixed._bar->isVisible() && fixed._roleBarIcon) {
        const engine::Vec2 p = fixed._roleBarIcon->getWorldBoundingBox().center();
        session.touch(Phase::Began, 1, p);
        session.stepFrames(1);
        session.touch(Phase::Ended, 1, p);
        session.stepFrames(2);
    }
    return !fixed._bar->isVisible();
}

// Enters the location and lets what plays before a child may touch (the hub's guide on
// a first visit, which zooms the view) run to its end.
bool enter(korvel::GameSession& session, const ReachCheck::Where& where) {
    nlohmann::json params = where.params;
    params["isReset"] = true;
    if (!session.enter(where.scene, params) || !root()) return false;
    for (int frame = 0; frame < kStartFrames; ++frame) {
        const common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer();
        if (!layer || !layer->_noTouch) break;
        session.stepFrames(1);
    }
    session.stepFrames(1);
    return root() != nullptr;
}

bool enterFresh(korvel::GameSession& session, const ReachCheck::Where& where) {
    if (!enter(session, where)) return false;
    if (where.roleBarShown) return root()->_fixedNode && root()->_fixedNode->_bar && root()->_fixedNode->_bar->isVisible();
    if (hideRoleBar(session)) return true;
    // The bar's own button did not hide it (touches() reports that): hidden from code.
    root()->_fixedNode->toggleRoleBar();
    return !root()->_fixedNode->_bar->isVisible();
}

// Where the object takes touches on screen: its box, or its interactive box when it has
// no box of its own to speak of (a pond whose lake takes its touches).
engine::Rect touchBox(const SceneObject& o) {
    const engine::Rect b = o.getWorldBoundingBox();
    return b.size.width < 1 || b.size.height < 1 ? o.getInteractiveBox() : b;
}

// Puts the object's box middle at the screen's middle, as far as the world scrolls.
void scrollOnto(const SceneObject& o, const engine::Size& win) {
    const engine::Vec2 c = touchBox(o).center();
    root()->scrollBy(win.width / 2 - c.x, win.height / 2 - c.y);
}

// Where a touch was tried: the world's scroll and the screen point.
struct Probe {
    engine::Vec2 scroll;
    engine::Vec2 point;
    std::set<Key> maybe;  // pieces in front that may take the touch
};

struct Reach {
    std::optional<Probe> sure;
    std::vector<Probe> unsure;
    std::map<std::string, int> coveredBy;  // what took the touch first, by description
    bool onScreen = false;
    bool hitAnywhere = false;
    // An item that only other items lie over somewhere: a pile, taken from the top.
    bool underPile = false;
    // Points where a clipping holder cuts it away; points its own hit test refuses.
    int clipped = 0;
    int missed = 0;
};

// Whether the object is a zone that takes the target's own taps.
bool actsFor(const SceneObject& o, const SceneObject& target) {
    auto* zone = dynamic_cast<const common::S_normal*>(&o);
    return zone && zone->actsFor.lock().get() == &target;
}

bool clippedAt(const engine::Node& n, const engine::Vec2& p) {
    for (const engine::Node* a = n.getParent(); a; a = a->getParent())
        if (!a->allowsChildTouchAt(p)) return true;
    return false;
}

// Reads the touch walk at the object's points without touching anything.
Reach readWalk(SceneObject& target, const engine::Size& win, const korvel::StateDump::Paths& paths) {
    Reach reach;
    common::WorldRoot& r = *root();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    scrollOnto(target, win);
    const engine::Rect b = touchBox(target);
    const double x0 = std::max(0.0, b.minX()), x1 = std::min(win.width, b.maxX());
    const double y0 = std::max(0.0, b.minY()), y1 = std::min(win.height, b.maxY());
    if (x1 <= x0 || y1 <= y0) return reach;
    reach.onScreen = true;
    std::vector<engine::Vec2> points{{(x0 + x1) / 2, (y0 + y1) / 2}};
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j)
            points.push_back({x0 + (x1 - x0) * (i + 0.5) / kGrid, y0 + (y1 - y0) * (j + 0.5) / kGrid});
    // A piece that takes touches on one of its pictures only (a brush on a wide arm) may
    // show that picture between the grid's points: the middle of each is tried too.
    for (const engine::NodePtr& child : target.getChildren()) {
        if (!child->isVisible()) continue;
        const engine::Vec2 c = child->getWorldBoundingBox().center();
        if (c.x > x0 && c.x < x1 && c.y > y0 && c.y < y1) points.push_back(c);
    }
    for (const engine::Vec2& p : points) {
        // Something of the screen in front of the world (a button, a character of the
        // role bar) takes it first; the bar passes on what is not its own.
        std::vector<engine::Node*> front = engine::Director::instance().touchDispatcher().candidatesAt(scene, p);
        const common::RoleBar* bar = r._fixedNode ? r._fixedNode->_bar.get() : nullptr;
        std::erase_if(front, [&](engine::Node* n) { return n == bar && !bar->takesTouchAt(p); });
        if (front.empty() || front.front() != &r) continue;
        Probe probe{r.getPosition(), p, {}};
        bool reached = false;
        bool itemsInFront = false;
        std::string takenBy;
        const std::vector<SceneObject*> walk = r.touchCandidates(p);
        if (std::find(walk.begin(), walk.end(), &target) != walk.end()) reach.hitAnywhere = true;
        for (SceneObject* o : walk) {
            if (!o->isRunning() || o->_ignoreTouch) continue;
            if (auto* item = dynamic_cast<common::DynamicNode*>(o)) {
                if (!common::WorldRoot::canLift(*item)) continue;
                if (o == &target) {
                    reached = !itemsInFront;
                    if (itemsInFront && probe.maybe.empty()) reach.underPile = true;
                    break;
                }
                if (takenBy.empty()) takenBy = describe(*o, paths);
                itemsInFront = true;
                // Over an item, the walk is read on: is it only a pile of items?
                if (dynamic_cast<common::DynamicNode*>(&target)) continue;
                break;
            }
            if (itemsInFront) break;
            auto* piece = dynamic_cast<common::StaticNode*>(o);
            if (!piece || !piece->canBeTouch(p)) continue;
            if (o == &target || actsFor(*o, target)) {
                reached = true;
                break;
            }
            if (answersTaps(*piece)) probe.maybe.insert(keyOf(*piece));
        }
        if (!reached) {
            if (clippedAt(target, p)) ++reach.clipped;
            else if (!target.hitTest(p)) ++reach.missed;
            if (!takenBy.empty()) ++reach.coveredBy[takenBy];
            continue;
        }
        if (probe.maybe.empty()) {
            reach.sure = probe;
            return reach;
        }
        if (reach.unsure.size() < kMaxProbes &&
            std::none_of(reach.unsure.begin(), reach.unsure.end(), [&](const Probe& u) { return u.maybe == probe.maybe; }))
            reach.unsure.push_back(probe);
    }
    return reach;
}

// A real touch on a fresh copy of the location: true when nothing in front took it.
bool touchReaches(korvel::GameSession& session, const ReachCheck::Where& where, const Key& key, const Probe& probe) {
    if (!enterFresh(session, where) || !find(key)) return false;
    root()->scrollTo(probe.scroll.x, probe.scroll.y);
    if (const common::RoleBar* bar = root()->_fixedNode ? root()->_fixedNode->_bar.get() : nullptr;
        bar && bar->takesTouchAt(probe.point))
        return false;
    session.touch(Phase::Began, 1, probe.point);
    session.stepFrames(1);
    std::shared_ptr<SceneObject> target = find(key);
    const SceneObject* owner = root()->fingerOwner(1);
    const bool inFront = owner && !(target && actsFor(*owner, *target)) && probe.maybe.count(keyOf(*owner));
    session.touch(Phase::Ended, 1, probe.point);
    session.stepFrames(2);
    return !inFront;
}

bool excepted(const std::string& scene, const std::string& type, const std::string& what) {
    for (const ReachCheck::Exception& e : ReachCheck::exceptions())
        if (e.scene == scene && e.type == type && e.what == what) return true;
    return false;
}

// The objects the check asks a finger to reach, by key.
std::vector<Key> targets() {
    std::vector<Key> out;
    for (auto& [key, o] : liveObjects()) {
        if (o->_ignoreTouch || !shown(o.get()) || inFixedLayer(*o) || o->getOpacity() == 0) continue;
        if (auto* item = dynamic_cast<common::DynamicNode*>(o.get())) {
            if (common::WorldRoot::canLift(*item)) out.push_back(key);
        } else if (auto* piece = dynamic_cast<common::StaticNode*>(o.get())) {
            if (answersTaps(*piece) || takesDrops(*piece)) out.push_back(key);
        }
    }
    return out;
}

// A point where a touch reaches the object now, scrolled to; nothing when none is found
// without touching.
std::optional<engine::Vec2> reachPoint(SceneObject& o, const engine::Size& win) {
    const Reach reach = readWalk(o, win, {});
    const std::optional<Probe> p = reach.sure ? reach.sure : reach.unsure.empty() ? std::nullopt
                                                                                   : std::optional(reach.unsure.front());
    if (!p) return std::nullopt;
    root()->scrollTo(p->scroll.x, p->scroll.y);
    return p->point;
}

// Drags from one screen point to another by touch events; returns the pieces what the
// finger carries is offered to when it is let go, front first.
std::string drag(korvel::GameSession& session, engine::Vec2 from, engine::Vec2 to) {
    constexpr int kMoves = 12;
    session.touch(Phase::Began, 1, from);
    session.stepFrames(1);
    for (int i = 1; i <= kMoves; ++i) {
        session.touch(Phase::Moved, 1, from + (to - from) * (static_cast<double>(i) / kMoves));
        session.stepFrames(1);
    }
    std::string offered;
    if (common::DynamicNode* carried = root()->carried(1))
        for (common::StaticNode* p : common::ZimoTool::instance().dropCandidates(*carried))
            offered += (offered.empty() ? "" : ", ") + p->_typeName;
    session.touch(Phase::Ended, 1, to);
    session.stepFrames(kSettleFrames);
    return offered;
}

engine::Vec2 insideEdges(engine::Vec2 p, const engine::Size& win) {
    return {std::clamp(p.x, kEdgeRoom, win.width - kEdgeRoom), std::clamp(p.y, 10.0, win.height - 10)};
}

// Carries the item by touch so that the middle of its box's bottom edge (where drop
// rules read it) goes to `to`; false when no touch reaches it.
bool carry(korvel::GameSession& session, common::DynamicNode& item, engine::Vec2 to, const engine::Size& win,
           std::string* offered = nullptr) {
    // The target stays where it is in the world while the world scrolls onto the item.
    const engine::Vec2 inWorld = root()->convertToNodeSpace(to);
    const std::optional<engine::Vec2> from = reachPoint(item, win);
    if (!from) return false;
    to = root()->convertToWorldSpace(inWorld);
    const engine::Rect box = item.getWorldBoundingBox();
    const engine::Vec2 end = insideEdges(*from + (to - engine::Vec2{box.midX(), box.minY()}), win);
    const std::string met = drag(session, *from, end);
    if (offered) *offered = met;
    return true;
}

// Carries the item by touch out of the holder onto the floor low in front of it (where
// no furniture stands); false when no touch reaches it.
bool outInFront(korvel::GameSession& session, common::DynamicNode& item, const SceneObject& holder,
                const engine::Size& win) {
    scrollOnto(holder, win);
    const engine::Rect b = holder.getWorldBoundingBox();
    return carry(session, item, {b.midX() + (b.midX() > win.width / 2 ? -250 : 250), 20}, win);
}

// Lifts the things lying over the item off it, from the top, onto the floor in front,
// until a touch reaches the item (a pile taken apart as a child does); false when it
// stays out of reach.
bool uncover(korvel::GameSession& session, common::DynamicNode& item, const engine::Size& win) {
    constexpr int kMostOnTop = 6;
    for (int i = 0; i < kMostOnTop; ++i) {
        if (readWalk(item, win, {}).sure) return true;
        const engine::Vec2 c = item.getWorldBoundingBox().center();
        common::DynamicNode* top = root()->liftableAt(c);
        if (!top || top == &item || !outInFront(session, *top, item, win)) return false;
    }
    return readWalk(item, win, {}).sure.has_value();
}

// Taps the object (a drawer or a door) where a touch reaches it, or at the share `at` of
// its box, and lets it finish moving; false when no touch reaches it.
bool tap(korvel::GameSession& session, SceneObject& o, const engine::Size& win,
         const std::optional<std::pair<double, double>>& at = std::nullopt) {
    std::optional<engine::Vec2> p;
    if (at) {
        scrollOnto(o, win);
        const engine::Rect b = o.getWorldBoundingBox();
        p = engine::Vec2{b.minX() + at->first * b.size.width, b.minY() + at->second * b.size.height};
    } else {
        p = reachPoint(o, win);
    }
    if (!p) return false;
    session.touch(Phase::Began, 1, *p);
    session.stepFrames(1);
    session.touch(Phase::Ended, 1, *p);
    session.stepFrames(kSettleFrames);
    return true;
}

std::string dropCase(korvel::GameSession& session, const ReachCheck::Where& where, const ReachCheck::DropCase& c) {
    const std::string name = where.scene + ": " + c.pieceType + "#" + std::to_string(c.n);
    if (!enterFresh(session, where)) return name + ": the location could not be entered fresh";
    const engine::Size win = session.screenSize();
    auto piece = std::dynamic_pointer_cast<common::StaticNode>(find({c.pieceType, c.n}));
    if (!piece) return name + ": no such piece";
    std::shared_ptr<SceneObject> opener = c.openWith.empty() ? piece : find({c.openWith, 1});
    if (!opener) return name + ": no " + c.openWith + " to open it with";
    const auto open = [&] {
        for (int i = 0; i < c.opens; ++i)
            if (!tap(session, *opener, win, c.openAt)) return false;
        return true;
    };
    const std::string unopened = name + ": no touch reaches it to open it";
    std::shared_ptr<common::DynamicNode> item;
    if (c.item.empty()) {
        if (!open()) return unopened;
        for (auto& [k, o] : liveObjects())
            if (auto d = std::dynamic_pointer_cast<common::DynamicNode>(o); d && d->isItem() && d->holder() == piece) {
                item = d;
                break;
            }
        if (!item) return name + ": it holds no item to take out and put back";
        // Out onto the floor in front of the piece first, then back.
        if (!outInFront(session, *item, *piece, win))
            return name + ": no touch reaches its " + item->_typeName;
        if (item->holder() == piece) return name + ": its " + item->_typeName + " could not be taken out";
    } else {
        item = std::dynamic_pointer_cast<common::DynamicNode>(find({c.item, c.itemN}));
        if (!item) return name + ": no " + c.item + " to carry";
        if (!c.itemFrom.empty()) {
            // Shut in a drawer of its own: the drawer tapped open, what lies over the item
            // lifted off, and the item carried out by touch onto the floor in front.
            std::shared_ptr<SceneObject> from = find({c.itemFrom, c.itemFromN});
            if (!from) return name + ": no " + c.itemFrom + " holding the " + c.item;
            if (!tap(session, *from, win)) return name + ": no touch reaches the " + c.itemFrom + " to open it";
            if (!uncover(session, *item, win) || !outInFront(session, *item, *from, win) || item->holder() == from)
                return name + ": the " + c.item + " could not be taken out of the " + c.itemFrom;
        }
        // Brought onto the floor beside the piece, where a finger takes it.
        common::ZimoTool::instance().placeNodeSide(*piece, *item);
        session.stepFrames(kSettleFrames);
        // The piece opens once the item is at hand (opening another drawer may shut it).
        if (!open()) return unopened;
    }
    // Scrolled so that the piece is on screen; the item must be on screen with it.
    scrollOnto(*piece, win);
    const engine::Rect pb = piece->getWorldBoundingBox();
    const engine::Vec2 to{pb.minX() + c.atX * pb.size.width, pb.minY() + c.atY * pb.size.height};
    std::string offered;
    if (!carry(session, *item, to, win, &offered))
        return name + ": no touch reaches the " + describe(*item, korvel::StateDump::recordPaths()) + " to carry it";
    if (item->holder() != piece)
        return name + ": a " + item->_typeName + " carried onto it was not taken (" +
               (item->holder() ? "it went to " + item->holder()->_typeName : std::string("it fell to the floor")) +
               "; offered to " + (offered.empty() ? std::string("nothing") : offered) + ")";
    return "";
}

// Whether the piece is a door of a cupboard, a fridge or a cabinet: one that shuts things
// away behind it and opens on a tap (a door out of the location is not one).
bool isDoor(const SceneObject& o) {
    if (!dynamic_cast<const common::StaticNode*>(&o) || dynamic_cast<const common::EntranceDoor*>(&o)) return false;
    std::string type = o._typeName;
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type.find("door") != std::string::npos;
}

// Taps every door among the live objects that `which` accepts, as a child opens them.
// False when a tap took the game out of the location.
bool openDoors(korvel::GameSession& session, const std::function<bool(const Key&)>& which) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    const engine::Size win = session.screenSize();
    for (auto& [key, o] : liveObjects()) {
        if (!isDoor(*o) || !which(key) || o->_ignoreTouch || !shown(o.get()) || !o->isRunning()) continue;
        const std::optional<engine::Vec2> p = reachPoint(*o, win);
        if (!p) continue;
        session.touch(Phase::Began, 1, *p);
        session.stepFrames(1);
        session.touch(Phase::Ended, 1, *p);
        session.stepFrames(2);
        if (engine::Director::instance().getRunningScene() != scene) return false;
    }
    session.stepFrames(kSettleFrames);
    return true;
}

void readAgain(std::map<Key, std::string>& failed, const engine::Size& win) {
    for (auto it = failed.begin(); it != failed.end();) {
        std::shared_ptr<SceneObject> o = find(it->first);
        Reach reach;
        if (o) reach = readWalk(*o, win, {});
        it = o && (reach.sure || reach.underPile) ? failed.erase(it) : std::next(it);
    }
}

// Things shut away behind closed doors are reached once the doors are open: on a fresh
// copy, every door is opened by a tap and what failed is read again; then, for doors that
// only move aside (sliding panes, which cover one side or the other), one door at a time.
void openDoorsAndReadAgain(korvel::GameSession& session, const ReachCheck::Where& where,
                           std::map<Key, std::string>& failed) {
    const engine::Size win = session.screenSize();
    if (!enterFresh(session, where)) return;
    if (openDoors(session, [](const Key&) { return true; })) readAgain(failed, win);
    std::vector<Key> doors;
    for (auto& [key, o] : liveObjects())
        if (isDoor(*o)) doors.push_back(key);
    for (const Key& door : doors) {
        if (failed.empty() || !enterFresh(session, where)) return;
        if (openDoors(session, [&](const Key& k) { return k == door; })) readAgain(failed, win);
    }
}

}  // namespace

std::vector<std::string> ReachCheck::touches(korvel::GameSession& session, const Where& where) {
    std::vector<std::string> problems;
    if (!enter(session, where) || !root()->_fixedNode || !root()->_fixedNode->_bar)
        return {where.scene + ": the location could not be entered with its role bar"};
    if (where.roleBarShown) {
        if (!root()->_fixedNode->_bar->isVisible()) return {where.scene + ": the role bar is not shown on entry"};
    } else if (!hideRoleBar(session)) {
        if (!excepted(where.scene, "RoleBar", "touch"))
            problems.push_back(where.scene + ": a tap on the role bar's button does not hide the bar");
        root()->_fixedNode->toggleRoleBar();
    }
    const engine::Size win = session.screenSize();
    const korvel::StateDump::Paths paths = korvel::StateDump::recordPaths();
    std::vector<std::pair<Key, Probe>> unsure;
    std::map<Key, std::string> failed;
    for (const Key& key : targets()) {
        std::shared_ptr<SceneObject> o = find(key);
        if (!o) continue;
        const Reach reach = readWalk(*o, win, paths);
        if (reach.sure || reach.underPile) continue;
        std::string why;
        if (!reach.onScreen) why = "it never comes on screen";
        else if (!reach.hitAnywhere && reach.clipped > 0) why = "its holder's clip cuts it away everywhere";
        else if (!reach.hitAnywhere && reach.missed > 0) why = "its own hit test refuses every point of its box";
        else if (!reach.hitAnywhere) why = "no touch hits it (its picture is transparent everywhere)";
        else if (!reach.coveredBy.empty()) {
            auto most = std::max_element(reach.coveredBy.begin(), reach.coveredBy.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
            why = "covered by " + most->first;
        } else if (reach.unsure.empty()) {
            why = "it turns away every touch that reaches it (canBeTouch)";
        } else {
            std::set<std::string> front;
            for (const Probe& p : reach.unsure)
                for (const Key& k : p.maybe) front.insert(k.type);
            why = "a piece in front takes every touch (";
            for (const std::string& t : front) why += (why.back() == '(' ? "" : ", ") + t;
            why += ")";
        }
        failed[key] = "touch never reaches " + describe(*o, paths) + ": " + why;
        for (const Probe& p : reach.unsure) unsure.push_back({key, p});
    }
    for (const auto& [key, probe] : unsure)
        if (failed.count(key) && touchReaches(session, where, key, probe)) failed.erase(key);
    if (!failed.empty()) openDoorsAndReadAgain(session, where, failed);
    for (const auto& [key, text] : failed)
        if (!excepted(where.scene, key.type, "touch")) problems.push_back(where.scene + ": " + text);
    return problems;
}

std::vector<std::string> ReachCheck::drops(korvel::GameSession& session, const Where& where) {
    std::vector<std::string> problems;
    for (const DropCase& c : dropCases()) {
        if (c.scene != where.scene || (!c.entry.empty() && c.entry != where.params) ||
            excepted(c.scene, c.pieceType, "drop") ||
            excepted(c.scene, c.pieceType + "#" + std::to_string(c.n), "drop"))
            continue;
        if (std::string p = dropCase(session, where, c); !p.empty()) problems.push_back(p);
    }
    return problems;
}

const std::vector<ReachCheck::Exception>& ReachCheck::exceptions() {
    static const std::vector<Exception> list = {
        {"Garage", "D_vehicle_suvs", "touch",
         "parked in a bay of the carousel car park that is off screen: it comes into view when the carousel turns"},
        {"Garage", "D_vehicle_excavator", "touch",
         "parked in a side bay of the carousel car park: only the vehicle of the bay in view lifts out, and the "
         "carousel turns it into view"},
        {"Garage", "D_vehicle_truck", "touch",
         "parked in a bay of the carousel car park that is off screen: it comes into view when the carousel turns"},
        {"Garage", "D_vehicle_tyre", "touch",
         "the tyres of vehicles in the carousel's off-screen bays, and of the sports car, locked in the equipment "
         "library (whose body's box holds its wheels besides)"},
        // The equipment library's sliding door opens only once the ball maze's star has been
        // won and let go on it: until then what the library holds is locked away.
        {"Garage", "D_aerocraft", "touch", "locked in the equipment library until the ball maze is won"},
        {"Garage", "D_clothes", "touch", "locked in the equipment library until the ball maze is won"},
        {"Garage", "D_glasses", "touch", "locked in the equipment library until the ball maze is won"},
        {"Garage", "D_vehicle_sportscar", "touch", "locked in the equipment library until the ball maze is won"},
        {"Park", "S_grass1", "touch", "the layout puts this tuft above the screen's top edge, and the park does not "
                                      "scroll upwards"},
        {"Park", "S_nest", "touch", "the nest sits inside the big tree's crown, whose taps read its picture's "
                                    "alpha; the stand-in crown is solid"},
        {"diyroom", "S_texture", "touch",
         "walls and floors answer only in decoration mode, which the catalogue opens; play leaves them alone"},
        {"Nursery", "S_nail", "touch", "a nail is covered by the towel it holds: it takes no tap, only the towel let go on it"},
        {"select", "S_lamp", "touch",
         "the gate's four lamps hang at y 750, above the top of a 720-point-high screen, and the hub does not "
         "scroll upwards; they come into view on a taller screen"},
    };
    return list;
}

const std::vector<ReachCheck::DropCase>& ReachCheck::dropCases() {
    static const std::vector<DropCase> list = {
        // The nursery's cabinet drawers take back the toys they hold; both basins a baby
        // bottle.
        {.scene = "Nursery", .pieceType = "S_drawer", .opens = 1, .item = "D_drumstick", .atY = 0.3,
         .why = "the wash stand's thin drawer: a drumstick, as thin as it takes", .itemFrom = "S_drawer", .itemFromN = 4},
        {.scene = "Nursery", .pieceType = "S_drawer", .n = 2, .opens = 1, .atY = 0.3, .why = "the cabinet's top drawer"},
        {.scene = "Nursery", .pieceType = "S_drawer", .n = 3, .opens = 1, .atY = 0.3, .why = "the cabinet's middle drawer"},
        {.scene = "Nursery", .pieceType = "S_drawer", .n = 4, .opens = 1, .atY = 0.3, .why = "the cabinet's bottom drawer"},
        {.scene = "Nursery", .pieceType = "S_sink", .item = "D_cup", .atY = 0.62, .why = "the wash stand's basin, above its drawer"},
        {.scene = "Nursery", .pieceType = "S_sink", .n = 2, .item = "D_cup", .why = "the big desk's basin"},
        // The host furniture: the big cabinet takes back a fruit on a shelf.
        {.scene = "Nursery", .pieceType = "S_cabinet3", .atX = 0.3, .atY = 0.45, .why = "the big cabinet"},
        // The sky garden's café cabinet: a tap behind its right glass door opens it, and
        // the counter's mug goes onto that compartment's lower shelf.
        {.scene = "select", .pieceType = "S_coffee_cabinet", .opens = 1, .item = "D_cup", .itemN = 2,
         .atX = 350.0 / 410, .atY = 30.0 / 220, .why = "the café cabinet's inner shelf", .entry = {{"nowIndex", 4}},
         .openAt = std::pair{350.0 / 410, 60.0 / 220}},
        // The arcade's juice bar: a coin goes onto the storage cabinet's middle shelf.
        {.scene = "gamingshop", .pieceType = "S_cabinet1", .item = "D_coin", .atX = 0.4, .atY = 0.3,
         .why = "the juice bar's cabinet"},
    };
    static const std::vector<DropCase> all = [] {
        std::vector<DropCase> cases = list;
        for (DropCase& c : shopDropCases()) cases.push_back(std::move(c));
        for (DropCase& c : supermarketDropCases()) cases.push_back(std::move(c));
        return cases;
    }();
    return all;
}

}  // namespace reliability
