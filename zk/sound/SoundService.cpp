/*
 * Keeps a table of plays by handle and moves them along on the time handed to advance(), whether
 * or not the audio backend has a file for them. Starting a play looks up its manifest entry and
 * file, adds it to the table and records an event; each frame then steps its position, marks and
 * fade, drops ended plays and passes gain and pan to the backend. Marks, finish and fade callbacks
 * and the event observer all run through invoke(), which counts their depth. While that count is
 * above zero no entry is erased, so pointers to plays held by the calling code stay valid even if
 * a callback stops or starts sounds.
 */
#include "zk/sound/SoundService.h"

#include <algorithm>
#include <cmath>

#include "engine/ErrorHandler.h"
#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"

namespace zk {
namespace {

// Tolerance for comparing positions built from summed frame steps with marks and lengths.
constexpr double kEpsilon = 1e-9;

bool finite(double v) { return std::isfinite(v); }

}  // namespace

SoundService::SoundService() : SoundService(SoundManifest::embedded()) {}

SoundService::SoundService(SoundManifest manifest) : _manifest(std::move(manifest)) {}

// Silences the backend only: no Stop events are recorded and no finish callbacks run.
SoundService::~SoundService() {
    for (auto& [handle, play] : _plays) stopAudio(play);
}

// --- plays -------------------------------------------------------------------------------------

SoundHandle SoundService::play(SoundKind kind, std::string_view id, std::optional<bool> loop) {
    // Music ids need musicKey before the manifest knows them, so they take the other path; effect
    // and voice ids are looked up as they are.
    if (kind == SoundKind::Music) return playMusicBackground(id, loop);
    const SoundInfo* info = _manifest.find(kind, id);
    if (!info) {
        missing(kind, id);
        return kEmptySoundHandle;
    }
    return start(kind, std::string(id), *info, loop.value_or(info->loop), 1.0);
}

// The play keeps the id as the caller gave it, not the manifest key, so events and log lines show
// "005" rather than "bgm26102005".
SoundHandle SoundService::playMusicBackground(std::string_view id, std::optional<bool> loop) {
    const auto key = SoundManifest::musicKey(id);
    const SoundInfo* info = key ? _manifest.find(SoundKind::Music, *key) : nullptr;
    if (!info) {
        missing(SoundKind::Music, id);
        return kEmptySoundHandle;
    }
    return start(SoundKind::Music, std::string(id), *info, loop.value_or(info->loop), 1.0);
}

// Starts the tracks together, looping and at volume 0, so that a caller can fade in the ones it
// wants. The result has one handle per path in the same order, with kEmptySoundHandle for an empty
// or unknown path, so index i of the result always belongs to paths[i]. A set that was already
// playing is stopped first.
std::vector<SoundHandle> SoundService::playMultipleMusic(const std::vector<std::string>& paths) {
    stopMultipleMusic();
    std::vector<SoundHandle> handles;
    handles.reserve(paths.size());
    for (const std::string& path : paths) {
        if (path.empty()) {
            handles.push_back(kEmptySoundHandle);
            continue;
        }
        const auto key = SoundManifest::musicKey(path);
        const SoundInfo* info = key ? _manifest.find(SoundKind::Music, *key) : nullptr;
        if (!info) {
            missing(SoundKind::Music, path);
            handles.push_back(kEmptySoundHandle);
            continue;
        }
        const SoundHandle handle = start(SoundKind::Music, path, *info, true, 0.0);
        find(handle)->inMusicSet = true;
        handles.push_back(handle);
    }
    _musicSet = handles;
    return handles;
}

void SoundService::stopMultipleMusic() {
    // The list is taken out before anything stops, since each stop can run the observer, which may
    // itself call back into the service.
    const std::vector<SoundHandle> set = std::move(_musicSet);
    _musicSet.clear();
    for (SoundHandle handle : set) stopSound(handle);
}

void SoundService::stopMusic() {
    // Handles are collected first and stopped afterwards, so music that an observer starts in
    // answer to a Stop event is not stopped as well. Tracks of playMultipleMusic are left to
    // stopMultipleMusic.
    std::vector<SoundHandle> music;
    for (const auto& [handle, play] : _plays) {
        if (play.playing && play.kind == SoundKind::Music && !play.inMusicSet) music.push_back(handle);
    }
    for (SoundHandle handle : music) stopSound(handle);
}

void SoundService::unloadMusics() {
    // This event belongs to no single play, so it carries only time, type and kind.
    SoundEvent event;
    event.time = _time;
    event.type = SoundEventType::Unload;
    event.kind = SoundKind::Music;
    record(std::move(event));
    engine::AudioBackend::current().unloadMusic();
}

void SoundService::releaseIdle() { engine::AudioBackend::current().releaseIdle(); }

bool SoundService::has(SoundKind kind, std::string_view id) const {
    if (kind != SoundKind::Music) return _manifest.find(kind, id) != nullptr;
    const auto key = SoundManifest::musicKey(id);
    return key && _manifest.find(SoundKind::Music, *key) != nullptr;
}

// Common end of every way to start a sound; the caller has already found the manifest entry.
// Handles only count up, so the order of _plays is the order of starting, which the "since"
// queries rely on.
SoundHandle SoundService::start(SoundKind kind, const std::string& id, const SoundInfo& info, bool loop,
                                double volume) {
    // Inside a callback, code further up the stack may still hold a pointer to an ended play, so
    // old entries are then left for a later purge.
    if (_callbackDepth == 0) purge();
    const SoundFiles::Entry& file = _files.find(kind, id);
    const SoundHandle handle = _nextHandle++;
    SoundPlay& play = _plays[handle];
    play.kind = kind;
    play.id = id;
    // The decoded length of the file wins over the manifest's, so that marks and the end of the
    // play match what is heard.
    play.duration = file.seconds.value_or(info.duration);
    play.loop = loop;
    play.volume = volume;
    if (!file.path.empty()) {
        engine::AudioBackend& audio = engine::AudioBackend::current();
        play.audio = kind == SoundKind::Music ? audio.playMusic(file.path, loop, volume) : audio.play(file.path, loop, volume);
    }
    record(SoundEventType::Play, handle, &play, volume, play.duration);
    return handle;
}

void SoundService::missing(SoundKind kind, std::string_view id) {
    // The kind is part of the key, so an id missing both as an effect and as a voice is logged
    // once for each.
    std::string key = std::string(soundKindName(kind)) + ":" + std::string(id);
    if (!_reportedMissing.insert(std::move(key)).second) return;
    engine::Log::debug(std::string("sound: no ") + soundKindName(kind) + " \"" + std::string(id) +
                       "\" in the manifest; it plays nothing");
}

// --- one play ----------------------------------------------------------------------------------

SoundPlay* SoundService::find(SoundHandle handle) {
    // An ended play counts as gone although its entry may stay until the next purge. Methods that
    // take a handle therefore do nothing for a stopped, finished or unknown one.
    const auto it = _plays.find(handle);
    return it != _plays.end() && it->second.playing ? &it->second : nullptr;
}

const SoundPlay* SoundService::find(SoundHandle handle) const {
    const auto it = _plays.find(handle);
    return it != _plays.end() && it->second.playing ? &it->second : nullptr;
}

// Marks the play as ended without erasing it, so the caller's reference survives the observer that
// record() may run. A running fade is dropped without its done callback. onFinish is left to the
// caller: stopSound clears it, stepPosition takes it out to run it.
void SoundService::end(SoundHandle handle, SoundPlay& play, SoundEventType type) {
    stopAudio(play);
    play.playing = false;
    play.fade.reset();
    play.marks.clear();
    record(type, handle, &play);
}

void SoundService::stopSound(SoundHandle handle) {
    SoundPlay* play = find(handle);
    if (!play) return;
    // A sound stopped by hand does not run its finish callback; only one that reaches its end
    // does.
    play->onFinish = nullptr;
    end(handle, *play, SoundEventType::Stop);
}

void SoundService::setCurrentTime(SoundHandle handle, double seconds) {
    SoundPlay* play = find(handle);
    if (!play) return;
    // std::clamp lets a NaN through, because every comparison with it is false, so it has to be
    // refused before the clamp.
    if (!finite(seconds)) {
        engine::Log::warning("sound: setCurrentTime with a time that is not a number; ignored");
        return;
    }
    play->position = std::clamp(seconds, 0.0, play->duration);
    // Tells a stepPosition that is running further up the stack to give up the rest of its step.
    // Without it, that step would overwrite the position just set.
    ++play->seeks;
    if (play->audio) engine::AudioBackend::current().seek(play->audio, play->position);
    record(SoundEventType::Seek, handle, play, play->position);
}

void SoundService::setTimeCallback(SoundHandle handle, double seconds, Callback fn, bool once) {
    SoundPlay* play = find(handle);
    if (!play || !fn) return;
    if (!finite(seconds) || seconds < 0) {
        engine::Log::warning("sound: setTimeCallback with a time that is negative or not a number; ignored");
        return;
    }
    // Marks may be added from a mark's own callback, which can move the vector's contents;
    // stepPosition finds marks by this id instead of keeping a pointer.
    play->marks.push_back({_nextMark++, seconds, once, std::move(fn)});
}

void SoundService::clearTimeCallback(SoundHandle handle) {
    if (SoundPlay* play = find(handle)) play->marks.clear();
}

void SoundService::setFinishCallback(SoundHandle handle, Callback fn) {
    if (SoundPlay* play = find(handle)) play->onFinish = std::move(fn);
}

void SoundService::voiceFadeTo(SoundHandle handle, double volume, double seconds) {
    fadeTo(handle, volume, seconds, {});
}

void SoundService::voiceFadeIn(SoundHandle handle, double seconds) {
    SoundPlay* play = find(handle);
    if (!play) return;
    play->fade.reset();
    // fadeTo starts from the current volume, so setting it to 0 first makes the fade run from
    // silence.
    play->volume = 0;
    fadeTo(handle, 1, seconds, {});
}

void SoundService::voiceFadeOut(SoundHandle handle, double seconds, Callback done) {
    fadeTo(handle, 0, seconds, std::move(done));
}

// A new fade replaces the running one, whose done callback is then never called. The new one
// starts at the volume reached so far, so there is no jump.
void SoundService::fadeTo(SoundHandle handle, double volume, double seconds, Callback done) {
    SoundPlay* play = find(handle);
    if (!play) return;
    if (!finite(volume) || !finite(seconds)) {
        engine::Log::warning("sound: a fade with a volume or time that is not a number; ignored");
        return;
    }
    const double target = std::clamp(volume, 0.0, 1.0);
    play->fade.reset();
    // With no time to fade over, the volume jumps to the target and done runs before this call
    // returns, not in the next frame.
    if (seconds <= 0) {
        play->volume = target;
        record(SoundEventType::Fade, handle, play, target, 0);
        record(SoundEventType::Volume, handle, play, target);
        if (done) invoke(done);
        return;
    }
    play->fade = SoundPlay::Fade{play->volume, target, seconds, 0, std::move(done)};
    record(SoundEventType::Fade, handle, play, target, seconds);
}

// --- positional sound --------------------------------------------------------------------------

void SoundService::setSoundAreaCenter(engine::Vec2 listener) {
    _listener = listener;
}

void SoundService::setSoundArea(SoundHandle handle, engine::Vec2 source) {
    setSoundArea(handle, source, defaultNearDistance(), defaultFarDistance());
}

void SoundService::setSoundArea(SoundHandle handle, engine::Vec2 source, double nearDistance, double farDistance) {
    SoundPlay* play = find(handle);
    if (!play) return;
    if (!finite(source.x) || !finite(source.y) || !finite(nearDistance) || !finite(farDistance)) {
        engine::Log::warning("sound: a sound area with a value that is not a number; ignored");
        return;
    }
    play->area = SoundArea{source, nearDistance, farDistance};
    // Built by hand because the shorter record() has no place for the area. The value is the
    // attenuation at the listener's present position.
    SoundEvent event;
    event.time = _time;
    event.type = SoundEventType::Area;
    event.kind = play->kind;
    event.id = play->id;
    event.handle = handle;
    event.value = attenuation(handle);
    event.area = play->area;
    record(std::move(event));
}

void SoundService::stopSoundArea(SoundHandle handle) {
    SoundPlay* play = find(handle);
    if (!play || !play->area) return;
    play->area.reset();
    record(SoundEventType::AreaStop, handle, play, 1);
}

void SoundService::setScreenWidth(double width) {
    if (!finite(width) || width <= 0) {
        engine::Log::warning("sound: a screen width that is not a positive number; ignored");
        return;
    }
    _screenWidth = width;
}

// --- lengths -----------------------------------------------------------------------------------

double SoundService::soundDuration(std::string_view id, double fallback) const {
    // An id known both as an effect and as a voice gives the effect's length; an id that is
    // neither is tried as music.
    for (SoundKind kind : {SoundKind::Effect, SoundKind::Voice}) {
        if (_manifest.find(kind, id)) return soundDuration(kind, id, fallback);
    }
    return soundDuration(SoundKind::Music, id, fallback);
}

double SoundService::soundDuration(SoundKind kind, std::string_view id, double fallback) const {
    if (kind == SoundKind::Music) {
        const auto key = SoundManifest::musicKey(id);
        const SoundInfo* info = key ? _manifest.find(SoundKind::Music, *key) : nullptr;
        // The fallback is only for ids the manifest lacks; a file without a manifest entry is not
        // looked for.
        return info ? _files.find(kind, id).seconds.value_or(info->duration) : fallback;
    }
    const SoundInfo* info = _manifest.find(kind, id);
    return info ? _files.find(kind, id).seconds.value_or(info->duration) : fallback;
}

double SoundService::bgmDuration(std::string_view idOrFile) const {
    return soundDuration(SoundKind::Music, idOrFile, SoundManifest::kDefaultMusicSeconds);
}

// --- state -------------------------------------------------------------------------------------

bool SoundService::isPlaying(SoundHandle handle) const {
    return find(handle) != nullptr;
}

double SoundService::currentTime(SoundHandle handle) const {
    const SoundPlay* play = find(handle);
    return play ? play->position : 0;
}

double SoundService::volume(SoundHandle handle) const {
    const SoundPlay* play = find(handle);
    return play ? play->volume : 0;
}

// Falls off in a straight line between the two distances: with near 100 and far 300, a source 150
// away gives (300 - 150) / 200 = 0.75. The two checks before the division leave only near < d <
// far, so the divisor is above zero even if the distances were given equal or swapped.
double SoundService::attenuation(SoundHandle handle) const {
    const SoundPlay* play = find(handle);
    if (!play) return 0;
    if (!play->area) return 1;
    const double d = play->area->source.distance(_listener);
    if (d <= play->area->nearDistance) return 1;
    if (d >= play->area->farDistance) return 0;
    return (play->area->farDistance - d) / (play->area->farDistance - play->area->nearDistance);
}

double SoundService::gain(SoundHandle handle) const {
    return volume(handle) * attenuation(handle);
}

// The horizontal offset as a share of the far distance, negative to the left: a source 150 to the
// right with far 300 gives 0.5. Without an area, or with a far distance of 0 or less, the sound
// stays in the middle.
double SoundService::pan(SoundHandle handle) const {
    const SoundPlay* play = find(handle);
    if (!play || !play->area || !(play->area->farDistance > 0)) return 0;
    return std::clamp((play->area->source.x - _listener.x) / play->area->farDistance, -1.0, 1.0);
}

std::size_t SoundService::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(_plays.begin(), _plays.end(), [](const auto& entry) { return entry.second.playing; }));
}

