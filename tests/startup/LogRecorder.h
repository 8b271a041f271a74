#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace test {

// Collects the release log's lines while it lives (the previous sink comes back after).
class LogRecorder {
public:
    LogRecorder() {
        _previous = engine::Log::setSink([this](engine::LogLevel level, std::string_view text) {
            lines.emplace_back(text);
            levels.push_back(level);
        });
    }
    ~LogRecorder() { engine::Log::setSink(std::move(_previous)); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // The lines that begin with prefix.
    std::vector<std::string> startingWith(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    bool contains(std::string_view part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;

private:
    engine::Log::Sink _previous;
};

}  // namespace test
