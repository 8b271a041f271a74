#include "zk/sound/SoundScope.h"

#include <algorithm>

#include "engine/Log.h"
#include "zk/sound/SoundService.h"

namespace zk {

SoundScope::SoundScope(SoundService& service) : _service(service), _first(service.nextHandle()) {}

std::vector<std::string> SoundScope::close(const std::string& owner) {
    std::vector<std::string> ids;
    if (_closed) return ids;
    _closed = true;
    for (const SoundService::EndlessPlay& play : _service.endlessPlaysSince(_first)) {
        _service.stopSound(play.handle);
        if (std::find(ids.begin(), ids.end(), play.id) != ids.end()) continue;
        ids.push_back(play.id);
        engine::Log::info(owner + " left: stopped the " + soundKindName(play.kind) + " " + play.id +
                          " it had started and not stopped");
    }
    // The decoded sounds of the owner are let go; what still plays keeps its own.
    _service.releaseIdle();
    return ids;
}

}  // namespace zk
