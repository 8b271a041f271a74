#pragma once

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
    std::size_t collect();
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

    // The number of workers: the cores less one, at least one, at most kMaxWorkers.
    static constexpr int kMaxWorkers = 4;
    int workers() const { return static_cast<int>(threads_.size()); }

private:
    PictureLoader() = default;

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

    bool start();
    void work();
    // The queued job to decode next, or end() (called with the lock held).
    std::unordered_map<const Texture*, Job>::iterator next();
    void dropDone(std::vector<Done>& done);

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // workers: a job was queued, or the pool stops
    std::condition_variable finished_;  // main thread: a decode finished
    std::unordered_map<const Texture*, Job> queued_;
    std::unordered_set<const Texture*> busy_;
    std::vector<Done> done_;
    bool stopping_ = false;
    std::uint64_t frame_ = 0;  // main thread's count of frameDone calls
    std::vector<std::thread> threads_;
    bool started_ = false;  // main thread only
};

}  // namespace engine