std::vector<SoundService::EndlessPlay> SoundService::endlessPlaysSince(SoundHandle first) const {
    std::vector<EndlessPlay> out;
    for (auto it = _plays.lower_bound(first); it != _plays.end(); ++it) {
        const SoundPlay& play = it->second;
        if (!play.playing || play.inMusicSet) continue;
        // A mark that is not "once" counts as endless because its callback may seek back each
        // time, which keeps a play going that has no loop flag.
        const bool seeksBack = std::any_of(play.marks.begin(), play.marks.end(), [](const SoundPlay::Mark& m) { return !m.once; });
        // Music is listed even when it does not loop. Tracks of playMultipleMusic were skipped
        // above.
        if (play.kind == SoundKind::Music || play.loop || seeksBack) out.push_back({it->first, play.kind, play.id});
    }
    return out;
}

// Unlike endlessPlaysSince, this includes the tracks of playMultipleMusic. The last value is the
// volume the play is heading for: the fade's target, or the present volume when none runs.
std::vector<SoundService::MusicPlay> SoundService::musicPlaysSince(SoundHandle first) const {
    std::vector<MusicPlay> out;
    for (auto it = _plays.lower_bound(first); it != _plays.end(); ++it) {
        const SoundPlay& play = it->second;
        if (!play.playing || play.kind != SoundKind::Music) continue;
        out.push_back({it->first, play.id, play.volume, play.fade ? play.fade->to : play.volume});
    }
    return out;
}

