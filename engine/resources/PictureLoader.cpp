#include "engine/resources/PictureLoader.h"

#include <cairo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/Log.h"
#include "engine/resources/Texture.h"

namespace engine {

namespace {
// The loader while it exists: pictures let go at exit, after it, are let go at once.
PictureLoader* gLoader = nullptr;
}  // namespace

PictureLoader::PictureLoader() { gLoader = this; }

PictureLoader& PictureLoader::instance() {
    static PictureLoader loader;
    return loader;
}

PictureLoader::~PictureLoader() {
    gLoader = nullptr;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    wakeWorkers();
    for (std::thread& t : threads_) t.join();
    for (cairo_surface_t* s : disposals_) cairo_surface_destroy(s);
    for (cairo_surface_t* s : outgoing_) cairo_surface_destroy(s);
    std::vector<Done> done;
    done.swap(done_);
    dropDone(done);
}

bool PictureLoader::start() {
    started_ = true;
    const unsigned cores = std::thread::hardware_concurrency();
    const int wanted = std::clamp(static_cast<int>(cores) - 1, 1, kMaxWorkers);
    try {
        for (int i = 0; i < wanted; ++i) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error& e) {
        Log::warning("picture decoding: " + std::to_string(wanted - workers()) + " of " + std::to_string(wanted) +
                     " worker threads could not be started (" + e.what() + ")" +
                     (threads_.empty() ? "; pictures are decoded as they are drawn" : ""));
    }
    return !threads_.empty();
}

bool PictureLoader::request(const std::shared_ptr<Texture>& texture, Need need, double order) {
    if (!texture || !texture->needsDecode()) return false;
    if (!started_) start();
    if (threads_.empty()) return false;
    // Handed to the workers once a frame (collect, frameDone): waking them for each
    // request would cost the main thread more than the request.
    asked_.push_back({texture, need, order});
    return true;
}

void PictureLoader::offer(bool mayWait) {
    if (asked_.empty() && outgoing_.empty() && !trimAsked_) return;
    // A worker holding the lock may have been put aside by the system for a while: the
    // main thread does not wait for it, and hands the requests over on a later call.
    std::unique_lock lock(mutex_, std::defer_lock);
    if (mayWait) lock.lock();
    else if (!lock.try_lock()) return;
    for (Ask& ask : asked_) {
        std::shared_ptr<Texture> texture = ask.texture.lock();
        if (!texture || !texture->needsDecode()) continue;
        queue(texture, ask.need, ask.order);
    }
    asked_.clear();
    disposals_.insert(disposals_.end(), outgoing_.begin(), outgoing_.end());
    outgoing_.clear();
    trimWanted_ = trimWanted_ || trimAsked_;
    trimAsked_ = false;
    lock.unlock();
    wakeWorkers();
}

void PictureLoader::wakeWorkers() {
    wakes_.fetch_add(1, std::memory_order_release);
    wakes_.notify_all();
}

void PictureLoader::queue(const std::shared_ptr<Texture>& texture, Need need, double order) {
    const Texture* key = texture.get();
    if (busy_.contains(key)) return;
    for (const Done& d : done_)
        if (d.texture.lock() == texture) return;
    auto [it, fresh] = queued_.try_emplace(key);
    Job& job = it->second;
    if (fresh || job.texture.lock() != texture) {
        // New, or a request left by a texture since gone whose address was taken again.
        job = Job{texture, texture->file(), texture->pixelsWide(), texture->pixelsHigh(), need, order, frame_};
    } else {
        if (std::tie(need, order) < std::tie(job.need, job.order)) {
            job.need = need;
            job.order = order;
        }
        job.frame = frame_;
    }
}

std::unordered_map<const Texture*, PictureLoader::Job>::iterator PictureLoader::next() {
    return std::min_element(queued_.begin(), queued_.end(), [](const auto& a, const auto& b) {
        return std::tie(a.second.need, a.second.order) < std::tie(b.second.need, b.second.order);
    });
}

void PictureLoader::work() {
#if defined(__linux__)
    // Decoding ahead gives way to the frame's own threads when cores are short: a picture
    // a frame late is better than a late frame.
    setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!stopping_ && queued_.empty() && disposals_.empty() && !trimWanted_) {
            // Read under the lock: a wake after this unlock changes the count, and the wait
            // returns at once.
            const std::uint32_t seen = wakes_.load(std::memory_order_acquire);
            lock.unlock();
            wakes_.wait(seen, std::memory_order_acquire);
            lock.lock();
            continue;
        }
        if (stopping_) return;
        if (!disposals_.empty() || trimWanted_) {
            // Memory first: what the main thread let go of goes back to the system before
            // more is decoded.
            std::vector<cairo_surface_t*> surfaces;
            surfaces.swap(disposals_);
            const bool trim = trimWanted_;
            trimWanted_ = false;
            ++disposing_;
            lock.unlock();
            for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
#if defined(__GLIBC__)
            if (trim) malloc_trim(0);
#endif
            lock.lock();
            --disposing_;
            finished_.notify_all();
            continue;
        }
        auto it = next();
        const Texture* key = it->first;
        Job job = std::move(it->second);
        queued_.erase(it);
        if (job.texture.expired()) {
            finished_.notify_all();
            continue;
        }
        busy_.insert(key);
        lock.unlock();
        // No reference to the texture is held here: a texture let go meanwhile is
        // destroyed on the main thread, and its pixels are dropped when collected.
        PngDecoder::Result result = PngDecoder::decode(job.file, job.width, job.height);
        lock.lock();
        busy_.erase(key);
        done_.push_back({std::move(job.texture), std::move(result)});
        finished_.notify_all();
    }
}

