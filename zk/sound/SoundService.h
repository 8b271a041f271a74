#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "zk/sound/SoundChannel.h"
#include "zk/sound/SoundEvent.h"
#include "zk/sound/SoundFiles.h"
#include "zk/sound/SoundManifest.h"
#include "zk/sound/SoundPlay.h"

namespace zk {

// The game's sounds: effects, voices and music by id, each play addressed by a handle.
//
// Reaching it: zk::sound() is the process-wide service built from the compiled-in manifest;
// zk::soundEffect() and zk::soundVoice() are its effect and voice channels:
//     SoundHandle h = zk::soundEffect().play("sfx26105023", false);
//     zk::sound().setTimeCallback(h, 4.9, [h] { zk::sound().setCurrentTime(h, 0.612); });
//     zk::sound().playMusicBackground("005");
// Tests make their own SoundService from a manifest text.
//
// Unknown ids and dead handles. An id the manifest does not list plays nothing and returns the
// empty handle 0 (one debug line per id). Every call on the empty handle, or on a handle whose play
// has been stopped or has ended, does nothing; queries on it answer 0 / false.
//
// Clock. Nothing plays by itself: the host calls advance(dt) once per frame and every position,
// loop, fade, time callback and finish callback moves on that clock only. A play started during a
// frame is at 0 s until the next advance. In one advance each play moves by dt, in start order:
//   - Time callbacks: a mark at t fires in the frame whose step takes the position from p0 to p1
//     with p0 < t <= p1 (1e-9 s of tolerance, so a mark on an exact frame time fires in that
//     frame). Marks a step crosses fire in time order, and while one runs the position reads t.
//     If a callback seeks (setCurrentTime) or stops the play, the rest of that frame's step is
//     dropped: after a seek the position is exactly the target. So a mark at 4.9 s that seeks to
//     0.612 s fires again after ceil(4.288 × 60) = 258 frames of 1/60 s. A seek is a jump: the
//     marks it passes over do not fire. The fourth argument of setTimeCallback false = the mark
//     fires at every crossing; true = only at the first.
//   - End: a play that is not looping ends in the frame that reaches its length; marks up to the
//     end fire first, then an End event and its finish callback. A looping play wraps to 0 and
//     keeps the remainder of the step (tracks started together stay in step); it never ends by
//     itself. stopSound never runs the finish callback.
//   - Fades: linear from the volume at the call to the target over their seconds, one step per
//     frame (a 1 s fade from 0 reads k/60 after k frames); 0 s sets the volume at once. A new fade
//     replaces a running one, starting from the volume reached (the replaced fade's end callback
//     is dropped). A play at volume 0 keeps playing. voiceFadeIn starts from 0; voiceFadeOut ends
//     at 0 and keeps the play; its callback runs when the fade completes (at once for 0 s), never
//     after a stop or a replacement.
//
// Music. playMusicBackground(id) starts a new play at every call ("005" names the file
// "bgm26102005", see SoundManifest). playMultipleMusic(paths) starts one set of tracks: all at
// volume 0, looping, started in the same frame so they stay in step; "" (or an unknown path)
// gives the empty handle for its slot. A new set replaces the old one (the old tracks stop).
// stopMultipleMusic stops the set, stopMusic every background play (not the set). unloadMusics
// records an Unload event and tells the backend to let go of the music files no play uses; it
// stops nothing. Music files are streamed by the backend (AudioBackend::playMusic).
//
// Positional sounds. setSoundArea(h, source, near, far) makes a play's output follow its distance
// d to the listener (setSoundAreaCenter; the last point set counts): 1 for d <= near, 0 for
// d >= far, (far − d) / (far − near) between. Omitted distances are near = screen width / 2 + 200
// and far = screen width + 400 (840 and 1680 on the 1280-point screen). stopSoundArea(h) ends the
// attenuation; the play goes on at its volume. gain(h) = volume × attenuation is what a device
// would be given; the attenuation is computed when asked, so listener moves are not logged.
//
// Files and lengths. The manifest lists every sound the game has. A sound whose file is found
// under the resource root (SoundFiles says where) plays that file through the installed
// engine::AudioBackend, and the file's decoded length is the sound's length; without a file, or
// with one that cannot be decoded, the sound plays silently on the manifest's length (one log
// line per id). soundDuration(id, fallback) answers the fallback for an id without a sound;
// bgmDuration answers the 60 s music default for an unknown track.
//
// Log. events() holds every play, stop, natural end, seek, fired mark, fade, reached volume and
// positional change with the service time, kind, id and handle; an observer, when set, sees each
// event as it is added.
//
// Callbacks and errors. Time, finish and fade callbacks and the observer are std::function. An
// exception escaping one is caught where the service calls it, after the service's state for
// that step is complete, and handed to the error hook (setErrorHook); without a hook it goes to
// engine::ErrorHandler. advance() itself never throws and the frame goes on with the other plays.
// Callbacks may start, stop, seek, fade and set callbacks on any play, their own included.
//
// The audio backend follows the service, never the other way round: a play starts and stops its
// file there, a seek (a time callback's too) moves it, and after every advance each play's gain
// and pan are handed over. pan(h) is −1..1 from the source's x against the listener's, over the
// far distance; 0 without an area. Single-threaded.
class SoundService {
public:
    using Callback = std::function<void()>;
    using Observer = std::function<void(const SoundEvent&)>;
    using ErrorHook = std::function<void(std::exception_ptr)>;