// --- clock -------------------------------------------------------------------------------------

void SoundService::advance(double dt) {
    // A nested advance would step plays that the outer one is in the middle of stepping.
    if (_callbackDepth > 0) {
        engine::Log::warning("sound: advance called from a sound callback; ignored");
        return;
    }
    if (!finite(dt) || dt < 0) {
        engine::Log::warning("sound: advance with a step that is negative or not a number; ignored");
        return;
    }
    // The clock moves first, so every event of this frame carries the time of the frame's end, not
    // the exact moment at which a mark was crossed.
    _time += dt;
    // Plays started by callbacks during this frame begin moving in the next one.
    std::vector<SoundHandle> handles;
    handles.reserve(_plays.size());
    for (const auto& [handle, play] : _plays) {
        if (play.playing) handles.push_back(handle);
    }
    // Each step looks its handle up again, so a play stopped by an earlier callback in this frame
    // is passed over. The position goes before the fade: a play that ends here takes no fade step.
    for (SoundHandle handle : handles) {
        stepPosition(handle, dt);
        stepFade(handle, dt);
    }
    purge();
    syncAudio();
}

// Volume, fade, area and listener changes reach the backend here, once per frame, rather than in
// the setters.
void SoundService::syncAudio() {
    engine::AudioBackend& audio = engine::AudioBackend::current();
    for (const auto& [handle, play] : _plays) {
        if (!play.audio) continue;
        audio.setGain(play.audio, gain(handle));
        audio.setPan(play.audio, pan(handle));
    }
    audio.update();
}

