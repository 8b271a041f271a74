#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/resources/PngDecoder.h"

namespace engine {

class Texture;

// Decodes file pictures ahead, on a small pool of worker threads, so that drawing never
// waits for a PNG to inflate: a frame that meets a picture not decoded yet asks for it
// here and leaves it out, and draws it once it is ready, a frame or two later.
//
// Requests are served by need, then by order within it: pictures on screen (in the
// order they are drawn), then the scene's preload list (in its order), then pictures
// within a screen of the visible area (nearest first, so what lies ahead of a scroll
// comes before what it left behind). Requests for pictures on screen or near it last
// one frame: each frame asks again for what it still needs, so a picture scrolled far
// away before its turn is not decoded at all. The preload list's requests last until
// served or until cancelAll (the location is left).
//
// The main thread never waits for a worker to let go of the loader's lock (a worker may
// be put aside by the system while it holds it) and wakes them once a frame, not once a
// picture: requests and pictures to let go of are kept on the main thread and handed
// over when a frame begins or ends (collect, frameDone) and finds the lock free, else at
// the next. Only the calls that wait anyway (takeOver, cancelAll, waitIdle, and collect
// when asked to wait) take the lock whatever it costs. The workers let go of the
// pictures handed to them before they decode anything more.
//
// Workers only read files and fill new surfaces: a finished picture is handed to its
// texture on the main thread (collect), which is where the texture's pixels and the
// cache's byte count change. A texture that is gone by then (its location left) has
// its pixels dropped unseen. Every call but the workers' own is made on the main thread.
//
// When no worker thread can be started, requests are refused (request returns false)
// and callers decode on their own thread, as without the pool; this is logged once.
class PictureLoader {
public:
    enum class Need { OnScreen = 0, Preload = 1, Near = 2 };

    static PictureLoader& instance();
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Asks for a file picture's pixels (a texture that needs no decode is ignored);
    // asked again, it keeps the more urgent need and order and lasts another frame.
    // False when there are no workers: then the caller decodes it.
    bool request(const std::shared_ptr<Texture>& texture, Need need, double order);
    // Hands every finished decode to its texture. Returns how many were handed over.
    // When mayWait is false and a worker holds the lock, nothing is handed over now.
    std::size_t collect(bool mayWait = true);
    // Once a drawn frame: collect, and drop the on-screen and near requests that this
    // frame did not make again.
    void frameDone();
    // For a decode the caller cannot wait a frame for (a touch reading a pixel, a
    // snapshot): takes the texture's request out of the queue (the caller decodes it
    // then: nullopt), or waits for the worker decoding it and gives its result.
    std::optional<PngDecoder::Result> takeOver(const Texture& texture);
    // Drops every request not yet started.
    void cancelAll();
    // Waits until nothing is queued or under way, then collects (a shot of the screen,
    // tests, benchmarks).
    void waitIdle();
    // Requests queued or under way, and finished but not collected.
    std::size_t pending() const;
    // Lets go of a reference to a surface on a worker: handing a large picture's pages
    // back to the system takes a while (the longer the more threads the process runs),
    // which no frame and no entry need wait for. Without workers (none started yet, or
    // the loader already gone at exit) it is let go here.
    static void dispose(cairo_surface_t* surface);
    // Hands the free memory of the heaps back to the system (malloc_trim) on a worker,
    // after the surfaces given to dispose before; without workers, here.
    static void trimHeaps();

    // The number of workers: the cores less one, at least one, at most kMaxWorkers.
    static constexpr int kMaxWorkers = 4;
    int workers() const { return static_cast<int>(threads_.size()); }

private:
    PictureLoader();

    struct Job {
        std::weak_ptr<Texture> texture;
        std::string file;
        int width = 0;
        int height = 0;
        Need need = Need::OnScreen;
        double order = 0;
        std::uint64_t frame = 0;  // the frame that last asked, for on-screen and near needs
    };
    struct Done {
        std::weak_ptr<Texture> texture;
        PngDecoder::Result result;
    };

    struct Ask {
        std::weak_ptr<Texture> texture;
        Need need = Need::OnScreen;
        double order = 0;
    };

    bool start();
    void work();
    // Hands the main thread's requests and surfaces to let go of to the workers; when
    // mayWait is false, only if the lock is free now.
    void offer(bool mayWait);
    // Wakes the workers waiting for work (called without the lock).
    void wakeWorkers();
    // Queues a request (called with the lock held).
    void queue(const std::shared_ptr<Texture>& texture, Need need, double order);
    // The queued job to decode next, or end() (called with the lock held).
    std::unordered_map<const Texture*, Job>::iterator next();
    void dropDone(std::vector<Done>& done);

    mutable std::mutex mutex_;
    // Workers: a job was queued, or the pool stops. A count woken through, not a condition
    // variable: waking one never makes the main thread wait for a worker the system has
    // put aside (a condition variable's broadcast may wait for the waiters it woke before).
    std::atomic<std::uint32_t> wakes_{0};
    std::condition_variable finished_;  // main thread: a decode finished
    std::unordered_map<const Texture*, Job> queued_;
    std::unordered_set<const Texture*> busy_;
    std::vector<Done> done_;
    std::vector<cairo_surface_t*> disposals_;  // references for the workers to let go of
    int disposing_ = 0;                         // workers letting go of some now
    bool trimWanted_ = false;                   // a worker hands the heaps' free memory back
    bool stopping_ = false;
    std::uint64_t frame_ = 0;  // main thread's count of frameDone calls
    std::vector<std::thread> threads_;
    // Main thread only: what is not handed over yet.
    bool started_ = false;
    std::vector<Ask> asked_;
    std::vector<cairo_surface_t*> outgoing_;
    bool trimAsked_ = false;
};

}  // namespace engine
