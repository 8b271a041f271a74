#include "reliability/MonkeyPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "apps/korvel/GameSession.h"
#include "common/layers/BaseMainLayer.h"
#include "common/objects/SceneObject.h"
#include "common/records/Record.h"
#include "common/roles/RoleRoster.h"
#include "common/scenes/BaseScene.h"
#include "common/tool/ZimoTool.h"
#include "engine/Director.h"
#include "reliability/LayoutCheck.h"
#include "reliability/MonkeyLocations.h"

namespace reliability {
namespace {

using Phase = engine::TouchDispatcher::Phase;

std::string pointText(const engine::Vec2& p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f,%.0f", p.x, p.y);
    return buf;
}

// Frames to let a scene change finish before it counts as stuck.
constexpr int kSettleFrames = 600;

}  // namespace

MonkeyPlayer::MonkeyPlayer(korvel::GameSession& session, std::string scene, std::uint64_t seed)
    : _session(session), _scene(std::move(scene)), _seed(seed), _random(seed) {
    // The round-trip check runs unless KORVEL_MONKEY_ROUND_TRIP=0 turns it off (to time
    // random play without it, or to look at another invariant's failure alone).
    const char* roundTrip = std::getenv("KORVEL_MONKEY_ROUND_TRIP");
    if (!roundTrip || std::string(roundTrip) != "0") _roundTrip.emplace(_scene);
}

void MonkeyPlayer::note(std::string event) {
    _recent.push_back(std::to_string(_played) + ": " + std::move(event));
    if (_recent.size() > kRecentEvents) _recent.pop_front();
}

std::string MonkeyPlayer::recentEvents() const {
    std::string out = "seed " + std::to_string(_seed) + ", location \"" + _scene + "\", events before the failure:\n";
    for (const std::string& e : _recent) out += "  " + e + "\n";
    return out;
}

void MonkeyPlayer::steps(int frames) {
    _session.stepFrames(frames);
    // The saved layout to compare with on coming back is the location's own: once play
    // has gone through a door to another location, the layout key in use is that one's.
    if (inLocation()) _locationKey = common::ZimoTool::instance().layoutKey();
}

bool MonkeyPlayer::inLocation() const {
    engine::Director& d = engine::Director::instance();
    engine::Scene* s = d.getRunningScene();
    return s && !d.isInTransition() && s->getName() == _scene && dynamic_cast<common::BaseScene*>(s);
}

engine::Vec2 MonkeyPlayer::anywhere() {
    const engine::Size win = _session.screenSize();
    return {uniform(0, win.width), uniform(0, win.height)};
}

engine::Vec2 MonkeyPlayer::pickPoint() {
    if (uniform(0, 1) < 0.35) return anywhere();
    // Nothing moves between frames: the points of one frame serve every pick in it (a drag
    // or a two-finger gesture picks several before its first touch).
    engine::Director& d = engine::Director::instance();
    if (d.getFrameCount() != _centresFrame || d.getRunningScenePtr() != _centresScene.lock()) {
        _centresFrame = d.getFrameCount();
        _centresScene = d.getRunningScenePtr();
        _centres.clear();
        const engine::Size win = _session.screenSize();
        for (const auto& o : common::ZimoTool::instance().builtObjects()) {
            if (!o->isRunning() || !o->isVisible()) continue;
            engine::Vec2 c = o->getWorldBoundingBox().center();
            if (c.x >= 0 && c.x <= win.width && c.y >= 0 && c.y <= win.height) _centres.push_back(c);
        }
    }
    const std::vector<engine::Vec2>& centres = _centres;
    if (centres.empty()) return anywhere();
    engine::Vec2 c = centres[static_cast<std::size_t>(between(0, static_cast<int>(centres.size()) - 1))];
    return c + engine::Vec2{uniform(-12, 12), uniform(-12, 12)};
}

void MonkeyPlayer::tap() {
    const engine::Vec2 p = pickPoint();
    // Now and then the same spot is hammered.
    const int taps = uniform(0, 1) < 0.2 ? between(2, 8) : 1;
    note("tap " + pointText(p) + (taps > 1 ? " x" + std::to_string(taps) : ""));
    for (int i = 0; i < taps; ++i) {
        _session.touch(Phase::Began, 1, p);
        steps(between(1, 3));
        _session.touch(Phase::Ended, 1, p);
        steps(between(1, 2));
    }
}

void MonkeyPlayer::drag() {
    const engine::Vec2 from = pickPoint();
    const engine::Vec2 to = uniform(0, 1) < 0.5 ? pickPoint() : anywhere();
    const int moves = between(1, 20);
    const int hold = uniform(0, 1) < 0.2 ? between(10, 60) : 0;
    note("drag " + pointText(from) + " -> " + pointText(to) + " in " + std::to_string(moves) + " moves" +
         (hold ? ", held " + std::to_string(hold) + " frames first" : ""));
    _session.touch(Phase::Began, 1, from);
    steps(1 + hold);
    for (int i = 1; i <= moves; ++i) {
        _session.touch(Phase::Moved, 1, from + (to - from) * (static_cast<double>(i) / moves));
        steps(1);
    }
    _session.touch(Phase::Ended, 1, to);
    steps(1);
}

void MonkeyPlayer::twoFingers() {
    const engine::Vec2 a0 = pickPoint(), b0 = pickPoint();
    const engine::Vec2 a1 = anywhere(), b1 = uniform(0, 1) < 0.5 ? pickPoint() : anywhere();
    const int moves = between(1, 15);
    note("two fingers " + pointText(a0) + " -> " + pointText(a1) + " and " + pointText(b0) + " -> " +
         pointText(b1) + " in " + std::to_string(moves) + " moves");
    _session.touch(Phase::Began, 1, a0);
    if (uniform(0, 1) < 0.5) steps(between(1, 5));
    _session.touch(Phase::Began, 2, b0);
    steps(1);
    for (int i = 1; i <= moves; ++i) {
        const double t = static_cast<double>(i) / moves;
        _session.touch(Phase::Moved, 1, a0 + (a1 - a0) * t);
        _session.touch(Phase::Moved, 2, b0 + (b1 - b0) * t);
        steps(1);
    }
    // Either finger may lift first, at once or a little later.
    const int first = between(1, 2);
    _session.touch(Phase::Ended, first, first == 1 ? a1 : b1);
    if (uniform(0, 1) < 0.5) steps(between(1, 10));
    _session.touch(Phase::Ended, 3 - first, first == 1 ? b1 : a1);
    steps(1);
}

void MonkeyPlayer::back() {
    note("back");
    // The back key comes between frames: the scene change it asks for reaches the exit
    // hooks at the start of the next frame, before any frame could look at the location.
    if (_roundTrip) _roundTrip->look();
    _session.back();
    steps(1);
}

void MonkeyPlayer::wait() {
    const double r = uniform(0, 1);
    const int frames = r < 0.7 ? between(1, 10) : r < 0.95 ? between(10, 60) : between(60, 300);
    note("wait " + std::to_string(frames) + " frames");
    steps(frames);
}

void MonkeyPlayer::playOne() {
    const double r = uniform(0, 1);
    if (r < 0.36) tap();
    else if (r < 0.72) drag();
    else if (r < 0.82) twoFingers();
    else if (r < 0.985) wait();
    else back();
    ++_played;
}

void MonkeyPlayer::comeBack(std::vector<std::string>& problems) {
    engine::Director& d = engine::Director::instance();
    for (int i = 0; i < kSettleFrames && d.isInTransition(); ++i) steps(1);
    if (d.isInTransition()) {
        problems.push_back("a scene change did not finish in " + std::to_string(kSettleFrames) + " frames");
        return;
    }
    auto* scene = dynamic_cast<common::BaseScene*>(d.getRunningScene());
    const bool here = scene && scene->getName() == _scene;
    const std::string key = here ? common::ZimoTool::instance().layoutKey() : _locationKey;
    // The stored texts as play left them; read back as records only where they differ from
    // what the location builds.
    LayoutCheck::Texts savedText = LayoutCheck::storedText(key);
    // The reset button rebuilds the location from its shipped layout on purpose.
    if (here && scene->_isReset) {
        if (_roundTrip) _roundTrip->forget();
        note("(the location was rebuilt from its shipped layout)");
        return;
    }
    if (!here) {
        note("(left to \"" + (d.getRunningScene() ? d.getRunningScene()->getName() : std::string()) +
             "\"; entering again)");
        if (!_session.enter(_scene, MonkeyLocations::entryParams(_scene, _seed)) || !inLocation()) {
            problems.push_back("the location could not be entered again");
            return;
        }
    }
    ++_reentries;
    if (_roundTrip) _roundTrip->comeBack(problems);
    // A location of several floors may open on another floor than the one it was left on
    // (the mall hub opens on its default floor): what it built is then that floor's layout
    // as stored when play last left it.
    if (const std::string& nowKey = common::ZimoTool::instance().layoutKey(); nowKey != key)
        savedText = LayoutCheck::storedText(nowKey);
    if (LayoutCheck::inMemoryText().same(savedText)) return;
    const LayoutCheck::Records saved = LayoutCheck::readBack(savedText);
    const LayoutCheck::Records now = LayoutCheck::inMemory();
    // A location hands its owner out of the role bar whenever it is built: an owner
    // left in the bar comes back standing in the location.
    LayoutCheck::Records expected = saved;
    if (const common::BaseMainLayer* layer = common::ZimoTool::instance().mainLayer();
        layer && expected.roles.size() == now.roles.size())
        for (std::size_t i = 0; i < expected.roles.size(); ++i) {
            const nlohmann::json& r = expected.roles[i];
            if (!r.is_object() || r.contains("sceneId")) continue;
            auto rec = common::Record::fromJson(r, "monkey");
            if (rec && layer->isOwnerRole(std::atoi(common::RoleRoster::nameOf(*rec).c_str())))
                expected.roles[i] = now.roles[i];
        }
    if (now.layout != saved.layout)
        problems.push_back("entering again gave other records than were stored when leaving: " +
                           LayoutCheck::firstDifference(saved.layout, now.layout));
    if (now.roles != expected.roles)
        problems.push_back("entering again gave another character table than was stored when leaving: " +
                           LayoutCheck::firstDifference(expected.roles, now.roles));
}

std::vector<std::string> MonkeyPlayer::leaveAndComeBack() {
    std::vector<std::string> problems;
    note("leave for the location list");
    if (_roundTrip) _roundTrip->look();
    if (!_session.enter("locationList", nlohmann::json::object())) problems.push_back("cannot leave the location");
    else comeBack(problems);
    return problems;
}

std::vector<std::string> MonkeyPlayer::play(long events, int burst, const Check& check) {
    std::vector<std::string> problems;
    if (!inLocation() && (!_session.enter(_scene, MonkeyLocations::entryParams(_scene, _seed)) || !inLocation())) {
        problems.push_back("the location \"" + _scene + "\" could not be entered");
        return problems;
    }
    if (common::ZimoTool::instance().builtObjects().empty()) {
        problems.push_back("the location \"" + _scene + "\" has nothing in it to play with");
        return problems;
    }
    // Each kind of problem is reported once, with the events that led to it; play goes
    // on so that one fault does not hide the next.
    std::set<std::string> known;
    auto collect = [&](std::vector<std::string>& found) {
        for (std::string& p : found)
            if (known.insert(p).second) problems.push_back(p + "\n" + recentEvents());
        found.clear();
    };
    std::vector<std::string> found;
    check(found);
    collect(found);
    engine::ScenePtr scene = engine::Director::instance().getRunningScenePtr();
    auto cameBack = [&] {
        if (engine::Director::instance().getRunningScenePtr() == scene && inLocation()) return true;
        comeBack(found);
        collect(found);
        scene = engine::Director::instance().getRunningScenePtr();
        return inLocation();
    };
    while (_played < events && problems.size() < kMaxProblems) {
        const long end = std::min(events, _played + burst);
        while (_played < end) {
            playOne();
            if (!cameBack()) return problems;
        }
        // Two frames: the last release is handled and the layout flushed.
        steps(2);
        if (!cameBack()) return problems;
        check(found);
        collect(found);
    }
    return problems;
}

}  // namespace reliability
