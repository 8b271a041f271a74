#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads that paint the bands of a frame. run(n, fn) calls fn(0) on the calling
// thread and fn(1) ... fn(n - 1) on the pool's threads, and returns when all are done.
// The threads are started the first time they are needed and wait between frames.
//
// When a thread cannot be started (the system refuses it), the bands are shared among the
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

    // n is clamped to 1 ... kMaxBands.
    void run(int n, const std::function<void(int)>& fn);

private:
    void work(int index);
    // Starts threads until there are `wanted`, or one cannot be started. The thread count after.
    int startThreads(int wanted);

    Starter _starter;
    bool _startFailed = false;
    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _start;
    std::condition_variable _done;
    const std::function<void(int)>* _job = nullptr;
    int _bands = 0;
    int _runners = 0;  // threads taking part in the current job, the calling one included
    int _pending = 0;
    std::uint64_t _generation = 0;
    bool _stop = false;
};

}  // namespace engine
