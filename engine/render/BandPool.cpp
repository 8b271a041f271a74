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
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _start.notify_all();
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

void BandPool::run(int n, const std::function<void(int)>& fn) {
    n = std::clamp(n, 1, kMaxBands);
    const int runners = std::min(n, startThreads(n - 1) + 1);
    if (runners == 1) {
        for (int i = 0; i < n; ++i) fn(i);
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _job = &fn;
        _bands = n;
        _runners = runners;
        _pending = runners - 1;
        ++_generation;
    }
    _start.notify_all();
    for (int i = 0; i < n; i += runners) fn(i);
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _pending == 0; });
    _job = nullptr;
}

void BandPool::work(int index) {
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        int bands = 0, runners = 1;
        {
            std::unique_lock lock(_mutex);
            _start.wait(lock, [&] { return _stop || _generation != seen; });
            if (_stop) return;
            seen = _generation;
            if (index < _runners) job = _job;
            bands = _bands;
            runners = _runners;
        }
        if (!job) continue;
        for (int i = index; i < bands; i += runners) (*job)(i);
        {
            std::lock_guard lock(_mutex);
            --_pending;
        }
        _done.notify_one();
    }
}

}  // namespace engine
