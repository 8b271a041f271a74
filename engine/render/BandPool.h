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
// One pool serves the process (shared()); it is used from one thread at a time.
class BandPool {
public:
    static constexpr int kMaxBands = 4;

    static BandPool& shared();

    BandPool() = default;
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    // n is clamped to 1 ... kMaxBands.
    void run(int n, const std::function<void(int)>& fn);

private:
    void work(int index);

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _start;
    std::condition_variable _done;
    const std::function<void(int)>* _job = nullptr;
    int _bands = 0;
    int _pending = 0;
    std::uint64_t _generation = 0;
    bool _stop = false;
};

}  // namespace engine