void SoundService::stopAudio(SoundPlay& play) {
    if (!play.audio) return;
    engine::AudioBackend::current().stop(play.audio);
    // Clearing the id makes a second call harmless, which matters as the destructor and reset()
    // also go over plays that have already ended.
    play.audio = 0;
}

// Moves one play by dt, a pass of the loop for each run through the sound. With length 2, looping,
// at 1.9 and dt 0.25, the first pass fires marks up to 2 and leaves 0.15; the second starts at 0
// and ends at 0.15. A step longer than the whole sound goes round several times and fires a
// repeating mark each time.
void SoundService::stepPosition(SoundHandle handle, double dt) {
    double remaining = dt;
    for (;;) {
        SoundPlay* play = find(handle);
        if (!play) return;
        const double from = play->position;
        const double to = from + remaining;
        const double segmentEnd = std::min(to, play->duration);

        // Marks this step crosses, in time order (then in the order they were set).
        std::vector<std::pair<double, std::uint64_t>> due;
        for (const SoundPlay::Mark& mark : play->marks) {
            // A mark exactly at the starting position does not fire: it was handled by the step
            // that got there, or the playback was moved onto it by a seek.
            if (mark.time > from && mark.time <= segmentEnd + kEpsilon) due.emplace_back(mark.time, mark.id);
        }
        std::sort(due.begin(), due.end());
        const std::uint64_t seeks = play->seeks;
        // A mark reached within the tolerance counts as passed: the position never falls back
        // below it, or it would fire again in the next frame.
        double reached = to;
        for (const auto& [markTime, markId] : due) {
            play = find(handle);
            // The last callback or observer stopped the play or moved it. A mark at 4 whose
            // callback seeks to 1 leaves the position at 1; the rest of the step is dropped and
            // the next frame goes on from there.
            if (!play || play->seeks != seeks) return;
            const auto it = std::find_if(play->marks.begin(), play->marks.end(),
                                         [id = markId](const SoundPlay::Mark& m) { return m.id == id; });
            if (it == play->marks.end()) continue;  // cleared by an earlier callback
            // Copied, because a once mark is erased before it runs and the callback may clear or
            // add marks, either of which would destroy or move the original.
            const Callback fn = it->fn;
            if (it->once) play->marks.erase(it);
            // The callback sees the mark's own time from currentTime(), not the end of the frame.
            play->position = markTime;
            reached = std::max(reached, markTime);
            record(SoundEventType::Mark, handle, play, markTime);
            invoke(fn);
            play = find(handle);
            if (!play || play->seeks != seeks) return;
        }

        if (to < play->duration - kEpsilon) {
            play->position = reached;
            return;
        }
        if (!play->loop) {
            play->position = play->duration;
            // Taken out and run last, after the play has ended and its End event is recorded, so
            // the callback finds isPlaying() false and can start the next sound.
            const Callback onFinish = std::move(play->onFinish);
            play->onFinish = nullptr;
            end(handle, *play, SoundEventType::End);
            if (onFinish) invoke(onFinish);
            return;
        }
        // What is left after the end carries over into the next round, so a loop does not drift by
        // part of a frame each time.
        remaining = to - play->duration;
        play->position = 0;
        if (remaining <= kEpsilon) return;
    }
}