void PictureLoader::dropDone(std::vector<Done>& done) {
    for (Done& d : done)
        if (d.result.surface) cairo_surface_destroy(d.result.surface);
    done.clear();
}

std::size_t PictureLoader::collect(bool mayWait) {
    offer(mayWait);
    std::vector<Done> done;
    {
        std::unique_lock lock(mutex_, std::defer_lock);
        if (mayWait) lock.lock();
        else if (!lock.try_lock()) return 0;
        if (done_.empty()) return 0;
        done.swap(done_);
    }
    std::size_t handed = 0;
    for (Done& d : done) {
        if (std::shared_ptr<Texture> t = d.texture.lock()) {
            t->adopt(std::move(d.result));
            d.result.surface = nullptr;
            ++handed;
        }
    }
    dropDone(done);
    return handed;
}

void PictureLoader::frameDone() {
    collect(false);
    ++frame_;
    // Left for the next frame when a worker holds the lock: a request lives a frame more.
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock) return;
    std::erase_if(queued_, [this](const auto& entry) {
        return entry.second.need != Need::Preload && entry.second.frame + 1 < frame_;
    });
}

std::optional<PngDecoder::Result> PictureLoader::takeOver(const Texture& texture) {
    // Asked for and not handed over yet: the caller decodes it.
    std::erase_if(asked_, [&](const Ask& ask) { return ask.texture.expired() || ask.texture.lock().get() == &texture; });
    offer(true);
    std::unique_lock lock(mutex_);
    if (auto q = queued_.find(&texture); q != queued_.end()) {
        queued_.erase(q);
        return std::nullopt;
    }
    finished_.wait(lock, [&] { return !busy_.contains(&texture); });
    for (auto it = done_.begin(); it != done_.end(); ++it) {
        if (it->texture.lock().get() != &texture) continue;
        PngDecoder::Result result = std::move(it->result);
        done_.erase(it);
        return result;
    }
    return std::nullopt;
}

void PictureLoader::cancelAll() {
    asked_.clear();
    {
        std::lock_guard lock(mutex_);
        queued_.clear();
    }
    collect();
}

void PictureLoader::waitIdle() {
    offer(true);
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock,
                       [this] { return queued_.empty() && busy_.empty() && disposals_.empty() && !trimWanted_ && disposing_ == 0; });
    }
    collect();
}

std::size_t PictureLoader::pending() const {
    std::lock_guard lock(mutex_);
    return asked_.size() + queued_.size() + busy_.size() + done_.size();
}

void PictureLoader::dispose(cairo_surface_t* surface) {
    if (!surface) return;
    PictureLoader* loader = gLoader;
    if (!loader || loader->threads_.empty()) {
        cairo_surface_destroy(surface);
        return;
    }
    loader->outgoing_.push_back(surface);
}

void PictureLoader::trimHeaps() {
    PictureLoader* loader = gLoader;
    if (!loader || loader->threads_.empty()) {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        return;
    }
    loader->trimAsked_ = true;
}

}  // namespace engine