    static constexpr double kDefaultScreenWidth = 1280;

    // A service with the compiled-in manifest.
    SoundService();
    explicit SoundService(SoundManifest manifest);
    ~SoundService();
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    SoundChannel& effects() { return _effects; }
    SoundChannel& voices() { return _voices; }
    const SoundManifest& manifest() const { return _manifest; }

    // --- plays --------------------------------------------------------------------------------
    // A new play of an effect, voice or music id; `loop` overrides the manifest's flag.
    SoundHandle play(SoundKind kind, std::string_view id, std::optional<bool> loop = std::nullopt);
    SoundHandle playMusicBackground(std::string_view id, std::optional<bool> loop = std::nullopt);
    std::vector<SoundHandle> playMultipleMusic(const std::vector<std::string>& paths);
    void stopMultipleMusic();
    void stopMusic();
    void unloadMusics();
    // Lets the backend go of the decoded sounds that no play uses (a location was left).
    void releaseIdle();

    // Whether an id (of that kind; a music id or track path for Music) has a sound.
    bool has(SoundKind kind, std::string_view id) const;

    // --- one play ----------------------------------------------------------------------------
    void stopSound(SoundHandle handle);
    void stopEffect(SoundHandle handle) { stopSound(handle); }
    // Moves the playback to `seconds`, clamped into the sound's length.
    void setCurrentTime(SoundHandle handle, double seconds);
    void setTimeCallback(SoundHandle handle, double seconds, Callback fn, bool once = false);
    // Removes every time callback of the play; it then plays on to its end.
    void clearTimeCallback(SoundHandle handle);
    // Replaces the play's finish callback.
    void setFinishCallback(SoundHandle handle, Callback fn);
    // volume is clamped into 0..1.
    void voiceFadeTo(SoundHandle handle, double volume, double seconds);
    void voiceFadeIn(SoundHandle handle, double seconds);
    void voiceFadeOut(SoundHandle handle, double seconds, Callback done = {});

    // --- positional sound ----------------------------------------------------------------------
    void setSoundAreaCenter(engine::Vec2 listener);
    engine::Vec2 soundAreaCenter() const { return _listener; }
    void setSoundArea(SoundHandle handle, engine::Vec2 source);
    void setSoundArea(SoundHandle handle, engine::Vec2 source, double nearDistance, double farDistance);
    void stopSoundArea(SoundHandle handle);
    // The screen width the default distances derive from (the screen model's V.w).
    void setScreenWidth(double width);
    double defaultNearDistance() const { return _screenWidth / 2 + 200; }
    double defaultFarDistance() const { return _screenWidth + 400; }

    // --- lengths -------------------------------------------------------------------------------
    // Length of an effect, voice or music id (or track path), else `fallback`.
    double soundDuration(std::string_view id, double fallback) const;
    // Length of an id of that kind only (music: an id or track path), else `fallback`.
    double soundDuration(SoundKind kind, std::string_view id, double fallback) const;
    // Length of a music id ("005"), file name ("bgm26102040") or path, else 60 s.
    double bgmDuration(std::string_view idOrFile) const;