void SoundService::stepFade(SoundHandle handle, double dt) {
    SoundPlay* play = find(handle);
    if (!play || !play->fade) return;
    SoundPlay::Fade& fade = *play->fade;
    fade.elapsed += dt;
    if (fade.elapsed < fade.seconds - kEpsilon) {
        // A fade from 1 to 0 over 2 s stands at 1 + (0 - 1) * (0.5 / 2) = 0.75 after half a
        // second.
        play->volume = fade.from + (fade.to - fade.from) * (fade.elapsed / fade.seconds);
        return;
    }
    play->volume = fade.to;
    // Moved out before the reset destroys it. The fade is gone by the time done runs, so the
    // callback may start a new one on the same play.
    const Callback done = std::move(fade.done);
    play->fade.reset();
    record(SoundEventType::Volume, handle, play, play->volume);
    if (done) invoke(done);
}

// --- log, errors -------------------------------------------------------------------------------

void SoundService::record(SoundEventType type, SoundHandle handle, const SoundPlay* play, double value,
                          double seconds) {
    SoundEvent event;
    event.time = _time;
    event.type = type;
    event.handle = handle;
    event.value = value;
    event.seconds = seconds;
    if (play) {
        event.kind = play->kind;
        event.id = play->id;
    }
    record(std::move(event));
}

