/*
 * Shares numbered parts of a job between the calling thread and parked helper threads. run fills
 * in the job, opens it through _state and bumps _generation to wake the helpers; each runner then
 * draws part numbers from _next until they run out. Closing the job stops further joins, and run
 * returns once the count of joined helpers reaches zero.
 */
#include "engine/render/BandPool.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace engine {

BandPool& BandPool::shared() {
    static BandPool pool;
    return pool;
}

BandPool::~BandPool() {
    _stop.store(true);
    // The bump follows the _stop store, so a thread it wakes sees the flag and returns, letting
    // join finish.
    _generation.fetch_add(1, std::memory_order_release);
    _generation.notify_all();
    for (std::thread& t : _threads) t.join();
}

int BandPool::startThreads(int wanted) {
    while (!_startFailed && static_cast<int>(_threads.size()) < wanted) {
        const int index = static_cast<int>(_threads.size()) + 1;
        std::function<void()> body = [this, index] { work(index); };
        try {
            _threads.push_back(_starter ? _starter(std::move(body)) : std::thread(std::move(body)));
        } catch (const std::system_error& e) {
            _startFailed = true;
            Log::warning("drawing: a band thread could not be started (" + std::string(e.what()) + "); drawing in " +
                         std::to_string(_threads.size() + 1) + " band thread(s) from now on");
        }
    }
    return static_cast<int>(_threads.size());
}

void BandPool::paintParts() {
    const std::function<void(int)>& fn = *_job.load(std::memory_order_relaxed);
    const int parts = _parts.load(std::memory_order_relaxed);
    // _next runs past parts, as each runner draws one number too many before leaving; run resets
    // it.
    for (int i = _next.fetch_add(1, std::memory_order_relaxed); i < parts;
         i = _next.fetch_add(1, std::memory_order_relaxed))
        fn(i);
}

void BandPool::run(int threads, int parts, const std::function<void(int)>& fn) {
    if (parts < 1) return;
    threads = std::clamp(threads, 1, kMaxBands);
    // With threads 4, parts 3 and three pool threads this is min(4, 3, 4) = 3, so helpers 1 and 2
    // may join.
    const int runners = std::min({threads, parts, startThreads(threads - 1) + 1});
    if (runners == 1) {
        for (int i = 0; i < parts; ++i) fn(i);
        return;
    }
    // No pool thread is in a job now (the last run waited for them), so the job's fields
    // are this thread's to set; opening the job publishes them.
    _job.store(&fn, std::memory_order_relaxed);
    _parts.store(parts, std::memory_order_relaxed);
    _next.store(0, std::memory_order_relaxed);
    _helpers.store(runners - 1, std::memory_order_relaxed);
    _state.store(kOpen, std::memory_order_release);
    _generation.fetch_add(1, std::memory_order_release);
    _generation.notify_all();
    paintParts();
    // Every part is taken: close the job and wait for the pool threads still painting one.
    std::uint32_t state = _state.fetch_and(~kOpen, std::memory_order_acq_rel) & ~kOpen;
    while (state != 0) {
        _state.wait(state, std::memory_order_acquire);
        state = _state.load(std::memory_order_acquire);
    }
}

void BandPool::work(int index) {
    std::uint32_t seen = 0;
    for (;;) {
        _generation.wait(seen, std::memory_order_acquire);
        seen = _generation.load(std::memory_order_acquire);
        if (_stop.load()) return;
        // Join the job if it is still open and wants this thread.
        std::uint32_t state = _state.load(std::memory_order_acquire);
        bool joined = false;
        while ((state & kOpen) && index <= _helpers.load(std::memory_order_relaxed)) {
            // A failed exchange reloads state, so the loop checks kOpen again and no thread can
            // join after the close.
            if (_state.compare_exchange_weak(state, state + 1, std::memory_order_acquire)) {
                joined = true;
                break;
            }
        }
        if (!joined) continue;
        paintParts();
        // A previous value of exactly 1 means the job is closed and this was the last helper;
        // while it is open, kOpen keeps the value larger and nobody needs waking.
        if (_state.fetch_sub(1, std::memory_order_release) == 1) _state.notify_one();
    }
}

}  // namespace engine
