/*
 * Gives the fixed time while one is set, and otherwise the machine's local time.
 */
#include "zk/services/DeviceClock.h"

#include <ctime>

namespace zk {

// A local static is created at first use, so set() may run before main.
std::optional<DeviceClock::Time>& DeviceClock::fixed() {
    static std::optional<Time> time;
    return time;
}

DeviceClock::Time DeviceClock::now() {
    if (fixed()) return *fixed();
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_hour, tm.tm_min};
}

void DeviceClock::set(int hour, int minute) { fixed() = Time{hour, minute}; }

void DeviceClock::clear() { fixed().reset(); }

}  // namespace zk