void SoundService::record(SoundEvent event) {
    _events.push_back(std::move(event));
    if (!_observer) return;
    // Both the observer and the event are copied: the observer may replace itself, and a sound
    // call it makes records further events, which can move the contents of _events.
    const Observer observer = _observer;
    const SoundEvent copy = _events.back();
    invoke([&] { observer(copy); });
}

// Every callback goes through here. An exception is caught and reported instead of passing up
// through a half-done frame step, and the depth is counted down again afterwards. While it is
// above zero, advance() and reset() refuse to run and start() does not purge.
void SoundService::invoke(const Callback& fn) {
    ++_callbackDepth;
    try {
        fn();
    } catch (...) {
        reportError(std::current_exception());
    }
    --_callbackDepth;
}

void SoundService::reportError(std::exception_ptr error) {
    if (_errorHook) {
        try {
            _errorHook(error);
        } catch (...) {
            engine::Log::error("sound: the error hook failed while reporting a callback's error");
        }
        return;
    }
    // Thrown again so that the exception is the current one while describeCurrent runs.
    try {
        std::rethrow_exception(error);
    } catch (...) {
        engine::ErrorHandler::report(engine::ErrorHandler::describeCurrent(engine::DispatchKind::Update, nullptr));
    }
}

// Erases entries, so it must run only when no caller still holds a pointer to a play; both callers
// see to that through _callbackDepth.
void SoundService::purge() {
    std::erase_if(_plays, [](const auto& entry) { return !entry.second.playing; });
}

// Stops everything without events or callbacks and forgets the log, the clock and the file
// lookups. The observer, the error hook and the screen width stay as they are.
void SoundService::reset() {
    if (_callbackDepth > 0) {
        engine::Log::warning("sound: reset called from a sound callback; ignored");
        return;
    }
    for (auto& [handle, play] : _plays) stopAudio(play);
    _plays.clear();
    _musicSet.clear();
    // Numbering starts again, so a handle kept from before the reset may name a different play
    // afterwards.
    _nextHandle = 1;
    _nextMark = 1;
    _time = 0;
    _listener = {};
    _events.clear();
    _reportedMissing.clear();
    _files.clear();
}

// --- the process-wide service ------------------------------------------------------------------

// Never destroyed: scenes still torn down at exit (the director's) stop their sounds through it,
// whatever the order in which the process's statics go.
SoundService& sound() {
    static SoundService* service = new SoundService;
    return *service;
}

SoundChannel& soundEffect() {
    return sound().effects();
}

SoundChannel& soundVoice() {
    return sound().voices();
}

}  // namespace zk
