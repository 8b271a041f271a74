/*
 * Helpers for geometry, changes of parent, pictures, sound and festivals, most of them working
 * straight on the node or point they are given. The one thing kept here between calls is the fixed
 * date: setDate and clearDate write it, and the festival tests read it through today, which asks
 * the system clock when none is set. Sound, scene changes and the frame cache go through shared
 * services instead.
 */
#include "common/tool/Tool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "common/layers/WorldRoot.h"
#include "common/objects/SceneObject.h"
#include "common/scenes/SceneRouter.h"
#include "common/tool/PictureNumber.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/Spawn.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/SpriteFrameCache.h"
#include "zk/sound/SoundService.h"

namespace common {
namespace {

struct FixedDate {
    bool set = false;
    int year = 0, month = 0, day = 0;
};

// One instance for the whole program, made on first use; setDate, clearDate and today share it.
FixedDate& fixedDate() {
    static FixedDate d;
    return d;
}

void today(int& y, int& m, int& d) {
    if (fixedDate().set) {
        y = fixedDate().year;
        m = fixedDate().month;
        d = fixedDate().day;
        return;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months from 0.
    y = tm.tm_year + 1900;
    m = tm.tm_mon + 1;
    d = tm.tm_mday;
}

// Day number of a date, for differences between dates.
long dayNumber(int y, int m, int d) {
    // Counting days from one fixed start keeps differences right across a month's end: 1 April
    // minus 30 March is 2. The date must be a real one.
    return static_cast<long>(std::chrono::sys_days(std::chrono::year(y) / std::chrono::month(static_cast<unsigned>(m)) /
                                                    std::chrono::day(static_cast<unsigned>(d)))
                                 .time_since_epoch()
                                 .count());
}

// Easter Sunday of the Gregorian calendar (anonymous algorithm).
void easterSunday(int y, int& month, int& day) {
    // Integer division throughout. For 2024: h = 4, l = 5 and m = 0, so the sum is 123; 123 / 31
    // gives month 3, and 123 % 31 + 1 gives day 31.
    int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    int m = (a + 11 * h + 22 * l) / 451;
    month = (h + l - 7 * m + 114) / 31;
    day = ((h + l - 7 * m + 114) % 31) + 1;
}

}  // namespace

// A node 80 high at scale 0.5, anchored at its middle, lies 0.5 * 80 * 0.5 = 20 above its bottom
// centre. Rotation is not counted.
engine::Vec2 Tool::getChangeAnchorOffset(const engine::Node& node, const engine::Vec2& anchor) {
    const engine::Vec2& own = node.getAnchorPoint();
    const engine::Size& s = node.getContentSize();
    return {(own.x - anchor.x) * s.width * node.getScaleX(), (own.y - anchor.y) * s.height * node.getScaleY()};
}

void Tool::limitNodePos(engine::Vec2& p, double minX, double maxX, std::optional<double> minY, std::optional<double> maxY) {
    // std::clamp is undefined when the bounds cross, so that case is taken first: bounds 60 and 40
    // give 50.
    auto clampAxis = [](double v, double lo, double hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
    p.x = clampAxis(p.x, minX, maxX);
    if (minY && maxY) p.y = clampAxis(p.y, *minY, *maxY);
    else if (minY) p.y = std::max(p.y, *minY);
    else if (maxY) p.y = std::min(p.y, *maxY);
}

void Tool::limitRect(engine::Vec2& p, const engine::Rect& r) { limitNodePos(p, r.minX(), r.maxX(), r.minY(), r.maxY()); }

void Tool::cascadeSetIgnoreDetect(engine::Node& node, bool flag) {
    if (auto* o = dynamic_cast<SceneObject*>(&node)) o->_ignoreDetect = flag;
    // The walk also passes through plain nodes, so scene objects hanging below them are reached.
    for (const auto& c : node.getChildren()) cascadeSetIgnoreDetect(*c, flag);
}

void Tool::setCascadeOpacity(engine::Node& node, bool on) {
    node.setCascadeOpacityEnabled(on);
    node.setCascadeColorEnabled(on);
}

std::shared_ptr<PictureNumber> Tool::loadNum(long long value, const std::string& imgPre, engine::Node& parent,
                                             const engine::Vec2& pos) {
    auto n = PictureNumber::create(imgPre, value);
    n->setPosition(pos);
    parent.addChild(n);
    return n;
}

void Tool::remove(const std::weak_ptr<engine::Node>& node) {
    // The locked pointer keeps the node alive until its removal is done.
    if (auto n = node.lock()) n->removeFromParent(true);
}

engine::MeshSpritePtr Tool::loadPolySprite(const std::string& picture, int columns, int rows) {
    return engine::MeshSprite::create(picture, columns, rows);
}

void Tool::changePolySprite(engine::MeshSprite& poly, int index, double offsetX, bool rightSide) {
    // Vertices are numbered from 1; an index outside the mesh is ignored.
    if (index < 1 || index > poly.vertexCount()) return;
    const double rest = poly.restPoint(index).x;
    const double middle = poly.getContentSize().width / 2;
    double x = rest + offsetX;
    // The limit is the middle, or the rest place if that already lies beyond it, so an offset of 0
    // never moves a vertex. On the left side, rest 20, middle 50 and offset 60 give 80, cut to 50.
    if (rightSide) x = std::max(x, std::min(rest, middle));
    else x = std::min(x, std::max(rest, middle));
    // The mesh takes offsets from rest, not places; the vertical offset stays as it was.
    poly.setOffset(index, {x - rest, poly.offset(index).y});
}

void Tool::resetParent(engine::Node& node, engine::Node& parent, double z, std::optional<double> scale) {
    auto* object = dynamic_cast<SceneObject*>(&node);
    // Read before the move, while getParent still gives the old parent.
    const bool leavesHolder = object && object->holder().get() == node.getParent();
    node.changeParentKeepingWorld(&parent, z);
    if (scale) node.setScale(*scale);
    // A scene object handed on from the holder it stood in belongs to what it now stands
    // in (the piece above its new parent, or the floor): its record follows it there when
    // it is next saved.
    if (leavesHolder && node.getParent() == &parent) object->setHolder(nullptr);
}

void Tool::changeAnchorP(engine::Node& node, const engine::Vec2& anchor) {
    // The node's lower-left corner in its parent's units, measured before and after the anchor
    // changes; the difference is added to the position. For an unscaled node 100 wide, going from
    // anchor x 0 to 0.5 shifts the corner left by 50, so the position moves right by 50.
    engine::Vec2 before = node.getParent() ? node.getParent()->convertToNodeSpace(node.convertToWorldSpace({0, 0}))
                                           : node.convertToWorldSpace({0, 0});
    node.setAnchorPoint(anchor);
    engine::Vec2 after = node.getParent() ? node.getParent()->convertToNodeSpace(node.convertToWorldSpace({0, 0}))
                                          : node.convertToWorldSpace({0, 0});
    node.setPosition(node.getPosition() + (before - after));
}

std::shared_ptr<engine::Node> Tool::createParticle(const std::string& name, engine::Node* parent, bool autoRemove,
                                                   bool followParent) {
    auto p = engine::ParticleSystem::create(name);
    p->setAutoRemoveOnFinish(autoRemove);
    p->setPositionType(followParent ? engine::ParticleSystem::PositionType::Grouped
                                    : engine::ParticleSystem::PositionType::Free);
    if (parent) parent->addChild(p);
    return p;
}

void Tool::loadCommonFloorPar(engine::Node& node) {
    engine::Node* parent = node.getParent();
    if (!parent) return;
    auto puff = createParticle("common_floorpar", parent);
    puff->setPosition(node.getPosition());
    // One step above the node's depth, so the puff is drawn in front of it.
    puff->setLocalZOrder(node.getLocalZOrder() + 1);
}

std::shared_ptr<engine::Sprite> Tool::addPicture(engine::Node& parent, const std::string& path,
                                                const engine::Vec2& position, double z) {
    auto s = engine::Sprite::create(path);
    s->setPosition(position);
    parent.addChild(s, z);
    return s;
}

void Tool::setEffect(int handle, const engine::Vec2& point, std::optional<double> nearDist, std::optional<double> farDist) {
    zk::SoundService& s = zk::sound();
    if (WorldRoot* root = ZimoTool::instance().rootNode()) {
        double scale = root->getScaleX() == 0 ? 1 : root->getScaleX();
        double half = engine::Director::instance().getWinSize().width / 2;
        // The world x at the middle of the screen: with the root at -300, a window 1000 wide and
        // scale 2 it is (300 + 500) / 2 = 400. Both y values are 0, so only the distance across
        // counts.
        s.setSoundAreaCenter({(-root->getPositionX() + half) / scale, 0});
    }
    // The distances count only as a pair; one given alone is passed over.
    if (nearDist && farDist) s.setSoundArea(handle, {point.x, 0}, *nearDist, *farDist);
    else s.setSoundArea(handle, {point.x, 0});
}

std::shared_ptr<engine::Node> Tool::loadMask(const engine::Size& size, const engine::Color3& rgb, int opacity) {
    auto mask = engine::LayerColor::create({rgb.r, rgb.g, rgb.b, 255}, size);
    mask->setAnchorPoint({0, 0});
    mask->setOpacity(opacity);
    return mask;
}

void Tool::removeAllFrames() { engine::SpriteFrameCache::instance().removeAllSpriteFrames(); }

// Christmas: 15 to 31 December. New Year: 1 to 7 January. Easter: Good Friday to Easter
// Monday.
bool Tool::isChristmas() {
    int y, m, d;
    today(y, m, d);
    return m == 12 && d >= 15;
}

bool Tool::isNewYear() {
    int y, m, d;
    today(y, m, d);
    return m == 1 && d <= 7;
}

bool Tool::isEaster() {
    int y, m, d;
    today(y, m, d);
    int em, ed;
    easterSunday(y, em, ed);
    long diff = dayNumber(y, m, d) - dayNumber(y, em, ed);
    // Easter Sunday is 0, so -2 is Good Friday and 1 is Easter Monday.
    return diff >= -2 && diff <= 1;
}

engine::ActionPtr Tool::flagAction(engine::Node& node, double a, double b, double c, double d, double e) {
    // Ends a swing already running, since two at once would both set the skew and scale.
    node.stopActionByTag(kFlagTag);
    // Both half-swings scale from the height at the time of the call: sy 2 with d 1 and e 1.02
    // swings between 2 and 2.04.
    const double sx = node.getScaleX(), sy = node.getScaleY();
    auto swing = engine::Repeat::forever(engine::Sequence::create(
        {engine::Spawn::create({engine::SkewTo::create(c, a, 0), engine::ScaleTo::create(c, sx, sy * d)}),
         engine::Spawn::create({engine::SkewTo::create(c, b, 0), engine::ScaleTo::create(c, sx, sy * e)})}));
    // The tag lets the next call find this swing and stop it.
    swing->setTag(kFlagTag);
    node.runAction(swing);
    return swing;
}

std::shared_ptr<engine::Node> Tool::loadChristmasDecorate(int kind, bool flag) {
    if (kind < 1 || kind > 4) {
        engine::Log::warning("garland kind " + std::to_string(kind) + " does not exist; kind 1 is shown");
        kind = 1;
    }
    auto garland = engine::Sprite::create("christmas/garland/" + std::to_string(kind) + ".png");
    // Held at the top edge, so the skew and stretch move the lower end.
    garland->setAnchorPoint({0.5, 1});
    if (flag) flagAction(*garland, -2, 2, 1.5, 1, 1.02);
    return garland;
}

std::string Tool::getNowFestival() { return isChristmas() ? "christmas" : ""; }

// Stays in force until clearDate; the values are stored unchecked.
void Tool::setDate(int year, int month, int day) { fixedDate() = {true, year, month, day}; }

// A default FixedDate has set false, so today reads the clock again.
void Tool::clearDate() { fixedDate() = {}; }

void Tool::enterSceneWithLoading(const std::string& scene, const nlohmann::json& params, const std::string& transition,
                                 double seconds, const engine::Color3& colour) {
    // Any transition other than "fade" switches with a fade of 0 seconds, whatever seconds says.
    double fade = transition == "fade" ? seconds : 0;
    SceneRouter::instance().enter(scene, params, fade, colour);
}

}  // namespace common
