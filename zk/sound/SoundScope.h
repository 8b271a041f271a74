#pragma once

#include <string>
#include <vector>

#include "zk/sound/SoundEvent.h"

namespace zk {

class SoundService;

// The sounds one owner (a location) started. Made when the owner starts, it remembers
// the first handle of the service; close() stops every play started since then that
// would never end by itself and is still going (see SoundService::endlessPlaysSince),
// with one log line per id, so that no looping effect, voice or background music of a
// location plays on in the next one, and then lets the backend go of the decoded sounds
// no play uses (SoundService::releaseIdle). Plays started before the scope, and plays that
// end by themselves, are left alone. close() runs once; later calls, and the destructor, do
// nothing more.
class SoundScope {
public:
    explicit SoundScope(SoundService& service);
    SoundScope(const SoundScope&) = delete;
    SoundScope& operator=(const SoundScope&) = delete;

    // The ids stopped, one entry each, in start order; owner names the owner in the log.
    std::vector<std::string> close(const std::string& owner);
    bool isClosed() const { return _closed; }
    // The first handle of the plays the owner started.
    SoundHandle first() const { return _first; }

private:
    SoundService& _service;
    SoundHandle _first;
    bool _closed = false;
};

}  // namespace zk
