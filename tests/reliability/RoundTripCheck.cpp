#include "reliability/RoundTripCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <functional>
#include <map>
#include <set>

#include "apps/korvel/StateDump.h"
#include "common/layers/BaseMainLayer.h"
#include "common/layers/WorldRoot.h"
#include "common/objects/DynamicNode.h"
#include "common/objects/RoleNode.h"
#include "common/objects/SceneObject.h"
#include "common/records/Params.h"
#include "common/records/Record.h"
#include "common/records/SavedLayouts.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "locations/korvel_mall/app/gamingshop/node/S_automatic_road.h"
#include "locations/korvel_mall/app/toyshop/node/S_train.h"
#include "reliability/RoundTripRules.h"

namespace reliability {
namespace {

using common::Record;
using common::SceneObject;

// Within this distance in world units an object counts as back at its place.
constexpr double kSamePlace = 1;

using Paths = korvel::StateDump::Paths;

// Every record of the running location's saved layout and of the character table, with
// its path ("3/0", "roles/2"), as the state dump names them.
Paths recordPaths() { return korvel::StateDump::recordPaths(); }

// Whether the object stands in the world (below the world root, not in its screen-fixed
// layer with the bars).
bool inWorld(const engine::Node& o, const common::WorldRoot& root) {
    for (const engine::Node* p = o.getParent(); p; p = p->getParent()) {
        if (p == &root) return true;
        if (p == root._fixedNode.get()) return false;
    }
    return false;
}

// Whether neither the object nor anything it stands in is moving or carried by a finger.
bool standsStill(const engine::Node& o, const common::WorldRoot& root) {
    const engine::Node* carried[] = {root.carried(1), root.carried(2), root.carried(-1)};
    for (const engine::Node* n = &o; n && n != &root; n = n->getParent()) {
        if (n->getNumberOfRunningActions() > 0) return false;
        for (const engine::Node* c : carried)
            if (c == n) return false;
    }
    return true;
}

// Whether a piece moves the object on its own clock, with no action of the object's: a
// rider of the arcade's belt steps along it every frame (the belt's ride loop), saved as it
// goes, and rides on after a reload.
bool carriedAlong(const engine::Node& o) {
    const auto* belt = dynamic_cast<const korvel_mall::gamingshop::S_automatic_road*>(o.getParent());
    const auto* thing = dynamic_cast<const common::DynamicNode*>(&o);
    return belt && thing && belt->isRiding(*thing);
}

// Whether the object stands in (or is) the toy shop's train while the train stands away from
// its saved place: a running train saves its place every tenth of a second and its brake
// slides it on after the last save, so it comes back, with all it draws, where it was saved.
bool inTrainAwayFromItsSave(const engine::Node& o, const common::WorldRoot& root) {
    for (const engine::Node* n = &o; n && n != &root; n = n->getParent()) {
        const auto* train = dynamic_cast<const korvel_mall::toyshop::S_train*>(n);
        if (!train || !train->_myInfo) continue;
        const engine::Vec2 saved = common::Params::point(train->_myInfo->params, "position", train->getPosition());
        return std::hypot(saved.x - train->getPositionX(), saved.y - train->getPositionY()) > kSamePlace;
    }
    return false;
}

// The records the location keeps now below root, and those of the characters that stand
// in it, with all they hold.
std::set<const Record*> keptRecords(const common::RecordPtr& root) {
    std::set<const Record*> kept;
    std::function<void(const Record&, int)> walk = [&](const Record& r, int depth) {
        if (depth > Record::kMaxDepth || !kept.insert(&r).second) return;
        for (const auto& c : r.child)
            if (c) walk(*c, depth + 1);
    };
    if (root) walk(*root, 0);
    const common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer();
    for (const auto& r : common::SavedLayouts::instance().roles())
        if (r && layer && layer->showsRole(*r)) walk(*r, 0);
    return kept;
}

// Whether a child can see the object: nothing it stands in is hidden, and no clipping
// holder's window cuts it away whole.
bool shown(const engine::Node& o, const common::WorldRoot& root) {
    if (!o.isVisible()) return false;
    const engine::Rect box = o.getWorldBoundingBox();
    for (const engine::Node* p = o.getParent(); p && p != &root; p = p->getParent()) {
        if (!p->isVisible()) return false;
        if (std::optional<engine::Rect> window = p->childrenWindow(); window && !window->intersectsRect(box))
            return false;
    }
    return true;
}

std::string pointText(const engine::Vec2& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
    return buf;
}

std::string keyOf(const SceneObject& o) {
    if (const auto* role = dynamic_cast<const common::RoleNode*>(&o)) return o._typeName + " \"" + role->_name + "\"";
    return o._typeName;
}

using Seen = RoundTripCheck::Seen;
using SeenByKey = std::map<std::string, std::vector<const Seen*>>;

double distance(const engine::Vec2& a, const engine::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Pairs each thing of before that stood still with one that stands still now within a unit
// of where it belongs, as many pairs as the places allow (a largest matching, each trying
// its nearest first): things lying close together, candies side by side on a strip, then
// never take each other's places so that one is left over. The pairs found leave byKey;
// the things of before without one are returned, in their order.
std::vector<const Seen*> notBackInPlace(const std::vector<Seen>& before, SeenByKey& byKey) {
    SeenByKey stillByKey;
    for (const Seen& b : before)
        if (b.still) stillByKey[b.key].push_back(&b);
    std::set<const Seen*> placed;
    for (auto& [key, still] : stillByKey) {
        std::vector<const Seen*>& candidates = byKey[key];
        // For each one of before, the candidates within a unit, nearest (then of the same
        // record path) first.
        std::vector<std::vector<std::size_t>> near(still.size());
        for (std::size_t i = 0; i < still.size(); ++i) {
            for (std::size_t j = 0; j < candidates.size(); ++j)
                if (candidates[j]->still && distance(candidates[j]->place, still[i]->expected()) <= kSamePlace)
                    near[i].push_back(j);
            std::stable_sort(near[i].begin(), near[i].end(), [&](std::size_t x, std::size_t y) {
                const double dx = distance(candidates[x]->place, still[i]->expected());
                const double dy = distance(candidates[y]->place, still[i]->expected());
                if (dx != dy) return dx < dy;
                return candidates[x]->path == still[i]->path && candidates[y]->path != still[i]->path;
            });
        }
        // Augmenting paths: a candidate taken can be handed on when its holder has another.
        std::vector<int> takenBy(candidates.size(), -1);
        std::vector<char> tried;
        std::function<bool(std::size_t)> take = [&](std::size_t i) {
            for (std::size_t j : near[i]) {
                if (tried[j]) continue;
                tried[j] = 1;
                if (takenBy[j] < 0 || take(static_cast<std::size_t>(takenBy[j]))) {
                    takenBy[j] = static_cast<int>(i);
                    return true;
                }
            }
            return false;
        };
        for (std::size_t i = 0; i < still.size(); ++i) {
            if (near[i].empty()) continue;
            tried.assign(candidates.size(), 0);
            take(i);
        }
        std::vector<const Seen*> left;
        for (std::size_t j = 0; j < candidates.size(); ++j) {
            if (takenBy[j] >= 0) placed.insert(still[static_cast<std::size_t>(takenBy[j])]);
            else left.push_back(candidates[j]);
        }
        candidates = std::move(left);
    }
    // In the order of before, with the moving ones where they stood.
    std::vector<const Seen*> out;
    for (const Seen& b : before)
        if (!placed.count(&b)) out.push_back(&b);
    return out;
}

}  // namespace

namespace {

// A node without content, the last child of the location's scene: the scene's exit hooks
// reach it after every other node's, so the location it sees is the one as left (a piece
// that tidies itself up as the location is left has done so).
class ExitProbe : public engine::Node {
public:
    explicit ExitProbe(std::function<void()> seen) : _seen(std::move(seen)) {}
    void onExitTransitionDidStart() override {
        if (_seen) _seen();
        engine::Node::onExitTransitionDidStart();
    }

private:
    std::function<void()> _seen;
};

}  // namespace

RoundTripCheck::RoundTripCheck(std::string scene)
    : _scene(std::move(scene)), _listenerKey("reliability.roundTrip." + _scene) {
    engine::Director::instance().addFrameListener(_listenerKey, [this](double) {
        engine::Director& d = engine::Director::instance();
        engine::ScenePtr s = d.getRunningScenePtr();
        if (!s || s->getName() != _scene) return;
        // A frame with a scene change under way that has not reached the location's
        // exit hooks yet: what moves now is seen moving.
        if (d.isInTransition()) {
            if (s->isEnterTransitionFinished()) look();
            return;
        }
        // Each instance of the location gets its probe once it is entered. The scene may
        // outlive the check: the probe then does nothing.
        if (_probed.lock() == s) return;
        _probed = s;
        std::weak_ptr<RoundTripCheck*> self = _self;
        s->addChild(std::make_shared<ExitProbe>([self] {
            if (auto alive = self.lock()) (*alive)->lookAsLeft();
        }));
    });
}

RoundTripCheck::~RoundTripCheck() { engine::Director::instance().removeFrameListener(_listenerKey); }

void RoundTripCheck::look() {
    engine::ScenePtr s = engine::Director::instance().getRunningScenePtr();
    if (!s || s->getName() != _scene || !common::ZimoTool::instance().layoutRoot()) return;
    _looked = true;
    _lookedAt = s;
    _layoutKey = common::ZimoTool::instance().layoutKey();
    _layoutRoot = common::ZimoTool::instance().layoutRoot();
    _before = objects();
}

void RoundTripCheck::lookAsLeft() {
    // The exit hooks stop what was moving: whatever the last look before them saw moving
    // counts as moving.
    // Without such a look (a change with no frame and no look() before it) there is
    // nothing to tell what was moving: the leave is not compared.
    if (!_looked || _lookedAt.lock() != engine::Director::instance().getRunningScenePtr()) return;
    std::set<const Record*> moving;
    for (const Seen& b : _before)
        if (!b.still) moving.insert(b.record.get());
    look();
    for (Seen& b : _before)
        if (moving.count(b.record.get())) b.still = false;
}

void RoundTripCheck::forget() {
    _looked = false;
    _lookedAt.reset();
    _layoutRoot.reset();
    _before.clear();
}

void RoundTripCheck::comeBack(std::vector<std::string>& problems) {
    const bool another = _lookedAt.lock() != engine::Director::instance().getRunningScenePtr();
    if (_looked && another && _layoutKey == common::ZimoTool::instance().layoutKey()) {
        // The layout as it was stored on leaving, and the characters that still stand here.
        const std::set<const Record*> kept = keptRecords(_layoutRoot);
        std::vector<Seen> expected;
        for (Seen& b : _before)
            if (kept.count(b.record.get())) expected.push_back(std::move(b));
        for (std::string& line : missing(expected, objects())) problems.push_back(std::move(line));
    }
    forget();
    for (std::string& line : outOfReach()) problems.push_back(std::move(line));
}

std::vector<RoundTripCheck::Seen> RoundTripCheck::objects() {
    std::vector<Seen> out;
    common::ZimoTool& zt = common::ZimoTool::instance();
    const common::WorldRoot* root = zt.rootNode();
    if (!root) return out;
    const Paths paths = recordPaths();
    for (const auto& o : zt.builtObjects()) {
        if (!o->isRunning() || !o->_myInfo || !o->getParent()) continue;
        auto path = paths.find(o->_myInfo.get());
        if (path == paths.end() || !inWorld(*o, *root)) continue;
        out.push_back({keyOf(*o), path->second,
                       root->convertToNodeSpace(o->getParent()->convertToWorldSpace(o->getPosition())),
                       standsStill(*o, *root) && !carriedAlong(*o) && !inTrainAwayFromItsSave(*o, *root),
                       o->_myInfo, RoundTripRules::placeOnEntering(*o, *root)});
    }
    return out;
}

std::vector<std::string> RoundTripCheck::missing(const std::vector<Seen>& before, const std::vector<Seen>& after) {
    std::vector<std::string> lines;
    SeenByKey byKey;
    for (const Seen& a : after) byKey[a.key].push_back(&a);
    // What stood still must be back at its place; the rest (and what moves now) only has to
    // be there. Places are matched first, so a moving one does not take another's match.
    std::vector<const Seen*> unplaced = notBackInPlace(before, byKey);
    // Then a moving one on either side stands for one that is not back at its place: for
    // what stood still the nearest that moves now, first; then for what was moving one of
    // its own record path, and last the nearest left. In that order a moving thing does not
    // take the match another needs (records may come back in another order).
    auto standIn = [&](const Seen& b, bool samePath) {
        auto& candidates = byKey[b.key];
        auto pick = candidates.end();
        double best = std::numeric_limits<double>::infinity();
        for (auto it = candidates.begin(); it != candidates.end(); ++it)
            if ((!b.still || !(*it)->still) && (!samePath || (*it)->path == b.path)) {
                const double d = std::hypot((*it)->place.x - b.expected().x, (*it)->place.y - b.expected().y);
                if (d < best) best = d, pick = it;
            }
        if (pick == candidates.end()) return false;
        candidates.erase(pick);
        return true;
    };
    std::vector<const Seen*> stillLeft, movingLeft;
    for (const Seen* b : unplaced) (b->still ? stillLeft : movingLeft).push_back(b);
    std::vector<const Seen*> lost, movingRest;
    for (const Seen* b : stillLeft)
        if (!standIn(*b, false)) lost.push_back(b);
    for (const Seen* b : movingLeft)
        if (!standIn(*b, true)) movingRest.push_back(b);
    for (const Seen* b : movingRest)
        if (!standIn(*b, false)) lost.push_back(b);
    for (const Seen* b : lost) {
        auto& candidates = byKey[b->key];
        // The nearest one names where it went.
        auto pick = candidates.end();
        double best = std::numeric_limits<double>::infinity();
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            const double d = std::hypot((*it)->place.x - b->expected().x, (*it)->place.y - b->expected().y);
            if (d < best) best = d, pick = it;
        }
        std::string line = "\"" + b->key + "\" (record " + b->path + ") was at " + pointText(b->place) +
                           " in the world when the location was left";
        if (b->placeOnEntering) line += " (the game's rules put it at " + pointText(*b->placeOnEntering) + " on entering)";
        if (pick == candidates.end()) line += " and did not come back";
        else {
            line += " and came back at " + pointText((*pick)->place) + " (record " + (*pick)->path + ")";
            candidates.erase(pick);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> RoundTripCheck::outOfReach() {
    std::vector<std::string> lines;
    common::ZimoTool& zt = common::ZimoTool::instance();
    const common::WorldRoot* root = zt.rootNode();
    if (!root || root->getScaleX() == 0 || root->getScaleY() == 0) return lines;
    const engine::Size win = engine::Director::instance().getWinSize();
    const double sx = root->getScaleX(), sy = root->getScaleY();
    // What some scroll brings on screen, in world units.
    const double left = -root->maxX / sx, right = (win.width - root->minX) / sx;
    const double lowest = -root->maxY / sy;
    const Paths paths = recordPaths();
    for (const auto& o : zt.builtObjects()) {
        if (!o->isRunning() || !o->_myInfo || !(o->isItem() || o->isRole())) continue;
        auto path = paths.find(o->_myInfo.get());
        if (path == paths.end() || !inWorld(*o, *root) || !shown(*o, *root) || !standsStill(*o, *root)) continue;
        // A thing that lies on another movable thing (food on a plate) comes along when a
        // finger takes that one: it is within reach when the thing that carries it is.
        const engine::Node* reached = o.get();
        while (const auto* carrier = dynamic_cast<const common::DynamicNode*>(reached->getParent()))
            reached = carrier;
        const engine::Rect box = reached->getWorldBoundingBox();
        const engine::Vec2 low = root->convertToNodeSpace(box.origin);
        const engine::Vec2 high = root->convertToNodeSpace({box.maxX(), box.maxY()});
        const double middle = (low.x + high.x) / 2;
        std::string where;
        if ((middle < left || middle > right) && !RoundTripRules::reachedThroughItsCarrier(*o, *root, left, right))
            where = "beyond the ends of the world a scroll brings on screen";
        else if (high.y <= lowest) where = "below the lowest line a finger reaches";
        if (where.empty()) continue;
        char box_text[96];
        std::snprintf(box_text, sizeof box_text, "[%.1f, %.1f to %.1f, %.1f]", low.x, low.y, high.x, high.y);
        const auto* holder = dynamic_cast<const SceneObject*>(o->getParent());
        lines.push_back("\"" + keyOf(*o) + "\" (record " + path->second + ") lies " + where + " on " +
                        (holder ? "\"" + holder->_typeName + "\"" : std::string("the floor")) + ": its box " +
                        box_text + " in the world, the reachable world " + pointText({left, lowest}) + " to x " +
                        std::to_string(static_cast<long>(right)));
    }
    return lines;
}

}  // namespace reliability
