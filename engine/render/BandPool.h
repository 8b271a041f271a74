#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace engine {

// A few threads that paint the parts of a frame. run(threads, parts, fn) calls fn(i) once
// for every part 0 ... parts - 1, on the calling thread and on up to threads - 1 of the
// pool's threads, and returns when all are done. The threads are started the first time
// they are needed and wait between frames.
//
// Parts are handed out one at a time, to whichever thread is free first, so a thread the
// system puts aside for a while holds up the frame by at most the part it is painting:
// the others, the calling one among them, paint the rest. A pool thread that wakes after
// every part is taken joins nothing, and run does not wait for it. The calling thread
// never waits for a pool thread to wake it or to take a lock: the pool's threads are
// woken and the parts handed out through atomics alone.
//
// When a thread cannot be started (the system refuses it), the parts are shared among the
// threads there are, the calling thread at least; this is logged once and no further thread is
// tried. Every fn(i) is still called once.
//
// One pool serves the process (shared()); it is used from one thread at a time.
class BandPool {
public:
    static constexpr int kMaxBands = 4;

    static BandPool& shared();

    // Starts one thread running its argument; throws std::system_error when it cannot.
    using Starter = std::function<std::thread(std::function<void()>)>;

    BandPool() = default;
    // Tests pass a starter that fails.
    explicit BandPool(Starter starter) : _starter(std::move(starter)) {}
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    // threads is clamped to 1 ... kMaxBands; parts below 1 call nothing.
    void run(int threads, int parts, const std::function<void(int)>& fn);

private:
    void work(int index);
    // Starts threads until there are `wanted`, or one cannot be started. The thread count after.
    int startThreads(int wanted);
    // Paints parts of the current job until none is left.
    void paintParts();

    // The current job: open while the calling thread hands out its parts, and how many
    // pool threads are painting some of them.
    static constexpr std::uint32_t kOpen = 1u << 31;

    Starter _starter;
    bool _startFailed = false;
    std::vector<std::thread> _threads;
    std::atomic<const std::function<void(int)>*> _job{nullptr};
    std::atomic<int> _parts{0};
    std::atomic<int> _next{0};      // the next part to hand out
    std::atomic<int> _helpers{0};   // pool threads (by index) that may join the current job
    std::atomic<std::uint32_t> _state{0};       // kOpen | the pool threads in the job
    std::atomic<std::uint32_t> _generation{0};  // a new job, or the pool stops: the threads wake
    std::atomic<bool> _stop{false};
};

}  // namespace engine