    // --- state of a play (0 / false for a dead handle) -----------------------------------------
    bool isPlaying(SoundHandle handle) const;
    double currentTime(SoundHandle handle) const;
    double volume(SoundHandle handle) const;
    double attenuation(SoundHandle handle) const;
    double gain(SoundHandle handle) const;
    double pan(SoundHandle handle) const;
    std::size_t playingCount() const;

    // The handle the next play will get: plays started from now on have this one or a later one.
    SoundHandle nextHandle() const { return _nextHandle; }
    // A play still going that would never end by itself: a looping effect or voice, an effect or
    // voice whose repeating time callback can seek it back, or a background music play (not a
    // track of playMultipleMusic).
    struct EndlessPlay {
        SoundHandle handle = kEmptySoundHandle;
        SoundKind kind = SoundKind::Effect;
        std::string id;
    };
    // Those plays with a handle of at least `first`, in start order.
    std::vector<EndlessPlay> endlessPlaysSince(SoundHandle first) const;
    // A music play still going (a background play or a track of the set): its volume now
    // and the volume it is going to (a running fade's target, else the volume itself).
    struct MusicPlay {
        SoundHandle handle = kEmptySoundHandle;
        std::string id;
        double volume = 0;
        double target = 0;
    };
    // The music plays still going with a handle of at least `first`, in start order.
    std::vector<MusicPlay> musicPlaysSince(SoundHandle first) const;

    // --- clock ---------------------------------------------------------------------------------
    // Moves every play on by dt seconds (one frame). A negative or non-finite dt is ignored with a
    // warning; a call from inside one of the service's callbacks is ignored likewise.
    void advance(double dt);
    double time() const { return _time; }

    // --- log, observer, errors -----------------------------------------------------------------
    const std::vector<SoundEvent>& events() const { return _events; }
    void clearEvents() { _events.clear(); }
    void setObserver(Observer observer) { _observer = std::move(observer); }
    void setErrorHook(ErrorHook hook) { _errorHook = std::move(hook); }

    // Back to the state of a new service: no plays, empty log, clock 0, handles from 1, listener
    // at (0, 0). The manifest, screen width, observer and error hook stay. Ignored (with a
    // warning) inside a callback.
    void reset();

private:
    SoundPlay* find(SoundHandle handle);
    const SoundPlay* find(SoundHandle handle) const;
    SoundHandle start(SoundKind kind, const std::string& id, const SoundInfo& info, bool loop, double volume);
    void missing(SoundKind kind, std::string_view id);
    void end(SoundHandle handle, SoundPlay& play, SoundEventType type);
    void stepPosition(SoundHandle handle, double dt);
    void stepFade(SoundHandle handle, double dt);
    void fadeTo(SoundHandle handle, double volume, double seconds, Callback done);
    void record(SoundEventType type, SoundHandle handle, const SoundPlay* play, double value = 0,
                double seconds = 0);
    void record(SoundEvent event);
    void invoke(const Callback& fn);
    void reportError(std::exception_ptr error);
    void purge();
    void stopAudio(SoundPlay& play);
    void syncAudio();

    SoundManifest _manifest;
    SoundChannel _effects{*this, SoundKind::Effect};
    SoundChannel _voices{*this, SoundKind::Voice};

    std::map<SoundHandle, SoundPlay> _plays;  // ordered by handle = start order
    std::vector<SoundHandle> _musicSet;
    SoundHandle _nextHandle = 1;
    std::uint64_t _nextMark = 1;
    double _time = 0;
    int _callbackDepth = 0;

    engine::Vec2 _listener;
    double _screenWidth = kDefaultScreenWidth;

    std::vector<SoundEvent> _events;
    Observer _observer;
    ErrorHook _errorHook;
    std::set<std::string, std::less<>> _reportedMissing;
    mutable SoundFiles _files;
};

// The process-wide sound service and its channels.
SoundService& sound();
SoundChannel& soundEffect();
SoundChannel& soundVoice();

}  // namespace zk
