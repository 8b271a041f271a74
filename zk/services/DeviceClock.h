#pragma once

#include <optional>

namespace zk {

// The device's wall clock: the local hour (0 ... 23) and minute of the machine. A test
// fixes the time with set() and lets the machine's time back with clear().
class DeviceClock {
public:
    struct Time {
        int hour = 0;
        int minute = 0;
    };

    static Time now();
    static void set(int hour, int minute);
    static void clear();

private:
    static std::optional<Time>& fixed();
};

}  // namespace zk
