#include "engine/render/BandPool.h"

#include <algorithm>

namespace engine {

BandPool& BandPool::shared() {
    static BandPool pool;
    return pool;
}

BandPool::~BandPool() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _start.notify_all();
    for (std::thread& t : _threads) t.join();
}

void BandPool::run(int n, const std::function<void(int)>& fn) {
    n = std::clamp(n, 1, kMaxBands);
    if (n == 1) {
        fn(0);
        return;
    }
    while (static_cast<int>(_threads.size()) < n - 1) {
        const int index = static_cast<int>(_threads.size()) + 1;
        _threads.emplace_back([this, index] { work(index); });
    }
    {
        std::lock_guard lock(_mutex);
        _job = &fn;
        _bands = n;
        _pending = n - 1;
        ++_generation;
    }
    _start.notify_all();
    fn(0);
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _pending == 0; });
    _job = nullptr;
}

void BandPool::work(int index) {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        {
            std::unique_lock lock(_mutex);
            _start.wait(lock, [&] { return _stop || _generation != seen; });
            if (_stop) return;
            seen = _generation;
            if (index < _bands) job = _job;
        }
        if (!job) continue;
        (*job)(index);
        {
            std::lock_guard lock(_mutex);
            --_pending;
        }
        _done.notify_one();
    }
}

}  // namespace engine
